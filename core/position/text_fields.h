#pragma once
// The small data files of this library (transit observations, the practice
// area, a sheet's construction): lines with "#" comments, fields apart by
// semicolons, blanks round a field ignored.

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace reittora {

// Without blanks, tabs or a carriage return at either end.
std::string_view trimmedField(std::string_view text);

// The fields of one line, trimmed.
std::vector<std::string_view> semicolonFields(std::string_view line);

// Each line with its comment cut off and trimmed, numbered from 1; blank ones skipped.
void forEachDataLine(std::string_view text, const std::function<void(std::size_t number, std::string_view line)>& use);

} // namespace reittora
