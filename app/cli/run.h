#pragma once
// The program from its arguments to its exit code, on streams given to it.

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

namespace reittora::cli {

// Exit codes: everything answered; a calculation or some sheet row failed;
// the command line or the sheet as a whole is unusable.
enum ExitCode : int { Answered = 0, NotAnswered = 1, CannotRun = 2 };

// A problem that stops the program, on err in one line after the program's name.
void reportCannotRun(std::ostream& err, std::string_view message);

// The arguments after the program's name.
int run(std::span<const std::string> arguments, std::istream& in, std::ostream& out, std::ostream& err);

} // namespace reittora::cli
