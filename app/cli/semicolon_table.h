#pragma once
// Semicolon-separated text, as spreadsheets that write the decimal comma save it.
// Fields are normally unquoted. A field that starts with '"' runs to the next lone
// '"', with "" standing for one '"'; inside it ';' is an ordinary character.
// A quoted field cannot span lines.

#include <string>
#include <string_view>
#include <vector>

namespace reittora::cli {

// The text's lines: a leading UTF-8 byte-order mark dropped, LF or CRLF ends.
std::vector<std::string_view> tableLines(std::string_view text);

struct Record {
    std::vector<std::string> fields;
    bool quoteLeftOpen = false; // a quoted field ran to the end of the line
};

Record splitRecord(std::string_view line);

// The fields joined with ';', those holding ';' or '"' quoted; no line end.
std::string joinRecord(const std::vector<std::string>& fields);

} // namespace reittora::cli
