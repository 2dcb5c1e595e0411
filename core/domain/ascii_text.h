#pragma once
// Case and blanks of ASCII text; bytes outside ASCII stay as they are, so
// UTF-8 text passes through unharmed.

#include <string>
#include <string_view>

namespace reittora {

std::string asciiLower(std::string_view text);
bool equalIgnoringCase(std::string_view a, std::string_view b);

// Without the spaces and tabs around it.
std::string_view trimmed(std::string_view text);

} // namespace reittora
