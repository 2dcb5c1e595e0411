// A leg as a window or a page fills it in: blank fields are not given, a value
// that means something only with another asks for it, two that exclude each
// other are named within the sentence, and the current found from the fix with
// clock times.

#include "deviation_card.h"
#include "leg_calculation.h"
#include "leg_errors.h"
#include "leg_text.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace reittora {
namespace {

// Keeps the order of result.values, so comparing the returned vector checks the wording, the
// number and the order of the results at once.
std::vector<std::string> resultLines(const LegResult& result)
{
    std::vector<std::string> lines;
    for (const LegValue& value : result.values)
        lines.push_back(resultLine(value));
    return lines;
}

// Each row must throw a LegError whose whole text equals the message, so a change of wording in
// the solver has to be repeated here.
TEST(LegFields, RefusesWhatIsMissingOrGivenTwice)
{
    using Q = LegQuantity;
    // The blank SPS and the empty VN show that spaces and an empty string both count as not given.
    // The other rows either leave out a partner, such as the leeway that a wind direction needs,
    // or give two values that exclude each other.
    const struct {
        LegRoad road;
        std::map<Q, std::string> texts;
        std::optional<DeviationCard> card;
        const char* message;
    } cases[] = {
        {LegRoad::Plan, {{Q::Sps, "  "}}, std::nullopt, "Puuttuu SPS"},
        {LegRoad::Plan, {{Q::Sps, "90"}, {Q::Nvs, "5"}, {Q::Vs, "210"}, {Q::Vn, ""}}, std::nullopt, "Puuttuu VN"},
        {LegRoad::Reverse, {{Q::Ms, "90"}, {Q::Variation, "2E"}, {Q::Wind, "10"}}, std::nullopt, "Puuttuu Sorto"},
        {LegRoad::Plan, {{Q::Sps, "90"}, {Q::Variation, "2E"}, {Q::Deviation, "1W"}},
            DeviationCard::parse("0;+2\n180;-2\n"), "Anna joko eksymä tai eksymätaulukko, ei molempia"},
        {LegRoad::CurrentFound, {{Q::OffsetDirection, "180"}, {Q::OffsetDistance, "4,2"}, {Q::LastFixTime, "10.10"}},
            std::nullopt, "Puuttuu Havainto"},
        {LegRoad::Reverse, {{Q::Ms, "90"}, {Q::Variation, "2E"}, {Q::Nvs, "5"}, {Q::Distance, "10"}, {Q::Elapsed, "1 h"}},
            std::nullopt, "Anna joko matka tai aika, ei molempia"},
        {LegRoad::Reverse, {{Q::Ms, "90"}, {Q::Variation, "2E"}, {Q::Deviation, "1E"}}, std::nullopt,
            "Anna joko MS tai eksymä, ei molempia"},
    };
    for (const auto& [road, texts, card, message] : cases) {
        try {
            solveLegFields(road, texts, card);
            // Reached only when nothing was thrown. ADD_FAILURE, unlike FAIL, lets the remaining
            // rows run.
            ADD_FAILURE() << "solved, expected: " << message;
        } catch (const LegError& error) {
            EXPECT_STREQ(error.what(), message);
        }
    }
}

TEST(LegFields, FindsTheCurrentFromTheFixByClockTimesOrAnElapsedTime)
{
    using Q = LegQuantity;
    // Both ways give 120 minutes: 10.10 to 12:10, with a point or a colon, or 2 h typed as such.
    // The second map also holds blank clock times, which must not count as a second way of giving
    // the time.
    for (const auto& times : {std::map<Q, std::string>{{Q::LastFixTime, "10.10"}, {Q::FixTime, "12:10"}},
             std::map<Q, std::string>{{Q::Elapsed, "2 h"}, {Q::LastFixTime, ""}, {Q::FixTime, ""}}}) {
        // The elements of the braced list are const, so the offset common to both cases is added
        // to a copy.
        std::map<Q, std::string> texts = times;
        texts[Q::OffsetDirection] = "180";
        texts[Q::OffsetDistance] = "4,2";
        // 4,2 M in 2 h makes 2,1 kn. The parentheses around the expected vector keep the macro
        // from splitting it at the comma between its braces.
        EXPECT_EQ(resultLines(solveLegFields(LegRoad::CurrentFound, texts, std::nullopt)),
            (std::vector<std::string>{"VS 180,0°", "VN 2,1 kn"}));
    }
}

} // namespace
} // namespace reittora
