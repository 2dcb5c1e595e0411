#include "triangle_exercise.h"

#include "current_from_vectors.h"

namespace reittora::exercises {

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

ExerciseValue triangleValue(Quantity quantity, const SolverState& state)
{
    return {std::string(abbreviation(quantity)), isDirection(quantity) ? ValueKind::Direction : ValueKind::Speed,
        stateField(state, quantity)};
}

SolverState stateFromValues(const std::vector<ExerciseValue>& values)
{
    SolverState state;
    for (const auto& value : values) {
        if (const auto quantity = quantityNamed(value.name))
            stateField(state, *quantity) = static_cast<float>(value.value);
    }
    return state;
}

std::vector<ExerciseValue> solveTriangle(ExerciseType type, const std::vector<ExerciseValue>& given)
{
    SolverState state = stateFromValues(given);
    std::vector<ExerciseValue> sought;
    if (const auto mode = solverMode(type)) {
        const Calculation& calculation = Calculations[*mode];
        state.Laskenta = calculation.laskenta;
        calculation.routine(state);
        for (const Quantity quantity : calculation.sought)
            sought.push_back(triangleValue(quantity, state));
        return sought;
    }
    const CurrentVector current = currentFromVectors(state.Svs, state.Nvs, state.Sps, state.Nps);
    return {{"VS", ValueKind::Direction, current.direction}, {"VN", ValueKind::Speed, current.speed}};
}

std::optional<SolvedTriangle> exerciseTriangle(const Exercise& exercise)
{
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
    if (!exercise.givenValue("VN") || exercise.givenValue("VN")->value == 0)
        return std::nullopt;
    const int mode = exercise.type == ExerciseType::Ohjaus ? 1 : 0;
    state.Laskenta = mode;
    return SolvedTriangle{mode, state};
}

} // namespace reittora::exercises
