// Position exercises: drawn on the practice area, solved, judged, with their
// mistakes named by the rule: a mistake is named when redoing the solution
// with it alone gives every answered value within the tolerance and some
// answer is wrong.

#include "answer_text.h"
#include "compass_angles.h"
#include "position_exercise.h"
#include "position_generator.h"
#include "position_judging.h"
#include "position_sheet.h"
#include "position_solution.h"
#include "position_text.h"
#include "position_worksheet.h"
#include "practice_area.h"
#include "sailing.h"
#include "worked_step_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace reittora::exercises {
namespace {

// Each exercise type is drawn twelve times at each of these three levels. The tests that look for
// certain mistakes need enough drawings, so a lower number can make them fail.
constexpr Level Levels[] = {Level::Helppo, Level::Keskitaso, Level::Vaativa};
constexpr int SeedsPerCase = 12;

// The types form the outermost loop, so the first exercise is of the first type and the last one
// of the last type; the worksheet test relies on that order through front() and back(). The ULL
// factor makes the seeds 64-bit values, from 1000003 to 12000036.
std::vector<PositionExercise> everyKind()
{
    std::vector<PositionExercise> exercises;
    for (const auto type : AllPositionExerciseTypes) {
        for (const auto level : Levels) {
            for (int seed = 1; seed <= SeedsPerCase; ++seed)
                exercises.push_back(generatePositionExercise(type, level, 1000003ULL * static_cast<unsigned>(seed)));
        }
    }
    return exercises;
}

// Built on the first call and then shared by the tests, which would otherwise draw the whole set
// again each time. It is const, so a test that wants to change an exercise must copy it.
const std::vector<PositionExercise>& exercises()
{
    static const std::vector<PositionExercise> all = everyKind();
    return all;
}

// Turns computed values into answers as text, in the same order as the values. The tests thereby
// pass through the rounding and the reading that a typed answer goes through, instead of comparing
// exact numbers.
std::vector<PositionAnswer> written(const std::vector<PositionSought>& values)
{
    std::vector<PositionAnswer> answers;
    for (const auto& value : values) {
        // A deviation as a student writes it, with its sign.
        const std::string text
            = value.kind == AnswerKind::Deviation ? answerText(LegQuantity::Deviation, value.value) : soughtText(value);
        answers.push_back({value.key, text});
    }
    return answers;
}

// The comparisons are strict: a position on the border itself counts as outside.
bool inArea(const Position& position)
{
    const PracticeArea& area = practiceArea();
    return position.latitude > area.southWest.latitude && position.latitude < area.northEast.latitude
        && position.longitude > area.southWest.longitude && position.longitude < area.northEast.longitude;
}

TEST(PositionExercises, DrawnExercisesAreSoundAndComeBackFromTheirCodes)
{
    for (const auto& exercise : exercises()) {
        SCOPED_TRACE(positionExerciseCode(exercise) + "\n" + exercise.text);
        ASSERT_FALSE(exercise.sought.empty());
        EXPECT_FALSE(exercise.steps.empty());
        std::set<std::string> keys;
        for (const auto& value : exercise.sought) {
            // insert reports false for a key already present. Answers name their value by key, so
            // two sought values with one key could not be told apart.
            EXPECT_TRUE(keys.insert(value.key).second) << value.key;
            // Only positions can be looked up on the practice area; directions, distances and
            // deviations skip this check.
            if (value.kind == AnswerKind::Position) {
                EXPECT_TRUE(inArea(value.position())) << soughtText(value);
            }
        }
        // The code must be enough to rebuild the whole exercise. Task text and sought values are
        // compared as written, which is what the student meets.
        const auto again = positionExerciseFromCode(positionExerciseCode(exercise));
        ASSERT_TRUE(again);
        EXPECT_EQ(again->text, exercise.text);
        // Stops on a different count, because the loop below indexes both lists with the same i.
        ASSERT_EQ(again->sought.size(), exercise.sought.size());
        for (std::size_t i = 0; i < exercise.sought.size(); ++i)
            EXPECT_EQ(soughtText(again->sought[i]), soughtText(exercise.sought[i]));
    }
}

TEST(PositionExercises, CodesOfOtherExercisesAndBrokenCodesAreRefused)
{
    // A code has three parts separated by dots: type, level and number. Among these are a misspelt
    // level and numbers that are empty, not numeric, absent or negative; each must give no
    // exercise rather than some default one.
    for (const char* code : {"svs-nps.helppo.1", "ristisuuntima.helpo.1", "ristisuuntima.helppo.", "ristisuuntima.helppo.x",
             "ristisuuntima.helppo", "linja.vaativa.-1"})
        EXPECT_FALSE(positionExerciseFromCode(code)) << code;
    EXPECT_EQ(positionExerciseFromCode("suunta-matka.vaativa.7")->type, PositionExerciseType::CourseDistance);
}

// The marks of a cross bearing seen from the right position cross at 30° or more.
TEST(PositionExercises, CrossBearingsCutWell)
{
    for (const auto& exercise : exercises()) {
        if (exercise.type != PositionExerciseType::CrossBearing)
            continue;
        SCOPED_TRACE(exercise.text);
        // The first value sought in a cross bearing is the boat's position, from which the true
        // bearings to the marks are computed afresh, independently of the readings the task gives.
        const Position boat = exercise.sought.front().position();
        std::vector<double> bearings;
        for (const auto& sighting : exercise.given.sightings)
            bearings.push_back(rhumbLine(boat, practiceArea().markNamed(sighting.mark)->position).course);
        // Compares each pair once, so with three marks all three crossings must be good, not just
        // the best one.
        for (std::size_t i = 0; i < bearings.size(); ++i) {
            for (std::size_t j = i + 1; j < bearings.size(); ++j) {
                // A bearing line has no direction where it crosses another, so the angle is folded
                // to at most 90°. Bearings of 10° and 200° cross at 10°: a turn of 170° gives
                // min(170, 10), and one of 190° is first reduced to 10.
                const double apart = std::fmod(std::fabs(turnBetween(bearings[i], bearings[j])), 180.0);
                // One degree of slack below the 30° of the rule.
                EXPECT_GE(std::fmin(apart, 180 - apart), 29.0);
            }
        }
    }
}

// An independent check of the fix: bearings taken from a known position with
// a hand-bearing compass, rounded to whole degrees as read, cross near it.
TEST(PositionExercises, CrossBearingFindsThePositionTheBearingsWereTakenFrom)
{
    // Positions are in decimal degrees, so minutes are divided by 60: this is 60°04' N 24°09' E.
    const Position boat{60 + 4.0 / 60, 24 + 9.0 / 60};
    PositionGiven given;
    given.variation = 7;
    given.compass = BearingCompass::HandBearing;
    for (const char* mark : {"Kivimatalan itäviitta", "Kotkankarin tutkamerkki"}) {
        const double trueBearing = rhumbLine(boat, practiceArea().markNamed(mark)->position).course;
        // With a variation of 7° the compass shows 7° less than the true bearing: 100° is read as
        // 93°. A true bearing of 3° would come out as -4, which is why the result goes through
        // wrapDegrees.
        given.sightings.push_back({mark, wrapDegrees(std::round(trueBearing - 7)), 0});
    }
    const auto solution = solvePositionExercise(PositionExerciseType::CrossBearing, given);
    // Rounding to whole degrees turns a line by up to half a degree, about 0.009 radians. At two
    // miles that moves it less than 0.02 miles, so a fix 0.1 miles off would point to an error in
    // the solution and not to rounding.
    EXPECT_LT(rhumbLine(solution.values.front().position(), boat).distance, 0.1);
}

// The answers are written and read back before they are judged, so the tolerances of both methods
// must cover the rounding of the written form. When everything is right, the text about mistakes
// must be empty as well as the list.
TEST(PositionExercises, RightAnswersAreJudgedRightByEitherMethod)
{
    for (const auto& exercise : exercises()) {
        SCOPED_TRACE(positionExerciseCode(exercise));
        for (const Method method : {Method::Laskien, Method::Piirtaen}) {
            const auto judgement = judgePositionAnswers(exercise, written(exercise.sought), method);
            EXPECT_TRUE(judgement.allRight());
            EXPECT_TRUE(judgement.mistakes.empty());
            EXPECT_TRUE(judgement.mistakesText.empty());
        }
    }
}

// Each mistake made on purpose is named; every mistake named explains every
// answer; a named mistake's explanation quotes the exercise's own numbers.
TEST(PositionExercises, DeliberateMistakesAreNamedAndOnlyMistakesThatExplainTheAnswers)
{
    for (const auto& exercise : exercises()) {
        // Each entry is the whole solution redone with one mistake in it, carrying the values that
        // result and the explanation to be shown.
        for (const auto& mistaken : positionMistakenSolutions(exercise)) {
            SCOPED_TRACE(positionExerciseCode(exercise) + " " + std::string(positionMistakeName(mistaken.mistake)));
            const auto answers = written(mistaken.values);
            const auto judgement = judgePositionAnswers(exercise, answers, Method::Laskien);
            if (judgement.allRight()) {
                // Written to 0,1' the answers came back within the tolerance: nothing to name.
                EXPECT_TRUE(judgement.mistakes.empty());
                continue;
            }
            const auto named = std::find_if(judgement.mistakes.begin(), judgement.mistakes.end(),
                [&](const RecognisedPositionMistake& m) { return m.mistake == mistaken.mistake; });
            ASSERT_NE(named, judgement.mistakes.end()) << judgement.mistakesText;
            EXPECT_EQ(named->explanation, mistaken.explanation);
            // Checks the naming in both directions: a mistake that explains the answers must be
            // named, and one that does not must be left out. Two mistakes can lead to the same
            // written answers, and then both have to be named.
            for (const auto& other : positionMistakenSolutions(exercise)) {
                const bool isNamed = std::any_of(judgement.mistakes.begin(), judgement.mistakes.end(),
                    [&](const RecognisedPositionMistake& m) { return m.mistake == other.mistake; });
                bool explains = true;
                // Pairs values and answers by index, so every mistaken solution of an exercise
                // must list its values in the same order and number.
                for (std::size_t i = 0; i < other.values.size(); ++i) {
                    const auto read = readPositionAnswer(other.values[i], answers[i].text);
                    // One value outside the tolerance is enough to rule the mistake out. The 1e-9
                    // keeps a difference that lies exactly on the bound from being refused because
                    // of floating-point rounding.
                    explains = explains
                        && positionDifference(other.values[i], read)
                            <= positionTolerance(other.values[i].kind, Method::Laskien) + 1e-9;
                }
                EXPECT_EQ(isNamed, explains) << positionMistakeName(other.mistake);
            }
        }
    }
}

// The mistakes each type is there to catch come up among its exercises.
TEST(PositionExercises, EachTypeGivesItsMistakesAChance)
{
    struct Case {
        PositionExerciseType type;
        Level level;
        PositionMistake mistake;
    };
    using T = PositionExerciseType;
    using M = PositionMistake;
    // Pairs of type and level with a mistake that must be possible there. A new mistake or a
    // changed generator belongs in this table, as the naming test above passes even if a mistake
    // never comes up.
    const Case cases[] = {
        {T::CrossBearing, Level::Keskitaso, M::DeviationAtBearing},
        {T::CrossBearing, Level::Helppo, M::VariationSign},
        {T::CrossBearing, Level::Vaativa, M::DeviationSign},
        {T::RunningFix, Level::Helppo, M::RunNotApplied},
        {T::RunningFix, Level::Keskitaso, M::RunThroughWater},
        {T::BowAngles, Level::Helppo, M::BowAngleWrongSide},
        {T::BowAngles, Level::Helppo, M::BowAngleFromCompass},
        {T::BowAngles, Level::Keskitaso, M::DoublingDespiteLeeway},
        {T::TransitCheck, Level::Keskitaso, M::TransitReciprocal},
        {T::TransitCheck, Level::Vaativa, M::VariationSign},
        {T::CardFromTransits, Level::Keskitaso, M::TransitReciprocal},
        {T::CardFromTransits, Level::Helppo, M::DeviationSign},
        {T::Reckoning, Level::Helppo, M::LongitudeScale},
        {T::Reckoning, Level::Keskitaso, M::DeviationSign},
        {T::CourseDistance, Level::Helppo, M::LongitudeScale},
        {T::CourseDistance, Level::Vaativa, M::VariationSign},
    };
    // One exercise among the twelve of the type and level is enough. The mistake need only be
    // offered by positionMistakenSolutions; whether it is also named is checked above.
    for (const auto& c : cases) {
        bool found = false;
        for (const auto& exercise : exercises()) {
            if (exercise.type != c.type || exercise.level != c.level)
                continue;
            for (const auto& mistaken : positionMistakenSolutions(exercise))
                found = found || mistaken.mistake == c.mistake;
        }
        EXPECT_TRUE(found) << positionTypeName(c.type) << " " << levelName(c.level) << " "
                           << positionMistakeName(c.mistake);
    }
    // The doubling rule holds without leeway: no mistake to name there.
    for (const auto& exercise : exercises()) {
        if (exercise.type == T::BowAngles && exercise.level == Level::Helppo) {
            for (const auto& mistaken : positionMistakenSolutions(exercise))
                EXPECT_NE(mistaken.mistake, M::DoublingDespiteLeeway);
        }
    }
}

// Pins each bound from both sides. A calculated distance may be off by 0.1 but not 0.12 and a
// calculated course by 1° but not 1.5°; drawn answers get 0.2 but not 0.25 miles, and 2° but not
// 2.5°.
TEST(PositionExercises, TolerancesHoldToTheirBounds)
{
    const PositionExercise exercise
        = generatePositionExercise(PositionExerciseType::CourseDistance, Level::Keskitaso, 42);
    const PositionSought& course = *exercise.soughtKeyed("suunta");
    const PositionSought& distance = *exercise.soughtKeyed("matka");
    struct Case {
        // Refers to a value inside the exercise above, so the exercise must outlive the table.
        const PositionSought& correct;
        double off;
        Method method;
        bool right;
    };
    const Case cases[] = {
        {distance, 0.1, Method::Laskien, true},
        {distance, -0.12, Method::Laskien, false},
        {distance, 0.2, Method::Piirtaen, true},
        {distance, 0.25, Method::Piirtaen, false},
        {course, 1, Method::Laskien, true},
        {course, -1.5, Method::Laskien, false},
        {course, -2, Method::Piirtaen, true},
        {course, 2.5, Method::Piirtaen, false},
    };
    for (const auto& c : cases) {
        // Works on a copy, so key and kind stay those of the right value and just the number is
        // moved.
        PositionSought answer = c.correct;
        answer.value += c.off;
        // Adding 0.1 and subtracting again may leave slightly more than 0.1 in floating point; the
        // 1e-9 lets such a difference still count as on the bound.
        EXPECT_EQ(positionDifference(c.correct, answer) <= positionTolerance(c.correct.kind, c.method) + 1e-9, c.right)
            << c.correct.key << " " << c.off;
    }
    // A position: the miles between the two, in any direction, the answer
    // written to 0,1' as students write it.
    const PositionExercise fix = generatePositionExercise(PositionExerciseType::CrossBearing, Level::Helppo, 42);
    const Position right = fix.sought.front().position();
    // Writing to 0,1' moves a position by up to 0.05 miles in latitude and about half that in
    // longitude at 60° N, some 0.06 miles in all. The distances leave room for this: an answer
    // placed 0.16 miles away is still at least 0.10 off once written.
    for (const auto& [direction, miles, method, judgedRight] :
        {std::tuple{45.0, 0.05, Method::Laskien, true}, std::tuple{200.0, 0.16, Method::Laskien, false},
            std::tuple{300.0, 0.15, Method::Piirtaen, true}, std::tuple{90.0, 0.26, Method::Piirtaen, false}}) {
        const std::vector<PositionAnswer> answers{{"paikka", positionText(rhumbDestination(right, direction, miles))}};
        EXPECT_EQ(judgePositionAnswers(fix, answers, method).allRight(), judgedRight) << miles;
    }
}

TEST(PositionExercises, AnswersAreReadAsStudentsWriteThem)
{
    const PositionExercise fix = generatePositionExercise(PositionExerciseType::CrossBearing, Level::Helppo, 5);
    const Position right = fix.sought.front().position();
    // Tenths of a minute above 60° N: 60°04,3' gives 4.3 / 60 * 600 = 43, which is written below
    // as "4,3". This holds for positions from 60° up to 61° N and, for the longitude, from 24° up
    // to 25° E.
    const int latitudeTenths = static_cast<int>(std::lround((right.latitude - 60) * 600));
    const int longitudeTenths = static_cast<int>(std::lround((right.longitude - 24) * 600));
    const std::string minutes = std::to_string(latitudeTenths / 10) + "," + std::to_string(latitudeTenths % 10);
    const std::string east = std::to_string(longitudeTenths / 10) + "," + std::to_string(longitudeTenths % 10);
    // The same position in two styles: spaces with N and E, and degree and minute marks with the
    // Finnish letters P and I. Minutes below ten come without a leading zero, so the reader has to
    // accept "4,3" as well as "04,3".
    for (const std::string& text : {"60 " + minutes + " N 024 " + east + " E", "60°" + minutes + "'P 024°" + east + "'I"}) {
        const std::vector<PositionAnswer> answers{{"paikka", text}};
        EXPECT_TRUE(judgePositionAnswers(fix, answers, Method::Laskien).allRight()) << text;
    }

    // Decimal numbers without minutes or letters are not guessed at: the verdict shows how to
    // write a position instead of calling the answer wrong.
    const std::vector<PositionAnswer> unreadable{{"paikka", "60,05 24,30"}};
    const auto judgement = judgePositionAnswers(fix, unreadable, Method::Laskien);
    EXPECT_TRUE(judgement.unreadable());
    EXPECT_EQ(judgement.verdicts.front().text, "Paikka: Kirjoita paikka, esim. 60°05,0'N 024°30,0'E");

    // No answer at all is a case of its own: the exercise counts as not answered, and the verdict
    // gives the right position.
    const auto missing = judgePositionAnswers(fix, {}, Method::Laskien);
    EXPECT_FALSE(missing.answered());
    EXPECT_EQ(missing.verdicts.front().text, "Paikka puuttuu: oikea " + positionText(right));

    // An answer under a key the exercise does not seek is an error of the caller and throws,
    // rather than being ignored.
    const std::vector<PositionAnswer> notAsked{{"matka", "2,0"}};
    EXPECT_THROW(judgePositionAnswers(fix, notAsked, Method::Laskien), AnswerError);
}

// The key draws what the solution found: the answer's position marked, a
// line for each bearing, the moved line of a running fix dashed.
TEST(PositionExercises, TheKeysConstructionShowsTheAnswer)
{
    for (const auto& exercise : exercises()) {
        SCOPED_TRACE(positionExerciseCode(exercise));
        const SheetConstruction& drawn = exercise.construction;
        const PositionSought* position = exercise.soughtKeyed("paikka");
        const bool arithmetic = exercise.type == PositionExerciseType::TransitCheck
            || exercise.type == PositionExerciseType::CardFromTransits
            || exercise.type == PositionExerciseType::CourseDistance;
        // The construction is empty for the transit check and the card from transits alone. Course
        // and distance has something to draw although it seeks no position, so the second
        // condition takes it out of the group.
        EXPECT_EQ(drawn.empty(), arithmetic && exercise.type != PositionExerciseType::CourseDistance);
        if (!position)
            continue;
        // The start is left out of the search, so a start that happened to lie on the answer could
        // not pass for the marked result. The distance limit only absorbs rounding.
        const auto marked = std::find_if(drawn.points.begin(), drawn.points.end(), [&](const ConstructionPoint& p) {
            return p.kind != PointKind::Start && rhumbLine(p.position, position->position()).distance < 1e-6;
        });
        EXPECT_NE(marked, drawn.points.end());
        std::size_t moved = 0;
        for (const auto& line : drawn.lines)
            moved += line.moved;
        // A running fix moves one of its lines along the run; in the other types that seek a
        // position no line is moved.
        EXPECT_EQ(moved, exercise.type == PositionExerciseType::RunningFix ? 1U : 0U);
        if (exercise.type == PositionExerciseType::CrossBearing || exercise.type == PositionExerciseType::RunningFix) {
            // One line for each sighting, and in a running fix the moved copy in addition to the
            // original.
            EXPECT_EQ(drawn.lines.size(), exercise.given.sightings.size() + moved);
        }
        // Three lines cross in pairs and form a triangle with three corners. With any other number
        // of sightings there is no triangle to show.
        EXPECT_EQ(drawn.cockedHat.size(), exercise.given.sightings.size() == 3 ? 3U : 0U);
    }
}

// Before a check the sheet shows what the exercise gives, its start, and
// nothing that would give the answer away.
TEST(PositionExercises, TheSheetBeforeACheckGivesNothingAway)
{
    for (const auto& exercise : exercises()) {
        SCOPED_TRACE(positionExerciseCode(exercise));
        const SheetConstruction given = givenConstruction(exercise);
        EXPECT_TRUE(given.lines.empty());
        EXPECT_TRUE(given.runs.empty());
        EXPECT_TRUE(given.cockedHat.empty());
        // Whatever points are given must be starts, so that a marked fix cannot slip in before the
        // check.
        for (const ConstructionPoint& point : given.points) {
            EXPECT_EQ(point.kind, PointKind::Start);
            if (const PositionSought* position = exercise.soughtKeyed("paikka")) {
                // A start this close to the right position would give the answer away on its own.
                EXPECT_GT(rhumbLine(point.position, position->position()).distance, 0.1);
            }
        }
        // Where the task states a start, it must be the one point on the sheet and lie where the
        // task says; the limit of 1e-9 allows for nothing but rounding.
        if (exercise.given.from) {
            ASSERT_EQ(given.points.size(), 1U);
            EXPECT_LT(rhumbLine(given.points.front().position, *exercise.given.from).distance, 1e-9);
        }
    }
}

// The answered positions drawn over the key: each readable position answer
// once, where it was written; directions and unreadable answers draw nothing.
TEST(PositionExercises, AnsweredPositionsAreThoseThatCanBeRead)
{
    const PositionExercise exercise = generatePositionExercise(PositionExerciseType::CrossBearing, Level::Helppo, 7);
    const PositionSought& right = *exercise.soughtKeyed("paikka");
    // Two spellings of one position, then texts that must draw nothing: an empty one, a latitude
    // without its longitude, and a word.
    const struct {
        std::string text;
        bool drawn;
    } cases[] = {{"60°04,3'N 024°07,6'E", true}, {"60 04,3 P 024 07,6 I", true}, {"", false}, {"60°04,3'N", false},
        {"jotain", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::vector<SheetAnswer> drawn = answeredPositions(exercise, {{"paikka", c.text}});
        // Stops on a wrong count, since front() below needs an element.
        ASSERT_EQ(drawn.size(), c.drawn ? 1U : 0U);
        if (!c.drawn)
            continue;
        EXPECT_EQ(drawn.front().label, "vastaus");
        // Minutes are converted to degrees: 4.3 / 60 is about 0.0717, so the latitude is about
        // 60.0717.
        EXPECT_NEAR(drawn.front().position.latitude, 60 + 4.3 / 60, 1e-9);
        EXPECT_NEAR(drawn.front().position.longitude, 24 + 7.6 / 60, 1e-9);
    }
    EXPECT_EQ(answeredPositions(exercise, written(exercise.sought)).size(), 1U);
    // For a position, value holds the latitude in degrees. The answer was rounded when written, so
    // it may differ by up to a tenth of a minute, 0.1 / 60 degrees.
    EXPECT_NEAR(answeredPositions(exercise, written(exercise.sought)).front().position.latitude, right.value, 0.1 / 60);
    // A course and distance seeks no position: its answers draw nothing.
    const PositionExercise course = generatePositionExercise(PositionExerciseType::CourseDistance, Level::Helppo, 7);
    EXPECT_TRUE(answeredPositions(course, written(course.sought)).empty());
}

// Where bearings are taken the task tells their good order; the worksheet
// numbers each task under its heading and code.
TEST(PositionExercises, BearingTasksTellTheGoodOrderOfBearings)
{
    for (const auto& exercise : exercises()) {
        const bool bearings = exercise.type == PositionExerciseType::CrossBearing
            || exercise.type == PositionExerciseType::RunningFix;
        // Holds in both directions: the two types with bearings must include the advice, and the
        // other types must not, even though some of them also involve angles or transits.
        EXPECT_EQ(positionTaskText(exercise).find(BearingOrderHelp) != std::string::npos, bearings)
            << positionExerciseCode(exercise);
    }
    // The first and the last exercise of the shared list, so two different types with known
    // headings. Reordering the types would change the headings expected below.
    const std::vector<PositionExercise> two{exercises().front(), exercises().back()};
    const std::string sheet = positionWorksheetText(two);
    EXPECT_TRUE(sheet.starts_with("1. Ristisuuntima (" + positionExerciseCode(two[0]) + ")\n"
        + positionTaskText(two[0]) + "\n"))
        << sheet;
    // The second heading must begin on a new line, which the leading line break in the search text
    // makes sure of.
    EXPECT_NE(sheet.find("\n2. Suunta ja matka (" + positionExerciseCode(two[1]) + ")\n"), std::string::npos) << sheet;
}

// A wrong answer no mistake explains is judged wrong and left unnamed.
TEST(PositionExercises, AWrongAnswerNoMistakeExplainsGetsNoName)
{
    const PositionExercise exercise = generatePositionExercise(PositionExerciseType::CourseDistance, Level::Helppo, 9);
    std::vector<PositionAnswer> answers = written(exercise.sought);
    // A quarter turn is far beyond the tolerance for a course, while the distance stays right. A
    // mistake would have to explain both answers at once to be named.
    answers[0].text = directionText(exercise.sought[0].value + 90);
    const auto judgement = judgePositionAnswers(exercise, answers, Method::Laskien);
    EXPECT_FALSE(judgement.allRight());
    EXPECT_TRUE(judgement.mistakes.empty());
    // With a wrong answer and no mistake found, the text is this fixed one; it is empty when
    // everything is right.
    EXPECT_EQ(judgement.mistakesText, UnexplainedMistakeText);
}

} // namespace
} // namespace reittora::exercises
