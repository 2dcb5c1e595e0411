// The program through run(): its output, its messages and its exit codes.

#include "run.h"
#include "semicolon_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

namespace reittora::cli {
namespace {

using Arguments = std::vector<std::string>;

// Keeps the two streams apart, so a test can demand that one of them is empty, which a merged
// capture could not show.
struct Outcome {
    int exitCode;
    std::string out;
    std::string err;
};

// Calls run() in this process with string streams for all three channels. Without an input
// argument the program sees an empty standard input.
Outcome runCli(const Arguments& arguments, const std::string& input = {})
{
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    // A statement of its own, so that the streams are read only after run() has returned.
    const int exitCode = run(arguments, in, out, err);
    return {exitCode, out.str(), err.str()};
}

// "-" makes the program read the sheet from its standard input, so no file is needed.
Outcome runSheet(const std::string& sheet)
{
    return runCli({"--csv", "-"}, sheet);
}

const std::filesystem::path DataDirectory = REITTORA_TEST_DATA;

std::string fileText(const std::filesystem::path& path)
{
    // Binary mode keeps CR and CRLF as they are; the sheet tests compare line ends byte for byte.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Output that cannot be written, as on a full disk.
class FullDevice : public std::streambuf {
protected:
    // No buffer is ever set, so a single character comes straight here, and the end-of-file value
    // makes the stream record the failure.
    int_type overflow(int_type) override { return traits_type::eof(); }
    // Taking none of the characters offered makes a string insertion fail as well, so both ways of
    // writing are covered.
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

// A sheet of one row under a header with every column: that row's "virhe", the
// eighth cell whatever follows it.
std::string rowError(const std::string& row)
{
    // The header has seven columns, laskenta to VN, and no "virhe", so the program adds that as
    // the next one, index 7.
    const Outcome outcome = runSheet("laskenta;SPS;NPS;SVS;NVS;VS;VN\n" + row + "\n");
    // A view into outcome.out, which must outlive it; the cell is returned as a string of its own.
    std::string_view written = outcome.out;
    written.remove_prefix(written.find('\n') + 1);
    // The row's own line end is dropped so that it cannot end up in the last cell.
    if (written.ends_with('\n'))
        written.remove_suffix(1);
    // at() throws if the row came back with fewer than eight cells, where an index would read past
    // the end.
    return splitRecord(written).fields.at(7);
}

TEST(CliCalculation, AnswersWithTheDecimalComma)
{
    // By hand, first case: 10 kn east and 2 kn south make √104 = 10,2 kn, turned by atan(2/10) =
    // 11,3°. Second: to hold 90 the bow must point asin(2/10) = 11,5° into the current, leaving 10
    // · cos 11,5° = 9,8 kn. With SPS 30 the current's cross part is 2 · sin 30° = 1,0, all of the
    // vessel's speed, so she heads square to her track. In the case after that both speeds are 8,5
    // and cancel along the track, and a speed of 0,0 still counts as an answer.
    const struct {
        Arguments arguments;
        const char* out;
    } cases[] = {
        {{"sps-nps", "--svs", "90", "--nvs", "10,0", "--vs", "180", "--vn", "2,0"}, "SPS 101,3°\nNPS 10,2 kn\n"},
        {{"svs-nps", "--sps", "90", "--nvs", "10,0", "--vs", "0", "--vn", "2,0"}, "SVS 101,5°\nNPS 9,8 kn\n"},
        {{"nvs", "--nps", "9,8", "--sps", "90", "--svs", "102", "--vs", "0", "--vn", "2,0"}, "NVS 10,0 kn\n"},
        // Points, "=" values, options before the word, the word in capitals.
        {{"--vn=2", "--svs=90", "SPS-NPS", "--nvs", "10.0", "--vs", "180"}, "SPS 101,3°\nNPS 10,2 kn\n"},
        // A cross current as fast as the vessel; a made-good of zero.
        {{"svs-nps", "--sps", "30", "--nvs", "1,0", "--vs", "0", "--vn", "2,0"}, "SVS 120,0°\nNPS 1,7 kn\n"},
        {{"svs-nps", "--sps", "125", "--nvs", "8,5", "--vs", "355", "--vn", "8,5"}, "SVS 175,0°\nNPS 0,0 kn\n"},
        {{"nvs", "--nps", "5,0", "--sps", "0", "--svs", "350", "--vs", "90", "--vn", "1,0"}, "NVS 5,1 kn\n"},
    };
    for (const auto& c : cases) {
        const Outcome outcome = runCli(c.arguments);
        EXPECT_EQ(outcome.exitCode, Answered) << c.arguments.front();
        EXPECT_EQ(outcome.out, c.out) << c.arguments.front();
        EXPECT_EQ(outcome.err, "") << c.arguments.front();
    }
}

TEST(CliCalculation, FailureShowsTheErrorBoxTextAndExitsOne)
{
    // In the second case there is no current, so a vessel heading 0 cannot make good 90. In the
    // third the current runs straight against the track: the heading needs no correction, but 2 −
    // 5 = −3 kn means going backwards, which must be refused and not answered with a negative
    // speed.
    const struct {
        Arguments arguments;
        const char* err;
    } cases[] = {
        {{"svs-nps", "--sps", "90", "--nvs", "1,0", "--vs", "0", "--vn", "2,0"}, "Virta on liian voimakas: haluttuun suuntaan ei pääse!\n"},
        {{"nvs", "--nps", "10,0", "--sps", "90", "--svs", "0", "--vs", "0", "--vn", "0,0"},
            "Annetut arvot eivät muodosta virtakolmiota!\n"},
        // Ends in '!', which sorts before the full stop: no full stop added.
        {{"svs-nps", "--sps", "0", "--nvs", "2,0", "--vs", "180", "--vn", "5,0"},
            "Virta on liian voimakas: haluttuun suuntaan ei pääse!\n"},
    };
    // A calculation without an answer leaves standard output empty, so a script never takes half a
    // result for a whole one. The message carries no program name, unlike the messages of exit
    // code 2.
    for (const auto& c : cases) {
        const Outcome outcome = runCli(c.arguments);
        EXPECT_EQ(outcome.exitCode, NotAnswered);
        EXPECT_EQ(outcome.out, "");
        EXPECT_EQ(outcome.err, c.err);
    }
}

TEST(CliArguments, ProblemIsNamedInOneLineAndExitsTwo)
{
    // A complete and valid command, so a case built from it by with() holds just the one problem
    // that was added.
    const Arguments mode0 = {"sps-nps", "--svs", "90", "--nvs", "10,0", "--vs", "180", "--vn", "2,0"};
    const auto with = [&](std::initializer_list<std::string> more) {
        Arguments arguments = mode0;
        arguments.insert(arguments.end(), more);
        return arguments;
    };
    // Some boundaries to keep: an option word is never taken as the value of the option before it,
    // so "--svs --nvs" lacks a value, while "--svs=" has one that is empty and is refused as a bad
    // value. Giving the value that is sought, as --nvs to nvs, is an error too. "--vn=2,0" and
    // "--vn 2,0" count as the same option when repeats are looked for.
    const struct {
        Arguments arguments;
        const char* message;
    } cases[] = {
        {{}, "puuttuu lasku (sps-nps, svs-nps, nvs, vs-vn, ohjaus tai pohja)"},
        {{"--svs", "90"}, "puuttuu lasku (sps-nps, svs-nps, nvs, vs-vn, ohjaus tai pohja)"},
        {{"kurssi"}, "tuntematon lasku 'kurssi' (sps-nps, svs-nps, nvs, vs-vn, ohjaus tai pohja)"},
        // Still one line, and no terminal control reaches the screen.
        {{"kurs\nsi\x1B[2J"}, "tuntematon lasku 'kurs?si?[2J' (sps-nps, svs-nps, nvs, vs-vn, ohjaus tai pohja)"},
        {{"nvs", "nvs"}, "ylimääräinen argumentti 'nvs'"},
        {{"sps-nps", "--svs", "90", "--nvs", "10,0", "--vs", "180"}, "puuttuu --vn"},
        {{"nvs", "--nps", "9,8", "--sps", "90", "--svs", "102", "--vs", "0", "--vn", "2,0", "--nvs", "1"},
            "--nvs ei kuulu laskuun nvs"},
        {with({"--sps", "90"}), "--sps ei kuulu laskuun sps-nps"},
        {with({"--kurssi", "90"}), "tuntematon valitsin --kurssi"},
        {with({"--vn=2,0"}), "--vn annettu kahdesti"},
        {{"sps-nps", "--svs"}, "--svs tarvitsee arvon"},
        {{"sps-nps", "--svs", "--nvs", "10"}, "--svs tarvitsee arvon"},
        {{"sps-nps", "--svs", "361", "--nvs", "10,0", "--vs", "180", "--vn", "2,0"},
            "--svs: arvo '361' ei kelpaa, pitää olla kokonaisluku välillä 0-360"},
        {{"sps-nps", "--svs", "90", "--nvs=10,25", "--vs", "180", "--vn", "2,0"},
            "--nvs: arvo '10,25' ei kelpaa, pitää olla välillä 0-99,9, enintään yksi desimaali"},
        {{"sps-nps", "--svs", "90", "--nvs", "10,0", "--vs", "180", "--vn", "10"},
            "--vn: arvo '10' ei kelpaa, pitää olla välillä 0-9,9, enintään yksi desimaali"},
        {{"sps-nps", "--svs=", "--nvs", "10,0", "--vs", "180", "--vn", "2,0"},
            "--svs: arvo '' ei kelpaa, pitää olla kokonaisluku välillä 0-360"},
        {{"--csv"}, "--csv tarvitsee arvon"},
        {{"--csv", "a.csv", "--csv", "b.csv"}, "--csv annettu kahdesti"},
        {{"--csv", "a.csv", "nvs"}, "nvs ei käy yhdessä --csv:n kanssa"},
        {{"--vn", "2", "--csv", "a.csv"}, "--vn ei käy yhdessä --csv:n kanssa"},
    };
    for (const auto& c : cases) {
        const Outcome outcome = runCli(c.arguments);
        EXPECT_EQ(outcome.exitCode, CannotRun) << c.message;
        EXPECT_EQ(outcome.out, "") << c.message;
        // The whole of standard error is compared, so a second message or a usage text after the
        // first would fail.
        EXPECT_EQ(outcome.err, "reittora-cli: " + std::string(c.message) + "\n");
    }
}

TEST(CliArguments, HelpAnywhereWinsOverEverythingElse)
{
    // Help wins even where the rest would be refused: an unknown word, a value out of range, or
    // --csv, which would otherwise take the word after it as its file name.
    const Arguments cases[] = {
        {"--help"},
        {"sps-nps", "--svs", "999", "--help"},
        {"--csv", "--help"},
        {"kurssi", "--help", "--kurssi"},
        {"ohjaus", "--sps", "999", "--help"},
    };
    for (const auto& arguments : cases) {
        const Outcome outcome = runCli(arguments);
        EXPECT_EQ(outcome.exitCode, Answered);
        // Only the start of three usage lines is looked for, so the rest of the help can be
        // reworded without touching this test.
        EXPECT_NE(outcome.out.find("reittora-cli nvs --nps"), std::string::npos);
        EXPECT_NE(outcome.out.find("reittora-cli --csv TIEDOSTO"), std::string::npos);
        EXPECT_NE(outcome.out.find("reittora-cli ohjaus --sps SUUNTA"), std::string::npos);
        EXPECT_EQ(outcome.err, "");
    }
}

TEST(CliSheet, FillsTheSoughtColumnsAndMarksTheRowsThatFailed)
{
    // The header mixes capitals and small letters and has a column of its own, Nimi: names match
    // whatever their case, and both spelling and foreign cells come back untouched. The byte order
    // mark ahead of the header is read past and not written out. In row 3 the old NVS 99 gives way
    // to 10,0; in row 4 the old NPS 5 is blanked, since an answer must not stand beside an error.
    const std::string sheet = "\xEF\xBB\xBF"
                              "Nimi;Laskenta;svs;Nvs;VS;vn;Sps;NPS\r\n"
                              "Tehtävä 1;sps-nps;90;10,0;180;2,0;;\r\n"
                              "\r\n"
                              "Tehtävä 2;SVS-NPS;;10.0;0;2;90;\r\n"
                              "Tehtävä 3;nvs;102;99;0;2,0;90;9,8\r\n"
                              "\"Tehtävä 4; vaikea\";svs-nps;;1,0;0;2,0;90;5\r\n"
                              "Tehtävä 5;sps-nps;90;10,0;180;12;;\r\n"
                              ";;;;;;;\r\n";
    // The sheet's own line ends and its blank lines come back as they were.
    const std::string expected = "Nimi;Laskenta;svs;Nvs;VS;vn;Sps;NPS;virhe\r\n"
                                 "Tehtävä 1;sps-nps;90;10,0;180;2,0;101,3;10,2;\r\n"
                                 "\r\n"
                                 "Tehtävä 2;SVS-NPS;101,5;10.0;0;2;90;9,8;\r\n"
                                 "Tehtävä 3;nvs;102;10,0;0;2,0;90;9,8;\r\n"
                                 "\"Tehtävä 4; vaikea\";svs-nps;;1,0;0;2,0;90;;Virta on liian voimakas: haluttuun suuntaan ei pääse!\r\n"
                                 "Tehtävä 5;sps-nps;90;10,0;180;12;;;VN: arvo '12' ei kelpaa, pitää olla välillä "
                                 "0-9,9, enintään yksi desimaali\r\n"
                                 ";;;;;;;\r\n";

    const Outcome outcome = runSheet(sheet);
    // Two of the rows fail, which decides the exit code although the others are answered. Row
    // errors belong in the sheet, so standard error stays empty.
    EXPECT_EQ(outcome.exitCode, NotAnswered);
    EXPECT_EQ(outcome.out, expected);
    EXPECT_EQ(outcome.err, "");

    // Its own output read back: the old "virhe" column is replaced, not repeated.
    const Outcome again = runSheet(outcome.out);
    EXPECT_EQ(again.exitCode, NotAnswered);
    EXPECT_EQ(again.out, expected);
}

TEST(CliSheet, RowsGiveTheOneLineCalculationsAnswersAndErrors)
{
    // The limits in sheet form. Row 1: 2 · sin 30° = 1,0 takes all the speed, so the heading is
    // 330 − 90 = 240. Row 2: equal speeds cancel along the track and give 0,0. Row 3: 5 kn north
    // made good in a 5 kn current setting west needs a heading of 45, not 350, so there is no
    // triangle.
    const std::string sheet = "laskenta;SPS;NPS;SVS;NVS;VS;VN\n"
                              "svs-nps;330;;;1,0;0;2,0\n"
                              "svs-nps;76;;;3,7;312;3,7\n"
                              "nvs;0;5,0;350;;270;5,0\n";
    const std::string expected = "laskenta;SPS;NPS;SVS;NVS;VS;VN;virhe\n"
                                 "svs-nps;330;1,7;240,0;1,0;0;2,0;\n"
                                 "svs-nps;76;0,0;132,0;3,7;312;3,7;\n"
                                 "nvs;0;5,0;350;;270;5,0;Annetut arvot eivät muodosta virtakolmiota!\n";
    const Outcome outcome = runSheet(sheet);
    EXPECT_EQ(outcome.exitCode, NotAnswered);
    EXPECT_EQ(outcome.out, expected);
}

TEST(CliSheet, AppendsAbsentSoughtColumnsAndReadsAFile)
{
    // The header has neither SPS nor NPS; they are added after the sheet's own columns, with
    // "virhe" last of all.
    const std::string sheet = "laskenta;SVS;NVS;VS;VN\nSPS-NPS;90;10,0;180;2,0\n";
    const std::string expected = "laskenta;SVS;NVS;VS;VN;SPS;NPS;virhe\nSPS-NPS;90;10,0;180;2,0;101,3;10,2;\n";

    const Outcome fromInput = runSheet(sheet);
    EXPECT_EQ(fromInput.exitCode, Answered);
    EXPECT_EQ(fromInput.out, expected);

    // The same sheet from a file must give the same bytes as from standard input.
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "reittora_cli_test_sheet.csv";
    // Written in binary so the line ends are the same as in the string; the temporary stream
    // closes here, before the program reads the file.
    std::ofstream(path, std::ios::binary) << sheet;
    const Outcome fromFile = runCli({"--csv", path.string()});
    // Removed before the checks, so a failed one leaves no file behind.
    std::filesystem::remove(path);
    EXPECT_EQ(fromFile.exitCode, Answered);
    EXPECT_EQ(fromFile.out, expected);
    EXPECT_EQ(fromFile.err, "");
}

TEST(CliSheet, RowProblemsAreTheOptionMessagesNamingTheColumn)
{
    // The rows follow the header in rowError: laskenta;SPS;NPS;SVS;NVS;VS;VN. Messages name the
    // column, "SVS:", where the command line says "--svs:". In the nvs row everything points to
    // 90, but 1,0 kn made good in a 5,0 kn following current would need −4 kn through the water.
    // Empty surplus fields are let through; one with text in it is an error.
    const struct {
        const char* row;
        const char* error;
    } cases[] = {
        {"sps-nps;;;90;10;180;2", ""},
        {"sps-nps;;;90;10;180;2;;", ""}, // empty fields past the header are a spreadsheet's habit
        {";90;;;10;180;2", "puuttuu laskenta"},
        {"kurssi;90;;;10;180;2", "tuntematon laskenta 'kurssi' (SPS-NPS, SVS-NPS, NVS, VS-VN, OHJAUS tai POHJA)"},
        {"sps-nps;;;90;;180;2", "puuttuu NVS"},
        {"sps-nps;;;90,5;10;180;2", "SVS: arvo '90,5' ei kelpaa, pitää olla kokonaisluku välillä 0-360"},
        {"svs-nps;0;;;2,0;180;5,0", "Virta on liian voimakas: haluttuun suuntaan ei pääse!"},
        {"nvs;90;1,0;90;;90;5,0", "Annetut arvot eivät muodosta virtakolmiota!"},
        {"sps-nps;;;90;10;180;2;x", "rivillä on enemmän kenttiä kuin otsikkorivillä"},
        {"sps-nps;;;90;10;180;\"2", "lainausmerkki jää sulkematta"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rowError(c.row), c.error) << c.row;

    // A column the row needs and the header lacks is as missing as an empty cell.
    EXPECT_EQ(runSheet("laskenta;NPS;SPS;SVS;VS\nNVS;9,8;90;102;0\n").out,
        "laskenta;NPS;SPS;SVS;VS;NVS;virhe\nNVS;9,8;90;102;0;;puuttuu VN\n");
}

// A stray quote in the first row is that row's error; every row after it is answered.
TEST(CliSheet, AStrayQuoteIsTheErrorOfItsRowAlone)
{
    // The quote before 90 is never closed. A reader that went on looking for its end over the line
    // breaks would swallow the 500 good rows below into one cell.
    std::string sheet = "laskenta;SPS;NPS;SVS;NVS;VS;VN\nsps-nps;\"90;;90;10;180;2\n";
    for (int i = 0; i < 500; ++i)
        sheet += "sps-nps;;;90;10;180;2\n";
    const Outcome outcome = runSheet(sheet);
    std::istringstream out(outcome.out);
    std::vector<std::string> lines;
    for (std::string line; std::getline(out, line);)
        lines.push_back(line);
    // An ASSERT, since the lines are indexed below: header, bad row and 500 good rows make 502.
    ASSERT_EQ(lines.size(), 502u);
    // The quote takes the rest of its line into the sought SPS, which an error leaves blank.
    EXPECT_EQ(lines[1], "sps-nps;;;;;;;lainausmerkki jää sulkematta");
    EXPECT_EQ(lines[2], "sps-nps;101,3;10,2;90;10;180;2;");
    // The last row must equal the first good one, so the reading has not slipped anywhere on the
    // way.
    EXPECT_EQ(lines.back(), lines[2]);
}

TEST(CliSheet, UnusableSheetExitsTwoWithNothingOnOutput)
{
    // A problem with the header leaves no row that can be placed, so the whole sheet is refused. A
    // byte order mark and blank lines alone are still an empty sheet, and NVS beside nvs is a
    // repeat because case is ignored.
    const struct {
        const char* sheet;
        const char* message;
    } cases[] = {
        {"nimi;SPS\nx;1\n", "otsikkorivillä ei ole saraketta laskenta"},
        {"", "taulukko on tyhjä: otsikkorivi puuttuu"},
        {"\xEF\xBB\xBF\r\n\r\n", "taulukko on tyhjä: otsikkorivi puuttuu"},
        {"laskenta;NVS;nvs\nnvs;1;2\n", "sarake nvs on otsikkorivillä kahdesti"},
        {"laskenta;\"SPS\n", "otsikkorivin lainausmerkki jää sulkematta"},
    };
    for (const auto& c : cases) {
        const Outcome outcome = runSheet(c.sheet);
        EXPECT_EQ(outcome.exitCode, CannotRun) << c.message;
        EXPECT_EQ(outcome.out, "") << c.message;
        // A sheet's message names its source: "vakiosyöte" for standard input, the path as given
        // for a file.
        EXPECT_EQ(outcome.err, "reittora-cli: vakiosyöte: " + std::string(c.message) + "\n");
    }

    // A name no test here creates, so opening it is expected to fail.
    const std::string missing = (std::filesystem::temp_directory_path() / "reittora_cli_no_such.csv").string();
    const Outcome unreadable = runCli({"--csv", missing});
    EXPECT_EQ(unreadable.exitCode, CannotRun);
    EXPECT_EQ(unreadable.out, "");
    EXPECT_EQ(unreadable.err, "reittora-cli: " + missing + ": ei voi lukea\n");
}

TEST(CliSheet, EveryLineComesBackWithItsRowsAnswersOrError)
{
    // Each file's output, kept beside it and checked by hand.
    const struct {
        const char* name;
        int exitCode;
        bool sameWhenSolvedAgain; // false where an unclosed quote is closed in the output
    } cases[] = {
        {"cr_line_ends", NotAnswered, true},       // CR alone ends a line, as some spreadsheets save
        {"mixed_line_ends", Answered, true},       // each line keeps its own end; the last has none
        {"blank_rows", Answered, true},            // empty, ";;;;;" and blank lines, before the header too
        {"extra_fields", NotAnswered, true},       // fields beyond the header are kept after "virhe"
        {"rerun", NotAnswered, false},             // no earlier answer is left beside an error
        {"line_break_in_cell", NotAnswered, true}, // a quoted cell keeps its line break
    };
    for (const auto& c : cases) {
        // Each sheet has its expected output under the same name with another ending. A new case
        // needs both files and a row in the table.
        const std::filesystem::path sheet = DataDirectory / (std::string(c.name) + ".csv");
        const std::string expected = fileText(DataDirectory / (std::string(c.name) + ".expected"));
        const Outcome outcome = runCli({"--csv", sheet.string()});
        EXPECT_EQ(outcome.exitCode, c.exitCode) << c.name;
        EXPECT_EQ(outcome.out, expected) << c.name;
        EXPECT_EQ(outcome.err, "") << c.name;

        // The second pass goes through standard input instead of a file, so it also shows that the
        // two sources are read alike. The exit code is not looked at again.
        if (c.sameWhenSolvedAgain) {
            EXPECT_EQ(runSheet(outcome.out).out, expected) << c.name;
        }
    }
}

TEST(CliSheet, SheetThatCannotBeReadSaysWhy)
{
    // Without a byte order mark nothing announces the encoding, so it has to be recognised from
    // the content. Both files must give the advice to save as UTF-8, not a complaint about a
    // column that is not found.
    for (const char* name : {"utf16_with_bom.csv", "utf16_without_bom.csv"}) {
        const std::filesystem::path sheet = DataDirectory / name;
        const Outcome outcome = runCli({"--csv", sheet.string()});
        EXPECT_EQ(outcome.exitCode, CannotRun) << name;
        EXPECT_EQ(outcome.out, "") << name;
        EXPECT_EQ(outcome.err,
            "reittora-cli: " + sheet.string() + ": taulukko on UTF-16-muodossa: tallenna se UTF-8-muodossa\n");
    }

    // A directory exists but holds no sheet; it has to be reported as unreadable, not as empty.
    const Outcome directory = runCli({"--csv", DataDirectory.string()});
    EXPECT_EQ(directory.exitCode, CannotRun);
    EXPECT_EQ(directory.err, "reittora-cli: " + DataDirectory.string() + ": ei voi lukea\n");
}

TEST(CliSheet, ManyOldErrorColumnsAllGiveWayToTheNewOne)
{
    // The same text serves as 5000 header names and as 5000 cells in the row, so the columns and
    // their old contents must both go: 5005 fields in, 8 out.
    std::string oldErrors;
    for (int i = 0; i < 5000; ++i)
        oldErrors += ";virhe";
    const Outcome outcome
        = runSheet("laskenta;SVS;NVS;VS;VN" + oldErrors + "\nSPS-NPS;90;10,0;180;2,0" + oldErrors + "\n");
    EXPECT_EQ(outcome.exitCode, Answered);
    EXPECT_EQ(outcome.out, "laskenta;SVS;NVS;VS;VN;SPS;NPS;virhe\nSPS-NPS;90;10,0;180;2,0;101,3;10,2;\n");
}

TEST(CliOutput, FailedWriteIsReportedAndExitsTwo)
{
    // One case for each way of producing output: help, a single answer, a sheet, and a leg with
    // its worked steps.
    const Arguments cases[] = {
        {"--help"},
        {"sps-nps", "--svs", "90", "--nvs", "10,0", "--vs", "180", "--vn", "2,0"},
        {"--csv", "-"},
        {"ohjaus", "--sps", "90", "--selitys"},
    };
    for (const Arguments& arguments : cases) {
        // Declared before the stream that points to it, so it is destroyed after it. Both are made
        // afresh for each case, because a stream that has failed stays failed.
        FullDevice device;
        std::ostream out(&device);
        // Given to every case, though only "--csv -" has a use for it.
        std::istringstream in("laskenta;SVS;NVS;VS;VN\nSPS-NPS;90;10,0;180;2,0\n");
        std::ostringstream err;
        // The calculations themselves succeed; what cannot be delivered still counts as a failed
        // run. The message goes to err, which is a working stream.
        EXPECT_EQ(run(arguments, in, out, err), CannotRun) << arguments.front();
        EXPECT_EQ(err.str(), "reittora-cli: tulostetta ei voi kirjoittaa\n") << arguments.front();
    }
}

TEST(CliLeg, AnswersOneLineAValue)
{
    const std::filesystem::path card = std::filesystem::path(::testing::TempDir()) / "eksymataulukko.txt";
    // The card mixes the forms a reader has to accept: a comment line, a leading zero, signs and
    // letters (5E is +5, 1W is −1), and rows with or without the MS column. 0 and 360 are the same
    // heading and may both appear, here with the same +2.
    std::ofstream(card) << "# KS;eks;MS\n0;+2;2\n090;5E\n180;1W;179\n270;-3\n360;+2\n";
    // Some chains by hand. SPS 282 with a north wind: the bow goes 8 up into it, TS 290, and 290 −
    // 6 = MS 284. KS 195: +4 is 199, −13 is 186, and a wind on the starboard side sets her 2 to
    // port, 184; 1 h 30 min at 7,1 kn is 10,7 M. 17 M at 8 kn is 2 h 7,5 min, shown as 2 h 08 min,
    // which from 23.00 ends on the next day. From 23.10 to 1.10 is 2 h over midnight, so 4,2 M is
    // 2,1 kn.
    const struct {
        Arguments arguments;
        const char* out;
    } cases[] = {
        {{"ohjaus", "--sps", "90", "--nvs", "5,0", "--vs", "210", "--vn", "2,0", "--sorto", "3", "--tuuli", "0",
             "--eranto", "8E", "--eksyma", "2W", "--matka", "10,0", "--lahto", "09:30"},
            "SVS 69,7°\nNPS 3,7 kn\nTS 66,7°\nMS 58,7°\nKS 60,7°\nAjoaika 2 h 42 min\nTuloaika klo 12.12\n"},
        // As far as the values reach: no deviation, no KS.
        {{"ohjaus", "--sps=282", "--sorto", "8", "--tuuli", "0", "--eranto", "+6"}, "TS 290,0°\nMS 284,0°\n"},
        {{"ohjaus", "--sps", "10", "--nvs", "8", "--matka", "17", "--lahto", "23.00"},
            "TS 10,0°\nAjoaika 2 h 08 min\nTuloaika klo 1.08 (+1 vrk)\n"},
        {{"pohja", "--ks", "195", "--eksyma", "4E", "--eranto", "13W", "--sorto", "2", "--tuuli", "248", "--nvs", "6,0",
             "--vs", "135", "--vn", "1,5", "--aika", "1 h 30 min"},
            "MS 199,0°\nTS 186,0°\nSVS 184,0°\nSPS 174,8°\nNPS 7,1 kn\nMPS 10,7 M\n"},
        // The plan's KS 60,7 steered back gives its SPS 90 again.
        {{"pohja", "--ks", "60,7", "--eksyma", "2W", "--eranto", "8E", "--sorto", "3", "--tuuli", "0", "--nvs", "5,0",
             "--vs", "210", "--vn", "2,0"},
            "MS 58,7°\nTS 66,7°\nSVS 69,7°\nSPS 90,0°\nNPS 3,7 kn\n"},
        // KS 315 lies half-way from -3 at 270 to +2 at 360.
        {{"pohja", "--ks", "315", "--eksymataulukko", card.string(), "--eranto", "0"},
            "MS 314,5°\nTS 314,5°\nSVS 314,5°\n"},
        {{"pohja", "--ts", "225", "--sorto", "5", "--tuuli", "45"},
            "SVS 225,0°\nTuuli suoraan vastaan tai myötään: ei sortoa.\n"},
        {{"vs-vn", "--svs", "90", "--nvs", "10,0", "--sps", "101", "--nps", "10,2"}, "VS 179,6°\nVN 1,9 kn\n"},
        {{"vs-vn", "--suunta", "180", "--etaisyys", "4,2", "--aika", "2 h"},
            "VS 180,0°\nVN 2,1 kn\nEro sisältää virran ja huomioimattoman sorron.\n"},
        {{"vs-vn", "--suunta", "180", "--etaisyys", "4,2", "--alku", "23.10", "--havainto", "1.10"},
            "VS 180,0°\nVN 2,1 kn\nEro sisältää virran ja huomioimattoman sorron.\n"},
        {{"ohjaus", "--selitys", "--sps", "282", "--sorto", "8", "--tuuli", "0", "--eranto", "6E", "--eksyma", "8I"},
            "TS 290,0°\nMS 284,0°\nKS 276,0°\n\n"
            "SVS = 282°, s = (−) +8°, TS = 290°, er = (+) −6°, MS = 284°, eks = (+) −8°, KS = 276°\n"},
        {{"pohja", "--ks", "322", "--eksyma", "+2", "--eranto", "+6", "--selitys"},
            "MS 324,0°\nTS 330,0°\nSVS 330,0°\n\nKS = 322°, eks = +2°, MS = 324°, er = +6°, TS = 330°, SVS = 330°\n"},
    };
    // With TS 225 and wind from 45 she runs straight before it: leeway is then taken as none and a
    // note says so, yet the run is still answered.
    for (const auto& c : cases) {
        const Outcome outcome = runCli(c.arguments);
        // Many cases share the command word, so the third argument labels a failure; every case
        // must therefore have at least three.
        EXPECT_EQ(outcome.exitCode, Answered) << c.arguments[2];
        EXPECT_EQ(outcome.out, c.out) << c.arguments[2];
        EXPECT_EQ(outcome.err, "") << c.arguments[2];
    }
}

TEST(CliLeg, ProblemsNameTheValueAndWriteNothing)
{
    const std::filesystem::path card = std::filesystem::path(::testing::TempDir()) / "kaksi_arvoa.txt";
    std::ofstream(card) << "0;+2\n90;+3\n90;+4\n";
    // Kept as a string because the messages quote the path as given, and because a suffix on it
    // makes the name of a card that does not exist.
    const std::string cardPath = card.string();
    // The values in exit code 1 are each valid, but lead nowhere. SPS 3 with wind from 0 and
    // leeway 5: steering 5 up into the wind gives 358, which puts the wind on the other bow, so
    // the correction contradicts itself. From 9.00 to 9.00 is no time at all, and the speed would
    // be a division by zero.
    const struct {
        Arguments arguments;
        int exitCode;
        std::string err;
    } cases[] = {
        {{"ohjaus", "--sps", "400"}, CannotRun,
            "reittora-cli: --sps: arvo '400' ei kelpaa, pitää olla kokonaisluku välillä 0-360\n"},
        {{"ohjaus", "--sps", "40", "--eranto", "8X"}, CannotRun,
            "reittora-cli: --eranto: arvo '8X' ei kelpaa, pitää olla esim. 8E, 8I, 8W, 8L, +8, -8 tai 0, enintään "
            "180°\n"},
        {{"ohjaus", "--sps", "40", "--nvs", "5", "--matka", "-1"}, CannotRun,
            "reittora-cli: --matka: arvo '-1' ei kelpaa, pitää olla välillä 0-999,9, enintään yksi desimaali\n"},
        {{"ohjaus", "--sps", "40", "--nvs", "5", "--matka", "1", "--lahto", "25:00"}, CannotRun,
            "reittora-cli: --lahto: arvo '25:00' ei kelpaa, pitää olla kellonaika 0.00-23.59, esim. 9.30 tai 09:30\n"},
        {{"pohja", "--ks", "10", "--eranto", "0", "--eksymataulukko", cardPath}, CannotRun,
            "reittora-cli: " + cardPath + ": rivi 3: KS 90 on annettu jo rivillä 2 eri eksymällä\n"},
        {{"pohja", "--ks", "10", "--eranto", "0", "--eksymataulukko", cardPath + ".puuttuu"}, CannotRun,
            "reittora-cli: " + cardPath + ".puuttuu: ei voi lukea\n"},
        {{"ohjaus", "--sps", "4", "--eranto", "0", "--eksyma", "1E", "--eksymataulukko", cardPath}, CannotRun,
            "reittora-cli: --eksyma ja --eksymataulukko eivät käy yhdessä\n"},
        // What does not go together is said before the card is read, even a card that cannot be.
        {{"ohjaus", "--sps", "4", "--eranto", "0", "--eksyma", "1E", "--eksymataulukko", cardPath + ".puuttuu"},
            CannotRun, "reittora-cli: --eksyma ja --eksymataulukko eivät käy yhdessä\n"},
        {{"ohjaus", "--sps", "4", "--eksymataulukko", cardPath + ".puuttuu"}, CannotRun,
            "reittora-cli: --eksymataulukko tarvitsee myös --eranto\n"},
        {{"ohjaus", "--sps", "4", "--nvs", "5", "--vs", "10"}, CannotRun, "reittora-cli: --vs tarvitsee myös --vn\n"},
        {{"ohjaus", "--sps", "4", "--matka", "10"}, CannotRun, "reittora-cli: --matka tarvitsee myös --nvs\n"},
        {{"ohjaus", "--sps", "4", "--eksyma", "1E"}, CannotRun, "reittora-cli: --eksyma tarvitsee myös --eranto\n"},
        {{"ohjaus", "--nvs", "4"}, CannotRun, "reittora-cli: puuttuu --sps\n"},
        {{"pohja", "--ks", "4", "--eranto", "1E"}, CannotRun, "reittora-cli: --ks tarvitsee myös --eksyma\n"},
        {{"pohja", "--ks", "4", "--ms", "5", "--eksyma", "1E", "--eranto", "1E"}, CannotRun,
            "reittora-cli: --ks ja --ms eivät käy yhdessä\n"},
        {{"pohja", "--ts", "4", "--eranto", "1E"}, CannotRun, "reittora-cli: --ts ja --eranto eivät käy yhdessä\n"},
        {{"pohja", "--nvs", "4"}, CannotRun, "reittora-cli: puuttuu --ks, --ms tai --ts\n"},
        {{"vs-vn", "--svs", "90", "--suunta", "10"}, CannotRun, "reittora-cli: --svs ja --suunta eivät käy yhdessä\n"},
        {{"vs-vn", "--suunta", "10", "--etaisyys", "1", "--alku", "9.00"}, CannotRun,
            "reittora-cli: --alku tarvitsee myös --havainto\n"},
        {{"ohjaus", "--sps", "4", "--ks", "5"}, CannotRun, "reittora-cli: --ks ei kuulu laskuun ohjaus\n"},
        {{"ohjaus", "--sps", "4", "--kurssi", "5"}, CannotRun, "reittora-cli: tuntematon valitsin --kurssi\n"},
        {{"ohjaus", "--sps", "4", "--sps", "5"}, CannotRun, "reittora-cli: --sps annettu kahdesti\n"},
        {{"ohjaus", "--sps", "4", "pohja"}, CannotRun, "reittora-cli: ylimääräinen argumentti 'pohja'\n"},
        {{"ohjaus", "--csv", "a.csv"}, CannotRun, "reittora-cli: ohjaus ei käy yhdessä --csv:n kanssa\n"},
        // A calculation that has no answer.
        {{"ohjaus", "--sps", "3", "--sorto", "5", "--tuuli", "0"}, NotAnswered,
            "Tuuli lähes vastaan tai myötään: sorto ei määräydy\n"},
        {{"ohjaus", "--sps", "0", "--nvs", "2,0", "--vs", "180", "--vn", "5,0"}, NotAnswered,
            "Virta on liian voimakas: haluttuun suuntaan ei pääse!\n"},
        {{"vs-vn", "--suunta", "10", "--etaisyys", "1", "--alku", "9.00", "--havainto", "9.00"}, NotAnswered,
            "Aika on 0 min: virran nopeutta ei voi laskea\n"},
    };
    for (const auto& c : cases) {
        const Outcome outcome = runCli(c.arguments);
        EXPECT_EQ(outcome.exitCode, c.exitCode) << c.err;
        // No partial answers: even when the first values of a leg could be worked out, nothing is
        // written once a problem is found.
        EXPECT_EQ(outcome.out, "") << c.err;
        EXPECT_EQ(outcome.err, c.err);
    }
}

TEST(CliLegSheet, RowsOfTheLegAnswerAndRunAgainTheSame)
{
    // Rows of different calculations share one header, so a column may be given in one row and
    // sought in another: KS is given in row B and answered in row A. Empty cells count as not
    // given. Rows D and E fail in two ways, one in the calculation and one in reading a value.
    const std::string sheet = "Nimi;laskenta;SPS;NVS;VS;VN;sorto;tuuli;eranto;eksyma;matka;lahto;KS;aika;SVS;NPS\n"
                              "A;ohjaus;90;5,0;210;2,0;3;0;8E;2W;10,0;09:30;;;;\n"
                              "B;POHJA;;6,0;135;1,5;2;248;13W;4E;;;195;1 h 30 min;;\n"
                              "C;vs-vn;101;10,0;;;;;;;;;;;90;10,2\n"
                              "D;ohjaus;3;;;;5;0;;;;;;;;\n"
                              "E;pohja;;;;;;;8X;1E;;;10;;;\n";
    // KS, SVS and NPS are filled where the sheet already has them; TS, MS, Ajoaika, Tuloaika and
    // MPS are added before "virhe". Row C's answers go to VS and VN among its given values.
    const std::string expected
        = "Nimi;laskenta;SPS;NVS;VS;VN;sorto;tuuli;eranto;eksyma;matka;lahto;KS;aika;SVS;NPS;TS;MS;Ajoaika;Tuloaika;"
          "MPS;virhe\n"
          "A;ohjaus;90;5,0;210;2,0;3;0;8E;2W;10,0;09:30;60,7;;69,7;3,7;66,7;58,7;2 h 42 min;12.12;;\n"
          "B;POHJA;174,8;6,0;135;1,5;2;248;13W;4E;;;195;1 h 30 min;184,0;7,1;186,0;199,0;;;10,7;\n"
          "C;vs-vn;101;10,0;179,6;1,9;;;;;;;;;90;10,2;;;;;;\n"
          "D;ohjaus;3;;;;5;0;;;;;;;;;;;;;;Tuuli lähes vastaan tai myötään: sorto ei määräydy\n"
          "E;pohja;;;;;;;8X;1E;;;10;;;;;;;;;Eranto: arvo '8X' ei kelpaa, pitää olla esim. 8E, 8I, 8W, 8L, +8, -8 "
          "tai 0, enintään 180°\n";
    const Outcome outcome = runSheet(sheet);
    EXPECT_EQ(outcome.exitCode, NotAnswered);
    EXPECT_EQ(outcome.out, expected);
    // On the second pass row A already holds a KS of 60,7. On the command line --ks with ohjaus is
    // refused, but in a sheet the cell is an earlier answer and is simply worked out again.
    EXPECT_EQ(runSheet(outcome.out).out, expected);

    // A sheet of the triangle's columns is settled at its header, as before the
    // leg's calculations: a leg row has then no column for its answer.
    const Outcome triangleSheet
        = runSheet("laskenta;SPS;NPS;SVS;NVS;VS;VN\nsps-nps;;;90;10,0;180;2,0\nohjaus;90;;;;;\n");
    // The sps-nps row is answered as usual beside it, and the ohjaus row keeps the cells it came
    // with; its message names the column to add.
    EXPECT_EQ(triangleSheet.out,
        "laskenta;SPS;NPS;SVS;NVS;VS;VN;virhe\n"
        "sps-nps;101,3;10,2;90;10,0;180;2,0;\n"
        "ohjaus;90;;;;;;vastaukselle TS ei ole saraketta: lisää se otsikkoriville\n");
}

} // namespace
} // namespace reittora::cli
