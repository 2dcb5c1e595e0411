#pragma once
// The practice commands run: "tehtavat" and "tarkista".

#include "picture_output.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace reittora::cli {

// The practice commands' part of --help.
extern const std::string_view ExerciseUsageText;

// Writes the worksheet and its key as PDFs where their paths are given, through
// the picture plugin: Answered, or CannotRun with the reason told on err.
using WorksheetWrite = std::function<std::optional<std::string>(
    const PictureWriter& writer, const std::string& path, bool answerKey)>;
int writeWorksheetPdfs(const std::optional<std::string>& worksheetPath, const std::optional<std::string>& keyPath,
    std::ostream& err, const WorksheetWrite& write);

// A semicolon table to standard output ("-") or into its file: Answered, or
// CannotRun when the file cannot be written.
int writeTableFile(
    const std::string& path, std::ostream& out, std::ostream& err, const std::function<void(std::ostream&)>& write);

// The date as a worksheet's heading shows it: "15.12.2026".
std::string today();

// What a worksheet's heading shows: today, the seed, the level and the types by their names.
template <typename Type, typename Name>
WorksheetTitle worksheetTitle(std::uint64_t seed, exercises::Level level, const std::vector<Type>& types, Name name)
{
    std::string names;
    for (const Type type : types)
        names += (names.empty() ? "" : ", ") + std::string(name(type));
    return {today(), std::to_string(seed), std::string(exercises::levelName(level)), names};
}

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
