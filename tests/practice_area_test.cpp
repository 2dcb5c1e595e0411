// The practice area's data file: the built-in area reads and holds together,
// its variation is written as a chart gives it, and faulty files are refused
// with the line named.

#include "practice_area.h"
#include "sailing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace reittora {
namespace {

// Reads the built-in practice area and tests that its parts agree with one another, then feeds
// small faulty files to readPracticeArea and looks for the expected message. The geometry is
// checked through the same rhumb line function the calculations use. The faulty files are put
// together from a valid beginning, so the line number in a message depends on how many lines come
// before the fault.
TEST(PracticeArea, BuiltInAreaHoldsTogether)
{
    const PracticeArea& area = practiceArea();
    EXPECT_EQ(area.notice, "Harjoituskartta – ei navigointikäyttöön");
    EXPECT_EQ(variationNoteText(area.variation), "Eranto 7°00'E (2025), vuotuinen muutos +0°12'");
    // About 10' × 15' near 60°N.
    EXPECT_NEAR(area.northEast.latitude - area.southWest.latitude, 10.0 / 60, 1e-9);
    EXPECT_NEAR(area.northEast.longitude - area.southWest.longitude, 15.0 / 60, 1e-9);
    ASSERT_FALSE(area.transits.empty());
    for (const AreaTransit& transit : area.transits) {
        // The line through the front mark passes the rear one within 0,05 M.
        const LineOfPosition line = area.lineOf(transit);
        const CourseDistance toRear = rhumbLine(line.object, area.markNamed(transit.rear)->position);
        // The distance across the line is the distance to the rear mark times the sine of the
        // angle it is off: 3 M at 0,5° gives about 0,026 M, within the limit.
        const double offLine = toRear.distance * std::sin((toRear.course - line.direction) * std::numbers::pi / 180);
        EXPECT_LT(std::fabs(offLine), 0.05) << transit.name;
    }
    // Fewer than three points enclose no area.
    for (const Island& island : area.islands)
        EXPECT_GE(island.shore.size(), 3u) << island.name;
    EXPECT_FALSE(area.depthContours.empty());
}

TEST(PracticeArea, RefusesFaultyFilesNamingTheLine)
{
    const std::string bounds = "rajat;60°00,0'N 024°00,0'E;60°10,0'N 024°15,0'E\n";
    const std::string marks = "kohde;majakka;A;60°01,0'N 024°01,0'E\nkohde;kummeli;B;60°02,0'N 024°01,0'E\n";
    struct Case {
        std::string text;
        const char* message;
    };
    // Missing bounds are reported without a line number, as no single line is at fault.
    const Case cases[] = {
        {"kohde;majakka;A;60°01,0'N 024°01,0'E\n", "rivi 1: rajat pitää antaa ennen kohteita"},
        {bounds + "kohde;poiju;A;60°01,0'N 024°01,0'E\n", "rivi 2: tuntematon kohteen laji 'poiju'"},
        {bounds + "kohde;majakka;A;60°11,0'N 024°01,0'E\n", "rivi 2: 'A' on alueen ulkopuolella"},
        {bounds + marks + "linja;L;A;B;10\n", "rivi 4: linjan suunta ei vastaa"},
        {bounds + marks + "linja;L;A;C;0\n", "rivi 4: linjan kohteet"},
        {bounds + "saari;S;60°01,0'N 024°01,0'E;60°65,0'N 024°01,0'E;60°01,0'N 024°02,0'E\n", "rivi 2: '60°65,0'N"},
        {bounds + "ranta;x\n", "rivi 2: tuntematon rivi 'ranta'"},
        {"nimi;x\n", "alueen rajat puuttuvat"},
    };
    for (const Case& c : cases) {
        try {
            readPracticeArea(c.text);
            ADD_FAILURE() << c.text;
        } catch (const PositionError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
    // The file refused above with direction 10 is read once the direction is 0, so the direction
    // alone was the reason.
    EXPECT_NO_THROW(readPracticeArea(bounds + marks + "linja;L;A;B;0\n"));
}

} // namespace
} // namespace reittora
