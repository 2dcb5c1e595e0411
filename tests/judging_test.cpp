// Judging as a class meets it: answers read as students write them, under a
// Finnish locale too; a mistake named only when it explains every answer;
// values carried from a wrong earlier one (jatkovirhe); and the session's
// empty check and shown solution.

#include "answer_text.h"
#include "generator.h"
#include "judging.h"
#include "mistakes.h"
#include "practice_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace reittora::exercises {
namespace {

using Q = LegQuantity;

// Keeps the order of the mistakes, so comparisons with an expected list check the order as well.
std::vector<MistakePattern> patternsOf(const std::vector<RecognisedMistake>& mistakes)
{
    std::vector<MistakePattern> patterns;
    for (const auto& mistake : mistakes)
        patterns.push_back(mistake.pattern);
    return patterns;
}

// The reference points into the judgement, which must outlive it. A quantity without a verdict
// throws, which fails the test with the quantity's name instead of reading past the end.
const Verdict& verdictOf(const Judgement& judgement, LegQuantity quantity)
{
    const auto found = std::find_if(judgement.verdicts.begin(), judgement.verdicts.end(),
        [&](const Verdict& verdict) { return verdict.quantity == quantity; });
    if (found == judgement.verdicts.end())
        throw std::logic_error("no verdict for " + valueName(quantity));
    return *found;
}

// Every sought value answered as the exercise shows it.
std::vector<Answer> rightAnswers(const Exercise& exercise)
{
    // The answers are the values as text, so judging them also goes through the reader and through
    // the rounding of the shown value.
    std::vector<Answer> answers;
    for (const ExerciseValue& value : exercise.sought)
        answers.push_back({value.quantity, valueText(value)});
    return answers;
}

TEST(AnswerReader, ReadsAnswersAsStudentsWriteThem)
{
    // Times are read into minutes and clock times into minutes after midnight: 12.12 is 12 * 60 +
    // 12 = 732. A point in a running time parts hours from minutes, so 2.42 is 162 minutes and not
    // 2,42 hours. The day mark after an arrival is accepted and leaves the value alone: 9.05 stays
    // 545.
    const struct {
        Q quantity;
        const char* text;
        double value;
    } read[] = {
        {Q::Nps, "9,4", 9.4},
        {Q::Nps, "9.4", 9.4},
        {Q::Nps, "09,4", 9.4},
        {Q::Nps, " 9,4 kn ", 9.4},
        {Q::Nps, "4,65", 4.65},
        {Q::Svs, "139,8", 139.8},
        {Q::Svs, "139,8°", 139.8},
        {Q::Svs, "027", 27},
        {Q::Variation, "-6", -6},
        {Q::Variation, "\u22126,5", -6.5},
        {Q::Variation, "+8", 8},
        {Q::RunningTime, "2 h 42 min", 162},
        {Q::RunningTime, "2h42min", 162},
        {Q::RunningTime, "2.42", 162},
        {Q::RunningTime, "2:42", 162},
        {Q::RunningTime, "45 min", 45},
        {Q::RunningTime, "1 h 92 min", 152}, // kept, so that the mistake it shows can be named
        {Q::Arrival, "12.12", 732},
        {Q::Arrival, "12:12", 732},
        {Q::Arrival, "klo 9.05 (+1 vrk)", 545},
    };
    for (const auto& c : read) {
        EXPECT_DOUBLE_EQ(readAnswer(c.quantity, c.text), c.value) << c.text;
        // What is read formats back to a text read the same.
        EXPECT_DOUBLE_EQ(readAnswer(c.quantity, answerText(c.quantity, c.value)), c.value) << c.text;
    }
    // These lie just past what the table above accepts: two decimals are read but three are not,
    // 92 minutes beside hours are kept but 100 are not, and minutes after a point need both
    // digits, so 12.5 is no clock time.
    const struct {
        Q quantity;
        const char* text;
    } refused[] = {
        {Q::Nps, "-9,4"},     // a speed has no sign
        {Q::Svs, "\u2212139"}, // nor a direction
        {Q::Svs, "361"},
        {Q::Nps, "9,4,1"},
        {Q::Nps, "9,456"},
        {Q::Nps, "x"},
        {Q::Nps, ","},
        {Q::RunningTime, "2,7"}, // decimal hours are no time
        {Q::RunningTime, "2 h 100 min"},
        {Q::Arrival, "24.00"},
        {Q::Arrival, "12.5"},
    };
    for (const auto& c : refused)
        EXPECT_THROW(readAnswer(c.quantity, c.text), AnswerError) << c.text;
    EXPECT_EQ(answerHint(Q::Nps), "Kirjoita luku, esim. 9,4");
}

// The programs call setlocale(LC_ALL, "") as Qt does: a Finnish desktop's
// comma must change neither the exercises nor their judging.
// A clock time is written as the leg writes it, round the day, without the day mark.
TEST(AnswerText, ClockTimesAreWrittenRoundTheDay)
{
    // Times outside the day are brought back into it: 24 * 60 + 65 = 1505 minutes less 1440 is 65,
    // written 1.05, and -10 plus 1440 is 1430, written 23.50. Part minutes are rounded, and the
    // hour has no leading zero while the minutes keep two digits.
    const struct {
        double minutes;
        const char* text;
    } cases[] = {{545, "9.05"}, {0, "0.00"}, {24 * 60 + 65, "1.05"}, {-10, "23.50"}, {732.4, "12.12"}};
    for (const auto& [minutes, text] : cases)
        EXPECT_EQ(answerText(Q::Arrival, minutes), text) << minutes;
}

TEST(FinnishLocale, ChangesNeitherExercisesNorJudging)
{
    const ExerciseRequest request{7, {}, Level::Keskitaso, 30};
    std::setlocale(LC_ALL, "C");
    // The same request is generated once in each locale. The comparison rests on generation giving
    // the same exercises for the same request, so anything random in it must come from the
    // request.
    const std::vector<Exercise> inC = generateExercises(request);
    // setlocale(LC_ALL, "") takes its locale from the environment, where LC_ALL outranks the other
    // variables. It is set here unless it already names a Finnish locale.
    if (!std::getenv("LC_ALL") || std::string(std::getenv("LC_ALL")).rfind("fi_FI", 0) != 0)
        setenv("LC_ALL", "fi_FI.UTF-8", 1);
    // Null means that the locale is not installed. A failed call leaves the current locale as it
    // was, so skipping here leaves "C" in force for the tests that follow.
    if (!std::setlocale(LC_ALL, ""))
        GTEST_SKIP() << "the fi_FI.UTF-8 locale is not installed";
    const std::vector<Exercise> inFinnish = generateExercises(request);
    ASSERT_EQ(inC.size(), inFinnish.size());
    for (std::size_t n = 0; n < inC.size(); ++n) {
        EXPECT_EQ(inFinnish[n].text, inC[n].text) << n;
        EXPECT_EQ(inFinnish[n].sought, inC[n].sought) << n;
        const Judgement judged = judge(inFinnish[n], rightAnswers(inFinnish[n]), Method::Laskien);
        EXPECT_TRUE(judged.allRight()) << exerciseCode(inFinnish[n]) << " " << judged.verdicts.front().text;
    }
    // A value that went through text with a point and was read back under the comma locale would
    // stop at the point and come out as 8.
    EXPECT_DOUBLE_EQ(shownValue(Q::Nps, 8.4), 8.4);
    // The current is square to the track, so the correction is asin(2,0 / 6,5) = 17,9° and the
    // heading is 45 - 17,9 = 27,1°. The answer and the verdict's text both carry the comma.
    const Exercise triangle = exerciseFromGiven(ExerciseType::SvsNps, {{Q::Sps, 45}, {Q::Nvs, 6.5}, {Q::Vs, 135}, {Q::Vn, 2.0}});
    EXPECT_EQ(judge(triangle, std::vector<Answer>{{Q::Svs, "27,1"}}, Method::Laskien).verdicts[0].text,
        "SVS oikein (27,1°)");
    // The locale belongs to the whole process, so it is put back for the tests that run after this
    // one.
    std::setlocale(LC_ALL, "C");
}

// A mistake is named only when redoing the solution with it gives every answer.
TEST(Mistakes, NamedOnlyWhenTheyExplainEveryAnswer)
{
    // The right solution has a correction of 17,5° to starboard: SVS 329,5° and NPS 8,3 kn.
    // Turning the current round gives 294,5° and 6,8 kn; laying the correction on the wrong side
    // gives the same 294,5° but leaves 8,3 kn. The heading alone therefore cannot tell the two
    // mistakes apart, and the speed can.
    const Exercise svsNps
        = exerciseFromGiven(ExerciseType::SvsNps, {{Q::Sps, 312}, {Q::Nvs, 7.9}, {Q::Vs, 240}, {Q::Vn, 2.5}});
    // With the current reversed to 255°, the water speed and the current add up to 279,3° and 13,0
    // kn, the answers of the case below.
    const Exercise spsNps
        = exerciseFromGiven(ExerciseType::SpsNps, {{Q::Svs, 283}, {Q::Nvs, 11.4}, {Q::Vs, 75}, {Q::Vn, 1.8}});
    const struct {
        const char* about;
        const Exercise& exercise;
        std::vector<Answer> answers;
        std::vector<MistakePattern> named;
    } cases[] = {
        {"the speed fits the reversed current only", svsNps, {{Q::Svs, "294,5"}, {Q::Nps, "6,8"}},
            {MistakePattern::ReversedCurrent}},
        {"a right speed fits the correction's side only", svsNps, {{Q::Svs, "294,5"}, {Q::Nps, "8,3"}},
            {MistakePattern::CorrectionWrongSide}},
        {"the heading alone fits both", svsNps, {{Q::Svs, "294,5"}}, {MistakePattern::ReversedCurrent,
            MistakePattern::CorrectionWrongSide}},
        {"no radians beside a reversed current", spsNps, {{Q::Sps, "279,3"}, {Q::Nps, "13,0"}},
            {MistakePattern::ReversedCurrent}},
        {"right answers name nothing", svsNps, {{Q::Svs, "329,5"}, {Q::Nps, "8,3"}}, {}},
        {"a wrong answer no mistake gives", svsNps, {{Q::Svs, "300"}, {Q::Nps, "8,3"}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.about);
        const Judgement judged = judge(c.exercise, c.answers, Method::Laskien);
        // The lists are compared whole and in order, so a mistake named beyond the expected ones
        // fails as much as one left out.
        EXPECT_EQ(patternsOf(judged.mistakes), c.named) << judged.mistakesText;
    }
    // When two mistakes explain the same answers, both are told, the second on a line of its own
    // that begins with "tai".
    const Judgement both = judge(svsNps, std::vector<Answer>{{Q::Svs, "294,5"}}, Method::Laskien);
    EXPECT_NE(both.mistakesText.find("\ntai näyttää siltä, että korjauskulma"), std::string::npos)
        << both.mistakesText;
    EXPECT_EQ(judge(svsNps, std::vector<Answer>{{Q::Svs, "300"}}, Method::Laskien).mistakesText,
        UnexplainedMistakeText);
}

// The leg of 10,0 M at 3,7 kn from 9.30: SVS 69,7°, TS 66,7°, MS 58,7°, KS 60,7°.
Exercise textbookLeg(double distance = 10.0)
{
    // The heading falls through the corrections one by one: 69,7 - 3 for leeway, - 8 for
    // variation, + 2 for the deviation of -2. The running time is 10,0 / 3,7 = 2,70 h, or 162
    // minutes. The departure is given in minutes after midnight, so 9.30 is 570 and the arrival
    // 732, which is 12.12.
    return exerciseFromGiven(ExerciseType::Ohjaus,
        {{Q::Sps, 90}, {Q::Nvs, 5.0}, {Q::Vs, 210}, {Q::Vn, 2.0}, {Q::Leeway, 3}, {Q::Wind, 0}, {Q::Variation, 8},
            {Q::Deviation, -2}, {Q::Distance, distance}, {Q::Departure, 9 * 60 + 30}});
}

TEST(Mistakes, ExplanationsUseTheStudentsAndTheTasksNumbers)
{
    const Exercise leg = textbookLeg();
    // 2,70 h written as 2 h 70 min makes 190 minutes against the right 162. The reader keeps the
    // 70 minutes so that this mistake can be recognised.
    const Judgement hours = judge(leg, std::vector<Answer>{{Q::RunningTime, "2 h 70 min"}}, Method::Laskien);
    EXPECT_EQ(patternsOf(hours.mistakes), std::vector{MistakePattern::DecimalHoursAsMinutes});
    EXPECT_NE(hours.mistakesText.find("2,70 h = 2 h 42 min, ei 2 h 70 min"), std::string::npos) << hours.mistakesText;
    // Quoted as written, not as the minutes it makes.
    const Judgement written = judge(leg, std::vector<Answer>{{Q::RunningTime, "1 h 92 min"}}, Method::Laskien);
    // The answer is worth 152 minutes, which would format as 2 h 32 min. The verdict must show
    // what the student wrote, so the text is kept beside the value.
    EXPECT_EQ(verdictOf(written, Q::RunningTime).text, "Ajoaika väärin: vastasit 1 h 92 min, oikea 2 h 42 min");

    // 45 min worked as 0,45 h for the distance made good.
    const Exercise pohja = exerciseFromGiven(ExerciseType::Pohja,
        {{Q::Ts, 90}, {Q::Nvs, 5.0}, {Q::Vs, 180}, {Q::Vn, 1.0}, {Q::Elapsed, 45}});
    // The student works on from the speed as shown, 5,1 kn, and not from its unrounded value. Over
    // 45 minutes the right distance is 5,1 * 0,75, about 3,8 M; with 0,45 h it becomes about 2,3
    // M.
    const double speed = shownValue(Q::Nps, pohja.soughtValue(Q::Nps)->value);
    const Judgement minutes = judge(pohja,
        std::vector<Answer>{{Q::DistanceMadeGood, answerText(Q::DistanceMadeGood, speed * 0.45)}}, Method::Laskien);
    EXPECT_EQ(patternsOf(minutes.mistakes), std::vector{MistakePattern::MinutesAsDecimalHours})
        << minutes.verdicts.back().text;
    EXPECT_NE(minutes.mistakesText.find("0 h 45 min on 0,75 h, ei 0,45 h"), std::string::npos) << minutes.mistakesText;
}

// Over generated exercises: a student who makes one mistake throughout and
// answers every value has that mistake named, and every mistake named gives
// every answer when the solution is redone with it.
TEST(Mistakes, EachDeliberateMistakeIsNamedAndEveryNamedOneExplains)
{
    // Counts the cases that were really judged. The check at the end keeps the test from passing
    // because nearly all of them were skipped.
    int deliberate = 0;
    for (const Level level : {Level::Helppo, Level::Keskitaso, Level::Vaativa}) {
        for (const Exercise& exercise : generateExercises({2026, {}, level, 60})) {
            const auto solutions = mistakenSolutions(exercise);
            for (const MistakenSolution& solution : solutions) {
                std::vector<Answer> answers;
                // Each value is copied, then replaced if the mistake changes it. Values the
                // mistake does not touch are answered right, as a student making that one mistake
                // would have them.
                for (ExerciseValue value : exercise.sought) {
                    for (const ExerciseValue& mistaken : solution.values) {
                        if (mistaken.quantity == value.quantity)
                            value = mistaken;
                    }
                    // Rounded as shown before it is written, so the answer carries no more
                    // decimals than a student would give.
                    answers.push_back({value.quantity, answerText(value.quantity, shownValue(value.quantity, value.value))});
                }
                const Judgement judged = judge(exercise, answers, Method::Laskien);
                const std::string context = exerciseCode(exercise) + " " + std::string(mistakeInfo(solution.pattern).name);
                // If no verdict is wrong, there is nothing for judging to explain, and the case is
                // passed over.
                if (std::none_of(judged.verdicts.begin(), judged.verdicts.end(),
                        [](const Verdict& v) { return v.kind == VerdictKind::Wrong; }))
                    continue; // every change carried from an intermediate value, or within tolerance
                ++deliberate;
                // Compared by explanation and not by pattern, since one pattern can stand behind
                // several solutions with different numbers.
                EXPECT_NE(std::find_if(judged.mistakes.begin(), judged.mistakes.end(),
                              [&](const RecognisedMistake& m) { return m.explanation == solution.explanation; }),
                    judged.mistakes.end())
                    << context;
                // One mistake may be made in more than one way (the card read
                // at the course or at the true heading): one of them must give
                // every answer.
                const auto explainsEveryAnswer = [&](const MistakenSolution& redone) {
                    for (const Verdict& verdict : judged.verdicts) {
                        if (!verdict.answered)
                            continue; // beyond what a field takes, e.g. a current of radians
                        // Starts from the right value and is replaced where the redone solution
                        // differs, the same way as the answers were built above.
                        ExerciseValue expected = verdict.correct;
                        for (const ExerciseValue& mistaken : redone.values) {
                            if (mistaken.quantity == expected.quantity)
                                expected = mistaken;
                        }
                        // Uses the tolerance of judging itself, so "gives the answer" means here
                        // what it means in a verdict.
                        if (!withinTolerance(expected, *verdict.answered, exercise.type, Method::Laskien))
                            return false;
                    }
                    return true;
                };
                for (const RecognisedMistake& named : judged.mistakes) {
                    // Checks the opposite direction: a named mistake may differ from the one made
                    // on purpose, but its own solution has to reproduce the answers.
                    EXPECT_TRUE(std::any_of(solutions.begin(), solutions.end(),
                        [&](const MistakenSolution& s) { return s.explanation == named.explanation && explainsEveryAnswer(s); }))
                        << context << " names " << named.explanation << ", which does not give every answer";
                }
            }
        }
    }
    EXPECT_GT(deliberate, 300);
}

TEST(FollowThrough, ALaterValueRightFromTheStudentsOwnEarlierOneIsCarried)
{
    const Exercise leg = textbookLeg();
    using Kinds = std::vector<std::pair<Q, VerdictKind>>;
    // The later answers follow from the student's number by the leg's own steps: SVS 75 - 3 gives
    // TS 72, then 72 - 8 gives MS 64, then 64 + 2 gives KS 66. With NPS 4,0 the 10 M take 2 h 30
    // min, and from 9.30 that is 12.00. In the last case TS 70 is neither 72 nor the right 66,7,
    // so it is plainly wrong.
    const struct {
        const char* about;
        std::vector<Answer> answers;
        Kinds kinds;
        const char* carriedText;
    } cases[] = {
        {"TS from a wrong SVS", {{Q::Svs, "75"}, {Q::Ts, "72"}},
            {{Q::Svs, VerdictKind::Wrong}, {Q::Ts, VerdictKind::FollowThrough}},
            "TS oikein SVS:n 75,0° mukaan (jatkovirhe)"},
        {"KS from SVS past unanswered TS and MS", {{Q::Svs, "75"}, {Q::Ks, "66"}},
            {{Q::Svs, VerdictKind::Wrong}, {Q::Ks, VerdictKind::FollowThrough}}, "KS oikein SVS:n 75,0° mukaan (jatkovirhe)"},
        {"KS from a wrong MS through the deviation", {{Q::Ms, "60"}, {Q::Ks, "62"}},
            {{Q::Ms, VerdictKind::Wrong}, {Q::Ks, VerdictKind::FollowThrough}}, "KS oikein MS:n 60,0° mukaan (jatkovirhe)"},
        {"a chain carried twice", {{Q::Svs, "75"}, {Q::Ts, "72"}, {Q::Ms, "64"}},
            {{Q::Ts, VerdictKind::FollowThrough}, {Q::Ms, VerdictKind::FollowThrough}}, "MS oikein TS:n 72,0° mukaan (jatkovirhe)"},
        {"the time and arrival from a wrong NPS", {{Q::Nps, "4,0"}, {Q::RunningTime, "2 h 30 min"}, {Q::Arrival, "12.00"}},
            {{Q::Nps, VerdictKind::Wrong}, {Q::RunningTime, VerdictKind::FollowThrough},
                {Q::Arrival, VerdictKind::FollowThrough}},
            "Tuloaika oikein ajoajan 2 h 30 min mukaan (jatkovirhe)"},
        {"a right SVS carries nothing", {{Q::Svs, "69,7"}, {Q::Ts, "72"}},
            {{Q::Svs, VerdictKind::Right}, {Q::Ts, VerdictKind::Wrong}}, nullptr},
        {"a wrong SVS and a TS not from it", {{Q::Svs, "75"}, {Q::Ts, "70"}},
            {{Q::Svs, VerdictKind::Wrong}, {Q::Ts, VerdictKind::Wrong}}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.about);
        // The same answers are judged under both settings. The kinds must agree, because the
        // setting changes what a carried value scores and not how it is recognised.
        const Judgement right = judge(leg, c.answers, Method::Laskien, FollowThrough::ScoredRight);
        const Judgement wrong = judge(leg, c.answers, Method::Laskien, FollowThrough::ScoredWrong);
        int carried = 0;
        for (const auto& [quantity, kind] : c.kinds) {
            EXPECT_EQ(verdictOf(right, quantity).kind, kind) << verdictOf(right, quantity).text;
            EXPECT_EQ(verdictOf(wrong, quantity).kind, kind);
            // A carried value adds to the expected difference only if the exercise asks for it.
            // Intermediate values get a verdict too but do not enter the score.
            carried += kind == VerdictKind::FollowThrough && leg.soughtValue(quantity)->asked;
        }
        // Null marks the cases where nothing is carried and there is no such text to look for.
        if (c.carriedText) {
            const bool found = std::any_of(right.verdicts.begin(), right.verdicts.end(),
                [&](const Verdict& v) { return v.text == c.carriedText; });
            EXPECT_TRUE(found) << c.carriedText;
        }
        // Scored as right by default, as wrong by the teacher's setting.
        EXPECT_EQ(right.right - wrong.right, carried);
    }
}

// A student who keeps the speed's decimals gets a time a minute or two off
// the one from the speed rounded to 0,1 kn: both are right.
TEST(FollowThrough, TimesFromTheUnroundedSpeedAreRightToo)
{
    // The long leg pulls the two times apart: 60 M take about 975 minutes at the unrounded 3,69 kn
    // and 973 at 3,7 kn. Over 10 M they would differ by about one minute, too little to tell a
    // second accepted time from plain tolerance.
    const Exercise leg = textbookLeg(60.0);
    const double exact = leg.soughtValue(Q::Nps)->value;
    const double minutes = std::round(60.0 / exact * 60);
    ASSERT_GT(std::fabs(minutes - leg.soughtValue(Q::RunningTime)->value), 1.5) << "the two times must differ here";
    // About 570 + 975 = 1545 minutes, which is past midnight. The text made from it is 1.45
    // without a day mark, and it must still be judged right.
    const double arrival = 9 * 60 + 30 + minutes;
    const Judgement judged = judge(leg,
        std::vector<Answer>{{Q::RunningTime, answerText(Q::RunningTime, minutes)},
            {Q::Arrival, answerText(Q::Arrival, arrival)}},
        Method::Laskien);
    EXPECT_EQ(verdictOf(judged, Q::RunningTime).kind, VerdictKind::Right) << verdictOf(judged, Q::RunningTime).text;
    EXPECT_EQ(verdictOf(judged, Q::Arrival).kind, VerdictKind::Right) << verdictOf(judged, Q::Arrival).text;
    // Two minutes past the later of the accepted times is wrong, so taking both speeds must not
    // widen the tolerance around either.
    const Judgement tooFar = judge(leg,
        std::vector<Answer>{{Q::RunningTime, answerText(Q::RunningTime, minutes + 2)}}, Method::Laskien);
    EXPECT_EQ(verdictOf(tooFar, Q::RunningTime).kind, VerdictKind::Wrong);
}

TEST(PracticeSessionTest, AnEmptyCheckRevealsNothingAndAShownSolutionCountsAsNotSolved)
{
    PracticeSession session(11);
    // With one type allowed, the exercise is known to ask for SVS and NPS, the two fields answered
    // below.
    session.setTypes({ExerciseType::SvsNps});
    const Exercise exercise = session.newExercise();
    // A field of spaces counts as empty just as "" does. With nothing answered there must be no
    // verdicts at all, since a verdict's text gives away the right value.
    const std::vector<Answer> empty{{Q::Svs, ""}, {Q::Nps, "  "}};
    const Judgement nothing = session.check(empty);
    EXPECT_FALSE(nothing.answered());
    EXPECT_TRUE(nothing.verdicts.empty()); // no right value shown
    EXPECT_EQ(session.scoreText(), "0/0 oikein");

    // An answer that cannot be read is not judged and not counted either.
    EXPECT_TRUE(session.check(std::vector<Answer>{{Q::Svs, "abc"}}).unreadable());
    EXPECT_EQ(session.scoreText(), "0/0 oikein");

    // Showing the solution closes the exercise as tried and not solved, hence 0/1. The right
    // answers checked after it are still judged right, but they neither raise the score nor count
    // the exercise a second time.
    EXPECT_FALSE(session.revealSolution().empty());
    EXPECT_EQ(session.scoreText(), "0/1 oikein");
    EXPECT_TRUE(session.check(rightAnswers(exercise)).allRight());
    EXPECT_EQ(session.scoreText(), "0/1 oikein");
}

} // namespace
} // namespace reittora::exercises
