#pragma once
// Case tables shared with the tests of the browser build: tab-separated files in
// tests/data/cases, a header row naming the columns, "#" lines as comments.
// Cells are taken exactly as they stand, blanks included.

#include "masked_field.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace reittora::cases {

using Row = std::map<std::string, std::string>;

// The rows of tests/data/cases/<name>; fails the calling test when the file
// cannot be read or a row has the wrong number of cells.
std::vector<Row> readTable(std::string_view name);

// "a|b|c" as {"a", "b", "c"}; the empty cell as no items.
std::vector<std::string> splitList(const std::string& cell, char separator = '|');

// Sends keyboard input written as text to a field: a character is typed,
// "<Name>" is an editing key by name, "<U+XXXX>" a typed code point. Returns
// one '+' (accepted) or '-' (refused) per input.
std::string sendKeystrokes(MaskedField& field, std::string_view text);

} // namespace reittora::cases
