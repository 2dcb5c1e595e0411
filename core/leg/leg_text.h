#pragma once
// A leg's values and worked solution as Finnish text: result lines "TS 66,7°",
// "Eranto 8° itäinen", "Tuloaika klo 12.12", and the chain as exam solutions
// write it, "KS = 322°, eks = +2°, MS = 324°, er = +6°, TS = 330°".

#include "leg_chain.h"

#include <string>
#include <string_view>
#include <vector>

namespace reittora {

// The value with its unit: "69,7°", "3,7 kn", "8° itäinen", "2 h 42 min",
// "klo 12.12 (+1 vrk)", "3,5 M".
std::string legValueText(const LegValue& value);

// The value without its unit, as a table's cell holds it: "69,7", "3,7",
// "2 h 42 min", "12.12 (+1 vrk)".
std::string legCellText(const LegValue& value);

// The label, a blank and the value: "SVS 69,7°", "Ajoaika 2 h 42 min".
std::string resultLine(const LegValue& value);

// Keeps the words of an equation on one line where a solution wraps.
inline constexpr std::string_view NoBreakSpace = "\u00a0";

// One group of the worked solution as every front end writes it: its
// equations on one line, the headings as a chain ("KS = 322°, eks = +2°, MS =
// 324°"), the triangle's and the time's values as what is given, an arrow, and
// what is found from it; then each of its notes on a line of its own. The
// space goes between the words within one equation: a window that wraps a line
// passes NoBreakSpace, so that a line breaks only between equations.
std::vector<std::string> groupLines(const LegStepGroup& group, std::string_view space = " ");

// The whole worked solution: the lines of each group in turn, the current
// triangle, the headings, the time.
std::vector<std::string> solutionLines(const LegResult& result, std::string_view space = " ");

// Degrees or miles as a solution writes them: rounded to one decimal, without
// a trailing ",0": "322", "66,7", "-1,5".
std::string degreesNumberText(double value);

// "2 h 08 min".
std::string durationText(int minutes);
// "klo 9.05", with "(+1 vrk)" on a later day.
std::string clockText(int minutes, int days = 0);
// The same without "klo", as a table's cell and an answer hold it: "9.05".
std::string clockDigits(int minutes, int days = 0);

} // namespace reittora
