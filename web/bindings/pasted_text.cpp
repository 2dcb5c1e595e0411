/*
 * Judges a pasted text in one pass: the field's mask tells whether a decimal separator is allowed,
 * blanks are trimmed from both ends, and the first character that does not fit ends the scan with
 * the note for that kind of field.
 */
#include "pasted_text.h"

#include "ascii_text.h"

namespace reittora::web {

namespace {

bool hasDecimalComma(const MaskedField& field)
{
    for (int position = 0; position < field.length(); ++position)
        if (field.isLiteral(position))
            return true;
    return false;
}

bool isBlank(char32_t character)
{
    return character == U' ' || character == U'\t' || character == U'\n' || character == U'\r' || character == U'\u00a0';
}

} // namespace

std::string pasteRefusal(const MaskedField& field, std::u32string_view pasted)
{
    const bool decimal = hasDecimalComma(field);
    const std::string note = decimal ? "Liitä pelkkä luku, esim. 10,5" : "Liitä pelkkä kokonaisluku, esim. 90";
    std::size_t first = 0;
    std::size_t end = pasted.size();
    while (first < end && isBlank(pasted[first]))
        ++first;
    while (end > first && isBlank(pasted[end - 1]))
        --end;
    if (first == end)
        return note;
    int separators = 0;
    for (const char32_t character : pasted.substr(first, end - first)) {
        if (isDigit(character))
            continue;
        // With a decimal mask "10,5" passes; in "1.234,5" the comma is the second separator, so
        // the note is returned.
        if (decimal && (character == U',' || character == U'.') && ++separators == 1)
            continue;
        return note;
    }
    return {};
}

} // namespace reittora::web
