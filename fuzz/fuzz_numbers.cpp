// Text to number and back: what is formatted reads back within the display
// rounding, and no NaN or infinity is ever written.

#include "conversions.h"
#include "fuzz_check.h"
#include "number_format.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace {

using reittora::fuzz::check;

std::optional<long double> readFloat(std::string_view text, char separator)
{
    try {
        return reittora::textToFloat(text, separator);
    } catch (const reittora::ConversionError&) {
        return std::nullopt;
    }
}

bool onlyNumberCharacters(std::string_view text, char separator)
{
    return text.find_first_not_of(std::string("0123456789-E") + separator) == std::string_view::npos;
}

void checkFormatting(float value, char separator)
{
    if (!std::isfinite(value))
        return;

    // One decimal, at most five significant digits.
    const std::string fixed = reittora::formatFixed(value, separator);
    check(onlyNumberCharacters(fixed, separator), "the fixed form is digits, sign, separator and exponent");
    const std::optional<long double> fixedBack = readFloat(fixed, separator);
    check(fixedBack.has_value(), "the fixed form reads back");
    const long double allowed = std::max(0.05L, std::fabs(static_cast<long double>(value)) * 1e-4L) * (1 + 1e-6L);
    check(std::fabs(*fixedBack - value) <= allowed, "the fixed form is within its rounding");

    // Fifteen significant digits are more than a single needs: it reads back exactly.
    const std::string general = reittora::formatGeneral(value, separator);
    check(onlyNumberCharacters(general, separator), "the general form is digits, sign, separator and exponent");
    const std::optional<long double> generalBack = readFloat(general, separator);
    check(generalBack.has_value() && static_cast<float>(*generalBack) == value, "the general form reads back exactly");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const char separator = data[0] % 2 ? ',' : '.';
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);

    // The bytes as a single's bits.
    if (rest.size() >= sizeof(float)) {
        float bits;
        std::memcpy(&bits, rest.data(), sizeof bits);
        checkFormatting(bits, separator);
    }

    // The bytes as text.
    if (const std::optional<long double> value = readFloat(rest, separator)) {
        check(std::isfinite(*value), "a read number is finite");
        if (std::fabs(*value) <= 3.4e38L)
            checkFormatting(static_cast<float>(*value), separator);
    }
    try {
        const std::int32_t integer = reittora::textToInt(rest);
        check(reittora::textToInt(reittora::formatInt(integer)) == integer, "an integer reads back");
    } catch (const reittora::ConversionError&) {
    }
    return 0;
}
