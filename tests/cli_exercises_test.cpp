// The practice commands of the built program: "tarkista" with its verdicts and
// exit codes, a class's sheet graded, and "tehtavat" writing its sheet and PDFs.

#include "shell_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Outcome = reittora::testing::ShellOutcome;

// The tail is joined in as raw shell text, so the tests can add redirections and here-documents to
// it. It also means an argument holding blanks, quotes or semicolons must bring its own quoting.
Outcome runProgram(const std::string& commandTail)
{
    return reittora::testing::runShellCommand("'" REITTORA_CLI "' " + commandTail);
}

// Gives the four known values and leaves SVS and NPS to be answered. The closing blank matters, as
// the tests append their options directly to it.
const std::string TextbookExercise = "tarkista svs-nps --sps 45 --nvs 6,5 --vs 135 --vn 2,0 ";

TEST(CliExercises, CheckGivesVerdictsThenTheSolutionAndItsExitCode)
{
    // One right and one wrong answer in the same command: a single wrong value is enough for exit
    // code 1, while the right one still gets its own verdict line.
    const Outcome wrong = runProgram(TextbookExercise + "--svs 27,1 --nps 5,2 2>&1");
    EXPECT_EQ(wrong.exitCode, 1);
    EXPECT_TRUE(wrong.output.starts_with("SVS oikein (27,1°)\nNPS väärin: vastasit 5,2 kn, oikea 6,2 kn\n"
                                         "  Virhe ei vastaa tavallisia virheitä: tarkista laskusi.\n\n"
                                         "Ratkaisu (laskien):\n1. Tunnetaan: "))
        << wrong.output;
    // Worked with the exercise's numbers: 2,0 · sin(45° − 135°) / 6,5 = −0,3077, whose arcsine is
    // −17,92°. SVS is then 45° − 17,92° = 27,08°, accepted above as 27,1°.
    EXPECT_NE(wrong.output.find("korjaus = arcsin(VN · sin(SPS − VS) / NVS) = −17,92°"), std::string::npos)
        << wrong.output;

    // These answers are 0,9° and 0,2 kn away from 27,1° and 6,2 kn. They pass because the
    // tolerance of drawing is asked for, and the same option changes the heading of the solution.
    const Outcome right = runProgram(TextbookExercise + "--svs 28 --nps 6,0 --tarkkuus piirtaen 2>&1");
    EXPECT_EQ(right.exitCode, 0) << right.output;
    EXPECT_NE(right.output.find("Ratkaisu (piirtäen):"), std::string::npos);

    // With the correction turned to the other side SVS is 45° + 17,92° = 62,9°. A current set to
    // 315° gives that same SVS with the same NPS of 6,2 kn, so two mistakes explain the answers
    // equally well and the output must offer both.
    const Outcome reversed = runProgram(TextbookExercise + "--svs 62,9 --nps 6,2 2>&1");
    EXPECT_EQ(reversed.exitCode, 1);
    EXPECT_NE(reversed.output.find("  Näyttää siltä, että virran suunta on käännetty: virran suunta on se, jonne "
                                   "virta vie.\n  tai näyttää siltä, että korjauskulma"),
        std::string::npos)
        << reversed.output;

    // No answer: nothing judged and nothing shown, unless the solution is asked for.
    const Outcome empty = runProgram(TextbookExercise + "2>&1");
    // A missing answer shares exit code 1 with a wrong one. Code 2 is kept for commands that
    // cannot be used.
    EXPECT_EQ(empty.exitCode, 1);
    EXPECT_EQ(empty.output, "Anna vastaus\n");
    EXPECT_NE(runProgram(TextbookExercise + "--ratkaisu kylla 2>&1").output.find("Ratkaisu (laskien):"),
        std::string::npos);
}

