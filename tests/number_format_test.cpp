#include "number_format.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>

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
