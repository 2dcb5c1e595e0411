#pragma once
// The practice commands run: "tehtavat" and "tarkista".

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

namespace reittora::cli {

// The practice commands' part of --help.
extern const std::string_view ExerciseUsageText;

// The date as a worksheet's heading shows it: "15.12.2026".
std::string today();

// The mistakes' text under the verdicts: each line indented by two blanks.
void writeMistakeLines(std::string_view text, std::ostream& out);

// Whether the word is one of the practice commands.
bool isExerciseCommand(std::string_view word);

// The arguments after the program's name, the command's word first. Exit
// codes: "tehtavat" 0 written, 2 an unusable command or a file not written;
// "tarkista" 0 every value right, 1 one wrong or missing, 2 bad input; with a
// sheet 0 every row graded, 1 a row not, 2 an unusable sheet.
int runExerciseCommand(std::span<const std::string> arguments, std::istream& in, std::ostream& out, std::ostream& err);

} // namespace reittora::cli
