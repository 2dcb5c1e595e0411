// The built program as a shell runs it: streams and exit codes reach the caller.

#include "shell_command.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Outcome = reittora::testing::ShellOutcome;

// Runs the program through the shell with the given arguments and redirections.
Outcome runProgram(const std::string& commandTail)
{
    return reittora::testing::runShellCommand("'" REITTORA_CLI "' " + commandTail);
}

TEST(CliProcess, AnswersOnStandardOutput)
{
    // Standard error is dropped here, so an answer written to the wrong stream leaves the output
    // empty and fails.
    const Outcome outcome = runProgram("sps-nps --svs 90 --nvs 10,0 --vs 180 --vn 2,0 2>/dev/null");
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.output, "SPS 101,3°\nNPS 10,2 kn\n");

    // The chain by hand: SVS 69,7 less 3 of leeway is TS 66,7, less 8 is MS 58,7, plus 2 is KS
    // 60,7. At 3,7 kn 10 M takes 2 h 42 min, and 09:30 becomes 12.12.
    const Outcome leg = runProgram("ohjaus --sps 90 --nvs 5,0 --vs 210 --vn 2,0 --sorto 3 --tuuli 0 --eranto 8E "
                                   "--eksyma 2W --matka 10,0 --lahto 09:30 2>/dev/null");
    EXPECT_EQ(leg.exitCode, 0);
    EXPECT_EQ(
        leg.output, "SVS 69,7°\nNPS 3,7 kn\nTS 66,7°\nMS 58,7°\nKS 60,7°\nAjoaika 2 h 42 min\nTuloaika klo 12.12\n");
}

TEST(CliProcess, ErrorsGoToStandardErrorWithTheirExitCodes)
{
    const Outcome failed = runProgram("svs-nps --sps 90 --nvs 1,0 --vs 0 --vn 2,0 2>&1 >/dev/null");
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_EQ(failed.output, "Invalid floating point operation.\n");

    // A missing option is found before anything is calculated, hence 2 rather than 1.
    const Outcome unusable = runProgram("sps-nps --svs 90 --nvs 10,0 --vs 180 2>&1 >/dev/null");
    EXPECT_EQ(unusable.exitCode, 2);
    EXPECT_EQ(unusable.output, "reittora-cli: puuttuu --vn\n");
}

TEST(CliProcess, SheetFromStandardInput)
{
    // The quoted 'EOF' keeps the shell from expanding the sheet. The second row's NVS 2 is the
    // value nvs seeks, so it is blanked beside the error, and one failed row makes the exit code
    // 1.
    const Outcome outcome
        = runProgram("--csv - 2>/dev/null <<'EOF'\nlaskenta;SVS;NVS;VS;VN\nsps-nps;90;10,0;180;2,0\nnvs;1;2;3;4\nEOF");
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.output,
        "laskenta;SVS;NVS;VS;VN;SPS;NPS;virhe\n"
        "sps-nps;90;10,0;180;2,0;101,3;10,2;\n"
        "nvs;1;;3;4;;;puuttuu NPS\n");
}

TEST(CliProcess, FullDiskAndDirectoryInputAreFailures)
{
    const char* writes[] = {
        "--help",
        "sps-nps --svs 90 --nvs 10,0 --vs 180 --vn 2,0",
        "--csv - <<'EOF'\nlaskenta;SVS;NVS;VS;VN\nsps-nps;90;10,0;180;2,0\nEOF\n",
    };
    for (const char* arguments : writes) {
        // The redirections stand first because nothing may follow a here-document's closing line.
        // Writes to /dev/full fail for lack of space, while standard error is already tied to the
        // captured stream.
        const Outcome outcome = runProgram(std::string("2>&1 >/dev/full ") + arguments);
        EXPECT_EQ(outcome.exitCode, 2) << arguments;
        EXPECT_EQ(outcome.output, "reittora-cli: tulostetta ei voi kirjoittaa\n") << arguments;
    }

    // The shell can open a directory for reading, but reading from it fails; that must not pass
    // for an empty sheet.
    const Outcome directory = runProgram("--csv - 2>&1 </");
    EXPECT_EQ(directory.exitCode, 2);
    EXPECT_EQ(directory.output, "reittora-cli: vakiosyöte: ei voi lukea\n");
}

} // namespace
