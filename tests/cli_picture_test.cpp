// Pictures from the command line, as a script writes them: without any display.

#include "shell_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

using Outcome = reittora::testing::ShellOutcome;

// Shares its name with the helper it calls, so the call needs the full namespace. The arguments
// are shell text, and the tests put redirections and here-documents in them.
Outcome runWithoutDisplay(const std::string& arguments)
{
    return reittora::testing::runWithoutDisplay(REITTORA_CLI, arguments);
}

// A set, because a directory is listed in no fixed order. Folders inside it are named but not
// entered, and a missing directory throws, which fails the test.
std::set<std::string> namesIn(const fs::path& directory)
{
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory))
        names.insert(entry.path().filename().string());
    return names;
}

// Looks for the eight-byte PNG signature and for a chunk of image data, so a file cut off after
// its header does not pass. The picture itself is not decoded.
bool isPng(const std::string& content)
{
    return content.starts_with("\x89PNG\r\n\x1a\n") && content.find("IDAT") != std::string::npos;
}

// Gives each test an empty folder of its own, so that a test can compare the complete list of
// files left behind.
class CliPicture : public testing::Test {
protected:
    void SetUp() override
    {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        // The test's name in the path keeps tests apart when they run at the same time in separate
        // processes. Clearing it first removes what an interrupted run may have left.
        directory = fs::temp_directory_path() / (std::string("reittora-cli-picture-") + test->name());
        fs::remove_all(directory);
        fs::create_directories(directory);
    }
    void TearDown() override { fs::remove_all(directory); }

    // Keeps blanks and most special characters from the shell. The path must not hold a single
    // quote, which would end the quoting.
    std::string quoted(const fs::path& path) const { return "'" + path.string() + "'"; }

    fs::path directory;
};

// The current runs at right angles to the heading, so the answers are easy to check: SPS = 90° +
// arctan(2 / 10) = 101,3° and NPS = √(10² + 2²) = 10,2 kn.
constexpr const char* ModeZero = "sps-nps --svs 90 --nvs 10,0 --vs 180 --vn 2,0";

TEST_F(CliPicture, WritesSvgOrPngByTheSuffixBesideTheAnswers)
{
    const fs::path svg = directory / "kolmio.svg";
    const fs::path png = directory / "kolmio.PNG";
    // The capital suffix of the second path shows that the format is chosen without regard to
    // case.
    for (const fs::path& path : {svg, png}) {
        const Outcome outcome = runWithoutDisplay(std::string(ModeZero) + " --kuva " + quoted(path) + " 2>&1");
        EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
        // Both streams are captured and compared whole: a successful picture adds no line of its
        // own to the answers.
        EXPECT_EQ(outcome.output, "SPS 101,3°\nNPS 10,2 kn\n");
    }
    const std::string drawing = reittora::testing::fileContent(svg);
    EXPECT_NE(drawing.find("<svg"), std::string::npos);
    // The labels can be found only while the SVG keeps its writing as text; letters drawn as
    // outlines would fail here.
    for (const char* label : {"SVS 90°", "NVS 10,0 kn", "VS 180°", "VN 2,0 kn", "SPS 101,3°", "NPS 10,2 kn"})
        EXPECT_NE(drawing.find(label), std::string::npos) << label;
    EXPECT_TRUE(isPng(reittora::testing::fileContent(png)));
    // The exact list also shows that no temporary file stays beside the pictures.
    EXPECT_EQ(namesIn(directory), std::set<std::string>({"kolmio.svg", "kolmio.PNG"}));
}

