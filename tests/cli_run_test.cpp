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

struct Outcome {
    int exitCode;
    std::string out;
    std::string err;
};

Outcome runCli(const Arguments& arguments, const std::string& input = {})
{
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int exitCode = run(arguments, in, out, err);
    return {exitCode, out.str(), err.str()};
}

Outcome runSheet(const std::string& sheet)
{
    return runCli({"--csv", "-"}, sheet);
}

const std::filesystem::path DataDirectory = REITTORA_TEST_DATA;

std::string fileText(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Output that cannot be written, as on a full disk.
class FullDevice : public std::streambuf {
protected:
    int_type overflow(int_type) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

// A sheet of one row under a header with every column: that row's "virhe", the
// eighth cell whatever follows it.
std::string rowError(const std::string& row)
{
    const Outcome outcome = runSheet("laskenta;SPS;NPS;SVS;NVS;VS;VN\n" + row + "\n");
    std::string_view written = outcome.out;
    written.remove_prefix(written.find('\n') + 1);
    if (written.ends_with('\n'))
        written.remove_suffix(1);
    return splitRecord(written).fields.at(7);
}

TEST(CliCalculation, AnswersWithTheDecimalComma)
{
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
    for (const auto& c : cases) {
        const Outcome outcome = runCli(c.arguments);
        EXPECT_EQ(outcome.exitCode, NotAnswered);
        EXPECT_EQ(outcome.out, "");
        EXPECT_EQ(outcome.err, c.err);
    }
}

TEST(CliArguments, ProblemIsNamedInOneLineAndExitsTwo)
{
    const Arguments mode0 = {"sps-nps", "--svs", "90", "--nvs", "10,0", "--vs", "180", "--vn", "2,0"};
    const auto with = [&](std::initializer_list<std::string> more) {
        Arguments arguments = mode0;
        arguments.insert(arguments.end(), more);
        return arguments;
    };
    const struct {
        Arguments arguments;
        const char* message;
    } cases[] = {
        {{}, "puuttuu lasku (sps-nps, svs-nps tai nvs)"},
        {{"--svs", "90"}, "puuttuu lasku (sps-nps, svs-nps tai nvs)"},
        {{"kurssi"}, "tuntematon lasku 'kurssi' (sps-nps, svs-nps tai nvs)"},
        // Still one line, and no terminal control reaches the screen.
        {{"kurs\nsi\x1B[2J"}, "tuntematon lasku 'kurs?si?[2J' (sps-nps, svs-nps tai nvs)"},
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
        EXPECT_EQ(outcome.err, "reittora-cli: " + std::string(c.message) + "\n");
    }
}

TEST(CliArguments, HelpAnywhereWinsOverEverythingElse)
{
    const Arguments cases[] = {
        {"--help"},
        {"sps-nps", "--svs", "999", "--help"},
        {"--csv", "--help"},
        {"kurssi", "--help", "--kurssi"},
    };
    for (const auto& arguments : cases) {
        const Outcome outcome = runCli(arguments);
        EXPECT_EQ(outcome.exitCode, Answered);
        EXPECT_NE(outcome.out.find("reittora-cli nvs --nps"), std::string::npos);
        EXPECT_NE(outcome.out.find("reittora-cli --csv TIEDOSTO"), std::string::npos);
        EXPECT_EQ(outcome.err, "");
    }
}

TEST(CliSheet, FillsTheSoughtColumnsAndMarksTheRowsThatFailed)
{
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
    const std::string sheet = "laskenta;SVS;NVS;VS;VN\nSPS-NPS;90;10,0;180;2,0\n";
    const std::string expected = "laskenta;SVS;NVS;VS;VN;SPS;NPS;virhe\nSPS-NPS;90;10,0;180;2,0;101,3;10,2;\n";

    const Outcome fromInput = runSheet(sheet);
    EXPECT_EQ(fromInput.exitCode, Answered);
    EXPECT_EQ(fromInput.out, expected);

    const std::filesystem::path path = std::filesystem::temp_directory_path() / "reittora_cli_test_sheet.csv";
    std::ofstream(path, std::ios::binary) << sheet;
    const Outcome fromFile = runCli({"--csv", path.string()});
    std::filesystem::remove(path);
    EXPECT_EQ(fromFile.exitCode, Answered);
    EXPECT_EQ(fromFile.out, expected);
    EXPECT_EQ(fromFile.err, "");
}

TEST(CliSheet, RowProblemsAreTheOptionMessagesNamingTheColumn)
{
    const struct {
        const char* row;
        const char* error;
    } cases[] = {
        {"sps-nps;;;90;10;180;2", ""},
        {"sps-nps;;;90;10;180;2;;", ""}, // empty fields past the header are a spreadsheet's habit
        {";90;;;10;180;2", "puuttuu laskenta"},
        {"kurssi;90;;;10;180;2", "tuntematon laskenta 'kurssi' (SPS-NPS, SVS-NPS tai NVS)"},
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

TEST(CliSheet, UnusableSheetExitsTwoWithNothingOnOutput)
{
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
        EXPECT_EQ(outcome.err, "reittora-cli: vakiosyöte: " + std::string(c.message) + "\n");
    }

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
        const std::filesystem::path sheet = DataDirectory / (std::string(c.name) + ".csv");
        const std::string expected = fileText(DataDirectory / (std::string(c.name) + ".expected"));
        const Outcome outcome = runCli({"--csv", sheet.string()});
        EXPECT_EQ(outcome.exitCode, c.exitCode) << c.name;
        EXPECT_EQ(outcome.out, expected) << c.name;
        EXPECT_EQ(outcome.err, "") << c.name;

        if (c.sameWhenSolvedAgain) {
            EXPECT_EQ(runSheet(outcome.out).out, expected) << c.name;
        }
    }
}

TEST(CliSheet, SheetThatCannotBeReadSaysWhy)
{
    for (const char* name : {"utf16_with_bom.csv", "utf16_without_bom.csv"}) {
        const std::filesystem::path sheet = DataDirectory / name;
        const Outcome outcome = runCli({"--csv", sheet.string()});
        EXPECT_EQ(outcome.exitCode, CannotRun) << name;
        EXPECT_EQ(outcome.out, "") << name;
        EXPECT_EQ(outcome.err,
            "reittora-cli: " + sheet.string() + ": taulukko on UTF-16-muodossa: tallenna se UTF-8-muodossa\n");
    }

    const Outcome directory = runCli({"--csv", DataDirectory.string()});
    EXPECT_EQ(directory.exitCode, CannotRun);
    EXPECT_EQ(directory.err, "reittora-cli: " + DataDirectory.string() + ": ei voi lukea\n");
}

TEST(CliSheet, ManyOldErrorColumnsAllGiveWayToTheNewOne)
{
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
    const Arguments cases[] = {
        {"--help"},
        {"sps-nps", "--svs", "90", "--nvs", "10,0", "--vs", "180", "--vn", "2,0"},
        {"--csv", "-"},
    };
    for (const Arguments& arguments : cases) {
        FullDevice device;
        std::ostream out(&device);
        std::istringstream in("laskenta;SVS;NVS;VS;VN\nSPS-NPS;90;10,0;180;2,0\n");
        std::ostringstream err;
        EXPECT_EQ(run(arguments, in, out, err), CannotRun) << arguments.front();
        EXPECT_EQ(err.str(), "reittora-cli: tulostetta ei voi kirjoittaa\n") << arguments.front();
    }
}

} // namespace
} // namespace reittora::cli
