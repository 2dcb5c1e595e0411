#pragma once
// How near an answer must be to the value as shown: by calculation ("laskien")
// or by plotting on the chart ("piirtäen"). Bounds are inclusive and directions
// compare round the circle.

#include "exercise.h"

#include <optional>
#include <string_view>

namespace reittora::exercises {

// Also the kind of worked solution: trigonometry, or the construction on the chart.
enum class Method { Laskien, Piirtaen };

std::string_view methodName(Method method);               // "laskien", "piirtaen"
std::string_view methodTitle(Method method);              // "laskien", "piirtäen"
std::optional<Method> methodNamed(std::string_view name); // "laskien", "piirtaen" or "piirtäen"

// Laskien: a direction of a single triangle ±0,5°, a direction through the leg
// chain ±1°, ±0,1 kn, ±0,1 M, ±1 min. Piirtäen: ±2°, ±0,2 kn, ±0,2 M, ±2 min.
double tolerance(LegQuantity quantity, ExerciseType type, Method method);

// How far the answer is from the correct value: round the circle for
// directions, round the day for clock times.
double difference(LegQuantity quantity, double answer, double correct);

// The answer against the correct value as shown, bounds included.
bool withinTolerance(const ExerciseValue& correct, double answer, ExerciseType type, Method method);

} // namespace reittora::exercises
