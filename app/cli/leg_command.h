#pragma once
// The whole leg's commands, "vs-vn", "ohjaus" and "pohja", from their options
// to their answers: one line a value, and with --selitys the worked solution.

#include "leg_calculation.h"

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

namespace reittora::cli {

inline constexpr std::string_view CardOption = "--eksymataulukko";
inline constexpr std::string_view ExplainOption = "--selitys";

// The leg's calculation the arguments' command word names; none for any other.
const LegCalculation* legCommandOf(std::span<const std::string> arguments);

// Answers on out, the problem on err; returns the exit code. Nothing is written
// on out unless the whole leg is solved.
int runLegCommand(
    const LegCalculation& calculation, std::span<const std::string> arguments, std::ostream& out, std::ostream& err);

// The command line's and a sheet's wording, with the values named as given:
// "puuttuu --vn", "--vs tarvitsee myös --vn", "--ks ja --ms eivät käy yhdessä".
LegWording commandWording(QuantityNames names);

// The usage's part that describes these commands.
extern const std::string_view LegUsageText;

} // namespace reittora::cli
