// The practice commands on the practice area's chart, as the built program
// runs them: "tehtavat --tyyppi" prints what the core makes, "tarkista LAJI
// --koodi" judges answers by the core's rules and names the mistakes.

#include "position_generator.h"
#include "position_judging.h"
#include "position_text.h"
#include "position_worksheet.h"
#include "sailing.h"
#include "shell_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace reittora::exercises;
using Outcome = reittora::testing::ShellOutcome;

Outcome runProgram(const std::string& commandTail)
{
    return reittora::testing::runShellCommand("'" REITTORA_CLI "' " + commandTail);
}

TEST(CliPositionExercises, ExercisesArePrintedAsTheCoreMakesThem)
{
    const auto exercises = generatePositionExercises(3, {}, Level::Vaativa, 7);
    const Outcome sheet = runProgram("tehtavat --tyyppi ristisuuntima,siirretty,keulakulma,linja,eksymataulukko,"
                                     "merkinta,suunta-matka --maara 7 --siemen 3 --taso vaativa 2>&1");
    EXPECT_EQ(sheet.exitCode, 0);
    EXPECT_EQ(sheet.output, positionWorksheetText(exercises));

    const Outcome withKey = runProgram("tehtavat --tyyppi merkinta --maara 2 --siemen 3 --vastaukset kylla 2>&1");
    const auto reckonings = generatePositionExercises(3, {PositionExerciseType::Reckoning}, Level::Keskitaso, 2);
    EXPECT_EQ(withKey.output,
        positionWorksheetText(reckonings) + "Vastaukset\n\n" + positionKeyText(reckonings));

    const Outcome table = runProgram("tehtavat --tyyppi suunta-matka --maara 2 --siemen 3 --csv - 2>&1");
    const auto courses = generatePositionExercises(3, {PositionExerciseType::CourseDistance}, Level::Keskitaso, 2);
    EXPECT_TRUE(table.output.starts_with("numero;koodi;laji;tehtävä;oikea Suunta (TS);oikea Matka;oikea KS\n1;"
        + positionExerciseCode(courses[0]) + ";suunta-matka;"))
        << table.output;
    EXPECT_NE(table.output.find(";" + positionAnswersText(courses[1]).substr(12, 4)), std::string::npos);
}

TEST(CliPositionExercises, CheckJudgesByTheToleranceOfTheMethod)
{
    const PositionExercise fix = generatePositionExercise(PositionExerciseType::CrossBearing, Level::Helppo, 11);
    const std::string code = positionExerciseCode(fix);
    const reittora::Position right = fix.sought.front().position();
    const auto answered = [&](double miles, const std::string& tail) {
        return runProgram("tarkista ristisuuntima --koodi " + code + " --paikka \""
            + reittora::positionText(reittora::rhumbDestination(right, 30, miles)) + "\" " + tail + " 2>&1");
    };
    const Outcome exact = answered(0, "");
    EXPECT_EQ(exact.exitCode, 0) << exact.output;
    EXPECT_TRUE(exact.output.starts_with(fix.text + "\n\nPaikka oikein (")) << exact.output;
    EXPECT_NE(exact.output.find("\nRatkaisu (laskien):\n1. ts = ms + er"), std::string::npos) << exact.output;

    EXPECT_EQ(answered(0.15, "").exitCode, 1);
    const Outcome plotted = answered(0.15, "--tarkkuus piirtaen --selitys ei");
    EXPECT_EQ(plotted.exitCode, 0) << plotted.output;
    EXPECT_EQ(plotted.output.find("Ratkaisu"), std::string::npos);

    // No answer: the exercise and the call for one.
    const Outcome none = runProgram("tarkista --koodi " + code + " 2>&1");
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_EQ(none.output, fix.text + "\n\nAnna vastaus\n");
}

TEST(CliPositionExercises, CheckNamesTheMistakeThatExplainsTheAnswers)
{
    for (const auto& [type, level, mistake] :
        {std::tuple{PositionExerciseType::BowAngles, Level::Keskitaso, PositionMistake::BowAngleWrongSide},
            std::tuple{PositionExerciseType::RunningFix, Level::Keskitaso, PositionMistake::RunNotApplied},
            std::tuple{PositionExerciseType::CourseDistance, Level::Helppo, PositionMistake::LongitudeScale}}) {
        for (std::uint64_t seed = 1;; ++seed) {
            const PositionExercise exercise = generatePositionExercise(type, level, seed);
            const auto solutions = positionMistakenSolutions(exercise);
            const auto made = std::find_if(solutions.begin(), solutions.end(),
                [&](const PositionMistakenSolution& s) { return s.mistake == mistake; });
            if (made == solutions.end())
                continue;
            std::string answers;
            for (const auto& value : made->values)
                answers += " --" + value.key + " \"" + soughtText(value) + "\"";
            const Outcome outcome = runProgram("tarkista " + std::string(positionTypeName(type)) + " --koodi "
                + positionExerciseCode(exercise) + answers + " 2>&1");
            EXPECT_EQ(outcome.exitCode, 1);
            EXPECT_NE(outcome.output.find("väärin: vastasit"), std::string::npos) << outcome.output;
            EXPECT_NE(outcome.output.find("  " + made->explanation), std::string::npos) << outcome.output;
            break;
        }
    }
}

TEST(CliPositionExercises, UnusableCommandsAreRefused)
{
    struct Case {
        const char* tail;
        const char* message;
    };
    const Case cases[] = {
        {"tehtavat --tyyppi kala --maara 1 --siemen 1", "--tyyppi: tuntematon laji 'kala'"},
        {"tehtavat --tyyppi linja --lajit ohjaus --maara 1 --siemen 1", "--lajit ja --tyyppi"},
        {"tarkista linja --koodi keulakulma.helppo.3 --paikka x", "ei tunnisteta lajin linja tehtäväksi"},
        {"tarkista linja --ms 10", "puuttuu --koodi"},
        {"tarkista ristisuuntima --koodi ristisuuntima.helppo.1 --paikka \"60,1 24,2\"",
            "Paikka: Kirjoita paikka, esim. 60°05,0'N 024°30,0'E"},
        {"tarkista ristisuuntima --koodi ristisuuntima.helppo.1 --matka 2", "--matka ei kuulu komentoon"},
    };
    for (const auto& c : cases) {
        const Outcome outcome = runProgram(std::string(c.tail) + " 2>&1");
        EXPECT_EQ(outcome.exitCode, 2) << c.tail;
        EXPECT_NE(outcome.output.find(c.message), std::string::npos) << c.tail << "\n" << outcome.output;
    }
}

} // namespace
