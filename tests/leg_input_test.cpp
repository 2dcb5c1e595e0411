// Typed leg values: east and west, times, durations and distances, and the
// messages that name what does not fit.

#include "leg_errors.h"
#include "leg_input.h"
#include "leg_text.h"
#include "leg_time.h"

#include <gtest/gtest.h>

#include <string>

namespace reittora {
namespace {

// East is positive and west negative, whether marked by a letter in either case or by a sign.
// Clock times and durations are both read into minutes, so 9.30 becomes 570 and 1 h 30 min becomes
// 90.
TEST(LegInput, ReadsEachKindAsTyped)
{
    const struct {
        LegQuantity quantity;
        const char* text;
        double value;
    } cases[] = {
        {LegQuantity::Variation, "8E", 8},
        {LegQuantity::Variation, "8I", 8},
        {LegQuantity::Variation, "8w", -8},
        {LegQuantity::Variation, "8 L", -8},
        {LegQuantity::Variation, "+8", 8},
        {LegQuantity::Variation, "-8", -8},
        {LegQuantity::Variation, "\u22122,5", -2.5},
        {LegQuantity::Variation, "0", 0},
        {LegQuantity::Deviation, "1,5E", 1.5},
        {LegQuantity::Ks, " 195 ", 195},
        // The headings take the tenth the plan's answers carry, so an answer reverses.
        {LegQuantity::Ks, "60,7", 60.7},
        {LegQuantity::Ms, "58.7", 58.7},
        {LegQuantity::Ts, "66,7", 66.7},
        {LegQuantity::Leeway, "3,5", 3.5},
        {LegQuantity::Distance, "10,0", 10},
        {LegQuantity::Distance, "17.5", 17.5},
        {LegQuantity::Departure, "9.30", 9 * 60 + 30},
        {LegQuantity::Departure, "09:30", 9 * 60 + 30},
        {LegQuantity::Departure, "0.00", 0},
        {LegQuantity::FixTime, "23:59", 23 * 60 + 59},
        {LegQuantity::Elapsed, "1 h 30 min", 90},
        {LegQuantity::Elapsed, "2 h", 120},
        {LegQuantity::Elapsed, "45 min", 45},
        {LegQuantity::Elapsed, "1h05min", 65},
    };
    // The comparison allows only a few units in the last place of a double, so a value that had
    // passed through float, such as 60,7, would fail.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(readLegValue(c.quantity, c.text), c.value) << c.text;
}

// Covers wrong form as well as wrong size: a sign together with a letter, more decimals than one,
// minutes of 60, a single minute digit, and hours written after minutes.
TEST(LegInput, RefusesNamingTheValue)
{
    // Several rows sit just beyond something the reading test accepts: 60,75 against 60,7, or 9.3
    // against 9.30. The text 1e2 would pass a general number parser, so the reader has to be
    // stricter than one.
    const struct {
        LegQuantity quantity;
        const char* text;
    } cases[] = {
        {LegQuantity::Variation, "8X"},
        {LegQuantity::Variation, "8"}, // neither east nor west
        {LegQuantity::Variation, "+8E"},
        {LegQuantity::Variation, "181E"},
        {LegQuantity::Variation, "E"},
        {LegQuantity::Deviation, "2,25E"},
        {LegQuantity::Ks, "400"},
        {LegQuantity::Ks, "60,75"},
        {LegQuantity::Ts, "360,1"},
        {LegQuantity::Distance, "-1"},
        {LegQuantity::Distance, "10,55"},
        {LegQuantity::Distance, "1e2"},
        {LegQuantity::Departure, "25:00"},
        {LegQuantity::Departure, "9.60"},
        {LegQuantity::Departure, "9.3"},
        {LegQuantity::Departure, "930"},
        {LegQuantity::Elapsed, "1 h 60 min"},
        {LegQuantity::Elapsed, "30 min 1 h"},
        {LegQuantity::Elapsed, "1,5 h"},
        {LegQuantity::Elapsed, "100 h"},
        {LegQuantity::Elapsed, ""},
    };
    for (const auto& c : cases) {
        try {
            readLegValue(c.quantity, c.text);
            ADD_FAILURE() << "accepted '" << c.text << "'";
        } catch (const LegInputError& error) {
            // The error carries the quantity as well as the text, so a caller can tell which value
            // was refused without parsing the message.
            EXPECT_EQ(error.quantity(), c.quantity);
            // The text must come back in quotes exactly as typed; the empty duration is therefore
            // quoted as ''. The search allows for the name of the value in front.
            EXPECT_NE(std::string(error.what()).find("'" + std::string(c.text) + "' ei kelpaa"), std::string::npos)
                << error.what();
        }
    }
}

TEST(LegInput, MessageNamesTheValueAsTheCallerDoes)
{
    try {
        readLegValue(LegQuantity::Variation, "8X");
        FAIL();
    } catch (const LegInputError& error) {
        // With position 0, rfind can match only at the very start, so this is a test of the
        // beginning; what follows the example 8E is left open.
        EXPECT_EQ(std::string(error.what()).rfind("Eranto: arvo '8X' ei kelpaa, pitää olla esim. 8E", 0), 0u);
        // The same error is worded again with the caller's own name for the value in place of
        // Eranto.
        EXPECT_EQ(error.messageNaming("--eranto").rfind("--eranto: arvo '8X' ei kelpaa", 0), 0u);
    }
}

// The speed is first rounded to the tenth that is shown, and only then divided into the distance,
// so the time agrees with what a reader works out from the shown figures.
TEST(LegTime, RunningTimeOnTheShownSpeedRoundsHalfAMinuteUp)
{
    EXPECT_EQ(runningMinutes(17.0, 8.0f), 128); // 127,5 min
    // 10 / 3,7 h is 162,16 min, which rounds down. With the unrounded 3,75 the next case would
    // give 60,8 min and so 61.
    EXPECT_EQ(runningMinutes(10.0, 3.7f), 162);
    // 3,75 kn is shown, and used, as 3,8.
    EXPECT_EQ(runningMinutes(3.8, 3.75f), 60);
    EXPECT_EQ(runningMinutes(0.0, 5.0f), 0);
    // 0,04 kn is shown as 0,0, and no running time can be had from a speed of zero, so it is
    // refused.
    EXPECT_THROW(runningMinutes(1.0, 0.04f), LegError);
}

TEST(LegTime, ClockTimesAcrossMidnight)
{
    // 23.30 is minute 1410; 90 more makes 1500, which is one day of 1440 and minute 60 of the
    // next.
    const ClockArrival arrival = arrivalAfter(23 * 60 + 30, 90);
    EXPECT_EQ(arrival.minutes, 60);
    EXPECT_EQ(arrival.days, 1);
    EXPECT_EQ(clockText(arrival.minutes, arrival.days), "klo 1.00 (+1 vrk)");
    EXPECT_EQ(arrivalAfter(0, 2 * MinutesPerDay).days, 2);
    // An end earlier on the clock than the start is taken to be on the next day: 10 - 1330 + 1440
    // = 120.
    EXPECT_EQ(minutesBetween(22 * 60 + 10, 10), 120);
    EXPECT_EQ(minutesBetween(10 * 60 + 10, 12 * 60 + 10), 120);
    EXPECT_EQ(durationText(128), "2 h 08 min");
    EXPECT_EQ(durationText(45), "0 h 45 min");
    // 4.7f lies slightly below 4,7, so its plain product with 1,5 h would fall just under 7,05 and
    // round to 7,0. The expected 7,1 needs the speed taken as the exact tenth.
    EXPECT_DOUBLE_EQ(distanceMadeGood(4.7f, 90), 7.1); // 7,05 M shown as 7,1
}

} // namespace
} // namespace reittora
