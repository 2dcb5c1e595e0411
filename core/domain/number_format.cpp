#include "number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace reittora {

namespace {

// A decimal 0.d1d2d3... x 10^exponent; no leading or trailing zero digits, and
// no digits at all for zero.
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

// Digits a single-precision value carries before it is rounded for display.
constexpr int workingDigits = 18;

// An unsigned integer of any size, in base 10^9 limbs, least significant first.
using BigInt = std::vector<std::uint32_t>;
constexpr std::uint32_t limbBase = 1'000'000'000;

void multiply(BigInt& number, std::uint32_t factor)
{
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : number) {
        const std::uint64_t product = std::uint64_t{limb} * factor + carry;
        limb = static_cast<std::uint32_t>(product % limbBase);
        carry = product / limbBase;
    }
    while (carry != 0) {
        number.push_back(static_cast<std::uint32_t>(carry % limbBase));
        carry /= limbBase;
    }
}

// Multiplies by base^exponent, as many factors at a time as a limb's product holds.
void multiplyByPower(BigInt& number, std::uint32_t base, int exponent)
{
    std::uint32_t factor = 1;
    for (int i = 0; i < exponent; ++i) {
        if (factor > UINT32_MAX / base) {
            multiply(number, factor);
            factor = 1;
        }
        factor *= base;
    }
    multiply(number, factor);
}

std::string toDigits(const BigInt& number)
{
    char buffer[10];
    std::string text(buffer, std::to_chars(buffer, buffer + sizeof buffer, number.back()).ptr);
    for (auto limb = number.rbegin() + 1; limb != number.rend(); ++limb) {
        const char* end = std::to_chars(buffer, buffer + sizeof buffer, *limb).ptr;
        text.append(9 - static_cast<std::size_t>(end - buffer), '0');
        text.append(buffer, static_cast<std::size_t>(end - buffer));
    }
    return text;
}

// Also gives zero its one form, whatever exponent it was rounded from.
void dropTrailingZeros(Decimal& decimal)
{
    const std::size_t last = decimal.digits.find_last_not_of('0');
    decimal.digits.erase(last == std::string::npos ? 0 : last + 1);
    if (decimal.digits.empty())
        decimal.exponent = 0;
}

// Every float is mantissa x 2^power, so its decimal expansion ends: for a negative
// power it is mantissa x 5^-power shifted by power decimal places.
Decimal exactDecimal(float value)
{
    std::uint32_t bits = 0;
    static_assert(sizeof bits == sizeof value);
    std::memcpy(&bits, &value, sizeof bits);
    const int biased = static_cast<int>((bits >> 23) & 0xFF);
    const std::uint32_t fraction = bits & 0x7FFFFF;
    const std::uint32_t mantissa = biased == 0 ? fraction : fraction | 0x800000;
    const int power = (biased == 0 ? 1 : biased) - 150;

    Decimal decimal;
    decimal.negative = (bits >> 31) != 0;
    if (mantissa == 0)
        return decimal;

    BigInt number{mantissa};
    multiplyByPower(number, power < 0 ? 5 : 2, std::abs(power));
    decimal.digits = toDigits(number);
    decimal.exponent = static_cast<int>(decimal.digits.size()) + std::min(power, 0);
    dropTrailingZeros(decimal);
    return decimal;
}

// Keeps the first `keep` digits (none when keep <= 0), rounding half away from zero.
Decimal roundToDigits(Decimal decimal, int keep)
{
    if (keep >= static_cast<int>(decimal.digits.size()))
        return decimal;

    const bool roundUp = keep >= 0 && decimal.digits[keep] >= '5';
    decimal.digits.erase(std::max(keep, 0));
    if (roundUp) {
        // Trailing nines become zeros; a carry out of the first digit adds one.
        const std::size_t last = decimal.digits.find_last_not_of('9');
        if (last == std::string::npos) {
            decimal.digits = "1";
            ++decimal.exponent;
        } else {
            decimal.digits.erase(last + 1);
            ++decimal.digits[last];
        }
    }
    dropTrailingZeros(decimal);
    return decimal;
}

// The single's value as shown: its exact expansion taken to the working digits.
Decimal workingDecimal(float value)
{
    return roundToDigits(exactDecimal(value), workingDigits);
}

char digitAt(const Decimal& decimal, int index)
{
    const bool inside = index >= 0 && static_cast<std::size_t>(index) < decimal.digits.size();
    return inside ? decimal.digits[index] : '0';
}

std::string signOf(const Decimal& decimal)
{
    return decimal.negative && !decimal.digits.empty() ? "-" : "";
}

std::string writePositional(const Decimal& decimal, char decimalSeparator, int fractionDigits)
{
    std::string text = signOf(decimal);
    if (decimal.exponent <= 0)
        text += '0';
    for (int i = 0; i < decimal.exponent; ++i)
        text += digitAt(decimal, i);
    if (fractionDigits > 0)
        text += decimalSeparator;
    for (int i = 0; i < fractionDigits; ++i)
        text += digitAt(decimal, decimal.exponent + i);
    return text;
}

std::string writeScientific(const Decimal& decimal, char decimalSeparator)
{
    std::string text = signOf(decimal) + decimal.digits.front();
    if (decimal.digits.size() > 1) {
        text += decimalSeparator;
        text.append(decimal.digits, 1);
    }
    return text + 'E' + std::to_string(decimal.exponent - 1);
}

std::string nonFiniteText(float value)
{
    if (std::isnan(value))
        return "NAN";
    return value < 0 ? "-INF" : "INF";
}

} // namespace

std::string formatFixed(float value, char decimalSeparator)
{
    constexpr int precision = 5;
    if (!std::isfinite(value))
        return nonFiniteText(value);

    // Digits up to the first decimal, but never more than the precision.
    const Decimal working = workingDecimal(value);
    const Decimal shown = roundToDigits(working, std::min(precision, working.exponent + 1));
    if (shown.exponent > precision)
        return writeScientific(shown, decimalSeparator);
    return writePositional(shown, decimalSeparator, 1);
}

std::string formatGeneral(float value, char decimalSeparator)
{
    constexpr int precision = 15;
    if (!std::isfinite(value))
        return nonFiniteText(value);

    const Decimal shown = roundToDigits(workingDecimal(value), precision);
    if (shown.exponent < -3 || shown.exponent > precision)
        return writeScientific(shown, decimalSeparator);
    const int fractionDigits = static_cast<int>(shown.digits.size()) - shown.exponent;
    return writePositional(shown, decimalSeparator, std::max(fractionDigits, 0));
}

std::string formatDecimals(double value, int decimals, char decimalSeparator)
{
    if (!std::isfinite(value))
        return nonFiniteText(static_cast<float>(value));
    double scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    const long long scaled = std::llround(std::fabs(value) * scale);
    std::string digits = std::to_string(scaled);
    if (digits.size() <= static_cast<std::size_t>(decimals))
        digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
    std::string text = value < 0 && scaled != 0 ? "-" : "";
    text += digits.substr(0, digits.size() - static_cast<std::size_t>(decimals));
    if (decimals > 0)
        text += decimalSeparator + digits.substr(digits.size() - static_cast<std::size_t>(decimals));
    return text;
}

std::string formatInt(std::int32_t value)
{
    return std::to_string(value);
}

} // namespace reittora
