/*
 * Reads a sheet's bytes in chunks and can give the ones already read a second time.
 * ReplayableSource stores each chunk as it passes through; after replay() it serves memory first,
 * then the temporary file, then the inner source again.
 */
#include "byte_source.h"

#include <algorithm>
#include <istream>

namespace reittora::cli {

namespace {

// Kept in memory before the rest goes to a temporary file.
constexpr std::size_t KeptInMemory = 1 << 20;

} // namespace

std::size_t StreamSource::read(char* into, std::size_t size)
{
    in_.read(into, static_cast<std::streamsize>(size));
    // Reaching the end sets only eof and fail, and gcount then gives the short last chunk; bad
    // means a real failure.
    if (in_.bad())
        throw ReadError("ei voi lukea");
    return static_cast<std::size_t>(in_.gcount());
}

std::size_t ReplayableSource::read(char* into, std::size_t size)
{
    if (replaying_) {
        // Zero kept bytes means they are used up, not that the data has ended, so reading goes on
        // from the inner source.
        if (const std::size_t given = readKept(into, size))
            return given;
        return inner_.read(into, size);
    }
    const std::size_t given = inner_.read(into, size);
    keep(into, given);
    return given;
}

void ReplayableSource::replay()
{
    replaying_ = true;
    // Back to the start of the file; C also requires a reposition between writing a stream and
    // reading it.
    if (spill_)
        std::rewind(spill_.get());
}

void ReplayableSource::keep(const char* bytes, std::size_t size)
{
    // Once a spill file exists, later chunks go there even if they would fit in memory; otherwise
    // replay would give them out of order.
    if (!spill_ && kept_.size() + size <= KeptInMemory) {
        kept_.append(bytes, size);
        return;
    }
    if (!spill_)
        spill_.reset(std::tmpfile());
    if (!spill_ || std::fwrite(bytes, 1, size, spill_.get()) != size)
        throw ReadError("väliaikaistiedostoa ei voi kirjoittaa");
}

std::size_t ReplayableSource::readKept(char* into, std::size_t size)
{
    if (replayedFromMemory_ < kept_.size()) {
        // May give less than asked where memory ends; the next call goes on from the file.
        const std::size_t given = std::min(size, kept_.size() - replayedFromMemory_);
        std::copy_n(kept_.data() + replayedFromMemory_, given, into);
        replayedFromMemory_ += given;
        return given;
    }
    if (!spill_)
        return 0;
    const std::size_t given = std::fread(into, 1, size, spill_.get());
    if (given == 0 && std::ferror(spill_.get()))
        throw ReadError("väliaikaistiedostoa ei voi lukea");
    return given;
}

} // namespace reittora::cli
