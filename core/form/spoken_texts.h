#pragma once
// What a screen reader says for the main window's controls: the fields and
// results by their label and its meaning, the mode items by what they seek.

#include "calculation_form.h"
#include "calculations.h"

#include <string>
#include <string_view>

namespace reittora {

// "NVS, nopeus veden suhteen" for a field or result labelled "NVS"; a label that
// names no quantity is said as it stands.
std::string spokenName(std::string_view label);

// What a field labelled so asks for: a direction in degrees or a speed in knots.
std::string spokenInputDescription(std::string_view label);

// What a result labelled so holds.
std::string spokenResultDescription(std::string_view label);

// "Laskenta SPS ja NPS": the mode item by the quantities it seeks.
std::string spokenModeName(const Calculation& calculation);

// "Lasketaan suunta pohjan suhteen ja nopeus pohjan suhteen".
std::string spokenModeDescription(const Calculation& calculation);

// The results as announced once calculated: "SPS 101,3°, NPS 10,2 kn".
std::string spokenResults(const CalculationForm& form);

} // namespace reittora
