// The exercises' generator, judging, mistakes and worked solutions.

#include "answer_overlay.h"
#include "case_table.h"
#include "generator.h"
#include "judging.h"
#include "leg_chain.h"
#include "leg_errors.h"
#include "level_limits.h"
#include "mistakes.h"
#include "random_numbers.h"
#include "solution_text.h"
#include "solver.h"
#include "worked_solution.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <cmath>
#include <string>
#include <vector>

namespace reittora::exercises {
namespace {

using Q = LegQuantity;

// The textbook case: the boat makes 6,5 kn, wants 045°, the current sets 135° at 2,0 kn.
Exercise textbookSvsNps()
{
    // The current is square to the course, which keeps the numbers simple: the correction is
    // arcsin(2.0 · sin(-90°) / 6.5) = -17.92°, so SVS is 27.08°, and NPS is the root of 6.5² -
    // 2.0², about 6.18 kn. Many expected values below rest on these two results.
    return exerciseFromGiven(ExerciseType::SvsNps,
        {{Q::Sps, 45}, {Q::Nvs, 6.5}, {Q::Vs, 135}, {Q::Vn, 2.0}});
}

std::string describe(const Exercise& exercise)
{
    // Text for failure messages. It starts with the exercise's code, from which exerciseFromCode
    // can make the same exercise again, and marks the sought values with "?=" to set them apart
    // from the given ones.
    std::string text = exerciseCode(exercise) + ":";
    for (const auto& value : exercise.given)
        text += " " + valueName(value) + "=" + std::to_string(value.value);
    for (const auto& value : exercise.sought)
        text += " " + valueName(value) + "?=" + std::to_string(value.value);
    return text;
}

std::vector<MistakePattern> patternsOf(const std::vector<RecognisedMistake>& mistakes)
{
    // Order and duplicates are kept, so comparing with a list of patterns also checks the order in
    // which the mistakes are named and how many times a pattern appears.
    std::vector<MistakePattern> patterns;
    for (const auto& mistake : mistakes)
        patterns.push_back(mistake.pattern);
    return patterns;
}

TEST(RandomNumbers, SplitMix64GivesItsPublishedSequence)
{
    // The first outputs for seed 1234567, as the algorithm's reference code gives them.
    SplitMix64 random(1234567);
    // The three calls must stay in this order, since each one moves the generator's state on. The
    // ULL suffix matters for the third number, which is larger than a signed 64-bit integer can
    // hold.
    EXPECT_EQ(random.next(), 6457827717110365317ULL);
    EXPECT_EQ(random.next(), 3203168211198807973ULL);
    EXPECT_EQ(random.next(), 9817491932198370423ULL);
}

TEST(RandomNumbers, BetweenStaysInItsBoundsAndReachesBoth)
{
    // The seed is fixed, so the draws are the same in each run and the test cannot fail by chance.
    // With seven possible values, a thousand draws leave ample room to meet both ends.
    SplitMix64 random(7);
    bool low = false;
    bool high = false;
    for (int draw = 0; draw < 1000; ++draw) {
        const int value = random.between(-3, 3);
        ASSERT_GE(value, -3);
        ASSERT_LE(value, 3);
        low |= value == -3;
        high |= value == 3;
    }
    EXPECT_TRUE(low && high);
}

TEST(Generator, SameSeedTypesAndLevelGiveTheSameExercises)
{
    // Twelve exercises from three types: the list is longer than the types, so the types have to
    // be shared out over it.
    const ExerciseRequest request{7, {ExerciseType::SvsNps, ExerciseType::Nvs, ExerciseType::VsVn}, Level::Keskitaso, 12};
    const auto first = generateExercises(request);
    const auto second = generateExercises(request);
    ASSERT_EQ(first.size(), 12u);
    for (std::size_t n = 0; n < first.size(); ++n) {
        EXPECT_EQ(first[n].text, second[n].text);
        EXPECT_EQ(first[n].given, second[n].given);
        EXPECT_EQ(first[n].sought, second[n].sought);
    }
    EXPECT_EQ(first[0].type, ExerciseType::SvsNps);
    // Index 4 holds the second type of the request. Dealing the types in turn gives 4 mod 3 = 1,
    // and blocks of four would give 4 / 4 = 1 as well, so this line does not tell the two orders
    // apart.
    EXPECT_EQ(first[4].type, ExerciseType::Nvs);
    ExerciseRequest other = request;
    other.seed = 8;
    // A changed seed has to reach the values themselves. The first exercise is enough to show it,
    // as type and level are the same in both requests.
    EXPECT_NE(generateExercises(other)[0].given, first[0].given);
}

std::string joined(const std::vector<ExerciseValue>& values, bool given)
{
    // The layout of a cell in the shared table: name=value, with "|" between values. Given and
    // sought values are formatted by different functions, so the flag has to match the column that
    // is compared.
    std::string text;
    for (const auto& value : values)
        text += (text.empty() ? "" : "|") + valueName(value) + "=" + (given ? givenText(value) : valueText(value));
    return text;
}

// The table the browser build's tests read too: the same exercises everywhere.
TEST(Generator, MakesTheExercisesOfTheSharedTable)
{
    // A row names an exercise by its request and its place in the result. Any change in the order
    // of the random draws, in the rounding or in the wording shows up here, and the table then has
    // to change for its other readers too.
    for (const auto& row : cases::readTable("exercises.tsv")) {
        ExerciseRequest request;
        request.seed = std::stoull(row.at("seed"));
        // The result of typeNamed is dereferenced directly, so the table may hold only type names
        // the program knows. The same goes for the level below.
        for (const auto& name : cases::splitList(row.at("types"), ','))
            request.types.push_back(*typeNamed(name));
        request.level = *levelNamed(row.at("level"));
        request.count = std::stoi(row.at("number"));
        // The number in the table counts from 1: for 3, three exercises are made and the last is
        // taken. It must be at least 1, because back() needs a list that is not empty.
        const Exercise exercise = generateExercises(request).back();
        SCOPED_TRACE(row.at("code"));
        EXPECT_EQ(exerciseCode(exercise), row.at("code"));
        EXPECT_EQ(exercise.text, row.at("text"));
        EXPECT_EQ(joined(exercise.given, true), row.at("given"));
        EXPECT_EQ(joined(exercise.sought, false), row.at("sought"));
        // Stays empty for an exercise without a card, which then has to match an empty cell.
        std::string card;
        if (exercise.card) {
            for (const auto& entry : exercise.card->entries())
                card += (card.empty() ? "" : "|") + cardEntryText(entry);
        }
        EXPECT_EQ(card, row.at("card"));
    }
}

TEST(Generator, AnExerciseComesBackFromItsCode)
{
    // The list of types is left empty here. Exercises are still made from such a request: the test
    // of the levels' ranges below depends on it to meet leg exercises and currents to be found.
    const auto exercises = generateExercises({99, {}, Level::Vaativa, 4});
    for (const auto& exercise : exercises) {
        const auto again = exerciseFromCode(exerciseCode(exercise));
        ASSERT_TRUE(again) << exerciseCode(exercise);
        EXPECT_EQ(again->text, exercise.text);
        EXPECT_EQ(again->sought, exercise.sought);
    }
    // Codes that must be turned down with an empty result and not with an exception: no seed after
    // the last dot, an unknown level, an unknown type, and a character left over after the number.
    EXPECT_FALSE(exerciseFromCode("svs-nps.keskitaso."));
    EXPECT_FALSE(exerciseFromCode("svs-nps.kova.12"));
    EXPECT_FALSE(exerciseFromCode("kolmio.helppo.12"));
    EXPECT_FALSE(exerciseFromCode("nvs.helppo.12x"));
}

// Every triangle exercise over many seeds: the solver answers its given values
// as the exercise says, and the values keep within the level.
TEST(Generator, EveryTriangleExerciseIsSoundForItsLevel)
{
    // Leg exercises are left out, as they have variations, leeway and cards to check and get their
    // own test further down.
    const std::vector<ExerciseType> types{ExerciseType::SpsNps, ExerciseType::SvsNps, ExerciseType::Nvs, ExerciseType::VsVn};
    for (const Level level : {Level::Helppo, Level::Keskitaso, Level::Vaativa}) {
        const LevelLimits& limits = levelLimits(level);
        for (std::uint64_t seed = 1; seed <= 150; ++seed) {
            for (const auto& exercise : generateExercises({seed, types, level, 4})) {
                SCOPED_TRACE(describe(exercise));
                Exercise again;
                ASSERT_NO_THROW(again = exerciseFromGiven(exercise.type, exercise.given));
                // Equality without a tolerance: the sought values must have been solved from the
                // given values as they stand in the exercise, not from finer numbers the generator
                // had before rounding.
                EXPECT_EQ(again.sought, exercise.sought);
                // NVS is given in some types and sought in others. It is collected from both lists
                // before the checks that follow, because the limit on the current is a share of
                // it.
                double nvs = 0;
                for (const auto& value : exercise.given) {
                    if (kindOf(value.quantity) == LegKind::Direction) {
                        EXPECT_GE(value.value, 0);
                        EXPECT_LT(value.value, 360);
                        // Whole degrees are required of each given direction, including the one
                        // excused from the level's step below.
                        EXPECT_EQ(std::fmod(value.value, 1.0), 0);
                    }
                    if (value.quantity == Q::Nvs)
                        nvs = value.value;
                }
                for (const auto& value : exercise.given) {
                    // In the types that seek NVS or the current, SPS need not fall on the level's
                    // step of degrees; whole degrees suffice. The other directions of those types,
                    // and all the directions of the remaining types, must keep to the step.
                    const bool chosen = !(exercise.type == ExerciseType::Nvs || exercise.type == ExerciseType::VsVn)
                        || value.quantity != Q::Sps;
                    if (kindOf(value.quantity) == LegKind::Direction && chosen) {
                        EXPECT_EQ(std::fmod(value.value, limits.directionStep), 0) << valueName(value);
                    }
                }
                for (const auto& value : exercise.sought) {
                    if (value.quantity == Q::Nvs)
                        nvs = shownValue(value.quantity, value.value);
                }
                // The limits are whole tenths of a knot, while the speeds are doubles. A value
                // such as 6.3 times 10 need not be exactly 63, hence the small slack on both
                // sides.
                EXPECT_GE(nvs * 10, limits.minimumNvsTenths - 1e-6);
                EXPECT_LE(nvs * 10, limits.maximumNvsTenths + 1e-6);
                // Pointers to the two lists, so that one loop walks both without copying them. NPS
                // and VN can be on either side, depending on the type.
                for (const auto* list : {&exercise.given, &exercise.sought}) {
                    for (const auto& value : *list) {
                        const double shown = shownValue(value.quantity, value.value);
                        if (value.quantity == Q::Nps) {
                            EXPECT_GE(shown, MinimumMadeGood);
                        }
                        if (value.quantity == Q::Vn) {
                            EXPECT_GE(shown * 10, limits.minimumVnTenths - 1e-6);
                            EXPECT_LE(shown * 10, limits.maximumVnTenths + 1e-6);
                            // The shown current may be rounded up by as much as 0.05 kn, so that
                            // much is allowed over the share. With a limit of 1.96 kn, a current
                            // shown as 2.0 passes, since 2.0 is below 2.01.
                            EXPECT_LE(shown, limits.maximumVnShare * nvs + 0.05 + 1e-6);
                        }
                    }
                }
            }
        }
    }
}

// The whole text is compared, so it also fixes the decimal comma, the three digits of a direction
// and the trailing zero in 2,0.
TEST(Generator, TextsReadAsATeacherWritesThem)
{
    EXPECT_EQ(textbookSvsNps().text,
        "Veneen nopeus veden suhteen on 6,5 solmua. Haluat kulkea pohjan suhteen suuntaan 045°. Virta vie suuntaan "
        "135° nopeudella 2,0 solmua. Mikä suunta veden suhteen on ohjattava, ja mikä on nopeus pohjan suhteen?");
}

// One answer held against one correct value. The correct value is the exact one, before it is
// rounded for showing, and the answer is already a number; times and clock times are in minutes.
struct ToleranceCase {
    const char* about;
    ExerciseType type;
    ExerciseValue correct;
    Method method;
    double answer;
    bool right;
};

TEST(Judging, TolerancesAreInclusiveAndCompareTheValueAsShown)
{
    // The correct value is rounded as it is shown before the comparison. 27.04 is shown as 27.0,
    // so 26.5 is 0.5 off and accepted, though it is 0.54 from the exact value. Likewise 6.186
    // counts as 6.2, which makes 6.3 right and 6.0 wrong when calculated, but right when plotted.
    // Minute 1439 and minute 0 are one minute apart.
    const ToleranceCase cases[] = {
        {"triangle direction on the bound", ExerciseType::SvsNps, {Q::Svs, 27.08}, Method::Laskien, 27.6, true},
        {"triangle direction past it", ExerciseType::SvsNps, {Q::Svs, 27.08}, Method::Laskien, 27.7, false},
        {"below, on the bound", ExerciseType::SvsNps, {Q::Svs, 27.08}, Method::Laskien, 26.6, true},
        {"shown value, not the exact one", ExerciseType::SvsNps, {Q::Svs, 27.04}, Method::Laskien, 26.5, true},
        {"across north", ExerciseType::SpsNps, {Q::Sps, 359.0}, Method::Piirtaen, 1.0, true},
        {"across north, too far", ExerciseType::SpsNps, {Q::Sps, 359.0}, Method::Laskien, 1.0, false},
        {"360 is north", ExerciseType::SpsNps, {Q::Sps, 0.2}, Method::Laskien, 360, true},
        {"leg direction ±1°", ExerciseType::Ohjaus, {Q::Ks, 276.0}, Method::Laskien, 277.0, true},
        {"leg direction past 1°", ExerciseType::Ohjaus, {Q::Ks, 276.0}, Method::Laskien, 277.1, false},
        {"plotted direction ±2°", ExerciseType::SvsNps, {Q::Svs, 27.08}, Method::Piirtaen, 29.1, true},
        {"plotted direction past 2°", ExerciseType::SvsNps, {Q::Svs, 27.08}, Method::Piirtaen, 29.2, false},
        {"speed ±0,1", ExerciseType::SvsNps, {Q::Nps, 6.186}, Method::Laskien, 6.3, true},
        {"speed past 0,1", ExerciseType::SvsNps, {Q::Nps, 6.186}, Method::Laskien, 6.0, false},
        {"plotted speed ±0,2", ExerciseType::SvsNps, {Q::Nps, 6.186}, Method::Piirtaen, 6.0, true},
        {"distance ±0,1", ExerciseType::Pohja, {Q::DistanceMadeGood, 3.5}, Method::Laskien, 3.6, true},
        {"time ±1 min", ExerciseType::Ohjaus, {Q::RunningTime, 162}, Method::Laskien, 161, true},
        {"time past 1 min", ExerciseType::Ohjaus, {Q::RunningTime, 162}, Method::Laskien, 164, false},
        {"plotted time ±2 min", ExerciseType::Ohjaus, {Q::RunningTime, 162}, Method::Piirtaen, 164, true},
        {"clock round midnight", ExerciseType::Ohjaus, {Q::Arrival, 1439}, Method::Laskien, 0, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withinTolerance(c.correct, c.answer, c.type, c.method), c.right) << c.about;
}

TEST(Judging, VerdictsNameEachValue)
{
    const Exercise exercise = textbookSvsNps();
    // The verdicts follow the order of the sought values: SVS first, then NPS. 27,1 is the shown
    // value itself, and 5,2 is a whole knot off.
    const std::vector<Answer> answers{{Q::Svs, "27,1"}, {Q::Nps, "5,2"}};
    const Judgement judgement = judge(exercise, answers, Method::Laskien);
    ASSERT_EQ(judgement.verdicts.size(), 2u);
    EXPECT_EQ(judgement.verdicts[0].text, "SVS oikein (27,1°)");
    EXPECT_EQ(judgement.verdicts[1].text, "NPS väärin: vastasit 5,2 kn, oikea 6,2 kn");
    EXPECT_EQ(judgement.right, 1);
    EXPECT_FALSE(judgement.allRight());

    // A sought value without an answer still gets a verdict, in its own place, so there are two
    // verdicts for one answer. The answer also shows that a decimal point and a degree sign are
    // read.
    const Judgement missing = judge(exercise, std::vector<Answer>{{Q::Svs, "27.1°"}}, Method::Laskien);
    EXPECT_EQ(missing.verdicts[1].kind, VerdictKind::Missing);
    EXPECT_EQ(missing.verdicts[1].text, "NPS puuttuu: oikea 6,2 kn");
    EXPECT_FALSE(missing.allRight());

    // 27 is 0.1° from the shown 27.1, and a unit after the number is accepted.
    EXPECT_TRUE(judge(exercise, std::vector<Answer>{{Q::Svs, "27"}, {Q::Nps, "6,2 kn"}}, Method::Laskien).allRight());
    // An answer that cannot be read is not judged: the verdict says what to write.
    for (const char* unreadable : {"27,x", "400", "2 7"}) {
        const Judgement unread = judge(exercise, std::vector<Answer>{{Q::Svs, unreadable}}, Method::Laskien);
        EXPECT_EQ(unread.verdicts[0].kind, VerdictKind::Unreadable) << unreadable;
        EXPECT_EQ(unread.verdicts[0].text, "SVS: Kirjoita luku, esim. 139,8") << unreadable;
        EXPECT_TRUE(unread.unreadable());
        // With no number to compare, no mistake can be looked for.
        EXPECT_TRUE(unread.mistakes.empty());
    }
    // SPS is a given value of this exercise. Answering something that is not sought is an error of
    // the caller, so it throws and gives no verdict.
    EXPECT_THROW(judge(exercise, std::vector<Answer>{{Q::Sps, "45"}}, Method::Laskien), AnswerError);
}

// One answered quantity of one exercise and the patterns expected for it, in order. An empty list
// means that nothing may be named.
struct MistakeCase {
    const char* about;
    Exercise exercise;
    LegQuantity quantity;
    std::string answer;
    std::vector<MistakePattern> patterns;
};

TEST(Mistakes, EachTriangleMistakeIsRecognised)
{
    const Exercise svsNps = textbookSvsNps();
    const Exercise spsNps = exerciseFromGiven(ExerciseType::SpsNps,
        {{Q::Svs, 90}, {Q::Nvs, 10.0}, {Q::Vs, 180}, {Q::Vn, 2.0}});
    // With the current turned round, the water vector has 9.8 + 1.41 east and 1.41 north, which is
    // 11.3 kn, the answer used below.
    const Exercise nvs = exerciseFromGiven(ExerciseType::Nvs,
        {{Q::Nps, 9.8}, {Q::Sps, 90}, {Q::Svs, 102}, {Q::Vs, 45}, {Q::Vn, 2.0}});
    // The current found is the ground vector less the water vector, about 1.74 east and 0.15
    // south, so its direction is 95°. Swapping the vectors gives the opposite, 275°.
    const Exercise vsVn = exerciseFromGiven(ExerciseType::VsVn,
        {{Q::Svs, 0}, {Q::Nvs, 10.0}, {Q::Sps, 10}, {Q::Nps, 10.0}});
    // Each wrong answer is what the mistake produces in numbers: the reversed current gives 45 +
    // 17.9 = 62.9 for SVS. For a correction to the wrong side the speed stays 6.2, which is
    // correct, so nothing is named. A pattern can stand twice, since leaving out the correction
    // and leaving out the current are two mistakes under one pattern.
    const MistakeCase cases[] = {
        // Turning the current round turns the correction round too: both are named.
        {"current reversed, the heading", svsNps, Q::Svs, "62,9",
            {MistakePattern::ReversedCurrent, MistakePattern::CorrectionWrongSide}},
        {"correction to the wrong side leaves the speed", svsNps, Q::Nps, "6,2", {}},
        // Degrees taken as radians give a correction of at most 1,6°, so here
        // they read as the correction left out.
        {"current left out, the heading", svsNps, Q::Svs, "45",
            {MistakePattern::CalculatorInRadians, MistakePattern::StepLeftOut, MistakePattern::StepLeftOut}},
        // The current square to the course adds nothing along it.
        {"correction or current left out, the speed", svsNps, Q::Nps, "6,5",
            {MistakePattern::StepLeftOut, MistakePattern::StepLeftOut}},
        {"current reversed, over ground", spsNps, Q::Sps, "78,7", {MistakePattern::ReversedCurrent}},
        {"current left out, over ground", spsNps, Q::Nps, "10,0", {MistakePattern::StepLeftOut}},
        {"current reversed, the water speed", nvs, Q::Nvs, "11,3", {MistakePattern::ReversedCurrent}},
        // Water less ground is the current turned round: both name it.
        {"vectors swapped, found current", vsVn, Q::Vs, "275,0",
            {MistakePattern::ReversedCurrent, MistakePattern::VectorsSwapped}},
        {"radians, found current", vsVn, Q::Vs, "357,2", {MistakePattern::CalculatorInRadians}},
        {"an unexplained answer", svsNps, Q::Svs, "100", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.about);
        // The other sought values are left unanswered on purpose. The patterns must come from the
        // one answer, and missing values must not add to them.
        const auto judged = judge(c.exercise, std::vector<Answer>{{c.quantity, c.answer}}, Method::Laskien);
        EXPECT_EQ(patternsOf(judged.mistakes), c.patterns) << judged.verdicts.front().text;
    }
}

TEST(Mistakes, ACalculatorInRadiansIsRecognised)
{
    const Exercise exercise = textbookSvsNps();
    const auto solutions = mistakenSolutions(exercise);
    const auto radians = std::find_if(solutions.begin(), solutions.end(),
        [](const MistakenSolution& s) { return s.pattern == MistakePattern::CalculatorInRadians; });
    // An assertion and not an expectation, because the iterator is dereferenced right after it.
    ASSERT_NE(radians, solutions.end());
    // sin(-90 rad) = -0,894, so the correction is arcsin(-0,275) = -0,279 "degrees".
    const double svs = radians->values[0].value;
    EXPECT_NEAR(svs, 45 - 0.2788, 0.001);
    // Called with plain numbers here, without the reading of typed text that judge does first.
    const auto mistakes = explainingMistakes(exercise, {{Q::Svs, 44.7}}, Method::Laskien);
    ASSERT_FALSE(mistakes.empty());
    // 44.7 is also within half a degree of 45, the answer with the correction left out. The
    // radians pattern has to come first among the explanations.
    EXPECT_EQ(mistakes[0].pattern, MistakePattern::CalculatorInRadians);
    EXPECT_EQ(mistakes[0].explanation, mistakeInfo(MistakePattern::CalculatorInRadians).explanation);
}

// The leg of the command line's example: SVS 69,7°, NPS 3,7 kn, TS 66,7°,
// MS 58,7°, KS 60,7°, Ajoaika 2 h 42 min, Tuloaika klo 12.12.
Exercise textbookLeg()
{
    // Times are minutes, the departure counted from midnight: 9 · 60 + 30 = 570. The running time
    // rests on NPS as shown: 10.0 / 3.7 is 162 minutes, which gives the arrival 570 + 162 = 732,
    // or 12.12. With the unrounded 3.69 kn it would come to about 163 minutes.
    return exerciseFromGiven(ExerciseType::Ohjaus,
        {{Q::Sps, 90}, {Q::Nvs, 5.0}, {Q::Vs, 210}, {Q::Vn, 2.0}, {Q::Leeway, 3}, {Q::Wind, 0}, {Q::Variation, 8},
            {Q::Deviation, -2}, {Q::Distance, 10.0}, {Q::Departure, 9 * 60 + 30}});
}

TEST(LegExercises, AnswersComeFromTheLegChain)
{
    const Exercise leg = textbookLeg();
    // The chain in numbers: the correction of -20.3° turns 90 into 69.7; leeway takes off 3 for a
    // wind of 0° on this course, giving 66.7; variation 8 leaves 58.7, and deviation -2 makes it
    // 60.7. The intermediate values are listed as sought but not asked.
    std::vector<std::string> texts;
    for (const auto& value : leg.sought)
        texts.push_back(valueName(value) + " " + valueText(value) + (value.asked ? "" : " (välitulos)"));
    EXPECT_EQ(texts,
        (std::vector<std::string>{"SVS 69,7° (välitulos)", "NPS 3,7 kn", "TS 66,7° (välitulos)",
            "MS 58,7° (välitulos)", "KS 60,7°", "Ajoaika 2 h 42 min", "Tuloaika klo 12.12"}));
    // An intermediate value is judged if it is answered. The five verdicts are the four asked
    // values and the volunteered MS, while SVS and TS, neither asked nor answered, get none. MS is
    // 1.1° off, just past the 1° allowed.
    const auto judged = judge(leg, std::vector<Answer>{{Q::Ks, "61"}, {Q::Ms, "57,6"}}, Method::Laskien);
    ASSERT_EQ(judged.verdicts.size(), 5u);
    EXPECT_EQ(judged.verdicts[0].text, "NPS puuttuu: oikea 3,7 kn");
    EXPECT_EQ(judged.verdicts[1].text, "MS väärin: vastasit 57,6°, oikea 58,7°");
    EXPECT_EQ(judged.verdicts[2].text, "KS oikein (60,7°)");
    // The volunteered MS does not raise the number of asked values.
    EXPECT_EQ(judged.asked, 4);
}

TEST(LegExercises, EachLegMistakeIsRecognised)
{
    const Exercise leg = textbookLeg();
    // KS 322°, eks +2°, er +6°: MS 324°, TS 330°.
    const Exercise reverse = exerciseFromGiven(
        ExerciseType::Pohja, {{Q::Ks, 322}, {Q::Deviation, 2}, {Q::Variation, 6}, {Q::Nvs, 5.0}});
    // The answers follow from the leg's chain with one step changed. Adding the variation gives
    // 66.7 + 8 + 2 = 76.7, subtracting the deviation the wrong way 58.7 - 2 = 56.7, and leeway to
    // the other side 69.7 + 3 = 72.7. At 5.0 kn through the water 10 miles take two hours, so the
    // arrival is 11.30. In the reverse direction 322 - 2 + 6 = 326.
    const MistakeCase cases[] = {
        {"variation with the wrong sign", leg, Q::Ks, "76,7", {MistakePattern::VariationSign}},
        {"deviation subtracted going back", reverse, Q::Ts, "326", {MistakePattern::DeviationSign}},
        {"deviation with the wrong sign", leg, Q::Ks, "56,7", {MistakePattern::DeviationSign}},
        {"leeway to windward", leg, Q::Ts, "72,7", {MistakePattern::LeewayWrongSide}},
        {"leeway left out", leg, Q::Ts, "69,7", {MistakePattern::StepLeftOut}},
        // Leaving the current out also makes the time of the speed through the water.
        {"time through the water", leg, Q::RunningTime, "2 h 00 min",
            {MistakePattern::TimeFromNvs, MistakePattern::StepLeftOut}},
        {"its arrival", leg, Q::Arrival, "11.30", {MistakePattern::TimeFromNvs, MistakePattern::StepLeftOut}},
        {"2,70 h read as 2 h 70 min", leg, Q::RunningTime, "2 h 70 min", {MistakePattern::DecimalHoursAsMinutes}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.about);
        const auto judged = judge(c.exercise, std::vector<Answer>{{c.quantity, c.answer}}, Method::Laskien);
        EXPECT_EQ(patternsOf(judged.mistakes), c.patterns) << judged.mistakesText;
    }
}

// Given values that do not make a leg are refused with what is missing, not
// solved with the missing value taken as nought.
TEST(LegExercises, GivenValuesThatDoNotMakeALegAreRefused)
{
    // Two starting directions and none at all give the same message, since the rule is one or the
    // other. The remaining cases each leave out the partner of a value that was given: deviation,
    // VN or wind.
    const struct {
        ExerciseType type;
        std::vector<ExerciseValue> given;
        const char* message;
    } cases[] = {
        {ExerciseType::Pohja, {{Q::Ks, 10}, {Q::Ts, 20}, {Q::Nvs, 5.0}}, "Anna joko KS tai TS"},
        {ExerciseType::Pohja, {{Q::Nvs, 5.0}}, "Anna joko KS tai TS"},
        {ExerciseType::Pohja, {{Q::Ks, 10}, {Q::Variation, 6}, {Q::Nvs, 5.0}},
            "Kompassisuunnasta laskemiseen tarvitaan eksymä"},
        {ExerciseType::Ohjaus, {{Q::Sps, 90}, {Q::Nvs, 5.0}, {Q::Vs, 20}}, "Virran huomioimiseen tarvitaan VN"},
        {ExerciseType::Ohjaus, {{Q::Sps, 90}, {Q::Nvs, 5.0}, {Q::Leeway, 5}}, "Sorron huomioimiseen tarvitaan tuuli"},
    };
    for (const auto& c : cases) {
        try {
            exerciseFromGiven(c.type, c.given);
            // Reached when nothing was thrown. Without it, given values that were wrongly accepted
            // would pass the test in silence.
            ADD_FAILURE() << "solved, expected: " << c.message;
        } catch (const LegError& error) {
            // The whole message is compared here, unlike the cards' messages, which are matched by
            // their beginning.
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

TEST(LegExercises, DeviationFromTheWrongPlaceOfTheCardIsRecognised)
{
    // A steep card: KS 010° has +5°, so MS 015° is steered as KS 010°; the
    // card read at MS 015° gives +7,5°, at the chart's course 020° +10°.
    const Exercise leg = exerciseFromGiven(ExerciseType::Ohjaus, {{Q::Sps, 20}, {Q::Nvs, 6.0}, {Q::Variation, 5}},
        DeviationCard::parse("0;0\n10;+5\n20;+10\n30;+5\n40;0\n"));
    // No current and no leeway, so the chart's course 20 less variation 5 is MS 15, and KS 10 with
    // its +5 leads to exactly that.
    EXPECT_EQ(valueText(*leg.soughtValue(Q::Ks)), "10,0°");
    // Judges a single KS and returns the patterns. The card is steep so that the right answer and
    // the mistaken ones lie more than the 1° tolerance apart and cannot be taken for each other.
    const auto named = [&](const char* answer) {
        return patternsOf(judge(leg, std::vector<Answer>{{Q::Ks, answer}}, Method::Laskien).mistakes);
    };
    // The three answers are 15 - 7.5 with the card read at MS, 15 - 10 with it read at the chart's
    // course, and 15 + 5 with the sign turned.
    EXPECT_EQ(named("7,5"), std::vector{MistakePattern::DeviationWrongColumn});
    EXPECT_EQ(named("5"), std::vector{MistakePattern::DeviationWrongHeading});
    EXPECT_EQ(named("20"), std::vector{MistakePattern::DeviationSign});
}

TEST(LegExercises, EveryLegExerciseIsSoundForItsLevel)
{
    for (const Level level : {Level::Helppo, Level::Keskitaso, Level::Vaativa}) {
        const LevelLimits& limits = levelLimits(level);
        for (std::uint64_t seed = 1; seed <= 60; ++seed) {
            for (const auto& exercise : generateExercises({seed, {ExerciseType::Ohjaus, ExerciseType::Pohja}, level, 2})) {
                SCOPED_TRACE(describe(exercise));
                Exercise again;
                // The card has to be passed along with the given values, as the deviation of such
                // an exercise is read from it.
                ASSERT_NO_THROW(again = exerciseFromGiven(exercise.type, exercise.given, exercise.card));
                EXPECT_EQ(again.sought, exercise.sought);
                // A level whose card swing is zero makes leg exercises without a card, and the
                // other levels always include one.
                EXPECT_EQ(exercise.card.has_value(), limits.cardSwing != 0);
                for (const auto& value : exercise.given) {
                    if (value.quantity == Q::Leeway) {
                        EXPECT_GE(value.value, limits.minimumLeeway);
                        EXPECT_LE(value.value, limits.maximumLeeway);
                    }
                    if (value.quantity == Q::Variation) {
                        // The size is checked apart from the sign, because a west variation is
                        // negative.
                        EXPECT_GE(std::fabs(value.value), limits.minimumVariation);
                        EXPECT_LE(std::fabs(value.value), limits.maximumVariation);
                        EXPECT_TRUE(value.value > 0 || limits.westVariationToo);
                    }
                }
                // At a level without leeway the value must be absent altogether, not given as
                // zero.
                if (limits.maximumLeeway == 0) {
                    EXPECT_EQ(exercise.givenValue(Q::Leeway), nullptr);
                }
                // Both leg types have NPS among their sought values, and the dereference relies on
                // that.
                EXPECT_GE(shownValue(Q::Nps, exercise.soughtValue(Q::Nps)->value), MinimumMadeGood);
            }
        }
    }
}

// The current's direction, degrees, from the water vector's tip to the ground
// vector's tip, each tip given in centimetres east and north.
double drawnDirection(double waterEast, double waterNorth, double groundEast, double groundNorth)
{
    // atan2 takes east first and north second, which gives an angle clockwise from north as on a
    // compass. A tip due east gives 90. The result runs from -180 to 180 and is not brought into 0
    // to 360, so differences have to be taken round the circle.
    return std::atan2(groundEast - waterEast, groundNorth - waterNorth) * 180 / std::acos(-1.0);
}

// The scale the plotted solution states, centimetres to the knot; 0 where it states none.
int statedScale(const Exercise& exercise)
{
    // The scale is read from the solution's own words, so the drawing is tested as the pupil is
    // told to make it. A change in that wording, or a scale other than 1 or 2 cm, makes this
    // return 0, which the caller treats as a failure.
    for (const auto& step : workedSolution(exercise, Method::Piirtaen)) {
        for (const int centimetres : {1, 2}) {
            if (step.text.find("mittakaavassa " + std::to_string(centimetres) + " cm = 1 kn") != std::string::npos)
                return centimetres;
        }
    }
    return 0;
}

// The largest turn of the drawn current when the water's or the ground's tip
// slips half a millimetre in any of 24 directions, degrees.
double largestDrawnTurn(const Exercise& exercise, int centimetresPerKnot)
{
    const double degree = std::acos(-1.0) / 180;
    // The tip of a vector drawn from the origin, in centimetres. 6 kn towards 090 at 2 cm to the
    // knot ends 12 cm east and 0 north.
    const auto tip = [&](LegQuantity direction, LegQuantity speed) {
        const double length = exercise.givenValue(speed)->value * centimetresPerKnot;
        const double angle = exercise.givenValue(direction)->value * degree;
        return std::pair{length * std::sin(angle), length * std::cos(angle)};
    };
    const auto [waterEast, waterNorth] = tip(Q::Svs, Q::Nvs);
    const auto [groundEast, groundNorth] = tip(Q::Sps, Q::Nps);
    const double drawn = drawnDirection(waterEast, waterNorth, groundEast, groundNorth);
    double largest = 0;
    // 24 steps of 15° go once round the circle. 0.05 cm is the half millimetre.
    for (int step = 0; step < 24; ++step) {
        const double east = 0.05 * std::sin(step * 15 * degree);
        const double north = 0.05 * std::cos(step * 15 * degree);
        // One tip is moved at a time while the other stays in place, so the result is the worst of
        // single slips and not of two together.
        for (const double moved : {drawnDirection(waterEast + east, waterNorth + north, groundEast, groundNorth),
                 drawnDirection(waterEast, waterNorth, groundEast + east, groundNorth + north)}) {
            // remainder takes the short way round: from 179 to -179 is a turn of 2°, not 358°.
            const double turn = std::fabs(std::remainder(moved - drawn, 360.0));
            largest = std::max(largest, turn);
        }
    }
    return largest;
}

// Every exercise of every level over many seeds keeps to currents and
// variations of Finnish waters, and a current to be found can be drawn: its
// direction turns at most 2° when a tip slips half a millimetre at the scale
// the solution states, and the triangle fits across a sheet at that scale.
TEST(Generator, LevelsKeepToFinnishWatersAndCurrentsFoundCanBeDrawn)
{
    // The ranges are written out here and not taken from levelLimits, so loosening a level's
    // limits beyond them makes the test fail.
    struct Range {
        Level level;
        double leastCurrent;
        double mostCurrent;
        bool variation;
        bool westToo;
    };
    const Range ranges[] = {
        {Level::Helppo, 0.5, 1.5, false, false},
        {Level::Keskitaso, 0.5, 2.0, true, false},
        {Level::Vaativa, 0.5, 3.0, true, true},
    };
    for (const Range& range : ranges) {
        // Collected over all the seeds of a level, because a single exercise cannot show whether
        // west variations occur.
        bool westSeen = false;
        for (std::uint64_t seed = 1; seed <= 150; ++seed) {
            for (const auto& exercise : generateExercises({seed, {}, range.level, 6})) {
                SCOPED_TRACE(describe(exercise));
                for (const auto* list : {&exercise.given, &exercise.sought}) {
                    for (const auto& value : *list) {
                        if (value.quantity == Q::Vn) {
                            EXPECT_GE(shownValue(Q::Vn, value.value), range.leastCurrent);
                            EXPECT_LE(shownValue(Q::Vn, value.value), range.mostCurrent);
                        }
                    }
                }
                if (const auto* variation = exercise.givenValue(Q::Variation)) {
                    EXPECT_TRUE(range.variation);
                    EXPECT_GE(std::fabs(variation->value), 6);
                    EXPECT_LE(std::fabs(variation->value), 12);
                    EXPECT_TRUE(variation->value > 0 || range.westToo);
                    westSeen |= variation->value < 0;
                } else {
                    // No variation was given. That is in order for a triangle exercise, and for a
                    // leg exercise at the level whose range has none.
                    EXPECT_FALSE(range.variation && isLegType(exercise.type));
                }
                // The checks below concern the drawing of a current that is to be found, which is
                // the task of this type alone.
                if (exercise.type != ExerciseType::VsVn)
                    continue;
                const int scale = statedScale(exercise);
                // Without a scale the lengths below would all be zero, and the turn would mean
                // nothing.
                ASSERT_NE(scale, 0);
                // What decides is the length of the drawn current. One of 1 cm turns by about 2.9°
                // when a tip slips 0.05 cm sideways, one of 2 cm by about 1.4°, so a weak current
                // needs the larger scale.
                EXPECT_LE(largestDrawnTurn(exercise, scale), 2.0);
                // Across an A4 sheet within its margins.
                for (const auto speed : {Q::Nvs, Q::Nps})
                    EXPECT_LE(exercise.givenValue(speed)->value * scale, 18.0);
            }
        }
        // Works both ways: a level that allows west variations must produce one within these
        // seeds, and the others must produce none.
        EXPECT_EQ(westSeen, range.westToo);
    }
}

// One exercise seed at two levels: each level draws its own headings, not
// the other's within other limits.
TEST(Generator, EachLevelDrawsItsOwnValues)
{
    // Each comparison adds 0 or 1. For independent draws the expected count is 20 / 360, about
    // 0.06, so the bound of 2 is generous, while headings shared between levels would push the
    // count far above it.
    int sameHeadings = 0;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        const auto middle = generateExercise(ExerciseType::Pohja, Level::Keskitaso, seed);
        const auto demanding = generateExercise(ExerciseType::Pohja, Level::Vaativa, seed);
        sameHeadings += middle.givenValue(Q::Ks)->value == demanding.givenValue(Q::Ks)->value;
    }
    // Two independent draws of 360 headings agree now and then, not as a rule.
    EXPECT_LE(sameHeadings, 2);
}

TEST(WorkedSolution, TheLegIsWrittenAsAChain)
{
    const auto steps = workedSolution(textbookLeg(), Method::Laskien);
    const auto chain = std::find_if(
        steps.begin(), steps.end(), [](const SolutionStep& s) { return s.kind == StepKind::Chain; });
    // The iterator and then its leg are asserted before use, since the lines below dereference
    // both.
    ASSERT_NE(chain, steps.end());
    // The chain carries the leg's own steps, which the leg library writes.
    ASSERT_TRUE(chain->leg);
    EXPECT_EQ(chain->leg->group, reittora::StepGroup::Headings);
    EXPECT_EQ(chain->leg->road, LegRoad::Plan);
    const std::string words = stepWords(*chain);
    // In the chain directions have three digits before the comma, 069,7°, while the answer line at
    // the end writes the same kind of value as 60,7°.
    EXPECT_TRUE(words.starts_with(chain->text + " SVS = 069,7°")) << words;
    EXPECT_NE(words.find("KS = 060,7°"), std::string::npos) << words;
    // The current's triangle comes before the chain in the plan.
    const auto correction = std::find_if(
        steps.begin(), steps.end(), [](const SolutionStep& s) { return s.formula.starts_with("korjaus"); });
    // The chain starts from SVS, which the triangle has to deliver first, so the order of the
    // steps is part of what is checked.
    EXPECT_LT(correction - steps.begin(), chain - steps.begin());
    EXPECT_EQ(steps.back().text, "Vastaus: NPS 3,7 kn, KS 60,7°, Ajoaika 2 h 42 min, Tuloaika klo 12.12.");
}

TEST(WorkedSolution, ShowsTheFormulasWithThisExercisesNumbers)
{
    const auto steps = workedSolution(textbookSvsNps(), Method::Laskien);
    ASSERT_GE(steps.size(), 4u);
    EXPECT_EQ(steps.front().kind, StepKind::Known);
    EXPECT_EQ(steps.front().text, "Tunnetaan: SPS 045°, NVS 6,5 kn, VS 135°, VN 2,0 kn.");
    const auto correction = std::find_if(steps.begin(), steps.end(),
        [](const SolutionStep& s) { return s.formula == "korjaus = arcsin(VN · sin(SPS − VS) / NVS)"; });
    ASSERT_NE(correction, steps.end());
    // The value has the typeset minus and two decimals, one more than the answer, so that the next
    // step can be followed: 45 - 17.92 = 27.08, shown as 27,1°.
    EXPECT_EQ(correction->values.at(0).text, "\u221217,92°");
    EXPECT_EQ(correction->values.at(0).unit, "°");
    // The heading has to be the very next step after the correction it uses.
    const auto heading = std::next(correction);
    EXPECT_EQ(heading->formula, "SVS = SPS + korjaus");
    EXPECT_EQ(heading->values.at(0).text, "27,1°");
    EXPECT_EQ(steps.back().kind, StepKind::Result);
    EXPECT_EQ(steps.back().text, "Vastaus: SVS 27,1°, NPS 6,2 kn.");
}

// The time in words and numbers, the chain's brackets said once, and with a
// current faster than the boat the heading chosen and the other one named.
TEST(WorkedSolution, TimesBracketsAndTheSecondHeadingAreExplained)
{
    const Exercise leg = exerciseFromGiven(ExerciseType::Ohjaus,
        {{Q::Sps, 90}, {Q::Nvs, 5.0}, {Q::Vs, 210}, {Q::Vn, 2.0}, {Q::Leeway, 3}, {Q::Wind, 0}, {Q::Variation, 8},
            {Q::Deviation, -2}, {Q::Distance, 10.0}, {Q::Departure, 9 * 60 + 30}});
    std::string lines;
    // All the lines are joined into one text, so that the searches below do not depend on which
    // step holds the words.
    for (const auto& step : workedSolution(leg, Method::Laskien))
        lines += solutionLine(step) + "\n";
    EXPECT_NE(lines.find("Ajoaika = Matka / NPS = 10,0 M / 3,7 kn = 2,70 h = 2 h 42 min"), std::string::npos) << lines;
    EXPECT_NE(lines.find("(suluissa korjauksen oma merkki, sen jälkeen käytetty arvo)"), std::string::npos);
    // This searches the complete solution, so a plain hyphen in any word would fail it as well as
    // one used as a minus.
    EXPECT_EQ(lines.find('-'), std::string::npos) << "one minus sign, the typeset one: " << lines;

    // The solution's text for a boat of 3.0 kn with the current 20° off the course. At 4.0 kn the
    // correction is arcsin(4 · sin(-20°) / 3) = -27.1°, and two headings keep the course: 332.9°
    // at about 6.4 kn and 207.1° at about 1.1 kn. At 2.0 kn the current is slower than the boat,
    // and no second heading may be mentioned.
    const auto second = [](double vn) {
        std::string text;
        const Exercise fast
            = exerciseFromGiven(ExerciseType::SvsNps, {{Q::Sps, 0}, {Q::Nvs, 3.0}, {Q::Vs, 20}, {Q::Vn, vn}});
        for (const auto& step : workedSolution(fast, Method::Laskien))
            text += step.text + "\n";
        return text;
    };
    EXPECT_NE(second(4.0).find("Tässä on valittu nopeampi, SVS 332,9°; myös SVS 207,1° vie perille, hitaammin"),
        std::string::npos)
        << second(4.0);
    EXPECT_EQ(second(2.0).find("kahdella suunnalla"), std::string::npos);
}

// The time is worked from the leg's own time steps, also where the boat makes
// good its speed through the water, without a current.
TEST(WorkedSolution, TheTimeIsTheLegsOwn)
{
    // The first case also runs past midnight: 23.00 is minute 1380, and with 135 minutes more it
    // is 1515, which is 75 minutes into the next day. In the second, 90 minutes are turned into
    // 1.50 h before multiplying, and 7.05 is shown as 7,1.
    const struct {
        Exercise exercise;
        std::vector<std::string> lines;
    } cases[] = {
        {exerciseFromGiven(ExerciseType::Ohjaus, {{Q::Sps, 10}, {Q::Nvs, 8.0}, {Q::Distance, 18.0}, {Q::Departure, 23 * 60}}),
            {"Ajoaika nopeudella pohjan suhteen, tunnin desimaalit minuuteiksi kertomalla 60:llä: "
             "Ajoaika = Matka / NPS = 18,0 M / 8,0 kn = 2,25 h = 2 h 15 min",
                "Tuloaika: Tuloaika = Lähtöaika + Ajoaika = klo 23.00 + 2 h 15 min = klo 1.15 (+1 vrk)"}},
        {exerciseFromGiven(ExerciseType::Pohja, {{Q::Ts, 90}, {Q::Nvs, 4.7}, {Q::Elapsed, 90}}),
            {"Matka pohjan suhteen, aika tunteina: MPS = NPS · Aika = 4,7 kn · 1 h 30 min = 4,7 kn · 1,50 h = 7,1 M"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> lines;
        for (const auto& step : workedSolution(c.exercise, Method::Laskien)) {
            if (step.kind == StepKind::Formula)
                lines.push_back(solutionLine(step));
        }
        // The formula steps are compared as a whole list, so an extra step, such as a triangle
        // worked without any current, fails as surely as a missing one.
        EXPECT_EQ(lines, c.lines);
    }
}

TEST(WorkedSolution, PlottingShowsTheConstruction)
{
    const auto steps = workedSolution(textbookSvsNps(), Method::Piirtaen);
    std::vector<std::string> constructions;
    for (const auto& step : steps) {
        // A plotted solution may show no formula in any of its steps, not just in the
        // construction.
        EXPECT_TRUE(step.formula.empty());
        if (step.kind == StepKind::Construction)
            constructions.push_back(step.text);
    }
    // The count is asserted before the steps are picked by index. The current is laid off before
    // the arc is swung, and the reading of SVS comes last.
    ASSERT_EQ(constructions.size(), 4u);
    EXPECT_NE(constructions[1].find("VS 135°"), std::string::npos);
    EXPECT_NE(constructions[2].find("heilauta"), std::string::npos);
    EXPECT_NE(constructions[3].find("SVS 27,1°"), std::string::npos);
}

TEST(AnswerOverlay, AWrongAnswerIsDrawnOverTheCorrectTriangle)
{
    const Exercise exercise = textbookSvsNps();
    // 62,9 is the heading with the correction on the wrong side; 6,2 is the correct speed.
    const std::vector<Answer> answers{{Q::Svs, "62,9"}, {Q::Nps, "6,2"}};
    const auto overlay = answerOverlay(exercise, answers);
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->triangle.laskenta, 1);
    EXPECT_NEAR(overlay->triangle.state.Svs, 27.08, 0.01);
    // Two answers but one drawn vector, the water vector with the wrong heading.
    ASSERT_EQ(overlay->answers.size(), 1u);
    EXPECT_EQ(overlay->answers[0].vector, TriangleVector::Water);
    EXPECT_DOUBLE_EQ(overlay->answers[0].direction, 62.9);
    // The speed through the water was not answered, so the drawn vector takes the given 6.5 kn as
    // its length and differs from the correct one in direction.
    EXPECT_NEAR(overlay->answers[0].speed, 6.5, 1e-6);
    EXPECT_EQ(overlay->answers[0].label, "vastaus SVS 62,9°");
}

} // namespace
} // namespace reittora::exercises
