#pragma once
// The worked solution of an exercise as structured steps with this exercise's
// numbers, which each front end lays out in its own way: by calculation (the
// formulas) or by plotting (the construction on the chart).

#include "exercise.h"
#include "leg_chain.h"
#include "tolerance.h"

#include <optional>
#include <string>
#include <vector>

namespace reittora::exercises {

enum class StepKind {
    Known,        // what is given: the known vectors and corrections
    Layout,       // how the triangle is laid out
    Formula,      // one formula with its result
    Construction, // one step of the construction on the chart
    Chain,        // the leg's chain of corrections: its own steps, which the leg library writes
    Result,       // the answers
};

// A number of a step with its unit: "korjaus", -17.9, "°", "−17,9°".
struct StepValue {
    std::string name;
    double value;
    std::string unit;
    std::string text; // the value as shown, with its unit

    bool operator==(const StepValue&) const = default;
};

struct SolutionStep {
    StepKind kind;
    std::string text;    // the step in words, Finnish
    std::string formula; // e.g. "korjaus = arcsin(VN · sin(SPS − VS) / NVS)"; empty when none
    std::vector<StepValue> values;
    // A Chain's steps as the leg found them; stepWords (solution_text.h) adds
    // them to the words as the leg's own solution writes them.
    std::optional<LegStepGroup> leg = std::nullopt;

    bool operator==(const SolutionStep&) const = default;
};

// The whole solution; Method::Piirtaen gives the construction in place of the trigonometry.
std::vector<SolutionStep> workedSolution(const Exercise& exercise, Method method);

// The short solution for an answer key: the formulas and the chain, without the
// known values' and the layout's steps.
std::vector<SolutionStep> shortSolution(const Exercise& exercise);

} // namespace reittora::exercises
