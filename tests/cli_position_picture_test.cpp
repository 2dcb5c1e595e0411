// The plotting sheet from the position commands' --kuva, written without a
// display: SVG, PNG and PDF, the construction on the practice area's sheet.

#include "shell_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

using Outcome = reittora::testing::ShellOutcome;

// Runs the program behind the WithoutDisplay prefix. The tail goes to the shell as it stands, so
// callers must quote paths and object names and add their own redirections.
Outcome runWithoutDisplay(const std::string& commandTail)
{
    return reittora::testing::runShellCommand(
        std::string(reittora::testing::WithoutDisplay) + "'" REITTORA_CLI "' " + commandTail);
}

std::string contentOf(const fs::path& path)
{
    // Binary mode keeps PNG and PDF bytes unaltered. A file that cannot be opened reads as an
    // empty string, which the caller's search then reports as a failure.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Three bearings from 60°04,0'N 024°09,0'E on marks of the practice area, named.
const std::string CrossBearing = "ristisuuntima --kohde 'Louhiluodon majakka' --suuntima 236 --kohde "
                                 "'Kivimatalan itäviitta' --suuntima 217 --kohde 'Kotkankarin tutkamerkki' "
                                 "--suuntima 128";

TEST(CliPositionPicture, WritesTheSheetInEachFormat)
{
    const fs::path folder = fs::path(::testing::TempDir()) / "sheets";
    fs::create_directories(folder);
    struct Case {
        const char* name;
        const char* paper;
        std::string start; // what the file begins with or holds
    };
    // The SVG is text, so a legend drawn on the sheet can be searched for; the other two are
    // recognised by their format signatures alone.
    const Case cases[] = {
        {"kartta.svg", "A3", "Harjoituskartta – ei navigointikäyttöön"},
        {"kartta.png", "A4", "\x89PNG"},
        {"kartta.pdf", "A4", "%PDF"},
    };
    for (const Case& c : cases) {
        const fs::path path = folder / c.name;
        const Outcome outcome
            = runWithoutDisplay(CrossBearing + " --kuva '" + path.string() + "' --arkki " + c.paper + " 2>&1");
        EXPECT_EQ(outcome.exitCode, 0) << c.name << ": " << outcome.output;
        // rfind from position 0 can match only at the very start, so the answer line must come
        // before anything else, warnings on standard error included.
        EXPECT_EQ(outcome.output.rfind("Paikka 60°04,0'N 024°09,0'E\n", 0), 0u) << outcome.output;
        EXPECT_NE(contentOf(path).find(c.start), std::string::npos) << c.name;
    }
    // Needs the file the loop has just written. CrossBearing gives no compass or variation, so its
    // first bearing, 236, must be labelled as a true bearing unchanged.
    const std::string svg = contentOf(folder / "kartta.svg");
    for (const char* text : {"Eranto 7°00'E (2025), vuotuinen muutos +0°12'", "ts 236°", "paikka", "024°05'E"})
        EXPECT_NE(svg.find(text), std::string::npos) << text;
}

TEST(CliPositionPicture, RefusesWhatItCannotWrite)
{
    const Outcome suffix = runWithoutDisplay(CrossBearing + " --kuva kartta.jpg 2>&1");
    EXPECT_EQ(suffix.exitCode, 2);
    EXPECT_NE(suffix.output.find("--kuva: nimen pitää päättyä .svg, .png tai .pdf"), std::string::npos)
        << suffix.output;
    const Outcome paper = runWithoutDisplay(CrossBearing + " --kuva kartta.svg --arkki A5 2>&1");
    EXPECT_EQ(paper.exitCode, 2);
    EXPECT_NE(paper.output.find("--arkki: arvo 'A5'"), std::string::npos) << paper.output;

    // Nothing here creates the folder ei-ole, so the bearings are sound and only the writing can
    // fail. The program must not make the folder itself.
    const fs::path missing = fs::path(::testing::TempDir()) / "ei-ole" / "kartta.svg";
    const Outcome unwritable = runWithoutDisplay(CrossBearing + " --kuva '" + missing.string() + "' 2>&1");
    EXPECT_EQ(unwritable.exitCode, 2);
    EXPECT_NE(unwritable.output.find("kuvaa ei voi kirjoittaa"), std::string::npos) << unwritable.output;
    EXPECT_FALSE(fs::exists(missing));
}

} // namespace
