/*
 * Carries values between exercises, which hold lists of quantities, and the solver, which works on
 * one state with a field for each triangle quantity. The given values are copied into a state, the
 * calculation picked by the exercise type runs on it, and the sought fields are read back. The
 * current from two vectors goes through the leg library instead. The same state also feeds the
 * triangle to be drawn and its labels.
 */
#include "triangle_exercise.h"

#include "leg_chain.h"

#include <algorithm>

namespace reittora::exercises {

namespace {

// The first match wins, and a quantity missing from the list reads as 0, just like one whose value
// is 0.
double valueOf(const std::vector<ExerciseValue>& values, LegQuantity quantity)
{
    for (const auto& value : values) {
        if (value.quantity == quantity)
            return value.value;
    }
    return 0;
}

} // namespace

std::optional<int> solverMode(ExerciseType type)
{
    switch (type) {
    case ExerciseType::SpsNps:
        return 0;
    case ExerciseType::SvsNps:
        return 1;
    case ExerciseType::Nvs:
        return 2;
    case ExerciseType::VsVn:
    case ExerciseType::Ohjaus:
    case ExerciseType::Pohja:
        break;
    }
    return std::nullopt;
}

SolverState stateFromValues(const std::vector<ExerciseValue>& values)
{
    SolverState state;
    for (const auto& value : values) {
        // Quantities outside the triangle have no solver field and are skipped; the others narrow
        // from double to float.
        if (const auto quantity = legQuantityInfo(value.quantity).triangle)
            stateField(state, *quantity) = static_cast<float>(value.value);
    }
    return state;
}

std::vector<ExerciseValue> solveTriangle(ExerciseType type, const std::vector<ExerciseValue>& given)
{
    std::vector<ExerciseValue> sought;
    if (const auto mode = solverMode(type)) {
        SolverState state = stateFromValues(given);
        const Calculation& calculation = Calculations[*mode];
        state.Laskenta = calculation.laskenta;
        calculation.routine(state);
        for (const Quantity quantity : calculation.sought)
            sought.push_back({legQuantity(quantity), stateField(state, quantity)});
        return sought;
    }
    // Every type without a solver mode reaches this call, and a vector value absent from the given
    // ones enters it as 0.
    const LegResult current = currentFromVectors({valueOf(given, LegQuantity::Svs), valueOf(given, LegQuantity::Nvs),
        valueOf(given, LegQuantity::Sps), valueOf(given, LegQuantity::Nps)});
    for (const LegValue& value : current.values)
        sought.push_back({value.quantity, value.value});
    return sought;
}

std::optional<SolvedTriangle> exerciseTriangle(const Exercise& exercise)
{
    // Given and sought values are merged so that the state holds the whole triangle without
    // running a routine.
    std::vector<ExerciseValue> values = exercise.given;
    values.insert(values.end(), exercise.sought.begin(), exercise.sought.end());
    SolverState state = stateFromValues(values);
    if (const auto mode = solverMode(exercise.type)) {
        state.Laskenta = *mode;
        return SolvedTriangle{*mode, state};
    }
    if (exercise.type == ExerciseType::VsVn)
        return SolvedTriangle{0, state};
    // The leg's triangle: planned from the course over ground, or worked from the heading.
    if (state.Vn == 0)
        return std::nullopt;
    const int mode = exercise.type == ExerciseType::Ohjaus ? 1 : 0;
    state.Laskenta = mode;
    return SolvedTriangle{mode, state};
}

TriangleLabels exerciseTriangleLabels(
    const SolvedTriangle& triangle, std::span<const ExerciseValue> sought, char decimalSeparator)
{
    TriangleLabels labels;
    for (std::size_t i = 0; i < AllQuantities.size(); ++i) {
        const Quantity quantity = AllQuantities[i];
        const auto answer = std::find_if(sought.begin(), sought.end(),
            [&](const ExerciseValue& value) { return value.quantity == legQuantity(quantity); });
        // A sought quantity takes its text from the answer and is flagged true; the others read
        // their value from the state and pass false.
        labels[i] = answer == sought.end()
            ? triangleLabel(quantity, stateField(triangle.state, quantity), false, decimalSeparator)
            : LabelLine{valueName(*answer) + ' ' + valueText(*answer), true};
    }
    return labels;
}

} // namespace reittora::exercises
