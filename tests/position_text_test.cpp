// Positions typed in every accepted form, the ones refused with the value
// named, and the writer's rounding to 0,1'.

#include "position_text.h"

#include <gtest/gtest.h>

#include <string>

namespace reittora {
namespace {

// Checks the position reader and writer against literal tables, then against each other. Accepted
// and refused texts go through readPosition, known values through positionText, and a last sweep
// writes positions and reads them back, so a change of notation has to suit both directions. North
// and east are positive degrees.
TEST(PositionText, ReadsEveryForm)
{
    struct Case {
        const char* text;
        double latitude;
        double longitude;
    };
    const Case cases[] = {
        {"60°05,0'N 024°30,0'E", 60 + 5.0 / 60, 24.5},
        {"60 05,0 N 024 30,0 E", 60 + 5.0 / 60, 24.5},
        {"60-05.0N 024-30.0E", 60 + 5.0 / 60, 24.5},
        {"60°05,0'P 024°30,0'I", 60 + 5.0 / 60, 24.5},
        {"  59°59,9'S, 005°00,5'W ", -(59 + 59.9 / 60), -(5 + 0.5 / 60)},
        {"12°00'p 150°L", 12, -150},
        {"90°N 180°W", 90, 180},
        {"0°00,0'N 000°00,0'E", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Position position = readPosition(c.text);
        EXPECT_NEAR(position.latitude, c.latitude, 1e-12);
        EXPECT_NEAR(position.longitude, c.longitude, 1e-12);
    }
}

TEST(PositionText, RefusesNamingTheValue)
{
    struct Case {
        const char* text;
        const char* named; // a part of the message
    };
    // The limit holds for degrees and minutes together: 90°00,1'N is refused for a single tenth,
    // though 90° alone is accepted.
    const Case cases[] = {
        {"91°N 024°30,0'E", "leveys 91° on yli 90°"},
        {"90°00,1'N 024°E", "leveys 90°00,1' on yli 90°"},
        {"60°65,0'N 024°30,0'E", "minuutit 65,0 eivät kelpaa"},
        {"60°05,0'N 181°00,0'E", "pituus 181°00,0' on yli 180°"},
        {"60°05,0'E 024°30,0'E", "E on epäselvä"},
        {"60°05,0'I 024°30,0'E", "leveyden kirjain on N, P tai S"},
        {"60°05,0'N 024°30,0'N", "pituuden kirjain"},
        {"60°05,0'N", "ei ole paikka"},
        {"60°05,0'N 024°30,0'E x", "ei ole paikka"},
        {"60N 24E", "ei ole paikka"},
        {"", "ei ole paikka"},
        {"1234°00,0'N 024°E", "ei ole paikka"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            readPosition(c.text);
            ADD_FAILURE() << "read";
        } catch (const PositionError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(c.named), std::string::npos) << message;
            // The whole input is quoted between apostrophes, so even the empty text has to leave
            // '' in the message.
            EXPECT_NE(message.find("'" + std::string(c.text) + "'"), std::string::npos) << message;
        }
    }
}

TEST(PositionText, WritesToATenthOfAMinute)
{
    EXPECT_EQ(positionText({60 + 5.0 / 60, 24.5}), "60°05,0'N 024°30,0'E");
    // 59°59,96' is 35999,6 tenths and rounds to 36000, which has to carry into 60°00,0'. The
    // longitude's −0,04' rounds to zero and is written with E.
    EXPECT_EQ(positionText({-(59 + 59.96 / 60), -(0 + 0.04 / 60)}), "60°00,0'S 000°00,0'E");
    EXPECT_EQ(positionText({5 + 0.25 / 60, 179 + 59.94 / 60}), "05°00,3'N 179°59,9'E");
}

TEST(PositionText, WrittenPositionsReadBack)
{
    // Counted in tenths of a minute, 600 to a degree, so the text holds each position exactly and
    // 1e-9 is a fair tolerance. Steps not divisible by 600 vary the minutes as well as the
    // degrees.
    for (int latitudeTenths = -54000; latitudeTenths <= 54000; latitudeTenths += 1237) {
        for (int longitudeTenths = -107999; longitudeTenths <= 108000; longitudeTenths += 4567) {
            const Position position{latitudeTenths / 600.0, longitudeTenths / 600.0};
            const std::string text = positionText(position);
            const Position back = readPosition(text);
            EXPECT_NEAR(back.latitude, position.latitude, 1e-9) << text;
            EXPECT_NEAR(back.longitude, position.longitude, 1e-9) << text;
        }
    }
}

} // namespace
} // namespace reittora
