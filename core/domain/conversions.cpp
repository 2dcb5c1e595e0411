#include "conversions.h"

#include "ascii_text.h"

#include <charconv>
#include <cmath>
#include <locale>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>

namespace reittora {

namespace {

// Reads a run of digits starting at pos, advancing pos past it.
std::string_view takeDigits(std::string_view text, std::size_t& pos)
{
    const std::size_t start = pos;
    while (pos < text.size() && isDigit(text[pos]))
        ++pos;
    return text.substr(start, pos - start);
}

// Reads an optional '+' or '-', advancing pos past it; 0 when there is none.
char takeSign(std::string_view text, std::size_t& pos)
{
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        return text[pos++];
    return 0;
}

// Rewrites the number as "[-]digits.digits[e[-]digits]" for the C locale's
// reader, which knows neither a bare separator nor a custom separator.
std::string normalizedFloat(const NumberParts& number)
{
    std::string result = number.sign == '-' ? "-" : "";
    result += number.whole.empty() ? "0" : number.whole;
    result += '.';
    result += number.fraction.empty() ? "0" : number.fraction;
    if (number.hasExponent) {
        result += number.exponentSign == '-' ? "e-" : "e";
        result += number.exponent;
    }
    return result;
}

// Most texts are a few digits with a decimal or two. Their digits make an integer
// that a long double holds exactly, as it does the power of ten they are divided
// by; the one division then rounds correctly, to the value from_chars gives.
std::optional<long double> shortDecimal(const NumberParts& number)
{
    constexpr std::size_t exactDigits = 19;   // below 2^64, the long double's mantissa
    constexpr std::size_t exactFraction = 27; // 5^27 below 2^64: 10^27 is exact
    if (number.hasExponent || number.whole.size() + number.fraction.size() > exactDigits
        || number.fraction.size() > exactFraction)
        return std::nullopt;

    std::uint64_t digits = 0;
    for (const std::string_view part : {number.whole, number.fraction}) {
        for (const char c : part)
            digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
    }
    long double scale = 1;
    for (std::size_t i = 0; i < number.fraction.size(); ++i)
        scale *= 10;
    const long double value = static_cast<long double>(digits) / scale;
    return number.sign == '-' ? -value : value;
}

} // namespace

std::optional<NumberParts> numberParts(std::string_view text, char decimalSeparator)
{
    NumberParts number;
    std::size_t pos = 0;
    number.sign = takeSign(text, pos);
    number.whole = takeDigits(text, pos);
    number.hasSeparator = pos < text.size() && text[pos] == decimalSeparator;
    if (number.hasSeparator) {
        ++pos;
        number.fraction = takeDigits(text, pos);
    }
    if (number.whole.empty() && !number.hasSeparator)
        return std::nullopt;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        ++pos;
        number.hasExponent = true;
        number.exponentSign = takeSign(text, pos);
        number.exponent = takeDigits(text, pos);
        if (number.exponent.empty())
            return std::nullopt;
    }
    if (pos != text.size())
        return std::nullopt;
    return number;
}

ConversionError ConversionError::notFloat(std::string_view text)
{
    return ConversionError("'" + std::string(text) + "' ei ole kelvollinen desimaaliluku");
}

ConversionError ConversionError::notInteger(std::string_view text)
{
    return ConversionError("'" + std::string(text) + "' ei ole kelvollinen kokonaisluku");
}

long double textToFloat(std::string_view text, char decimalSeparator)
{
    const std::optional<NumberParts> number = numberParts(trimmed(text, Blanks::Spaces), decimalSeparator);
    if (!number)
        throw ConversionError::notFloat(text);
    if (const std::optional<long double> value = shortDecimal(*number))
        return *value;
    const std::string normalized = normalizedFloat(*number);

    // A stream in the classic locale reads '.' whatever the user's locale is, in the
    // desktop's and the browser's C++ library alike (neither has a floating-point
    // from_chars for long double in both). An underflow fails like an overflow.
    std::istringstream stream(normalized);
    stream.imbue(std::locale::classic());
    long double value = 0;
    stream >> value;
    const std::string_view mantissa = std::string_view(normalized).substr(0, normalized.find('e'));
    const bool nonZero = mantissa.find_first_of("123456789") != std::string_view::npos;
    if (stream.fail() || !stream.eof() || (nonZero && !std::isnormal(value)))
        throw ConversionError::notFloat(text);
    return value;
}

std::int32_t textToInt(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        throw ConversionError::notInteger(text);

    std::size_t pos = first;
    takeSign(text, pos);
    if (takeDigits(text, pos).empty() || pos != text.size())
        throw ConversionError::notInteger(text);

    // from_chars takes a '-' but no '+'; keeping the '-' lets INT32_MIN read without overflow.
    const std::size_t start = text[first] == '+' ? first + 1 : first;
    std::int32_t value = 0;
    if (std::from_chars(text.data() + start, text.data() + text.size(), value).ec != std::errc{})
        throw ConversionError::notInteger(text);
    return value;
}

} // namespace reittora