TEST(CliExercises, CheckByCodeWithAndWithoutFollowThrough)
{
    // The leg of 10,0 M from 9.30 at NPS 4,0 kn: 2 h 30 min, 12.00, carried from the wrong speed.
    const std::string leg = "tarkista ohjaus --sps 90 --nvs 5,0 --vs 210 --vn 2,0 --sorto 3 --tuuli 0 --eranto 8E "
                            "--eksyma 2W --matka 10,0 --lahto 9.30 --nps 4,0 --ajoaika 2.30 --tuloaika 12:00 ";
    // The current triangle gives about 3,7 kn, so 4,0 kn is wrong and the times built on it are
    // wrong too. The arrival is still accepted because it follows from the student's own time:
    // 9.30 + 2.30 = 12.00. The times are written once with a colon and otherwise with a dot, and
    // both forms must be read.
    const Outcome carried = runProgram(leg + "2>&1");
    EXPECT_NE(carried.output.find("Tuloaika oikein ajoajan 2.30 mukaan (jatkovirhe)"), std::string::npos)
        << carried.output;
    EXPECT_EQ(runProgram(leg + "--jatkovirhe ei 2>&1").exitCode, 1);
    // The order of the redirections counts: stderr first takes over the captured stdout, then
    // stdout alone is thrown away. Exit code 2 shows that "joo" is refused as a value instead of
    // being taken for yes or no.
    EXPECT_EQ(runProgram(leg + "--jatkovirhe joo 2>&1 >/dev/null").exitCode, 2);

    // The code stands in for the known values: it names a kind, a level and a number, and the
    // program makes the exercise again from them. In the last command of this test "kova" is no
    // level, so there is nothing to judge and the exit code is 2.
    const Outcome coded = runProgram("tarkista --koodi svs-nps.helppo.7 --svs 1 2>&1");
    EXPECT_EQ(coded.exitCode, 1);
    EXPECT_NE(coded.output.find("SVS väärin: vastasit 1°"), std::string::npos) << coded.output;
    EXPECT_EQ(runProgram("tarkista --koodi svs-nps.kova.7 --svs 1 2>&1 >/dev/null").exitCode, 2);
}

TEST(CliExercises, BadInputIsExitCodeTwo)
{
    // Covers an unreadable number, a missing option, an unknown kind, a deviation with a wrong
    // letter, and a sheet with a missing count, a zero count or an unknown level. The fourth
    // command is readable but has no triangle: a current of 2,0 kn across the track against a boat
    // of 1,0 kn would need a correction whose sine is −2.
    const char* commands[] = {
        "tarkista svs-nps --sps 45 --nvs 6,5 --vs 135 --vn 2,0 --svs 27,x",
        "tarkista svs-nps --sps 45 --nvs 6,5 --vs 135 --svs 27,1",
        "tarkista kolmio --sps 45",
        "tarkista svs-nps --sps 45 --nvs 1,0 --vs 135 --vn 2,0 --svs 27",
        "tarkista ohjaus --sps 90 --nvs 5,0 --eranto 8X --ks 90",
        "tehtavat --siemen 7",
        "tehtavat --maara 0 --siemen 7",
        "tehtavat --maara 3 --siemen 7 --taso kova",
    };
    for (const char* command : commands) {
        const Outcome outcome = runProgram(std::string(command) + " 2>&1 >/dev/null");
        EXPECT_EQ(outcome.exitCode, 2) << command;
        // With stdout discarded, this proves that the message goes to stderr, where a script that
        // reads the answers will not mistake it for one.
        EXPECT_FALSE(outcome.output.empty()) << command;
    }
    EXPECT_EQ(runProgram("tarkista svs-nps --sps 45 --nvs 6,5 --vs 135 --svs 27,1 2>&1 >/dev/null").output,
        "reittora-cli: puuttuu --vn\n");
}

TEST(CliExercises, AClassSheetIsGradedRowByRow)
{
    // The quoted 'EOF' keeps the shell from expanding anything in the rows. The number column
    // takes either a worksheet number, which needs --siemen to find its exercise, or an exercise
    // code.
    const Outcome outcome = runProgram("tarkista --csv - --siemen 7 2>/dev/null <<'EOF'\n"
                                       "oppilas;numero;vastaus SVS;vastaus NPS\n"
                                       "Aino;2;262,3;3,8\n"
                                       "Eero;2;311,7;\n"
                                       "\n"
                                       "Olli;svs-nps.keskitaso.1;1;2\n"
                                       "Eero;2;abc;3,8\n"
                                       "EOF");
    // Wrong and unreadable cells do not bring this code by themselves: the position sheet in
    // cli_position_exercises_test.cpp has both and exits 0. This sheet also has a row whose
    // exercise cannot be found.
    EXPECT_EQ(outcome.exitCode, 1);
    // Eero's rows add up to 0/2 + 1/2, or 1 of 4: missing and unreadable answers earn nothing but
    // still count in the maximum. Olli's row has no exercise, so it gets no points and he has no
    // line in the totals. The blank line is kept, so the output lines up with the input.
    EXPECT_EQ(outcome.output,
        "oppilas;numero;vastaus SVS;vastaus NPS;arvio SVS;arvio NPS;pisteet;huomiot\n"
        "Aino;2;262,3;3,8;oikein;oikein;2/2;\n"
        "Eero;2;311,7;;väärin;puuttuu;0/2;käännetty virta tai korjaus väärälle puolelle\n"
        "\n"
        "Olli;svs-nps.keskitaso.1;1;2;;;;tehtävää ei löydy\n"
        "Eero;2;abc;3,8;ei luettavissa;oikein;1/2;\n"
        "\n"
        "nimi;pisteet;enintään\n"
        "Aino;2;2\n"
        "Eero;1;4\n");
}

