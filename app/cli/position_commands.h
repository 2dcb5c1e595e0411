#pragma once
// The position commands: merkinta, suunta-matka, ristisuuntima, siirretty,
// keulakulma, linja and eksymataulukko, from their options to their answers:
// result lines beginning with the name and a blank, and with --selitys the
// worked steps.

#include "position_run.h"

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

namespace reittora::cli {

// Whether the word names a position command.
bool isPositionCommand(std::string_view word);

// The arguments begin with the command word. Answers on out, the problem on
// err; returns the exit code.
int runPositionCommand(std::span<const std::string> arguments, std::ostream& out, std::ostream& err);

// The usage's part that describes these commands.
extern const std::string_view PositionUsageText;

// Each command's answer from its arguments; throws UsageError, LegError,
// FixError or PositionError.
PositionAnswer reckonCommand(const PositionArguments& arguments);
PositionAnswer courseDistanceCommand(const PositionArguments& arguments);
PositionAnswer crossBearingCommand(const PositionArguments& arguments);
PositionAnswer runningFixCommand(const PositionArguments& arguments);
PositionAnswer bowAngleCommand(const PositionArguments& arguments);
PositionAnswer transitCommand(const PositionArguments& arguments);
PositionAnswer cardCommand(const PositionArguments& arguments);

} // namespace reittora::cli