TEST_F(CliPicture, UnwritablePictureIsNamedExitsOneAndLeavesNothing)
{
    const fs::path plainFile = directory / "tiedosto";
    std::ofstream(plainFile) << "ennen";
    fs::create_directory(directory / "hakemisto.png");
    // Three ways to fail: a plain file where the folder should be, a folder already holding the
    // picture's name, and a folder that does not exist. The last shows that the program does not
    // create folders for --kuva.
    const struct {
        fs::path path;
        std::string reason;
    } cases[] = {
        {plainFile / "kolmio.png", "kansiota ei ole"},
        {directory / "hakemisto.png", "kirjoitus epäonnistui"},
        {directory / "puuttuu" / "k.svg", "kansiota ei ole"},
    };
    for (const auto& c : cases) {
        const Outcome outcome
            = runWithoutDisplay(std::string(ModeZero) + " --kuva " + quoted(c.path) + " 2>&1 >/dev/null");
        EXPECT_EQ(outcome.exitCode, 1) << c.path;
        EXPECT_EQ(outcome.output, "reittora-cli: " + c.path.string() + ": kuvaa ei voi kirjoittaa (" + c.reason + ")\n");
    }
    const fs::path worksheet = directory / "puuttuu" / "t.pdf";
    // A worksheet that cannot be written exits with 2, where a picture in the same missing folder
    // exits with 1.
    const Outcome pages = runWithoutDisplay("tehtavat --maara 2 --siemen 7 --pdf " + quoted(worksheet) + " 2>&1");
    EXPECT_EQ(pages.exitCode, 2);
    EXPECT_EQ(pages.output, "reittora-cli: " + worksheet.string() + ": tehtäväpaperia ei voi kirjoittaa (kansiota ei ole)\n");
    // The two entries are those the test made itself. Together with the empty folder check below,
    // this shows that a failed write leaves no partial file, not even inside the folder that had
    // the picture's name.
    EXPECT_EQ(namesIn(directory), std::set<std::string>({"tiedosto", "hakemisto.png"}));
    EXPECT_TRUE(fs::is_empty(directory / "hakemisto.png"));
}

TEST_F(CliPicture, ProblemsWithThePictureOptionsExitTwoBeforeAnything)
{
    const struct {
        std::string arguments;
        std::string message;
    } cases[] = {
        {std::string(ModeZero) + " --kuva kolmio.jpg", "--kuva: nimen pitää päättyä .svg tai .png"},
        {std::string(ModeZero) + " --kuvat kuvat", "--kuvat käy vain --csv:n kanssa"},
        {"--csv - --kuva kolmio.png", "--kuva ei käy yhdessä --csv:n kanssa"},
        {std::string(ModeZero) + " --kuva a.png --kuva b.png", "--kuva annettu kahdesti"},
    };
    for (const auto& c : cases) {
        // The empty stdin lets a run that wrongly goes on to read "--csv -" end at once instead of
        // waiting for input.
        const Outcome outcome = runWithoutDisplay(c.arguments + " 2>&1 >/dev/null </dev/null");
        EXPECT_EQ(outcome.exitCode, 2) << c.arguments;
        EXPECT_EQ(outcome.output, "reittora-cli: " + c.message + "\n");
    }
}

TEST_F(CliPicture, SheetWritesOnePictureForEachAnsweredRowByItsNumber)
{
    // Not created here: unlike --kuva, --kuvat has to make its folder.
    const fs::path pictures = directory / "kuvat";
    const Outcome outcome = runWithoutDisplay("--csv - --kuvat " + quoted(pictures)
        + " 2>&1 <<'EOF'\nlaskenta;SVS;NVS;VS;VN;SPS;NPS\nsps-nps;90;10,0;180;2,0;;\nsvs-nps;;1,0;0;2,0;90;\n\n"
          "nvs;102;;0;2,0;90;9,8\nEOF");
    // Row 2 asks for a course across a 2,0 kn current at 1,0 kn, which no heading can hold. That
    // one row sets the exit code, yet rows 1 and 4 still get their pictures.
    EXPECT_EQ(outcome.exitCode, 1) << outcome.output;
    // The blank line counts: the numbers are the lines under the header.
    EXPECT_EQ(namesIn(pictures), std::set<std::string>({"rivi-1.png", "rivi-4.png"}));
    for (const char* name : {"rivi-1.png", "rivi-4.png"})
        EXPECT_TRUE(isPng(reittora::testing::fileContent(pictures / name))) << name;
}