TEST(CliExercises, TheExercisesAsASheetNameEachByItsCode)
{
    // Here "--csv -" writes the table to stdout, while for "tarkista" the same option reads one.
    // The known values come first and the sought ones carry the prefix "oikea ", which the test
    // under the Finnish locale relies on to find the answers.
    const Outcome outcome = runProgram("tehtavat --maara 2 --siemen 7 --lajit svs-nps --taso helppo --csv - 2>&1");
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_TRUE(outcome.output.starts_with("numero;koodi;laji;tehtävä;SPS;NVS;VS;VN;oikea SVS;oikea NPS\n1;svs-nps.helppo."))
        << outcome.output;
}

// The worksheet and its key as a reader sees them: the text of each page.
TEST(CliExercises, WorksheetAndKeyShowTheNumberedExercisesAndTheAnswers)
{
    if (reittora::testing::runShellCommand("command -v pdftotext >/dev/null").exitCode != 0)
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    // In a folder of its own, removed afterwards.
    const Outcome texts = reittora::testing::runShellCommand(
        "D=$(mktemp -d) && '" REITTORA_CLI "' tehtavat --maara 4 --siemen 7 --pdf \"$D/tehtavat.pdf\" "
        "--vastaukset \"$D/avain.pdf\" && pdftotext -raw \"$D/tehtavat.pdf\" - && echo ===== "
        "&& pdftotext -raw \"$D/avain.pdf\" -; status=$?; rm -rf \"$D\"; exit $status");
    // The status is saved before the folder is removed, so a failure of the program or of
    // pdftotext shows here and is not hidden by a successful rm.
    ASSERT_EQ(texts.exitCode, 0) << texts.output;
    const std::size_t split = texts.output.find("=====");
    ASSERT_NE(split, std::string::npos);
    const std::string worksheet = texts.output.substr(0, split);
    const std::string key = texts.output.substr(split);
    EXPECT_NE(worksheet.find("Siemen 7"), std::string::npos) << worksheet;
    // Each exercise's number with its points.
    for (const char* number : {"\n1. 2 p\n", "\n2. 2 p\n", "\n3. 1 p\n", "\n4. 2 p\n"})
        EXPECT_NE(worksheet.find(number), std::string::npos) << number << worksheet;
    EXPECT_NE(worksheet.find("Vene kulkee veden suhteen suuntaan 011° nopeudella 8,2 solmua."), std::string::npos);
    EXPECT_NE(worksheet.find("Vastaus: SPS ________"), std::string::npos);
    // Lines for the student, the points of each exercise and of the sheet.
    for (const char* field : {"Nimi Luokka Päiväys", "Pisteet ______ / 7 p"})
        EXPECT_NE(worksheet.find(field), std::string::npos) << field;
    // The points looked for on the worksheet, 2 + 2 + 1 + 2, make up these 7.
    EXPECT_NE(key.find("Yhteensä 7 p"), std::string::npos) << key;
    // The current sets almost due west and turns the track left of the heading. The northward
    // parts add up to 8,05 + 0,16 = 8,21 kn and the eastward to 1,56 − 0,99 = 0,58 kn, which makes
    // the 4,0° and 8,2 kn looked for next.
    EXPECT_NE(key.find("Annettu: SVS 011°, NVS 8,2 kn, VS 279°, VN 1,0 kn"), std::string::npos);
    // The key's answers are those of the shared table of exercises.
    EXPECT_NE(key.find("SPS 4,0°, NPS 8,2 kn"), std::string::npos) << key;
    // Exercise 2 of seed 7, the one Aino answers correctly in the graded sheet: the printed key
    // and the grading must agree on it.
    EXPECT_NE(key.find("SVS 262,3°, NPS 3,8 kn"), std::string::npos);
    EXPECT_NE(key.find("VS 176,2°, VN 1,7 kn"), std::string::npos);
    EXPECT_NE(key.find("korjaus = arcsin"), std::string::npos);
}

// Every run of white space as one blank: a page breaks lines where it likes.
std::string flowed(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        // The form feed is what pdftotext puts between pages. Letters such as ä pass through
        // whole, as no byte of a multibyte UTF-8 character equals one of these blanks.
        const bool blank = c == ' ' || c == '\n' || c == '\t' || c == '\f';
        if (!blank)
            out += c;
        else if (!out.empty() && out.back() != ' ')
            out += ' ';
    }
    return out;
}

