#pragma once
// Semicolon-separated text, as spreadsheets that write the decimal comma save it.
// A record ends at LF, CRLF or CR. Fields are normally unquoted. A field that
// starts with '"' runs to the next lone '"', with "" standing for one '"'; inside
// it ';' and line ends are ordinary characters, as spreadsheets write a cell
// with a line break in it. A quoted field that runs on past 64 KiB or 100 lines
// is taken for a stray quote: its record ends with the line it began on, so
// that the rest of the text is read as it stands.

#include "byte_source.h"

#include <string>
#include <string_view>
#include <vector>

namespace reittora::cli {

// A record as it stands in the text.
struct RawRecord {
    std::string_view text;    // without its line end
    std::string_view lineEnd; // "\n", "\r\n", "\r", or empty at the end of the text
};

// Reads the records of a text one at a time; a leading UTF-8 byte-order mark is
// dropped. Holds no more of the text than the record being read.
class RecordReader {
public:
    explicit RecordReader(ByteSource& source);

    // False at the end of the text. The views stay valid until the next call.
    bool next(RawRecord& record);

private:
    // Reads more of the text after what is held, keeping the current record.
    bool fill();
    void skipByteOrderMark();

    ByteSource& source_;
    std::string buffer_;
    std::size_t start_ = 0; // where the current record starts in buffer_
    std::size_t end_ = 0;   // how much of buffer_ holds text
    bool started_ = false;
};

struct Record {
    std::vector<std::string> fields;
    bool quoteLeftOpen = false; // a quoted field ran to the end of the text
};

// The fields of one record's text; the record is reused so that its storage is.
void splitRecord(std::string_view text, Record& record);
Record splitRecord(std::string_view text);

// Appends the field to a line, quoted when it holds ';', '"' or a line end.
void appendField(std::string& line, std::string_view field);
// The fields joined with ';'; no line end.
std::string joinRecord(const std::vector<std::string>& fields);

} // namespace reittora::cli
