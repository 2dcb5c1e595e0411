// Fixes: a known boat position gives bearings and distances that fix it
// again; a known track gives two bearings whose running fix is the later
// position; the cut angle's refusal and warning, and the cocked hat.

#include "fix.h"
#include "running_fix.h"
#include "sailing.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

namespace reittora {
namespace {

// A minute of latitude is a nautical mile, so this allows 0,1 M north or south. In longitude near
// 60° N the same angle is about half that distance.
constexpr double Tenth = 0.1 / 60; // 0,1' in degrees

const Position Lighthouse{60.1, 24.5};
const Position Cairn{60.02, 24.62};
const Position Beacon{60.15, 24.75};

// The line is built from the object's side: it passes through the object on the course that leads
// from the boat to it, so the boat lies on it by construction.
LineOfPosition bearingFrom(const Position& boat, const Position& object)
{
    return bearingLine(object, rhumbLine(boat, object).course);
}

LineOfPosition distanceFrom(const Position& boat, const Position& object)
{
    return distanceCircle(object, rhumbLine(boat, object).distance);
}

void expectNear(const Position& found, const Position& expected, const std::string& what)
{
    EXPECT_NEAR(found.latitude, expected.latitude, Tenth) << what;
    EXPECT_NEAR(found.longitude, expected.longitude, Tenth) << what;
}

std::string boatName(const Position& boat)
{
    return std::to_string(boat.latitude) + " " + std::to_string(boat.longitude);
}

TEST(Fix, KnownPositionThroughItsBearingsAndDistances)
{
    // The uneven steps give 9 latitudes by 13 longitudes, and none of these boats stands exactly
    // on an object, where a bearing would have no direction.
    for (double latitude = 59.95; latitude < 60.2; latitude += 0.031) {
        for (double longitude = 24.3; longitude < 24.9; longitude += 0.047) {
            const Position boat{latitude, longitude};
            const std::array bearings{bearingFrom(boat, Lighthouse), bearingFrom(boat, Cairn)};
            const std::array withDistance{bearingFrom(boat, Lighthouse), distanceFrom(boat, Lighthouse)};
            const std::array distances{distanceFrom(boat, Lighthouse), distanceFrom(boat, Beacon)};
            const std::array three{bearingFrom(boat, Lighthouse), bearingFrom(boat, Cairn), bearingFrom(boat, Beacon)};
            // The arrays hold two or three lines and so have different types; spans let one loop
            // take them all.
            for (const auto& lines : {std::span<const LineOfPosition>(bearings),
                     std::span<const LineOfPosition>(withDistance), std::span<const LineOfPosition>(distances),
                     std::span<const LineOfPosition>(three)}) {
                try {
                    // Two distance circles cross at two points, and the boat passed as the second
                    // argument tells which of them is meant.
                    const Fix fix = fixFromLines(lines, boat);
                    expectNear(fix.position, boat, boatName(boat));
                    // Three exact bearings meet in one point, so whatever triangle rounding leaves
                    // must have almost no side.
                    if (fix.cockedHatSide) {
                        EXPECT_LT(*fix.cockedHatSide, 0.01) << boatName(boat);
                    }
                } catch (const FixError& error) {
                    // Only a flat crossing may refuse the exact lines.
                    EXPECT_NE(std::string(error.what()).find("liian loivasti"), std::string::npos)
                        << boatName(boat) << ": " << error.what();
                }
            }
        }
    }
}

TEST(Fix, KnownTrackThroughTwoBearingsGivesTheLaterPosition)
{
    const Position start{60.0, 24.4};
    for (double course = 10; course < 360; course += 40) {
        const GroundTrack track = trackOverGround(course, 6);
        const RunLength run = runForTime(track, 49);
        // The later position is laid off with the same run that runningFix gets, so this checks
        // the moving of the first line and not the time arithmetic.
        const Position later = rhumbDestination(start, course, run.distance);
        for (const Position& second : {Lighthouse, Cairn}) {
            try {
                const RunningFix fix
                    = runningFix(bearingFrom(start, Lighthouse), bearingFrom(later, second), track, run);
                expectNear(fix.fix.position, later, std::to_string(course));
            } catch (const FixError& error) {
                // Course 210 leads almost straight away from the lighthouse, which bears about 27°
                // from the start. Its bearing then hardly turns, and the two lines are too close
                // to parallel to fix anything.
                EXPECT_NE(std::string(error.what()).find("liian loivasti"), std::string::npos) << error.what();
            }
        }
    }
}

TEST(Fix, CutAngleRefusedWarnedOrAccepted)
{
    struct Case {
        double secondBearing; // the first is 0
        const char* note;     // empty: accepted without a warning
        bool refused;
    };
    // Lines have no direction for the cut, so angles past 90° fold back: 158° cuts at 180 - 158 =
    // 22°, 166° at 14° and 180° at 0°. Both 14,6 and 15,4 round to 15, yet one is refused and the
    // other warned about, so the limit must be tested on the unrounded angle.
    const Case cases[] = {
        {10, "", true},
        {14.6, "", true},
        {15.4, "Leikkauskulma 15°: paikka epätarkka", false},
        {22, "Leikkauskulma 22°: paikka epätarkka", false},
        {29.4, "Leikkauskulma 29°: paikka epätarkka", false},
        {30, "", false},
        {90, "", false},
        {158, "Leikkauskulma 22°: paikka epätarkka", false},
        {166, "", true},
        {180, "", true},
    };
    // The boat 3 M south of the lighthouse; the second object on the line of the second bearing.
    const Position boat = rhumbDestination(Lighthouse, 180, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secondBearing);
        const std::array lines{bearingLine(Lighthouse, 0), bearingLine(rhumbDestination(boat, c.secondBearing, 2),
                                                                c.secondBearing)};
        // The try block is written out because the message matters as well as the type.
        // ADD_FAILURE throws nothing by default, so reaching it is reported as a missing refusal.
        if (c.refused) {
            try {
                fixFromLines(lines);
                ADD_FAILURE() << "fixed";
            } catch (const FixError& error) {
                EXPECT_TRUE(std::string(error.what()).starts_with(ShallowCutMessage)) << error.what();
            }
            continue;
        }
        const Fix fix = fixFromLines(lines);
        expectNear(fix.position, boat, "");
        if (*c.note)
            ASSERT_EQ(fix.notes, std::vector<std::string>{c.note});
        else
            EXPECT_TRUE(fix.notes.empty());
    }
}

TEST(Fix, CockedHatCentroidAndLargestSide)
{
    const Position boat{60.05, 24.55};
    // Each bearing one degree off: a small hat; eight degrees off on one: a large one with advice.
    const auto hat = [&](double error) {
        // Two bearings are turned by +1° and the third by the given error, so the three lines no
        // longer share a point and enclose a triangle.
        const std::array lines{bearingLine(Lighthouse, rhumbLine(boat, Lighthouse).course + 1),
            bearingLine(Cairn, rhumbLine(boat, Cairn).course + 1),
            bearingLine(Beacon, rhumbLine(boat, Beacon).course + error)};
        return fixFromLines(lines);
    };
    const Fix small = hat(1);
    // The optional and the corner count are asserted first, since the lines below dereference one
    // and index the other.
    ASSERT_TRUE(small.cockedHatSide);
    ASSERT_EQ(small.corners.size(), 3u);
    double largest = 0;
    for (std::size_t i = 0; i < 3; ++i)
        largest = std::max(largest, rhumbLine(small.corners[i], small.corners[(i + 1) % 3]).distance);
    EXPECT_NEAR(*small.cockedHatSide, largest, 1e-3);
    EXPECT_LT(*small.cockedHatSide, LargeCockedHat);
    EXPECT_NEAR(small.position.latitude, (small.corners[0].latitude + small.corners[1].latitude
                                             + small.corners[2].latitude) / 3, 1e-6);
    // A backward search from position 0 can match at the start alone, so this tests the note's
    // prefix.
    EXPECT_EQ(small.notes.front().rfind("Virhekolmio ", 0), 0u);

    // Against the other two at +1°, -8° puts the third bearing nine degrees out of step with them.
    const Fix large = hat(-8);
    EXPECT_GT(*large.cockedHatSide, LargeCockedHat);
    EXPECT_EQ(large.notes.at(1), LargeCockedHatAdvice);
}

TEST(Fix, LinesThatGiveNoPosition)
{
    // The endless lines do cross, at 60,02° N 24,5° E, but that is west of the cairn, which would
    // bear 90° from there and not 270°. A crossing on the wrong side of an object is no position.
    const std::array behind{bearingLine(Lighthouse, 0), bearingLine(Cairn, 270)};
    EXPECT_THROW(fixFromLines(behind), FixError);
    // The objects are about 8 M apart, so circles of 0,5 M around them cannot meet.
    const std::array apart{distanceCircle(Lighthouse, 0.5), distanceCircle(Beacon, 0.5)};
    EXPECT_THROW(fixFromLines(apart), FixError);
    const std::array one{bearingLine(Lighthouse, 0)};
    EXPECT_THROW(fixFromLines(one), FixError);
}

TEST(Fix, TwoCrossingsNameTheOther)
{
    const Position boat{60.06, 24.58};
    const std::array lines{distanceFrom(boat, Lighthouse), distanceFrom(boat, Cairn)};
    const Fix fix = fixFromLines(lines, boat);
    expectNear(fix.position, boat, "");
    ASSERT_TRUE(fix.otherPosition);
    // The boat is about 0,5 M off the line through both objects. The other crossing is its mirror
    // image across that line, about 1 M away, well clear of the 0,5 M asked for.
    EXPECT_GT(rhumbLine(*fix.otherPosition, boat).distance, 0.5);
    EXPECT_NE(fix.notes.back().find("Toinen mahdollinen paikka"), std::string::npos);
}

TEST(Fix, DepthLineCrossesABearing)
{
    const Position boat{60.05, 24.55};
    // The two contour points lie 1 M west and east of the boat, so the segment between them runs
    // through it and the bearing must cross it there.
    const std::vector<Position> contour{rhumbDestination(boat, 270, 1), rhumbDestination(boat, 90, 1)};
    const std::array lines{bearingFrom(boat, Lighthouse), depthLine(contour, "10 m")};
    expectNear(fixFromLines(lines).position, boat, "");
}

} // namespace
} // namespace reittora
