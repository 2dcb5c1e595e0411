/*
 * Rebuilds the expected layout of a field from its mask string and compares it with what the field
 * reports. The layout gives the length, the literals and the blank; the cursor, selection and
 * saved text are then held against that length. It reads the field through a const reference, so
 * it can run after each edit without disturbing the sequence.
 */
#pragma once
// What must hold for a masked field after any edit, worked out from its mask
// independently of the field's own reading of it.

#include "fuzz_check.h"
#include "masked_field.h"

#include <cctype>
#include <string>
#include <string_view>

namespace reittora::fuzz {

inline void checkMaskedField(const MaskedField& field)
{
    const std::string_view mask = field.mask();
    std::string picture;
    // The picture is the part before the first semicolon, and an exclamation mark takes up no
    // position. The mask "!99/99;1;_" gives "99/99", so the length is 5.
    for (const char c : mask.substr(0, mask.find(';'))) {
        if (c != '!')
            picture += c;
    }
    // The mask's last character is the blank, so the mask must not be empty.
    const char blank = mask.back();

    const std::string shown = field.displayText();
    check(field.length() == static_cast<int>(picture.size()), "length is the picture's");
    check(shown.size() == picture.size(), "the field shows one character a position");
    for (std::size_t i = 0; i < picture.size(); ++i) {
        const int position = static_cast<int>(i);
        if (picture[i] == '9') {
            check(!field.isLiteral(position), "a digit position is no literal");
            // The cast is needed because isdigit is undefined for negative char values.
            check(std::isdigit(static_cast<unsigned char>(shown[i])) || shown[i] == blank,
                "a digit position shows a digit or the blank");
        } else {
            check(field.isLiteral(position), "a literal position is a literal");
            check(shown[i] == picture[i], "a literal shows itself");
        }
    }
    // The cursor may equal the length, which puts it after the last position.
    check(field.cursor() >= 0 && field.cursor() <= field.length(), "cursor within the field");
    check(field.selectionLength() >= 0 && field.selectionStart() + field.selectionLength() <= field.length(),
        "selection within the field");
    const bool savesLiterals = mask.substr(mask.find(';') + 1).starts_with('1');
    if (savesLiterals)
        check(field.text().size() == picture.size(), "the saved text has every position");
}

} // namespace reittora::fuzz