// The pictures' plugin missing, as in a copy of the program alone: the answers
// still come, the picture is named as impossible, and nothing is written.
TEST_F(CliPicture, WithoutItsPluginTheProgramAnswersAndSaysWhyThereIsNoPicture)
{
    // The program looks for its plugin in its own folder, so a copy standing alone has none,
    // however the build is laid out.
    const fs::path program = directory / "reittora-cli";
    fs::copy_file(REITTORA_CLI, program);
    const std::string missing = "reittora-cli: kuvia ei voi tehdä: ohjelman kuvaosaa " REITTORA_PICTURE_PLUGIN " ei löydy\n";

    const Outcome single = reittora::testing::runShellCommand(
        quoted(program) + " " + ModeZero + " --kuva " + quoted(directory / "kolmio.svg") + " 2>&1");
    EXPECT_EQ(single.exitCode, 1);
    // For a single calculation the answers come first and the complaint after them.
    EXPECT_EQ(single.output, "SPS 101,3°\nNPS 10,2 kn\n" + missing);

    const Outcome sheet = reittora::testing::runShellCommand(quoted(program) + " --csv - --kuvat "
        + quoted(directory / "kuvat") + " 2>&1 <<'EOF'\nlaskenta;SVS;NVS;VS;VN;SPS;NPS\nsps-nps;90;10,0;180;2,0;;\nEOF");
    EXPECT_EQ(sheet.exitCode, 1);
    // For a sheet the complaint comes before the table, and once only. The error column stays
    // empty because the rows themselves were solved; only the exit code tells that something was
    // left undone.
    EXPECT_EQ(sheet.output, missing + "laskenta;SVS;NVS;VS;VN;SPS;NPS;virhe\nsps-nps;90;10,0;180;2,0;101,3;10,2;\n");
    // Not even the folder for the sheet's pictures may be created.
    EXPECT_EQ(namesIn(directory), std::set<std::string>({"reittora-cli"}));
}

// The plugin lends the program nothing but its entries: the libraries it takes
// in stay its own.
TEST_F(CliPicture, ThePluginExportsOnlyItsEntries)
{
    const fs::path plugin = fs::path(REITTORA_CLI).parent_path() / REITTORA_PICTURE_PLUGIN;
    // Lists the symbols the plugin offers to others and leaves out those it takes from its
    // libraries. The name is the last word of each line, after the address and the type letter.
    const Outcome symbols = reittora::testing::runShellCommand("nm -D --defined-only " + quoted(plugin));
    ASSERT_EQ(symbols.exitCode, 0);
    std::set<std::string> names;
    std::istringstream lines(symbols.output);
    for (std::string line; std::getline(lines, line);)
        names.insert(line.substr(line.rfind(' ') + 1));
    // Compared as a whole, so a stray export fails as surely as a lost entry. A new entry of the
    // plugin has to be added here.
    EXPECT_EQ(names,
        std::set<std::string>({"reittora_pictures_version", "reittora_pictures_start", "reittora_pictures_stop",
            "reittora_write_triangle_picture", "reittora_write_worksheet", "reittora_write_position_sheet",
            "reittora_write_position_worksheet"}));
}

// A plugin of another version beside the program is not used: its entries may
// read their arguments otherwise. The answers still come.
TEST_F(CliPicture, APluginOfAnotherVersionIsRefused)
{
    const fs::path program = directory / "reittora-cli";
    fs::copy_file(REITTORA_CLI, program);
    // The other plugin is put under the expected name, so it is found and its version is what
    // turns it away. The message then gives its full path, where a missing plugin is named by file
    // name alone.
    fs::copy_file(REITTORA_OTHER_VERSION_PLUGIN, directory / REITTORA_PICTURE_PLUGIN);
    const Outcome outcome = reittora::testing::runShellCommand(
        quoted(program) + " " + ModeZero + " --kuva " + quoted(directory / "kolmio.svg") + " 2>&1");
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.output, "SPS 101,3°\nNPS 10,2 kn\nreittora-cli: kuvia ei voi tehdä: ohjelman kuvaosa "
            + (directory / REITTORA_PICTURE_PLUGIN).string() + " on eri versiota kuin ohjelma\n");
    EXPECT_FALSE(fs::exists(directory / "kolmio.svg"));
}

} // namespace
