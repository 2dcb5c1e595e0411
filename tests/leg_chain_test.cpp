// A whole leg both ways: the current triangle through the domain's solver, the
// leeway on either side, variation and deviation east and west, the card, the
// time, and the worked solution as exam answers write it.

#include "leg_chain.h"
#include "leg_errors.h"
#include "leg_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace reittora {
namespace {

// Joins the values in the order the result holds them, one resultLine each and each ended by a
// newline, so an expected text pins the order and count of the values as well as their wording.
std::string lines(const LegResult& result)
{
    std::string text;
    for (const LegValue& value : result.values)
        text += resultLine(value) + "\n";
    return text;
}

// Calls solutionLines without its second argument, so the expected texts hold ordinary spaces; the
// line breaking test passes NoBreakSpace itself.
std::string solution(const LegResult& result)
{
    std::string text;
    for (const std::string& line : solutionLines(result))
        text += line + "\n";
    return text;
}

// The message of the LegError the leg is refused with; "answered" when it is not.
template <typename Solve> std::string refusal(Solve solve)
{
    // Only a LegError becomes a text. Another exception passes through and fails the test, and a
    // leg that is solved gives "answered", which matches none of the expected messages.
    try {
        solve();
    } catch (const LegError& error) {
        return error.what();
    }
    return "answered";
}

// Leaves the card empty, since a deviation and a card together are refused. Tests that need a card
// set it afterwards or write the braces out.
HeadingCorrections corrections(
    std::optional<WindGiven> wind, std::optional<double> variation, std::optional<double> deviation = std::nullopt)
{
    return {wind, variation, deviation, std::nullopt};
}

// The current takes 2 sin 120° = 1,73 kn across the course, so the boat steers asin(1,73 / 5) =
// 20,3° to the left of 090, which is 69,7, and makes 5 cos 20,3° − 1 = 3,7 kn. The wind from north
// is to port: 69,7 − 3 = 66,7, then − 8 = 58,7 and + 2 = 60,7.
TEST(LegPlan, TheWholeLegWithCurrentLeewayAndTime)
{
    // Times are minutes, the departure counted from midnight: 9.30 is 570. At the printed 3,7 kn,
    // 10 M take 162 minutes, and 570 + 162 = 732 is 12.12.
    PlanInput input{90, 5.0, CurrentGiven{210, 2.0}, corrections(WindGiven{3, 0}, 8, -2), 10.0, 9 * 60 + 30};
    const LegResult result = planLeg(input);
    EXPECT_EQ(
        lines(result), "SVS 69,7°\nNPS 3,7 kn\nTS 66,7°\nMS 58,7°\nKS 60,7°\nAjoaika 2 h 42 min\nTuloaika klo 12.12\n");
    // Going towards the compass each correction is applied backwards: the bracket holds its own
    // sign and the number after it is what is added. Variation +8 is written (+) −8 and takes 66,7
    // to 58,7.
    EXPECT_EQ(solution(result),
        "SPS = 090°, NVS = 5,0 kn, VS = 210°, VN = 2,0 kn → SVS = 069,7°, NPS = 3,7 kn\n"
        "SVS = 069,7°, s = (+) −3°, TS = 066,7°, er = (+) −8°, MS = 058,7°, eks = (−) +2°, KS = 060,7°\n"
        "Matka = 10,0 M, NPS = 3,7 kn → Ajoaika = 2 h 42 min, Lähtöaika = klo 9.30 → Tuloaika = klo 12.12\n");
    // ASSERT stops the test here if no triangle was kept, as the next line dereferences it.
    // Calculation 1 is the one given the course over ground that finds the heading to steer.
    ASSERT_TRUE(result.triangle);
    EXPECT_EQ(result.triangle->laskenta, 1);
}

// Without a current the course to make good is itself the SVS, and only the corrections given add
// a line. In the last row 17 M at 8 kn are 127,5 minutes, printed as 2 h 08 min; from 23.00 that
// passes midnight, hence 1.08 and the added day.
TEST(LegPlan, HeadingsTable)
{
    const struct {
        const char* what;
        PlanInput input;
        const char* lines;
        const char* solution; // the headings' line, when checked
    } cases[] = {
        {"wind to starboard, variation and deviation east",
            {282, std::nullopt, std::nullopt, corrections(WindGiven{8, 0}, 6, 8), std::nullopt, std::nullopt},
            "TS 290,0°\nMS 284,0°\nKS 276,0°\n",
            "SVS = 282°, s = (−) +8°, TS = 290°, er = (+) −6°, MS = 284°, eks = (+) −8°, KS = 276°\n"},
        // Heading north with the wind from the west: it sets the boat east, so steer west of north.
        {"wind to port across north, variation west",
            {0, std::nullopt, std::nullopt, corrections(WindGiven{5, 270}, -4), std::nullopt, std::nullopt},
            "TS 355,0°\nMS 359,0°\n", "SVS = 000°, s = (+) −5°, TS = 355°, er = (−) +4°, MS = 359°\n"},
        {"no corrections: the chart course is steered",
            {123, std::nullopt, std::nullopt, {}, std::nullopt, std::nullopt}, "TS 123,0°\n",
            "SVS = 123°, TS = 123°\n"},
        {"wind dead ahead: no leeway",
            {45, std::nullopt, std::nullopt, corrections(WindGiven{5, 45}, 0, 0), std::nullopt, std::nullopt},
            "TS 45,0°\nMS 45,0°\nKS 45,0°\n",
            "SVS = 045°, s = 0°, TS = 045°, er = 0°, MS = 045°, eks = 0°, KS = 045°\n"
            "Tuuli suoraan vastaan tai myötään: ei sortoa.\n"},
        {"no leeway given as nought",
            {200, std::nullopt, std::nullopt, corrections(WindGiven{0, 200}, 1.5), std::nullopt, std::nullopt},
            "TS 200,0°\nMS 198,5°\n", nullptr},
        {"no current but the speed: time on the speed through the water", {10, 8.0, std::nullopt, {}, 17.0, 23 * 60},
            "TS 10,0°\nAjoaika 2 h 08 min\nTuloaika klo 1.08 (+1 vrk)\n", nullptr},
    };
    for (const auto& c : cases) {
        const LegResult result = planLeg(c.input);
        EXPECT_EQ(lines(result), c.lines) << c.what;
        // A null solution means the row checks the values only; comparing a std::string with a
        // null pointer would be undefined.
        if (c.solution) {
            EXPECT_EQ(solution(result), c.solution) << c.what;
        }
    }
}

// The messages are compared whole, so a row fails if the leg is refused for another reason than
// the one it sets up, not only if it is answered.
TEST(LegPlan, RefusesWhatHasNoAnswer)
{
    const struct {
        PlanInput input;
        const char* message;
    } cases[] = {
        // Steering 358 puts the wind to starboard and 008 to port: neither leeway ends on 003.
        {{3, std::nullopt, std::nullopt, corrections(WindGiven{5, 0}, std::nullopt), std::nullopt, std::nullopt},
            "Tuuli lähes vastaan tai myötään: sorto ei määräydy"},
        // Dead astern both 220 and 230 end on 225.
        {{225, std::nullopt, std::nullopt, corrections(WindGiven{5, 45}, std::nullopt), std::nullopt, std::nullopt},
            "Tuuli lähes vastaan tai myötään: sorto ei määräydy"},
        {{90, 2.0, CurrentGiven{270, 3.0}, {}, std::nullopt, std::nullopt},
            "Virta on liian voimakas: haluttuun suuntaan ei pääse!"},
        {{90, std::nullopt, CurrentGiven{270, 3.0}, {}, std::nullopt, std::nullopt},
            "Virran huomioimiseen tarvitaan NVS"},
        // A current as fast as the boat straight against it: with leeway the current, not the wind, is named.
        {{90, 3.0, CurrentGiven{270, 3.0}, corrections(WindGiven{5, 0}, std::nullopt), std::nullopt, std::nullopt},
            "Virta on liian voimakas: haluttuun suuntaan ei pääse!"},
        {{90, 5.0, std::nullopt, corrections(std::nullopt, std::nullopt, 2), std::nullopt, std::nullopt},
            "Eksymän käyttämiseen tarvitaan myös eranto"},
        {{90, 0.0, std::nullopt, {}, 10.0, std::nullopt}, "NPS on 0,0 kn: ajoaikaa ei voi laskea"},
        {{90, 5.0, std::nullopt, {}, std::nullopt, 600.0}, "Tuloajan laskemiseen tarvitaan matka"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(refusal([&] { planLeg(c.input); }), c.message);
}

TEST(LegPlan, SteersByTheCardsInverse)
{
    // MS 100 lies between KS 90 (MS 95) and KS 180 (MS 179): KS = 90 + 5 * 90 / 84.
    const DeviationCard card = DeviationCard::parse("0;+2\n90;+5\n180;-1\n270;-3\n");
    // Variation 8 east takes 108 to the MS 100 of the worked figures above.
    PlanInput input{108, std::nullopt, std::nullopt, corrections(std::nullopt, 8), std::nullopt, std::nullopt};
    input.corrections.card = card;
    const LegResult result = planLeg(input);
    const double compass = 90 + 5.0 * 90 / 84;
    // The value is held to 1e-9 because the result keeps it unrounded; only the solution's text
    // shows 095,4.
    EXPECT_NEAR(*result.valueOf(LegQuantity::Ks), compass, 1e-9);
    EXPECT_EQ(solution(result), "SVS = 108°, TS = 108°, er = (+) −8°, MS = 100°, eks = (+) −4,6°, KS = 095,4°\n");
    // Reads the card the ordinary way at the heading found: 5 − 6 · 5,357 / 90 = 4,643, which is
    // also 100 − 95,357. The inverse must agree with the forward reading.
    EXPECT_NEAR(card.deviationAt(compass), 100 - compass, 1e-9);
}

// From the compass outwards the corrections are added with their own signs, so the solution has no
// brackets: 322 + 2 + 6 = 330. The heading steered is known here, so the wind's side is known at
// once, and a wind near the bow or stern leaves no doubt as it does in planning.
TEST(LegReverse, HeadingsTable)
{
    // The last field of the input is the elapsed time in minutes: 90 minutes at 4,7 kn make 7,05
    // M, printed as 7,1.
    const struct {
        const char* what;
        ReverseInput input;
        const char* lines;
        const char* solution;
    } cases[] = {
        {"deviation and variation east, no wind",
            {LegQuantity::Ks, 322, corrections(std::nullopt, 6, 2), std::nullopt, std::nullopt, std::nullopt,
                std::nullopt, std::nullopt},
            "MS 324,0°\nTS 330,0°\nSVS 330,0°\n", "KS = 322°, eks = +2°, MS = 324°, er = +6°, TS = 330°, SVS = 330°\n"},
        // Steering 186 with the wind from 248, on the starboard bow: set anticlockwise.
        {"west variation, wind to starboard, current",
            {LegQuantity::Ks, 195, corrections(WindGiven{2, 248}, -13, 4), 6.0, CurrentGiven{135, 1.5}, std::nullopt,
                std::nullopt, std::nullopt},
            "MS 199,0°\nTS 186,0°\nSVS 184,0°\nSPS 174,8°\nNPS 7,1 kn\n",
            "KS = 195°, eks = +4°, MS = 199°, er = −13°, TS = 186°, s = −2°, SVS = 184°\n"
            "SVS = 184°, NVS = 6,0 kn, VS = 135°, VN = 1,5 kn → SPS = 174,8°, NPS = 7,1 kn\n"},
        {"from the magnetic heading, wind to port across north",
            {LegQuantity::Ms, 358, corrections(WindGiven{4, 300}, 3), std::nullopt, std::nullopt, std::nullopt,
                std::nullopt, std::nullopt},
            "TS 1,0°\nSVS 5,0°\n", "MS = 358°, er = +3°, TS = 001°, s = +4°, SVS = 005°\n"},
        {"wind dead astern: no leeway",
            {LegQuantity::Ts, 225, corrections(WindGiven{5, 45}, std::nullopt), std::nullopt, std::nullopt,
                std::nullopt, std::nullopt, std::nullopt},
            "SVS 225,0°\n", "TS = 225°, s = 0°, SVS = 225°\nTuuli suoraan vastaan tai myötään: ei sortoa.\n"},
        {"the distance made good in a time",
            {LegQuantity::Ts, 90, {}, 4.7, std::nullopt, std::nullopt, std::nullopt, 90.0}, "SVS 90,0°\nMPS 7,1 M\n",
            "TS = 090°, SVS = 090°\nNPS = 4,7 kn, Aika = 1 h 30 min → MPS = 7,1 M\n"},
    };
    for (const auto& c : cases) {
        const LegResult result = reverseLeg(c.input);
        EXPECT_EQ(lines(result), c.lines) << c.what;
        EXPECT_EQ(solution(result), c.solution) << c.what;
    }
}

TEST(LegReverse, ReadsTheCardOnTheCompassHeading)
{
    // 315 lies between the last point and the first, so the reading must wrap past north: halfway
    // from −3 at 270 to +2 at 360 is −0,5, and 315 − 0,5 = 314,5.
    const DeviationCard card = DeviationCard::parse("0;+2\n90;+5\n180;-1\n270;-3\n");
    const ReverseGiven checked{FromCompass{315, card, 0}, std::nullopt, std::nullopt};
    EXPECT_EQ(lines(reverseLeg(checked)), "MS 314,5°\nTS 314,5°\nSVS 314,5°\n");
    // A program's values come to the same once the reader has checked them.
    ReverseInput input{LegQuantity::Ks, 315, corrections(std::nullopt, 0), std::nullopt, std::nullopt, std::nullopt,
        std::nullopt, std::nullopt};
    input.corrections.card = card;
    EXPECT_EQ(solution(reverseLeg(input)), solution(reverseLeg(checked)));
}

// A program's values are checked by the same reader as typed ones, and the
// message says what a value is needed for or which two do not go together.
TEST(LegReverse, RefusesValuesThatDoNotGoTogether)
{
    using Q = LegQuantity;
    const DeviationCard card = DeviationCard::parse("0;+2\n180;-2\n");
    // Every row starts from heading 100 with nothing but its corrections, so that the combination
    // under test is what the reader has to object to.
    const auto reverse = [](Q start, HeadingCorrections given) {
        return ReverseInput{
            start, 100, std::move(given), std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt};
    };
    // The speed is given too, leaving the distance beside the elapsed time as the conflict.
    ReverseInput both = reverse(Q::Ts, {});
    both.waterSpeed = 5.0;
    both.distance = 10.0;
    both.elapsed = 60.0;
    ReverseInput departureAlone = reverse(Q::Ts, {});
    departureAlone.waterSpeed = 5.0;
    departureAlone.departure = 600.0;
    ReverseInput currentAlone = reverse(Q::Ts, {});
    currentAlone.current = CurrentGiven{90, 1.0};
    const struct {
        ReverseInput input;
        const char* message;
    } cases[] = {
        {reverse(Q::Ks, corrections(std::nullopt, 6)), "Kompassisuunnasta laskemiseen tarvitaan eksymä"},
        {reverse(Q::Ks, corrections(std::nullopt, std::nullopt, 2)), "Kompassisuunnasta laskemiseen tarvitaan eranto"},
        {reverse(Q::Ms, {}), "Magneettisesta suunnasta laskemiseen tarvitaan eranto"},
        {reverse(Q::Ms, corrections(std::nullopt, 6, 2)), "Eksymää ei tarvita, kun lähdetään MS:stä"},
        {reverse(Q::Ms, {std::nullopt, 6, std::nullopt, card}), "Eksymätaulukkoa ei tarvita, kun lähdetään MS:stä"},
        {reverse(Q::Ts, corrections(std::nullopt, 6)), "Erantoa ei tarvita, kun lähdetään TS:stä"},
        {reverse(Q::Ks, {std::nullopt, 6, 2, card}), "Anna joko eksymä tai eksymätaulukko, ei molempia"},
        {both, "Anna joko matka tai aika, ei molempia"},
        {departureAlone, "Tuloajan laskemiseen tarvitaan matka"},
        {currentAlone, "Virran huomioimiseen tarvitaan NVS"},
        {reverse(Q::Sps, {}), "Taaksepäin lasketaan kompassi-, magneettisesta tai tosisuunnasta"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(refusal([&] { reverseLeg(c.input); }), c.message);
}

TEST(LegCurrent, FromTheTwoVectors)
{
    // The main window's example backwards: SVS 90, NVS 10,0 with the current
    // 180 at 2,0 gives SPS 101,3, NPS 10,2. Ground east 10,2 sin 101,3 = 10,0023,
    // north 10,2 cos 101,3 = -1,9987: the current sets 0,0023 east, 1,9987 south.
    const LegResult result = currentFromVectors({90, 10.0, 101.3, 10.2});
    EXPECT_EQ(lines(result), "VS 179,9°\nVN 2,0 kn\n");
    // Equal vectors leave no current, and a current of nought has no direction to check. Only the
    // speed is read, the second value after VS.
    const LegResult same = currentFromVectors({90, 10.0, 90, 10.0});
    EXPECT_EQ(resultLine(same.values[1]), "VN 0,0 kn");
}

TEST(LegCurrent, FromTheDeadReckoningAndTheFix)
{
    // The fix is given as direction, distance and minutes: 4,2 M in 120 minutes is 4,2 / 2 = 2,1
    // kn.
    const LegResult result = currentFromFix({180, 4.2, 120});
    EXPECT_EQ(lines(result), "VS 180,0°\nVN 2,1 kn\n");
    EXPECT_EQ(solution(result),
        "Suunta = 180°, Etäisyys = 4,2 M, Aika = 2 h 00 min → VS = 180°, VN = 4,2 M / 2 h = 2,1 kn\n"
        "Ero sisältää virran ja huomioimattoman sorron.\n");
    // No elapsed time would mean dividing by nought, so it must be refused.
    EXPECT_THROW(currentFromFix({180, 4.2, 0}), LegError);

    // The speed's step shows the hours it divides by, to two decimals at most.
    const struct {
        FixGiven fix;
        const char* step;
    } speeds[] = {
        {{225, 3.0, 90}, "VN = 3,0 M / 1,5 h = 2,0 kn"},
        {{225, 2.5, 100}, "VN = 2,5 M / 1,67 h = 1,5 kn"},
        {{225, 1.0, 45}, "VN = 1,0 M / 0,75 h = 1,3 kn"},
    };
    // The step is only a part of its line, so it is searched for, and the whole solution is shown
    // when it is missing.
    for (const auto& [fix, step] : speeds)
        EXPECT_NE(solution(currentFromFix(fix)).find(step), std::string::npos) << solution(currentFromFix(fix));
}

TEST(LegSolution, ALineBreaksOnlyBetweenEquations)
{
    // The same leg as the first plan test, so the two texts differ only in their spaces.
    PlanInput input{90, 5.0, CurrentGiven{210, 2.0}, corrections(WindGiven{3, 0}, 8, -2), 10.0, 9 * 60 + 30};
    const std::vector<std::string> unbroken = solutionLines(planLeg(input), NoBreakSpace);
    ASSERT_EQ(unbroken.size(), 3u);
    const std::string nb(NoBreakSpace);
    EXPECT_EQ(unbroken[1],
        "SVS" + nb + "=" + nb + "069,7°, s" + nb + "=" + nb + "(+)" + nb + "−3°, TS" + nb + "=" + nb + "066,7°, er" + nb
            + "=" + nb + "(+)" + nb + "−8°, MS" + nb + "=" + nb + "058,7°, eks" + nb + "=" + nb + "(−)" + nb + "+2°, KS"
            + nb + "=" + nb + "060,7°");
    // A duration counts as part of its equation: its inner spaces are unbreakable too, and the
    // ordinary space comes only after the comma.
    EXPECT_NE(unbroken[2].find("Ajoaika" + nb + "=" + nb + "2" + nb + "h" + nb + "42" + nb + "min, Lähtöaika"),
        std::string::npos);
}

// A small generator of its own, so that the legs are the same everywhere.
class SplitMix {
public:
    explicit SplitMix(std::uint64_t seed)
        : state_(seed)
    {
    }
    // The state moves on by a fixed step and only a copy of it is mixed. The arithmetic is
    // unsigned, so overflow wraps by definition and a seed gives one sequence on every platform.
    // The function below takes a remainder, so its bound must be above zero.
    std::uint64_t next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // A whole number from 0 to below the bound.
    int below(int bound) { return static_cast<int>(next() % static_cast<std::uint64_t>(bound)); }

private:
    std::uint64_t state_;
};

std::string describe(const PlanInput& input)
{
    std::ostringstream text;
    const HeadingCorrections& c = input.corrections;
    text << "SPS " << input.courseOverGround << " NVS " << input.waterSpeed.value_or(-1);
    if (input.current)
        text << " VS " << input.current->direction << " VN " << input.current->speed;
    if (c.wind)
        text << " sorto " << c.wind->leeway << " tuuli " << c.wind->from;
    text << " eranto " << c.variation.value_or(0) << " eksymä " << c.deviation.value_or(0) << (c.card ? " kortti" : "");
    return text.str();
}

// Plans random legs, feeds each compass heading found back through reverseLeg with the same
// corrections, speed and current, and expects the original course again.
TEST(LegRoundTrip, PlanThenReverseReturnsTheCourseToMakeGood)
{
    SplitMix random(22);
    const DeviationCard card = DeviationCard::parse("0;+3\n45;+6\n90;+4,5\n135;0\n180;-4\n225;-6\n270;-2,5\n315;+1\n");
    int solved = 0;
    for (int leg = 0; leg < 5000; ++leg) {
        // Whole degrees and 3,0 to 14,9 kn. The draws stand in braces, which are evaluated from
        // left to right; as arguments in parentheses their order would be unspecified and the legs
        // could differ between compilers.
        PlanInput plan{static_cast<double>(random.below(360)), (30 + random.below(120)) / 10.0, std::nullopt, {},
            std::nullopt, std::nullopt};
        // Three legs in four have a current, of at most 2,9 kn and so below the least boat speed.
        if (random.below(4) != 0)
            plan.current = CurrentGiven{static_cast<double>(random.below(360)), random.below(30) / 10.0};
        if (random.below(3) != 0)
            plan.corrections.wind = WindGiven{random.below(100) / 10.0, static_cast<double>(random.below(360))};
        // From −20,0 to +20,0, and always given, because without a variation there is no compass
        // heading to reverse from.
        plan.corrections.variation = (random.below(401) - 200) / 10.0;
        // Either the card or a single deviation from −10,0 to +10,0, never both, as both together
        // are refused.
        if (random.below(2) == 0)
            plan.corrections.card = card;
        else
            plan.corrections.deviation = (random.below(201) - 100) / 10.0;

        LegResult planned;
        try {
            planned = planLeg(plan);
        } catch (const LegError&) {
            continue; // a current too strong or a wind on the heading's line
        }
        ++solved;
        ReverseInput reverse{LegQuantity::Ks, *planned.valueOf(LegQuantity::Ks), plan.corrections, plan.waterSpeed,
            plan.current, std::nullopt, std::nullopt, std::nullopt};
        const LegResult reversed = reverseLeg(reverse);
        // With a current the course made good is the SPS; without one the reverse leg ends at the
        // SVS, which is then the same course.
        const double course = plan.current ? *reversed.valueOf(LegQuantity::Sps) : *reversed.valueOf(LegQuantity::Svs);
        // The remainder folds the difference into −180 to 180, so 359,98 against 0 counts as 0,02
        // and not as nearly a full turn.
        const double difference = std::fabs(std::remainder(course - plan.courseOverGround, 360.0));
        ASSERT_LE(difference, 0.05) << describe(plan) << " gives " << course;
        // The speed made good is compared as printed, and only with a current, since the reverse
        // leg gives no NPS without one.
        if (plan.current) {
            ASSERT_EQ(legValueText({LegQuantity::Nps, *reversed.valueOf(LegQuantity::Nps)}),
                legValueText({LegQuantity::Nps, *planned.valueOf(LegQuantity::Nps)}))
                << describe(plan);
        }
    }
    // Refused legs are skipped, so this keeps the test from passing on a handful of legs or none.
    EXPECT_GT(solved, 4000);
}

} // namespace
} // namespace reittora
