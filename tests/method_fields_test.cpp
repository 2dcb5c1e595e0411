// The one reader of the position methods' fields, as the window and the page
// hand them over: a refusal names the field by its label, and a field takes
// part only as the method's choices stand.

#include "fix.h"
#include "fix_methods.h"
#include "method_fields.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace reittora {
namespace {

using Texts = std::map<std::string, std::string, std::less<>>;

FieldTexts textsOf(const Texts& texts)
{
    return [&texts](std::string_view key) {
        const auto found = texts.find(key);
        return found == texts.end() ? std::string() : found->second;
    };
}

std::string refusal(PositionMethod method, const Texts& texts)
{
    try {
        answerFromFields(method, textsOf(texts));
    } catch (const std::exception& error) {
        return error.what();
    }
    return "answered";
}

TEST(MethodFields, RefusalsNameTheField)
{
    struct Case {
        PositionMethod method;
        Texts texts;
        std::string expected; // the beginning of the sentence
    };
    const Case cases[] = {
        {PositionMethod::CrossBearing, {{"kohde1", "Louhiluodon majakka"}, {"suuntima2", "120"}},
            "Kohde 1: anna suuntima tai etäisyys"},
        {PositionMethod::CrossBearing, {{"kohde1", "Louhiluodon majakka"}, {"suuntima1", "120"}},
            std::string(FixSightingsMessage)},
        {PositionMethod::CrossBearing,
            {{"kohde1", "Louhiluodon majakka"}, {"suuntima1", "225"}, {"kohde2", "Kotkankarin tutkamerkki"},
                {"suuntima2", "120"}, {"kompassi", "ohjaus"}, {"eranto", "7E"}},
            "KS puuttuu"},
        {PositionMethod::RunningFix,
            {{"kohde1", "Louhiluodon majakka"}, {"suuntima1", "60"}, {"klo1", "12.00"}, {"suuntima2", "20"},
                {"klo2", "12.30"}, {"svs", "90"}, {"nvs", "6"}, {"loki1", "12,0"}},
            "Loki 2 puuttuu"},
        {PositionMethod::BowAngle, {{"kulma1", "200"}, {"kulma2", "60"}, {"matka", "2"}}, "Keulakulma 1: arvo '200'"},
        {PositionMethod::BowAngle, {{"kulma1", "30"}, {"kulma2", "60"}, {"matka", "2"}, {"nps", "6"}}, "Anna joko matka"},
        {PositionMethod::BowAngle, {{"kulma1", "30"}, {"kulma2", "60"}, {"matka", "2"}, {"kohde", "Louhiluodon majakka"}},
            std::string(BowObjectNeedsHeading)},
        {PositionMethod::Reckoning,
            {{"lahto", "Louhiluodon majakka"}, {"svs", "60"}, {"nvs", "5"}, {"aika", "1 h"}, {"klo1", "12.00"}},
            "Anna aika yhdellä tavalla"},
        {PositionMethod::CourseDistance, {{"alku", "Louhiluodon majakka"}, {"loppu", "Atlantis"}}, "Loppu: "},
        {PositionMethod::CardMaking, {{"eranto", "6E"}}, "Havainnot puuttuu"},
        {PositionMethod::CardMaking, {{"havainnot", "7;0\n51"}, {"eranto", "6E"}}, "Havainnot, rivi 2: "},
    };
    for (const Case& row : cases) {
        const std::string said = refusal(row.method, row.texts);
        EXPECT_TRUE(said.starts_with(row.expected)) << methodInfo(row.method).title << ": " << said;
    }
}

// A run over ground given by its own fields answers with no water vector typed;
// the hand-bearing compass needs the variation only.
TEST(MethodFields, TheChoicesDecideWhichFieldsTakePart)
{
    struct Case {
        PositionMethod method;
        Texts choices;
        std::string key;
        bool applies;
    };
    const Case cases[] = {
        {PositionMethod::CrossBearing, {}, "eranto", false},
        {PositionMethod::CrossBearing, {{"kompassi", "kasi"}}, "eranto", true},
        {PositionMethod::CrossBearing, {{"kompassi", "kasi"}}, "ks", false},
        {PositionMethod::CrossBearing, {{"kompassi", "ohjaus"}}, "eksyma", true},
        {PositionMethod::RunningFix, {}, "svs", true},
        {PositionMethod::RunningFix, {{"kulku", "pohja"}}, "svs", false},
        {PositionMethod::RunningFix, {{"kulku", "pohja"}}, "nps", true},
        // Without a compass choice the bow angles' KS and corrections are typed or not.
        {PositionMethod::BowAngle, {}, "ks", true},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(fieldApplies(row.method, row.key, textsOf(row.choices)), row.applies)
            << methodInfo(row.method).title << " " << row.key;
    }
    const Texts overGround = {{"lahto", "Louhiluodon majakka"}, {"kulku", "pohja"}, {"sps", "180"}, {"nps", "6"},
        {"svs", "stale"}, {"klo1", "9.30"}, {"klo2", "10.00"}};
    // As reittora-cli merkinta --paikka "Louhiluodon majakka" --sps 180 --nps 6 --alku 9.30 --loppu 10.00 gives it.
    EXPECT_EQ(answerFromFields(PositionMethod::Reckoning, textsOf(overGround)).lines,
        std::vector<std::string>{"Arvioitu paikka 59°59,1'N 024°03,2'E"});
}

// A clearing bearing taken with the steering compass is corrected with the
// heading's deviation before it is held against the limit; the limit's own
// bearing counts as safe, whichever side is safe.
TEST(MethodFields, AClearingBearingIsJudgedAsTrueAgainstItsLimit)
{
    struct Case {
        Texts texts;
        std::string first;
    };
    const Texts steering = {{"kohde", "Louhiluodon majakka"}, {"raja", "45"}, {"puoli", "vahintaan"},
        {"suuntima", "40"}, {"kompassi", "ohjaus"}, {"ks", "100"}, {"eksyma", "2E"}, {"eranto", "7E"}};
    Texts atTheLimit = steering;
    atTheLimit["suuntima"] = "36";
    Texts oneShort = steering;
    oneShort["suuntima"] = "35";
    Texts atMost = oneShort;
    atMost["puoli"] = "enintaan";
    const Case cases[] = {
        {steering, "Turvallisella puolella: ts 49°, vaarasuuntima vähintään 45°"},
        {atTheLimit, "Turvallisella puolella: ts 45°, vaarasuuntima vähintään 45°"},
        {oneShort, "Vaaran puolella: ts 44°, vaarasuuntima vähintään 45°"},
        {atMost, "Turvallisella puolella: ts 44°, vaarasuuntima enintään 45°"},
    };
    for (const Case& row : cases) {
        const PositionAnswer answer = answerFromFields(PositionMethod::ClearingBearing, textsOf(row.texts));
        ASSERT_FALSE(answer.lines.empty());
        EXPECT_EQ(answer.lines.front(), row.first);
        EXPECT_EQ(answer.lines.size(), row.first.starts_with("Vaaran") ? 2u : 1u);
        EXPECT_EQ(answer.construction.lines.size(), 2u);
    }
}

} // namespace
} // namespace reittora
