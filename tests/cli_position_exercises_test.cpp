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
#include <vector>

namespace {

using namespace reittora::exercises;
using Outcome = reittora::testing::ShellOutcome;

// Runs the built program through the shell, so its output can be compared with what the core,
// linked into this test, makes from the same seed.
Outcome runProgram(const std::string& commandTail)
{
    return reittora::testing::runShellCommand("'" REITTORA_CLI "' " + commandTail);
}

TEST(CliPositionExercises, ExercisesArePrintedAsTheCoreMakesThem)
{
    // The empty list of types must mean the same as the seven types that the command spells out,
    // since the two results are compared as whole texts.
    const auto exercises = generatePositionExercises(3, {}, Level::Vaativa, 7);
    const Outcome sheet = runProgram("tehtavat --tyyppi ristisuuntima,siirretty,keulakulma,linja,eksymataulukko,"
                                     "merkinta,suunta-matka --maara 7 --siemen 3 --taso vaativa 2>&1");
    EXPECT_EQ(sheet.exitCode, 0);
    EXPECT_EQ(sheet.output, positionWorksheetText(exercises));

    // Without --taso the command has to fall back to Keskitaso, the level given to the core below.
    // Both the worksheet and the key go to stdout, the key last and under its own heading.
    const Outcome withKey = runProgram("tehtavat --tyyppi merkinta --maara 2 --siemen 3 --vastaukset - 2>&1");
    const auto reckonings = generatePositionExercises(3, {PositionExerciseType::Reckoning}, Level::Keskitaso, 2);
    EXPECT_EQ(withKey.output,
        positionWorksheetText(reckonings) + "Vastaukset\n\n" + positionKeyText(reckonings));

    const Outcome table = runProgram("tehtavat --tyyppi suunta-matka --maara 2 --siemen 3 --csv - 2>&1");
    const auto courses = generatePositionExercises(3, {PositionExerciseType::CourseDistance}, Level::Keskitaso, 2);
    EXPECT_TRUE(table.output.starts_with("numero;koodi;laji;tehtävä;oikea Suunta (TS);oikea Matka;oikea KS\n1;"
        + positionExerciseCode(courses[0]) + ";suunta-matka;"))
        << table.output;
    // Skips twelve bytes, the length of "Suunta (TS) ", and takes the next four from the second
    // exercise's answer. The semicolon in front makes them the start of a cell, so the course is
    // in a column of its own.
    EXPECT_NE(table.output.find(";" + positionAnswersText(courses[1]).substr(12, 4)), std::string::npos);
}

// The printed worksheet ends with the practice sheet at its true scale on A3;
// the key adds a page of the sheet for each construction.
TEST(CliPositionExercises, WorksheetPrintsTheSheetAndTheKeyDrawsEachConstruction)
{
    if (reittora::testing::runShellCommand("command -v pdftotext >/dev/null").exitCode != 0)
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    // Collects four parts in one run: the text of the worksheet, the text of the key, and the page
    // sizes of each. The option -a lets grep read the PDF as text, and if it finds no page size
    // the chain stops and the exit code tells it.
    const Outcome texts = reittora::testing::runShellCommand(
        "D=$(mktemp -d) && '" REITTORA_CLI "' tehtavat --tyyppi ristisuuntima,linja,merkinta --maara 3 --siemen 5 "
        "--pdf \"$D/t.pdf\" --vastaukset \"$D/k.pdf\" && pdftotext -raw \"$D/t.pdf\" - && echo ===== "
        "&& pdftotext -raw \"$D/k.pdf\" - && echo ===== && grep -a -o '/MediaBox [^]]*]' \"$D/t.pdf\" "
        "&& echo ===== && grep -a -o '/MediaBox [^]]*]' \"$D/k.pdf\"; status=$?; rm -rf \"$D\"; exit $status");
    ASSERT_EQ(texts.exitCode, 0) << texts.output;
    std::vector<std::string> parts;
    // Cuts the output at the separators, five characters each. At the last part split is npos, so
    // the length becomes larger than what is left and substr takes everything to the end before
    // the loop stops.
    for (std::size_t start = 0;;) {
        const std::size_t split = texts.output.find("=====", start);
        parts.push_back(texts.output.substr(start, split - start));
        if (split == std::string::npos)
            break;
        start = split + 5;
    }
    // Checked before the parts are used by index below.
    ASSERT_EQ(parts.size(), 4U);
    // The kinds stand in the same order as in the command and the level is its default; otherwise
    // the core would make other exercises from seed 5.
    const auto exercises = generatePositionExercises(
        5, {PositionExerciseType::CrossBearing, PositionExerciseType::TransitCheck, PositionExerciseType::Reckoning},
        Level::Keskitaso, 3);
    for (const auto& exercise : exercises) {
        EXPECT_NE(parts[0].find(positionExerciseCode(exercise)), std::string::npos) << parts[0];
        EXPECT_NE(parts[1].find(soughtText(exercise.sought.front())), std::string::npos) << parts[1];
    }
    EXPECT_NE(parts[0].find("Vastaus: Paikka"), std::string::npos) << parts[0];
    EXPECT_NE(parts[0].find("Harjoituskartta"), std::string::npos) << parts[0];
    // A4 text pages and the A3 sheet last; the key's sheets on A4, one for each
    // exercise that draws (the transit's is worked by arithmetic).
    const std::string a3 = "842.000000 1191.000000";
    // A3 is 297 × 420 mm, or 842 × 1191 points of 1/72 inch. As the text of the page sizes has to
    // end with it, the sheet must be the last page of the worksheet.
    EXPECT_TRUE(parts[2].ends_with(a3 + "]\n")) << parts[2];
    EXPECT_EQ(parts[3].find(a3), std::string::npos);
    std::size_t keyPages = 0;
    for (std::size_t at = parts[3].find("/MediaBox"); at != std::string::npos; at = parts[3].find("/MediaBox", at + 1))
        ++keyPages;
    // One page of text, then a page for the cross bearing and one for the reckoning.
    EXPECT_EQ(keyPages, 1U + 2U) << parts[3];
}

TEST(CliPositionExercises, CheckJudgesByTheToleranceOfTheMethod)
{
    const PositionExercise fix = generatePositionExercise(PositionExerciseType::CrossBearing, Level::Helppo, 11);
    const std::string code = positionExerciseCode(fix);
    const reittora::Position right = fix.sought.front().position();
    // Makes an answer that lies a chosen distance from the right position, on a bearing of 30°.
    // The position is put in double quotes because its text holds the minute sign ', which would
    // end a single-quoted argument.
    const auto answered = [&](double miles, const std::string& tail) {
        return runProgram("tarkista ristisuuntima --koodi " + code + " --paikka \""
            + reittora::positionText(reittora::rhumbDestination(right, 30, miles)) + "\" " + tail + " 2>&1");
    };
    // A distance of zero still goes through positionText, so the right position must be accepted
    // as rounded for writing.
    const Outcome exact = answered(0, "--selitys");
    EXPECT_EQ(exact.exitCode, 0) << exact.output;
    EXPECT_TRUE(exact.output.starts_with(fix.text + "\n\nPaikka oikein (")) << exact.output;
    EXPECT_NE(exact.output.find("\nRatkaisu (laskien):\n1. ts = ms + er"), std::string::npos) << exact.output;

    // The same answer, 0,15 M off, is judged twice: wrong by the tolerance of calculation, right
    // by that of plotting.
    EXPECT_EQ(answered(0.15, "").exitCode, 1);
    const Outcome plotted = answered(0.15, "--tarkkuus piirtaen");
    EXPECT_EQ(plotted.exitCode, 0) << plotted.output;
    // The solution is shown on request only. Here --selitys is left out, and the verdict stands
    // alone.
    EXPECT_EQ(plotted.output.find("Ratkaisu"), std::string::npos);

    // --selitys is a flag, as the position commands have it.
    EXPECT_EQ(answered(0, "--selitys --tarkkuus laskien").exitCode, 0);

    // No answer: the exercise and the call for one.
    const Outcome none = runProgram("tarkista --koodi " + code + " 2>&1");
    // The code alone is enough to find the exercise, without naming its kind. As with the leg
    // exercises, a missing answer gives 1 and not 2.
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_EQ(none.output, fix.text + "\n\nAnna vastaus\n");
}

TEST(CliPositionExercises, CheckNamesTheMistakeThatExplainsTheAnswers)
{
    struct Case {
        PositionExerciseType type;
        Level level;
        PositionMistake mistake;
    };
    // Each case pairs a kind of exercise with a mistake that belongs to it, at a level where some
    // seed brings that mistake out.
    for (const Case& c : {Case{PositionExerciseType::BowAngles, Level::Keskitaso, PositionMistake::BowAngleWrongSide},
             Case{PositionExerciseType::RunningFix, Level::Keskitaso, PositionMistake::RunNotApplied},
             Case{PositionExerciseType::CourseDistance, Level::Helppo, PositionMistake::LongitudeScale}}) {
        const PositionExerciseType type = c.type;
        const PositionMistake mistake = c.mistake;
        // Has no upper limit: it goes on until an exercise offers the mistake. A change to the
        // generator or to the mistakes that rules out one of these pairs would keep the test
        // running instead of failing it.
        for (std::uint64_t seed = 1;; ++seed) {
            const PositionExercise exercise = generatePositionExercise(type, c.level, seed);
            const auto solutions = positionMistakenSolutions(exercise);
            const auto made = std::find_if(solutions.begin(), solutions.end(),
                [&](const PositionMistakenSolution& s) { return s.mistake == mistake; });
            // Not every exercise has a wrong solution for this mistake, so such seeds are passed
            // over.
            if (made == solutions.end())
                continue;
            std::string answers;
            // Answers exactly as a student who made the mistake would. The key of a sought value
            // is also the name of its option, and the text is quoted because it may hold blanks
            // and minute signs.
            for (const auto& value : made->values)
                answers += " --" + value.key + " \"" + soughtText(value) + "\"";
            const Outcome outcome = runProgram("tarkista " + std::string(positionTypeName(type)) + " --koodi "
                + positionExerciseCode(exercise) + answers + " 2>&1");
            EXPECT_EQ(outcome.exitCode, 1);
            EXPECT_NE(outcome.output.find("väärin: vastasit"), std::string::npos) << outcome.output;
            // The two leading blanks tie the explanation to its place under the verdict, as an
            // indented line.
            EXPECT_NE(outcome.output.find("  " + made->explanation), std::string::npos) << outcome.output;
            break;
        }
    }
}

// A class's sheet mixing position rows by their worksheet number with a leg
// row by its code: each value judged in the column of its key or its name,
// the points summed per student.
TEST(CliPositionExercises, AClassSheetGradesPositionAnswers)
{
    // The order here must match --tyyppi in the command, since the worksheet numbers 1, 2 and 3
    // follow from it.
    const std::vector<PositionExerciseType> types{
        PositionExerciseType::CrossBearing, PositionExerciseType::CourseDistance, PositionExerciseType::TransitCheck};
    const auto sheet = generatePositionExercises(9, types, Level::Helppo, 3);
    const reittora::Position fix = sheet[0].sought.front().position();
    // Moves the first exercise's right position due east by the given miles: 0,05 gives Aino an
    // accepted answer, 0,3 gives Eero a wrong one.
    const auto positionCell
        = [&](double miles) { return reittora::positionText(reittora::rhumbDestination(fix, 90, miles)); };
    // The key must be one the exercise seeks, because the result is dereferenced without a check.
    // The index counts from 0, so exercise 2 of the sheet is asked for as 1.
    const auto valueCell
        = [&](std::size_t n, const std::string& key) { return soughtText(*sheet[n].soughtKeyed(key)); };

    // The heading "paikka" is the key of its value while "Suunta (TS)" is a printed name, and both
    // have to find their column. The last row leaves the number empty and names its exercise by
    // code.
    const Outcome outcome = runProgram("tarkista --csv - --siemen 9 --taso helppo "
                                       "--tyyppi ristisuuntima,suunta-matka,linja 2>&1 <<'EOF'\n"
                                       "nimi;numero;koodi;vastaus paikka;vastaus Suunta (TS);vastaus Matka;"
                                       "vastaus Linjan MS;vastaus SVS\n"
                                       "Aino;1;;"
        + positionCell(0.05)
        + ";;;;\n"
          "Aino;2;;;"
        + valueCell(1, "suunta")
        + ";0,0;;\n"
          "Eero;1;;"
        + positionCell(0.3)
        + ";;;;\n"
          "Eero;3;;;;;pohjoinen;\n"
          "Eero;;svs-nps.helppo.7;;;;;1\n"
          "EOF");
    // Wrong and unreadable answers are ordinary results of grading, so the command as a whole
    // succeeds.
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    // Read from the exercise because the points depend on how many values it seeks, which the test
    // does not want to fix.
    const std::string transitAsked = std::to_string(sheet[2].sought.size());
    // A column that a row's exercise does not seek gets no verdict. The maximum counts all that
    // the exercise seeks, even without a column: Eero's leg row is 0/2 although the sheet asks
    // only for SVS. His total is therefore 1 for the position, the transit's values, and 2 for the
    // leg.
    EXPECT_EQ(outcome.output,
        "nimi;numero;koodi;vastaus paikka;vastaus Suunta (TS);vastaus Matka;vastaus Linjan MS;vastaus SVS;"
        "arvio paikka;arvio Suunta (TS);arvio Matka;arvio Linjan MS;arvio SVS;pisteet;huomiot\n"
        "Aino;1;;"
            + positionCell(0.05)
            + ";;;;;oikein;;;;;1/1;\n"
              "Aino;2;;;"
            + valueCell(1, "suunta") + ";0,0;;;;oikein;väärin;;;1/" + std::to_string(sheet[1].sought.size())
            + ";\n"
              "Eero;1;;"
            + positionCell(0.3)
            + ";;;;;väärin;;;;;0/1;\n"
              "Eero;3;;;;;pohjoinen;;;;;ei luettavissa;;0/"
            + transitAsked
            + ";\n"
              "Eero;;svs-nps.helppo.7;;;;;1;;;;;väärin;0/2;\n"
              "\n"
              "nimi;pisteet;enintään\n"
              "Aino;2;"
            + std::to_string(1 + sheet[1].sought.size())
            + "\n"
              "Eero;0;"
            + std::to_string(1 + sheet[2].sought.size() + 2) + "\n");

    // A position code is found without the worksheet; a value no exercise seeks is refused.
    const Outcome coded = runProgram("tarkista --csv - 2>&1 <<'EOF'\nkoodi;vastaus paikka\n"
        + positionExerciseCode(sheet[0]) + ";" + positionCell(0) + "\nEOF");
    EXPECT_EQ(coded.output,
        "koodi;vastaus paikka;arvio paikka;pisteet;huomiot\n" + positionExerciseCode(sheet[0]) + ";" + positionCell(0)
            + ";oikein;1/1;\n");
    // The heading alone is refused, before there is a row to judge: a misspelt column would
    // otherwise leave a whole class without points.
    EXPECT_EQ(runProgram("tarkista --csv - 2>&1 <<'EOF'\nkoodi;vastaus sijainti\nEOF").exitCode, 2);
}

TEST(CliPositionExercises, UnusableCommandsAreRefused)
{
    struct Case {
        const char* tail;
        const char* message;
    };
    // Besides unknown names and missing options, these cover contradictions: both lists of kinds
    // at once, a code belonging to another kind than the one named, and an option the exercise
    // does not seek. "60,1 24,2" holds two plain numbers, but a position must be written in
    // degrees and minutes with its hemispheres.
    const Case cases[] = {
        {"tehtavat --tyyppi kala --maara 1 --siemen 1", "--tyyppi: tuntematon laji 'kala'"},
        {"tehtavat --tyyppi linja --lajit ohjaus --maara 1 --siemen 1", "--lajit ja --tyyppi"},
        {"tarkista linja --koodi keulakulma.helppo.3 --paikka x", "ei tunnisteta lajin linja tehtäväksi"},
        {"tarkista linja --ms 10", "puuttuu --koodi"},
        {"tarkista ristisuuntima --koodi ristisuuntima.helppo.1 --paikka \"60,1 24,2\"",
            "Paikka: Kirjoita paikka, esim. 60°05,0'N 024°30,0'E"},
        {"tarkista ristisuuntima --koodi ristisuuntima.helppo.1 --matka 2", "--matka ei kuulu komentoon"},
        {"tarkista --csv - --tyyppi linja", "puuttuu --siemen"},
        {"tarkista --csv - --siemen 1 --tyyppi linja --lajit ohjaus", "--lajit ja --tyyppi"},
    };
    for (const auto& c : cases) {
        const Outcome outcome = runProgram(std::string(c.tail) + " 2>&1");
        EXPECT_EQ(outcome.exitCode, 2) << c.tail;
        // Looks for the telling part of the message only, so the wording around it may change
        // without touching this test.
        EXPECT_NE(outcome.output.find(c.message), std::string::npos) << c.tail << "\n" << outcome.output;
    }
}

} // namespace
