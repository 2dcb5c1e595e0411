#pragma once
// The program from its arguments to its exit code, on streams given to it.

#include <functional>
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

class ByteSource;

// Opens the sheet at path ("-" for standard input) and gives it to work; a
// sheet that cannot be read or used is reported on err and gives CannotRun.
int runOnSheet(const std::string& path, std::istream& in, std::ostream& err,
    const std::function<int(ByteSource& table)>& work);

// The arguments after the program's name.
int run(std::span<const std::string> arguments, std::istream& in, std::ostream& out, std::ostream& err);

} // namespace reittora::cli
