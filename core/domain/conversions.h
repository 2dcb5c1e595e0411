#pragma once
// Text to number, by the rules the fields' texts are read with.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace reittora {

// A text that is not a number; the message names the text unchanged.
class ConversionError : public std::runtime_error {
public:
    static ConversionError notFloat(std::string_view text);
    static ConversionError notInteger(std::string_view text);

private:
    using std::runtime_error::runtime_error;
};

// The parts of a number written as [sign] digits [separator [digits]]
// [e|E [sign] digits], where the digits before the separator may be missing.
struct NumberParts {
    char sign = 0; // '+', '-' or none
    std::string_view whole;
    bool hasSeparator = false;
    std::string_view fraction;
    bool hasExponent = false;
    char exponentSign = 0;
    std::string_view exponent;
};

// The parts of a text that is such a number and nothing else; nothing otherwise.
// Every reader of numbers goes by this syntax.
std::optional<NumberParts> numberParts(std::string_view text, char decimalSeparator);

// Blanks around the number are skipped; then an optional sign, digits with an
// optional decimal separator and fraction (the separator alone reads as 0), and
// an optional exponent. Anything else, or a value beyond the range of a normal
// long double either way, fails with
// "'<text>' ei ole kelvollinen desimaaliluku".
long double textToFloat(std::string_view text, char decimalSeparator);

// Blanks before the number are skipped; then an optional sign and decimal digits
// up to the end of the text, within 32 bits. Anything else fails with
// "'<text>' ei ole kelvollinen kokonaisluku".
std::int32_t textToInt(std::string_view text);

} // namespace reittora
