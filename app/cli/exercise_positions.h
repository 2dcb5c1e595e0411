#pragma once
// The practice commands on the practice area's chart run: "tehtavat --tyyppi"
// prints or tabulates position exercises, "tarkista ristisuuntima --koodi"
// judges one exercise's answers.

#include "exercise_arguments.h"

#include <iosfwd>
#include <string_view>

namespace reittora::cli {

// The position exercises' part of --help.
extern const std::string_view PositionExerciseUsageText;

// Exit codes as the other practice commands': 0 written, 2 a file not written.
int runPositionExercises(const PositionExercisesRequest& request, std::ostream& out, std::ostream& err);

// 0 every value right, 1 one wrong or missing, 2 an unreadable answer.
int runPositionCheck(const PositionCheckRequest& request, std::ostream& out, std::ostream& err);

} // namespace reittora::cli
