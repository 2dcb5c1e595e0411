#pragma once
// Text helpers for names and cells. Names are ASCII: bytes outside it stay as they are.

#include <string>
#include <string_view>

namespace reittora::cli {

std::string asciiLower(std::string_view text);
bool equalIgnoringCase(std::string_view a, std::string_view b);

// Without the spaces and tabs around it.
std::string_view trimmed(std::string_view text);

} // namespace reittora::cli
