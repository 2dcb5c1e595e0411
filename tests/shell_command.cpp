/*
 * Runs shell commands through popen, reading their output to its end before collecting the exit
 * status, and reads whole files back for comparison.
 */
#include "shell_command.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sys/wait.h>

namespace reittora::testing {

ShellOutcome runShellCommand(const std::string& command)
{
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return {std::nullopt, {}};
    std::string output;
    char chunk[256];
    while (const std::size_t read = std::fread(chunk, 1, sizeof chunk, pipe))
        output.append(chunk, read);
    // A signal that kills the shell leaves no exit code; a command it cannot find gives 127.
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? std::optional<int>(WEXITSTATUS(status)) : std::nullopt, output};
}

ShellOutcome runWithoutDisplay(const std::string& program, const std::string& arguments)
{
    // Quotes keep a path with spaces one word; the arguments stay open to the shell's splitting
    // and redirection.
    return runShellCommand(std::string(WithoutDisplay) + "'" + program + "' " + arguments);
}

std::string fileContent(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

} // namespace reittora::testing
