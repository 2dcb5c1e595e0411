// The deviation card: its file, its interpolation round the circle, its exact
// inverse, and the cards it refuses.

#include "deviation_card.h"
#include "leg_errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace reittora {
namespace {

// Every 90°, west on the western headings: across north the deviation runs from
// -3 at 270 to +2 at 360.
constexpr std::string_view Quadrants = "# laivan X eksymätaulukko\n"
                                       "KS;eks;MS\n"
                                       "0;+2;2\n"
                                       "090;5E   # itäinen\n"
                                       "180;1W;179\n"
                                       "270;\u22123;267\n"
                                       "360;2I\n";

double turn(double from, double to)
{
    // The 540 is 360, which keeps the argument of fmod from going negative, plus the 180 taken off
    // again, so the result lies in [-180, 180). From 359.9 to 0.1 that is fmod(180.2, 360) - 180 =
    // 0.2, not -359.8.
    const double difference = std::fmod(to - from + 540.0, 360.0) - 180.0;
    return difference;
}

TEST(DeviationCard, ReadsTheFileFormats)
{
    const DeviationCard card = DeviationCard::parse(Quadrants);
    // Five rows give four entries: 360 is folded into 0, whose deviation is the same.
    ASSERT_EQ(card.entries().size(), 4u);
    EXPECT_DOUBLE_EQ(card.entries()[1].compassHeading, 90);
    EXPECT_DOUBLE_EQ(card.entries()[1].deviation, 5);
    // The minus of this row is the typeset U+2212, which must be read like a hyphen.
    EXPECT_DOUBLE_EQ(card.entries()[3].deviation, -3);

    // Rows as three typed strings: the blank one is skipped and an empty MS is accepted.
    const DeviationCard typed
        = DeviationCard::fromRows(std::vector<CardRow>{{"10", "+1,5", "11,5"}, {"", "", ""}, {"200", "-0,5", ""}});
    ASSERT_EQ(typed.entries().size(), 2u);
    EXPECT_DOUBLE_EQ(typed.entries()[0].deviation, 1.5);
}

TEST(DeviationCard, InterpolatesRoundTheCircle)
{
    const DeviationCard card = DeviationCard::parse(Quadrants);
    // Worked by hand from the card: 45 lies midway between +2 and +5, 135 midway between +5 and
    // -1, 315 midway between -3 and +2. -45 has to give the same as 315.
    const struct {
        double compass;
        double deviation;
    } cases[] = {
        {0, 2},
        {45, 3.5},
        {90, 5},
        {135, 2},
        {270, -3},
        {315, -0.5},
        {359, 2 - 5.0 / 90},
        {360, 2},
        {-45, -0.5},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(card.deviationAt(c.compass), c.deviation, 1e-12) << c.compass;
}

TEST(DeviationCard, InvertsMagneticToCompassExactly)
{
    const DeviationCard card = DeviationCard::parse(Quadrants);
    // MS 0 lies between KS 270 (MS 267) and KS 360 (MS 362): KS = 270 + 93 * 90 / 95.
    EXPECT_NEAR(card.compassHeadingFor(0), 270 + 93.0 * 90 / 95, 1e-9);
    // KS 315 has the deviation -0.5, so it belongs to MS 314.5.
    EXPECT_NEAR(card.compassHeadingFor(314.5), 315, 1e-9);
    EXPECT_NEAR(card.compassHeadingFor(2), 0, 1e-9);
    // The round trip at each tenth of a degree: the compass heading found, plus its own deviation,
    // must lead back to the magnetic one. The comparison goes through turn() because the sum can
    // pass 360.
    for (int tenth = 0; tenth < 3600; ++tenth) {
        const double magnetic = tenth / 10.0;
        const double compass = card.compassHeadingFor(magnetic);
        ASSERT_GE(compass, 0);
        ASSERT_LT(compass, 360);
        ASSERT_NEAR(turn(magnetic, compass + card.deviationAt(compass)), 0, 1e-9) << magnetic;
    }
}

TEST(DeviationCard, WritesWhatItReadsBack)
{
    const DeviationCard card = DeviationCard::parse("350;+1,5\n10;-2\n100;0\n");
    const std::string text = card.text();
    // The written MS column is worked out, not copied: the input had none, and 350 + 1.5 = 351.5.
    EXPECT_NE(text.find("350;+1,5;351,5\n"), std::string::npos) << text;
    EXPECT_NE(text.find("10;-2;8\n"), std::string::npos) << text;
    const DeviationCard again = DeviationCard::parse(text);
    ASSERT_EQ(again.entries().size(), card.entries().size());
    // Compared without a tolerance, so the text must keep these values in full.
    for (std::size_t i = 0; i < card.entries().size(); ++i) {
        EXPECT_EQ(again.entries()[i].compassHeading, card.entries()[i].compassHeading);
        EXPECT_EQ(again.entries()[i].deviation, card.entries()[i].deviation);
    }
}

TEST(DeviationCard, RefusesNamingTheLine)
{
    // Comment lines count in the line numbers, and 360 clashes with 0 because they are one
    // heading.
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"0;+2\n90;+3\n# toinen\n90;+4\n", "rivi 4: KS 90 on annettu jo rivillä 2 eri eksymällä"},
        {"0;+2\n180;0\n360;+3\n", "rivi 3: KS 0 on annettu jo rivillä 1 eri eksymällä"},
        {"0;0\n10;+10\n180;0\n", "rivi 2: eksymä muuttuu KS:n 0 ja 10 välillä 10°"},
        {"0;+2;3\n", "rivi 1: MS 3 ei täsmää: KS + eks = 2"},
        {"0;+2\n400;+1\n", "rivi 2: KS: arvo '400' ei kelpaa"},
        {"0;2X\n", "rivi 1: eks: arvo '2X' ei kelpaa"},
        {"0;+2;3;4\n", "rivi 1: rivillä pitää olla KS;eks tai KS;eks;MS"},
        {"# tyhjä\n\n", "eksymätaulukossa ei ole yhtään riviä"},
    };
    for (const auto& c : cases) {
        try {
            DeviationCard::parse(c.text);
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const CardError& error) {
            // rfind from position 0 matches at the start alone, so a message may go on after the
            // expected words.
            EXPECT_EQ(std::string(error.what()).rfind(c.message, 0), 0u) << error.what();
        }
    }
    // 360 with the same value as 0 is the same heading.
    EXPECT_EQ(DeviationCard::parse("0;+2\n180;0\n360;+2\n").entries().size(), 2u);
}

} // namespace
} // namespace reittora
