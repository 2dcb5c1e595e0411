#include "conversions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <random>
#include <string>

namespace reittora {
namespace {

struct FloatCase {
    const char* text;
    char separator;
    long double expected;
};

TEST(TextToFloat, ReadsAcceptedForms)
{
    const FloatCase cases[] = {
        {"12,5", ',', 12.5L},
        {"12.5", '.', 12.5L},
        {"  -3,25  ", ',', -3.25L},
        {"+7", ',', 7.0L},
        {"5,", ',', 5.0L},
        {"  ,5", ',', 0.5L},
        {"  , ", ',', 0.0L},
        {"-,", ',', 0.0L},
        {"1,5E3", ',', 1500.0L},
        {"1.5e-2", '.', 0.015L},
        {"2e+3", '.', 2000.0L},
        {",5e1", ',', 5.0L},
        {",E5", ',', 0.0L}, // the separator stands for the missing digits here too
        {"0000360", ',', 360.0L},
    };
    for (const FloatCase& c : cases)
        EXPECT_EQ(textToFloat(c.text, c.separator), c.expected) << '"' << c.text << '"';
}

TEST(TextToFloat, RoundsCorrectlyToExtendedPrecision)
{
    // 0.1 is not exact in any binary format; it must come out as the nearest long double,
    // not as a double widened afterwards.
    EXPECT_EQ(textToFloat("0,1", ','), 0.1L);
    EXPECT_NE(textToFloat("0,1", ','), static_cast<long double>(0.1));

    // The largest value reads back without a false overflow, whatever the format's width.
    constexpr long double largest = std::numeric_limits<long double>::max();
    char text[64];
    std::string written(std::begin(text), std::to_chars(std::begin(text), std::end(text), largest).ptr);
    std::replace(written.begin(), written.end(), '.', ',');
    EXPECT_EQ(textToFloat(written, ','), largest) << written;
}

// Texts put together from random parts: blanks, sign, whole digits, separator,
// fraction and exponent, each there or not. The same parts written in C's own
// syntax go to strtold, and the two must agree, out-of-range failures included.
TEST(TextToFloat, AgreesWithStrtoldOnRandomTexts)
{
    std::mt19937 random(20240611);
    const auto pick = [&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
    const auto digits = [&](int most) {
        std::string run(pick(most + 1), '0');
        for (char& digit : run)
            digit = static_cast<char>('0' + pick(10));
        return run;
    };
    const char* const signs[] = {"", "+", "-"};
    for (int i = 0; i < 20000; ++i) {
        const char separator = pick(2) == 0 ? ',' : '.';
        const std::string sign = signs[pick(3)];
        const std::string whole = digits(6);
        const bool hasSeparator = whole.empty() || pick(2) == 0;
        const std::string fraction = hasSeparator ? digits(6) : "";
        std::string exponent;
        if (pick(3) == 0)
            exponent = std::string(pick(2) == 0 ? "e" : "E") + signs[pick(3)] + std::to_string(pick(6000));

        const std::string text = std::string(pick(3), ' ') + sign + whole
            + (hasSeparator ? std::string(1, separator) : "") + fraction + exponent + std::string(pick(3), ' ');
        const std::string inC
            = sign + (whole.empty() ? "0" : whole) + '.' + (fraction.empty() ? "0" : fraction) + exponent;

        errno = 0;
        const long double expected = std::strtold(inC.c_str(), nullptr);
        if (errno == ERANGE) {
            ASSERT_THROW(textToFloat(text, separator), ConversionError) << '"' << text << '"';
        } else {
            ASSERT_EQ(textToFloat(text, separator), expected) << '"' << text << '"';
        }
    }
}

TEST(TextToFloat, ShortDecimalsAreTheNearestLongDouble)
{
    // Random decimals up to the longest that a long double's mantissa holds as an
    // integer, against the C library's correctly rounded reading.
    std::mt19937_64 random(1);
    for (int i = 0; i < 200000; ++i) {
        std::string digits = std::to_string(random() % 10'000'000'000'000'000'000ULL);
        const std::size_t point = random() % (digits.size() + 1);
        const std::string text = (random() % 2 ? "-" : "") + digits.insert(point, ",");
        std::string c = text;
        c[c.find(',')] = '.';
        EXPECT_EQ(textToFloat(text, ','), std::strtold(c.c_str(), nullptr)) << text;
    }
}

TEST(TextToFloat, RejectsWithTheTextUnchanged)
{
    const struct {
        const char* text;
        char separator;
    } cases[] = {
        {"", ','}, {"   ", ','}, {"5 ,5", ','}, {"1 2", ','}, {"12.5", ','}, // the other separator
        {"12,5", '.'}, {"1.000,5", ','},                                     // no thousands separator
        {"1,2,3", ','}, {"+", ','}, {"-", ','}, {"+-1", ','}, {"E5", ','}, {"1E", ','}, {"1E+", ','}, {"1E 5", ','},
        {"1E5,5", ','}, {"abc", ','}, {"12a", ','}, {"\t12", ','}, // only the space counts as a blank
        {" 1E5000 ", ','}, {"-1E5000", ','}, {"1E-5000", ','},     // too small counts as out of range as well
    };
    for (const auto& c : cases) {
        const std::string expected = "'" + std::string(c.text) + "' ei ole kelvollinen desimaaliluku";
        try {
            textToFloat(c.text, c.separator);
            ADD_FAILURE() << '"' << c.text << "\" was accepted";
        } catch (const ConversionError& error) {
            EXPECT_EQ(error.what(), expected);
        }
    }
}

TEST(TextToInt, ReadsAcceptedForms)
{
    const struct {
        const char* text;
        std::int32_t expected;
    } cases[] = {
        {"40", 40},
        {" 40", 40},
        {"+7", 7},
        {"-3", -3},
        {"  -0", 0},
        {"007", 7},
        {"2147483647", std::numeric_limits<std::int32_t>::max()},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(textToInt(c.text), c.expected) << '"' << c.text << '"';
}

TEST(TextToInt, RejectsWithTheTextUnchanged)
{
    const char* cases[] = {
        "",
        "   ",
        "40 ",
        "4 0",
        "- 4",
        "+",
        "-",
        "+-4",
        "--4",
        "4,0",
        "4.0",
        "4E1",
        "0x10",
        "abc",
        "2147483648",
        "-2147483649",
        "99999999999999999999",
    };
    for (const char* text : cases) {
        const std::string expected = "'" + std::string(text) + "' ei ole kelvollinen kokonaisluku";
        try {
            textToInt(text);
            ADD_FAILURE() << '"' << text << "\" was accepted";
        } catch (const ConversionError& error) {
            EXPECT_EQ(error.what(), expected);
        }
    }
}

} // namespace
} // namespace reittora
