// The window program's answers to --help and --version, and that they come
// before any window: the built program answers with no display to open one on.

#include "command_line.h"
#include "shell_command.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>

namespace {

// Checks the command line at two levels. Most cases call answerCommandLine in this process through
// answer(), with a fixed name and version and a string stream that catches the text. The last test
// runs the built executable through the shell. Both ways end in the same Answer, where an empty
// exit code means that nothing was answered and start-up goes on to the window.
const reittora::ProgramIdentity program{"Rerovozaz", "1.2.3.4"};

struct Answer {
    std::optional<int> exitCode;
    std::string output;
};

Answer answer(const QStringList& arguments)
{
    std::ostringstream out;
    // The argument list begins with the program's own name, as argv does, so the cases list only
    // what follows it.
    const std::optional<int> exitCode = reittora::answerCommandLine(QStringList{"reittora"} + arguments, program, out);
    return {exitCode, out.str()};
}

TEST(CommandLine, AnswersHelpAndVersionInFinnish)
{
    // Taken from the call itself and checked by fragments. The table below then uses it whole, to
    // show that -h gives the same text and that --help wins over --version.
    const std::string help = answer({"--help"}).output;
    EXPECT_TRUE(help.starts_with("Käyttö: reittora [valitsimet]\n")) << help;
    EXPECT_NE(help.find("Rerovozaz laskee reittoran suureita"), std::string::npos) << help;
    EXPECT_NE(help.find("  -h, --help        näyttää tämän ohjeen\n"), std::string::npos) << help;
    EXPECT_NE(help.find("  -v, --version     näyttää ohjelman version\n"), std::string::npos) << help;
    EXPECT_NE(help.find("  --tehtava KOODI   avaa Harjoittele"), std::string::npos) << help;
    const std::string version = "Rerovozaz, versio 1.2.3.4\n";

    const struct {
        QStringList arguments;
        std::string output;
    } cases[] = {
        {{"--help"}, help},
        {{"-h"}, help},
        {{"--version"}, version},
        {{"-v"}, version},
        {{"--help", "--version"}, help},
        // What the program does not know does not hide what it does.
        {{"--tuntematon", "tehtava.txt", "--version"}, version},
    };
    for (const auto& request : cases) {
        const Answer given = answer(request.arguments);
        const std::string line = request.arguments.join(' ').toStdString();
        // An empty optional is unequal to 0, so a request that went unanswered fails here too.
        EXPECT_EQ(given.exitCode, 0) << line;
        EXPECT_EQ(given.output, request.output) << line;
    }
}

TEST(CommandLine, AnExerciseCodeOpensPractice)
{
    EXPECT_EQ(reittora::exerciseCodeOf({"reittora", "--tehtava", "svs-nps.keskitaso.12"}), QStringLiteral("svs-nps.keskitaso.12"));
    EXPECT_EQ(reittora::exerciseCodeOf({"reittora", "--tehtava=nvs.helppo.3"}), QStringLiteral("nvs.helppo.3"));
    EXPECT_EQ(reittora::exerciseCodeOf({"reittora", "tehtava.txt"}), std::nullopt);
    // The window opens with it: no help or version is answered.
    EXPECT_EQ(answer({"--tehtava", "nvs.helppo.3"}).exitCode, std::nullopt);
}

TEST(CommandLine, OtherArgumentsAreIgnoredAndTheWindowOpens)
{
    // None of these may be answered. "--" ends the options, so the "--help" after it is a plain
    // argument and prints no help.
    const QStringList cases[] = {
        {},
        {"tehtava.txt"},
        {"--tuntematon"},
        {"-platform", "offscreen"},
        {"--", "--help"},
    };
    for (const QStringList& arguments : cases) {
        const Answer given = answer(arguments);
        EXPECT_EQ(given.exitCode, std::nullopt) << arguments.join(' ').toStdString();
        EXPECT_EQ(given.output, "") << arguments.join(' ').toStdString();
    }
}

// The arguments go to the shell unquoted, so several can be given in one string, while the
// program's path is quoted. Standard error is joined to the output, so a stray message there
// breaks the exact comparison of the version.
Answer runWithoutDisplay(const std::string& arguments)
{
    // With no display, creating the application object would end the program.
    auto [exitCode, output] = reittora::testing::runShellCommand(
        std::string(reittora::testing::WithoutDisplay) + "'" REITTORA_PROGRAM "' " + arguments + " 2>&1");
    return {exitCode, std::move(output)};
}

TEST(CommandLine, ProgramAnswersWithoutOpeningAWindow)
{
    const Answer version = runWithoutDisplay("--version");
    EXPECT_EQ(version.exitCode, 0);
    // The version here is the one the build defines, not the fixed one in program.
    EXPECT_EQ(version.output, "Rerovozaz, versio " REITTORA_VERSION "\n");

    const Answer help = runWithoutDisplay("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.output.starts_with("Käyttö: reittora")) << help.output;
}

} // namespace
