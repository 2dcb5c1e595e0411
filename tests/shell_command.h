#pragma once
// Runs a command line through the POSIX shell, as a user's script would, for the
// tests that check the built programs from outside.

#include <filesystem>
#include <optional>
#include <string>

namespace reittora::testing {

struct ShellOutcome {
    std::optional<int> exitCode; // none when the command did not exit normally
    std::string output;          // what it wrote to standard output
};

ShellOutcome runShellCommand(const std::string& command);

// The command prefix that runs a program with no display to reach, even where
// the environment names one: a program that would open a window then fails.
inline constexpr char WithoutDisplay[] = "env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb ";

// Runs the program with its arguments, a shell command's tail, with no display to reach.
ShellOutcome runWithoutDisplay(const std::string& program, const std::string& arguments);

// The whole content of a file, empty when it cannot be read.
std::string fileContent(const std::filesystem::path& path);

} // namespace reittora::testing
