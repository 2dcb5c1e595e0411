#pragma once
// The one way a command turns the calculators' refusals into its exit code,
// for the leg's and the position's commands alike.

#include <functional>
#include <iosfwd>

namespace reittora::cli {

// Runs work: Answered when it returns. A command line that cannot be used
// (UsageError, LegRequestError) is reported as the program's problem and gives
// CannotRun; a calculation without an answer (LegError, FixError,
// PositionError) writes its sentence on err and gives NotAnswered.
int answeredOrReported(std::ostream& err, const std::function<void()>& work);

} // namespace reittora::cli
