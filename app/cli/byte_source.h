#pragma once
// Where a sheet's bytes come from: a stream read in large chunks, and a source
// that can hand back from the start what has been read so far, so that the
// sheet's columns can be settled before the first line is written.

#include <cstddef>
#include <cstdio>
#include <iosfwd>
#include <memory>
#include <stdexcept>
#include <string>

namespace reittora::cli {

// Reading failed part-way, a directory given as a file for one.
class ReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Up to size bytes into the buffer; 0 only at the end. Throws ReadError.
    virtual std::size_t read(char* into, std::size_t size) = 0;
};

class StreamSource : public ByteSource {
public:
    explicit StreamSource(std::istream& in)
        : in_(in)
    {
    }
    std::size_t read(char* into, std::size_t size) override;

private:
    std::istream& in_;
};

// Keeps what it reads from the inner source (the first part in memory, the rest
// in a temporary file) until replay(); from then on it gives the kept bytes
// again, followed by the rest of the inner source.
class ReplayableSource : public ByteSource {
public:
    explicit ReplayableSource(ByteSource& inner)
        : inner_(inner)
    {
    }
    std::size_t read(char* into, std::size_t size) override;
    // Back to the first byte; keeping stops.
    void replay();

private:
    void keep(const char* bytes, std::size_t size);
    std::size_t readKept(char* into, std::size_t size);

    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    ByteSource& inner_;
    std::string kept_;
    std::unique_ptr<std::FILE, FileCloser> spill_; // the kept bytes beyond kept_
    bool replaying_ = false;
    std::size_t replayedFromMemory_ = 0;
};

} // namespace reittora::cli
