// Observations to true bearings and deviations: the steering compass's
// bearing with the heading's deviation, bow angles, distance off by two bow
// angles, transits steered and crossed, and a deviation card made from
// transits returning the card they were made from.

#include "bearing_correction.h"
#include "card_from_transits.h"
#include "compass_angles.h"
#include "distance_off.h"
#include "clearing_bearing.h"
#include "transit_deviation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace reittora {
namespace {

// East on easterly headings, west on westerly ones: the heading's deviation
// and the bearing's differ by several degrees.
constexpr std::string_view Card = "0;0\n90;+5\n180;0\n270;-5\n";

// The card is read at the heading, not at the observed bearing. In the first case +5 is taken at
// heading 090, so 270 + 5 - 6 = 269; reading the card at 270 would give 259.
TEST(BearingCorrection, TakesTheDeviationOfTheHeading)
{
    struct Case {
        BearingCompass compass;
        double heading;
        double observed;
        double expected;
    };
    // Heading 45 lies halfway between the card's 0 and 90 rows, so its deviation is 2.5. The
    // hand-bearing case goes past north: 3 - 6 = -3, which is 357.
    const Case cases[] = {
        {BearingCompass::Steering, 90, 270, 270 + 5 - 6},  // eks(KS 090) = +5, not eks(270) = -5
        {BearingCompass::Steering, 270, 90, 90 - 5 - 6},   // eks(KS 270) = -5
        {BearingCompass::Steering, 45, 358, 358 + 2.5 - 6},
        {BearingCompass::HandBearing, 90, 3, 357},         // ts = ms + er, no deviation
        {BearingCompass::True, 90, 192, 192},
    };
    for (const Case& c : cases) {
        CompassSetting setting;
        setting.compass = c.compass;
        setting.variation = -6;
        setting.heading = c.heading;
        // The card is set for every compass, so the last two cases also show that a hand-bearing
        // compass and a true bearing leave it unused.
        setting.card = DeviationCard::parse(Card);
        const CorrectedBearing bearing = correctBearing(c.observed, setting);
        EXPECT_NEAR(bearing.trueBearing, c.expected, 1e-9) << c.heading << " " << c.observed;
    }
    // With only the steering compass chosen and no card given, the correction is refused; it does
    // not count the deviation as zero.
    CompassSetting without;
    without.compass = BearingCompass::Steering;
    EXPECT_THROW(correctBearing(10, without), PositionError);
}

TEST(BearingCorrection, BowAnglesAndRelativeBearings)
{
    // A starboard angle is added to the heading and a port angle subtracted, then the sum is
    // wrapped: 350 + 30 = 380 gives 20, and 20 - 30 = -10 gives 350.
    EXPECT_NEAR(bearingFromBowAngle(350, {30, BowSide::Starboard}).trueBearing, 20, 1e-9);
    EXPECT_NEAR(bearingFromBowAngle(20, {30, BowSide::Port}).trueBearing, 350, 1e-9);
    const CorrectedBearing abeam = bearingFromBowAngle(100, {90, BowSide::Port});
    EXPECT_NEAR(abeam.trueBearing, 10, 1e-9);
    EXPECT_NE(abeam.step.formula.find("suoraan sivulla"), std::string::npos);
    // A relative bearing runs clockwise from the bow through the full circle, so it needs no side:
    // 300 + 270 = 570, which is 210.
    EXPECT_NEAR(bearingFromRelative(300, 270).trueBearing, 210, 1e-9);
}

// The expected values follow from the law of sines. The distance at the second bearing is run ·
// sin(first) / sin(second - first), and the distance when abeam is that times sin(second). For
// 30°, 60° and a run of 2 these are 2 and 2 · sin 60° = √3.
TEST(DistanceOff, TwoBowAngles)
{
    struct Case {
        double first;
        double second;
        double run;
        // Degrees from the heading to the track, positive to starboard. It is taken off starboard
        // bow angles and added to port ones, while the difference between the two angles stays the
        // same.
        double trackOffset;
        double distance;
        double abeam;
        const char* note; // a part of the one note, or empty
    };
    const double root3 = std::sqrt(3.0);
    // In the leeway case 30° and 60° become 25° and 55° from the track, so the distance is 2 · sin
    // 25° / sin 30°, about 1.69, instead of 2. The radians in the third case are 26.5° and 18.5°,
    // the first angle and the difference.
    const Case cases[] = {
        {30, 60, 2, 0, 2, root3, "kaksinkertaistui"},
        {45, 90, 2.4, 0, 2.4, 2.4, "45° → 90°"},
        {26.5, 45, 1, 0, std::sin(0.4625122518) / std::sin(0.3228859116), std::sin(0.4625122518) / std::sin(0.3228859116) * std::sqrt(0.5), ""},
        // Leeway 5° to starboard turns the track 5° towards the object: the rule does not hold.
        {30, 60, 2, 5, 2 * std::sin(25 * M_PI / 180) / std::sin(30 * M_PI / 180),
            2 * std::sin(25 * M_PI / 180) / std::sin(30 * M_PI / 180) * std::sin(55 * M_PI / 180), "ei anna"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        const DistanceOff off = distanceOff({c.first, BowSide::Starboard}, {c.second, BowSide::Starboard}, c.run,
            c.trackOffset);
        EXPECT_NEAR(off.distance, c.distance, 1e-9);
        EXPECT_NEAR(off.abeam, c.abeam, 1e-9);
        if (*c.note) {
            // The count is asserted first because the next line reads notes[0].
            ASSERT_EQ(off.notes.size(), 1u);
            EXPECT_NE(off.notes[0].find(c.note), std::string::npos) << off.notes[0];
        } else {
            EXPECT_TRUE(off.notes.empty());
        }
    }
    // To port the same leeway turns the track away: the angles grow.
    const DistanceOff port = distanceOff({30, BowSide::Port}, {60, BowSide::Port}, 2, 5);
    EXPECT_NEAR(port.distance, 2 * std::sin(35 * M_PI / 180) / std::sin(30 * M_PI / 180), 1e-9);

    // The second angle must be larger than the first, both must be on the same side, and the run
    // must be above zero.
    EXPECT_THROW(distanceOff({60, BowSide::Starboard}, {30, BowSide::Starboard}, 2, 0), PositionError);
    EXPECT_THROW(distanceOff({30, BowSide::Starboard}, {60, BowSide::Port}, 2, 0), PositionError);
    EXPECT_THROW(distanceOff({30, BowSide::Starboard}, {60, BowSide::Starboard}, 0, 0), PositionError);
}

// The line's magnetic direction is its true direction less the variation, and the deviation is
// that less the compass bearing: 312 + 6 = 318, and 318 - 315 = +3.
TEST(Transit, DeviationSteeredAlongAndCrossed)
{
    struct Case {
        double lineTrue;
        double heading;
        // Empty when the transit is steered along; the compass heading is then the bearing of the
        // line.
        std::optional<double> bearing;
        double variation;
        double deviation;
        double lineMagnetic;
        // Set when the bearing lies nearer the line's opposite direction. lineMagnetic is then the
        // turned one: 318 becomes 138, and 138 - 135 = +3.
        bool reciprocal;
        bool warned;
    };
    const Case cases[] = {
        {312, 315, {}, -6, 3, 318, false, false},   // steered along: ks = KS
        {312, 40, 315, -6, 3, 318, false, false},   // crossed on heading 040
        {312, 140, 135, -6, 3, 138, true, false},   // the reciprocal is nearer
        {5, 0, {}, 7, -2, 358, false, false},       // across north
        {175, 190, {}, 7, -22, 168, false, true},   // large: warned
        {100, 300, 101, 0, -1, 100, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lineTrue);
        const TransitDeviation found = deviationFromTransit({c.lineTrue, c.heading, c.bearing}, c.variation);
        // The difference is taken the short way round: 358 against a heading of 0 is -2, not 358.
        EXPECT_NEAR(found.deviation, c.deviation, 1e-9);
        EXPECT_NEAR(found.lineMagnetic, c.lineMagnetic, 1e-9);
        EXPECT_EQ(found.reciprocal, c.reciprocal);
        EXPECT_EQ(!found.notes.empty(), c.warned);
    }
    EXPECT_EQ(deviationLine(3), "Eksymä +3° (itäinen)");
    // The value is rounded to whole degrees and written with the minus sign U+2212, not a hyphen,
    // so a search for "-2" would not match.
    EXPECT_EQ(deviationLine(-2.4), "Eksymä \u22122° (läntinen)");
    // Second compass: heading 315 with +3 is MS 318; the second reads 320: its deviation is -2.
    EXPECT_NEAR(secondCompassDeviation(315, 3, 320), -2, 1e-9);
    // The same across north: 359 + 3 is magnetic 2, and the second compass reads 1, so its
    // deviation is +1.
    EXPECT_NEAR(secondCompassDeviation(359, 3, 1), 1, 1e-9);
}

// Works backwards from a known card: each heading's deviation is turned into the transit that
// would show it, and the card made from those must equal the first one. Every ten degrees has its
// own observation, so nothing is interpolated.
TEST(CardFromTransits, ACardThroughItsObservationsReturnsTheCard)
{
    const double variation = 7;
    std::string text = "linjan ts;KS;ks\n";
    std::string expected;
    for (int heading = 0; heading < 360; heading += 10) {
        // Rounded to whole degrees, so the sums below are whole numbers and the casts to int lose
        // nothing.
        const int deviation = static_cast<int>(std::lround(4 * std::sin(heading * M_PI / 180) - 2 * std::cos(heading * M_PI / 90)));
        expected += std::to_string(heading) + ";" + (deviation > 0 ? "+" : "") + std::to_string(deviation) + "\n";
        // Steered along on even tens, crossed on odd ones with the line abeam.
        const double magnetic = heading + deviation;
        if (heading % 20 == 0) {
            text += std::to_string(static_cast<int>(wrapDegrees(magnetic + variation))) + ";" + std::to_string(heading)
                + "\n";
        } else {
            const int bearing = static_cast<int>(wrapDegrees(heading + 90));
            // The line is written in its opposite direction, so these rows also test the
            // reciprocal. Heading 10 has deviation -1 and bearing 100, which gives 100 - 1 + 7 +
            // 180 = 286.
            text += std::to_string(static_cast<int>(wrapDegrees(bearing + deviation + variation + 180))) + ";"
                + std::to_string(heading) + ";" + std::to_string(bearing) + "\n";
        }
    }
    const CardFromTransits made = cardFromTransits(readTransitObservations(text), variation);
    const DeviationCard original = DeviationCard::parse(expected);
    // Asserted before the loop, which indexes both cards by row.
    ASSERT_EQ(made.card.entries().size(), 36u);
    for (std::size_t i = 0; i < 36; ++i)
        EXPECT_EQ(made.card.entries()[i].deviation, original.entries()[i].deviation) << i * 10;
    EXPECT_EQ(made.card.text(), original.text());
}

TEST(CardFromTransits, InterpolatesRoundTheCircle)
{
    // Observations on eight headings: 350 lies between 315 (-4) and 0 (+2), 360 past 315.
    const CardFromTransits made
        = cardFromTransits(readTransitObservations("2;0\n45;45\n90;90\n135;135\n180;180\n225;225\n270;270\n311;315\n"),
            0);
    EXPECT_DOUBLE_EQ(made.card.deviationAt(0), 2);
    // The card holds whole degrees, so interpolated values are rounded: 340 is 25 of the 45
    // degrees from 315 to 0, and -4 + 6 · 25 / 45 = -0.67 gives -1.
    EXPECT_DOUBLE_EQ(made.card.deviationAt(340), std::round(-4 + 6 * 25.0 / 45));
    EXPECT_DOUBLE_EQ(made.card.deviationAt(350), std::round(-4 + 6 * 35.0 / 45));
    EXPECT_DOUBLE_EQ(made.card.deviationAt(20), std::round(2 - 2 * 20.0 / 45));
}

TEST(CardFromTransits, RefusesNamingWhatIsMissing)
{
    struct Case {
        const char* text;
        const char* named;
    };
    // The first two texts leave parts of the circle without an observation, and the message names
    // those compass points. KO is not named in the second, so heading 23 counts for north-east.
    // Rows are numbered from 1.
    const Case cases[] = {
        {"0;0\n135;135\n180;180\n225;225\n270;270\n315;315\n", "puuttuu: KO, I"},
        {"0;0\n23;23\n", "puuttuu: I, KA, E, LO, L, LU"},
        {"# vain huomautus\n", "havaintoja ei ole"},
        {"0;0\nx;10\n", "rivi 2: 'x' ei ole suunta"},
        {"0;0\n10;10;5;5\n", "rivi 2: rivillä pitää olla"},
        {"0;400\n", "rivi 1: '400'"},
    };
    for (const Case& c : cases) {
        try {
            // Reading and card making share the try block, since either may refuse the text. An
            // exception of another type is not caught and fails the test.
            cardFromTransits(readTransitObservations(c.text), 0);
            ADD_FAILURE() << c.text;
        } catch (const PositionError& error) {
            EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
        }
    }
}

// Bearings are compared by the signed difference the short way round, not by size: 355 is 15 below
// 10 and 5 is 15 above 350. The clearing bearing itself counts as safe.
TEST(ClearingBearing, SafeSide)
{
    const ClearingBearing atMost{10, SafeSide::AtMost};
    EXPECT_TRUE(isSafeBearing(atMost, 355));
    EXPECT_TRUE(isSafeBearing(atMost, 10));
    EXPECT_FALSE(isSafeBearing(atMost, 11));
    const ClearingBearing atLeast{350, SafeSide::AtLeast};
    EXPECT_TRUE(isSafeBearing(atLeast, 5));
    EXPECT_FALSE(isSafeBearing(atLeast, 349));
}

} // namespace
} // namespace reittora
