#include "number_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace reittora {
namespace {

struct FormatCase {
    float value;
    const char* expected;
};

constexpr float nan = std::numeric_limits<float>::quiet_NaN();
constexpr float inf = std::numeric_limits<float>::infinity();

TEST(FormatFixed, RoundsToOneDecimalAndFiveDigits)
{
    const FormatCase cases[] = {
        {0.0f, "0,0"},
        {-0.0f, "0,0"},
        {360.0f, "360,0"},
        {101.30993f, "101,3"},
        {10.198039f, "10,2"},
        {7.35f, "7,3"},   // 7.349999904632568359375
        {12.35f, "12,4"}, // 12.3500003814697265625
        {-7.35f, "-7,3"},
        {0.01f, "0,0"},
        {-0.01f, "0,0"}, // no sign once every digit is gone
        {0.05f, "0,1"},  // 0.0500000007450580596923828125
        {-0.05f, "-0,1"},
        {0.0625f, "0,1"},
        {9.96f, "10,0"}, // the carry adds an integer digit
        {1234.56f, "1234,6"},
        {9999.95f, "10000,0"}, // 9999.9501953125
        {9999.949f, "9999,9"},
        {12345.6f, "12346,0"},
        {-12345.6f, "-12346,0"},
        {99999.49f, "99999,0"},
        {99999.5f, "1E5"},
        {100000.0f, "1E5"},
        {123456.0f, "1,2346E5"},
        {-123456.0f, "-1,2346E5"},
        {1.5e6f, "1,5E6"},
        {1e10f, "1E10"},
        {std::numeric_limits<float>::max(), "3,4028E38"},
        {std::numeric_limits<float>::denorm_min(), "0,0"},
        {nan, "NAN"},
        {inf, "INF"},
        {-inf, "-INF"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(formatFixed(c.value, ','), c.expected) << c.value;
}

TEST(FormatFixed, WritesTheGivenSeparator)
{
    EXPECT_EQ(formatFixed(12.35f, '.'), "12.4");
    EXPECT_EQ(formatFixed(123456.0f, '.'), "1.2346E5");
}

TEST(FormatGeneral, WritesUpToFifteenDigits)
{
    const FormatCase cases[] = {
        {40.0f, "40"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {40.5f, "40,5"},
        {-2.5f, "-2,5"},
        {360.0f, "360"},
        {0.1f, "0,100000001490116"}, // 0.100000001490116119384765625
        {7.35f, "7,34999990463257"},
        {0.0009765625f, "0,0009765625"}, // 2^-10: the smallest exponent written in full
        {0.00006103515625f, "6,103515625E-5"},
        {0.0001f, "9,99999974737875E-5"},             // a float just below 0.0001
        {562949953421312.0f, "562949953421312"},      // 2^49: fifteen integer digits
        {1125899906842624.0f, "1,12589990684262E15"}, // 2^50: sixteen
        {1e16f, "1,00000002725642E16"},
        {-1e10f, "-10000000000"},
        {std::numeric_limits<float>::denorm_min(), "1,40129846432482E-45"},
        {std::numeric_limits<float>::max(), "3,40282346638529E38"},
        // 1.62974203576915499525...E-10 is ...915500 at 18 digits, so it rounds up to ...916;
        // rounding the exact value straight to 15 digits would give ...915.
        {std::bit_cast<float>(std::uint32_t{0x2f333129}), "1,62974203576916E-10"},
        {nan, "NAN"},
        {inf, "INF"},
        {-inf, "-INF"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(formatGeneral(c.value, ','), c.expected) << c.value;
    EXPECT_EQ(formatGeneral(40.5f, '.'), "40.5");
}

// An independent reference for the formats, built on the standard library
// rather than on the program's own decimal expansion.

std::string nonFiniteReference(float value)
{
    if (std::isnan(value))
        return "NAN";
    return value < 0 ? "-INF" : "INF";
}

// A float's exact value as 0.<digits> x 10^point, its digits read from
// std::to_chars, which writes a double's whole expansion when asked for enough.
struct ExactDigits {
    std::string digits;
    int point = 0;
};

ExactDigits exactDigitsOf(float value)
{
    char text[160];
    const double magnitude = std::fabs(static_cast<double>(value));
    const char* end
        = std::to_chars(std::begin(text), std::end(text), magnitude, std::chars_format::scientific, 130).ptr;
    const std::string written(text, static_cast<std::size_t>(end - text));
    const std::size_t e = written.find('e');
    ExactDigits exact{written.substr(0, 1) + written.substr(2, e - 2), std::stoi(written.substr(e + 1)) + 1};
    exact.digits.erase(exact.digits.find_last_not_of('0') + 1);
    return exact;
}

// Keeps `count` significant digits, half away from zero.
ExactDigits roundedTo(ExactDigits exact, std::size_t count)
{
    if (exact.digits.size() <= count)
        return exact;
    const bool up = exact.digits[count] >= '5';
    exact.digits.resize(count);
    if (up) {
        int at = static_cast<int>(count) - 1;
        while (at >= 0 && exact.digits[at] == '9')
            exact.digits[at--] = '0';
        if (at < 0) {
            exact.digits.insert(exact.digits.begin(), '1');
            exact.digits.pop_back();
            ++exact.point;
        } else {
            ++exact.digits[at];
        }
    }
    exact.digits.erase(exact.digits.find_last_not_of('0') + 1);
    return exact;
}

std::string scientificText(const ExactDigits& shown)
{
    const std::string rest = shown.digits.substr(1);
    return shown.digits.substr(0, 1) + (rest.empty() ? "" : "," + rest) + 'E' + std::to_string(shown.point - 1);
}

// Below 1E5 a float is never within 1E-8 of its size from a tie of one decimal
// or of a whole number that it does not lie on, so the 18 working digits cannot
// change where it rounds: plain long double arithmetic, exact at the ties, gives
// the text there. Larger values take the exact digits.
std::string fixedReference(float value)
{
    if (!std::isfinite(value))
        return nonFiniteReference(value);
    const long double magnitude = std::fabs(static_cast<long double>(value));
    const std::string sign = std::signbit(value) ? "-" : "";
    if (magnitude < 100000) {
        const bool oneDecimal = magnitude < 10000;
        const long long tenths = oneDecimal ? std::llround(magnitude * 10) : std::llround(magnitude) * 10;
        if (tenths < 1'000'000)
            return (tenths == 0 ? "" : sign) + std::to_string(tenths / 10) + ',' + std::to_string(tenths % 10);
    }
    return sign + scientificText(roundedTo(roundedTo(exactDigitsOf(value), 18), 5));
}

std::string generalReference(float value)
{
    if (!std::isfinite(value))
        return nonFiniteReference(value);
    const ExactDigits shown = roundedTo(roundedTo(exactDigitsOf(value), 18), 15);
    if (shown.digits.empty())
        return "0";
    const std::string sign = std::signbit(value) ? "-" : "";
    if (shown.point < -3 || shown.point > 15)
        return sign + scientificText(shown);
    if (shown.point <= 0)
        return sign + "0," + std::string(-shown.point, '0') + shown.digits;
    std::string whole = shown.digits.substr(0, std::min<std::size_t>(shown.point, shown.digits.size()));
    whole.resize(shown.point, '0');
    const std::string fraction = shown.digits.size() > std::size_t(shown.point) ? shown.digits.substr(shown.point) : "";
    return sign + whole + (fraction.empty() ? "" : "," + fraction);
}

// Floats of every size and kind, and values of the fields' ranges lying on and
// beside the ties of one decimal.
std::vector<float> randomFloats()
{
    std::mt19937 random(20240611);
    std::vector<float> values;
    std::uniform_int_distribution<std::uint32_t> anyBits;
    for (int i = 0; i < 20000; ++i)
        values.push_back(std::bit_cast<float>(anyBits(random)));
    std::uniform_int_distribution<int> twentieths(-20 * 1000, 20 * 1000);
    std::uniform_int_distribution<int> ulps(-2, 2);
    for (int i = 0; i < 20000; ++i) {
        float value = twentieths(random) / 20.0f;
        for (int step = ulps(random); step != 0; step += step < 0 ? 1 : -1)
            value = std::nextafter(value, step < 0 ? -1e9f : 1e9f);
        values.push_back(value);
    }
    return values;
}

TEST(FormatFixed, AgreesWithAReferenceOnRandomValues)
{
    for (const float value : randomFloats()) {
        ASSERT_EQ(formatFixed(value, ','), fixedReference(value))
            << "bits 0x" << std::hex << std::bit_cast<std::uint32_t>(value);
    }
}

TEST(FormatGeneral, AgreesWithAReferenceOnRandomValues)
{
    for (const float value : randomFloats()) {
        ASSERT_EQ(formatGeneral(value, ','), generalReference(value))
            << "bits 0x" << std::hex << std::bit_cast<std::uint32_t>(value);
    }
}

TEST(FormatInt, WritesPlainDecimal)
{
    EXPECT_EQ(formatInt(0), "0");
    EXPECT_EQ(formatInt(40), "40");
    EXPECT_EQ(formatInt(-3), "-3");
    EXPECT_EQ(formatInt(std::numeric_limits<std::int32_t>::max()), "2147483647");
    EXPECT_EQ(formatInt(std::numeric_limits<std::int32_t>::min()), "-2147483648");
}

} // namespace
} // namespace reittora
