#pragma once
// Case and blanks of ASCII text; bytes outside ASCII stay as they are, so
// UTF-8 text passes through unharmed.

#include <string>
#include <string_view>

namespace reittora {

std::string asciiLower(std::string_view text);
bool equalIgnoringCase(std::string_view a, std::string_view b);

// '0' to '9'.
constexpr bool isDigit(char32_t character)
{
    return character >= U'0' && character <= U'9';
}

// What trimmed() takes off: the number conversions skip the space character
// only, sheets and arguments tabs too.
enum class Blanks { Spaces, SpacesAndTabs };

// Without the blanks around it.
std::string_view trimmed(std::string_view text, Blanks blanks = Blanks::SpacesAndTabs);

} // namespace reittora