// Starts with one empty field, so "a;;b" gives three cells and a closing ';' gives an empty last
// one. Quoting is not understood; a semicolon inside a cell would show up as a wrong cell count in
// the caller.
std::vector<std::string> cells(const std::string& line)
{
    std::vector<std::string> fields(1);
    for (const char c : line) {
        if (c == ';')
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

bool hasLocale(const char* name)
{
    // Asks the C library for the locale without switching the test process to it. A null result
    // means that the system does not have it.
    const locale_t locale = newlocale(LC_ALL_MASK, name, locale_t{});
    if (locale)
        freelocale(locale);
    return locale != locale_t{};
}

// Under a Finnish desktop's locale the printed pages are the sheet a class is
// graded against: the same tasks in the same order, and the key the same answers.
TEST(CliExercises, UnderTheFinnishLocaleThePagesHoldTheSheetsExercises)
{
    if (reittora::testing::runShellCommand("command -v pdftotext >/dev/null").exitCode != 0)
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    if (!hasLocale("fi_FI.UTF-8"))
        GTEST_SKIP() << "the locale fi_FI.UTF-8 is not generated (locale-gen fi_FI.UTF-8)";
    // One run writes all three files, so any difference between them comes from the writing and
    // not from a second drawing of exercises. The locale is set for the program alone.
    const Outcome texts = reittora::testing::runShellCommand(
        "D=$(mktemp -d) && LC_ALL=fi_FI.UTF-8 '" REITTORA_CLI "' tehtavat --maara 30 --siemen 7 --taso keskitaso "
        "--pdf \"$D/t.pdf\" --vastaukset \"$D/k.pdf\" --csv \"$D/t.csv\" && cat \"$D/t.csv\" && echo ===== "
        "&& pdftotext -raw \"$D/t.pdf\" - && echo ===== && pdftotext -raw \"$D/k.pdf\" -; status=$?; rm -rf \"$D\"; "
        "exit $status");
    ASSERT_EQ(texts.exitCode, 0) << texts.output;
    const std::size_t first = texts.output.find("=====");
    const std::size_t second = texts.output.find("=====", first + 1);
    // Covers both separators: without a first one, first + 1 wraps round to 0 and the second
    // search fails as well.
    ASSERT_NE(second, std::string::npos);
    const std::string worksheet = flowed(texts.output.substr(first, second - first));
    const std::string key = flowed(texts.output.substr(second));

    std::istringstream sheet(texts.output.substr(0, first));
    std::string line;
    std::getline(sheet, line);
    const std::vector<std::string> header = cells(line);
    std::size_t rows = 0;
    std::size_t taskAt = 0;
    std::size_t keyFrom = 0; // a task's answers come after the previous task's first
    while (std::getline(sheet, line)) {
        const std::vector<std::string> row = cells(line);
        // Must hold before row[3] and row[column] are read, since the loop below takes its bounds
        // from the header.
        ASSERT_EQ(row.size(), header.size()) << line;
        ++rows;
        const std::string task = row[3];
        // Starts from where the previous task was found, so a task printed ahead of its turn is
        // not found and the order is tested along with the text.
        taskAt = worksheet.find(task, taskAt);
        ASSERT_NE(taskAt, std::string::npos) << "task " << row[0] << " is not on the worksheet as the sheet has it:\n"
                                             << task << "\n\n" << worksheet;
        std::size_t firstAnswer = std::string::npos;
        for (std::size_t column = 0; column < header.size(); ++column) {
            // The sheet has one set of columns for several kinds of exercise; a value that a row's
            // exercise does not seek is left empty and has no place in the key.
            if (!header[column].starts_with("oikea ") || row[column].empty())
                continue;
            // The key writes an arrival as "Tuloaika klo 9.30".
            const std::string name = header[column].substr(6);
            const std::string answer = name + (name == "Tuloaika" ? " klo " : " ") + row[column];
            const std::size_t at = key.find(answer, keyFrom);
            ASSERT_NE(at, std::string::npos) << "task " << row[0] << ": " << answer << " is not in the key";
            firstAnswer = std::min(firstAnswer, at);
        }
        // Takes the earliest place found, not the last, because the columns need not follow the
        // order in which the key writes a task's answers.
        keyFrom = firstAnswer + 1;
    }
    // Without the count, a sheet with a header and no rows would pass the loop untested.
    EXPECT_EQ(rows, 30u);
}

} // namespace

