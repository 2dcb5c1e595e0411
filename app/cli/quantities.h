#pragma once
// The six quantities of the current triangle as the command line and the sheet
// name and read them: each within the range of the window's field for it.

#include "calculations.h"

#include <optional>
#include <string>
#include <string_view>

namespace reittora::cli {

// The command line's option: "--sps".
std::string optionName(Quantity quantity);
// By name in any case, without dashes: "sps", "SPS".
std::optional<Quantity> quantityNamed(std::string_view name);

// The value of a text as the window's field would hold it: digits with "," or
// "." as the separator, in the field's range and decimals, read with the core's
// conversion and rounded to single precision. Nothing when the text does not fit.
std::optional<float> readQuantity(Quantity quantity, std::string_view text);

// A result on the command line: "101,3°", "10,2 kn".
std::string resultText(Quantity quantity, float value);
// A result in a sheet's cell: the number only, "101,3".
std::string sheetCellText(float value);

// Input problems, with the quantity named as the caller names it ("--vn", "VN").
std::string missingMessage(std::string_view name);
std::string invalidValueMessage(Quantity quantity, std::string_view name, std::string_view text);

} // namespace reittora::cli
