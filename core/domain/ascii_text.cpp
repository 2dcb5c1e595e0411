/*
 * Case folding and case-blind comparison share one byte rule, so they agree on which texts match.
 */
#include "ascii_text.h"

#include <algorithm>

namespace reittora {

namespace {

char lowerByte(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr std::string_view Blanks = " \t";

} // namespace

std::string asciiLower(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), lowerByte);
    return lower;
}

bool equalIgnoringCase(std::string_view a, std::string_view b)
{
    // Passing both ends makes texts of different length unequal without reading past the shorter
    // one.
    return std::equal(
        a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return lowerByte(x) == lowerByte(y); });
}

std::string_view trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos)
        return {};
    // The last index is inclusive, hence + 1: " ab " has first 1 and last 2, giving length 2.
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

} // namespace reittora
