/*
 * Draws given values at random until they make a triangle fit for the level, then completes the
 * exercise with its answers and text. The request's seed yields one number for each exercise, and
 * that number with the level seeds the exercise's own stream, so one exercise can be made again
 * without the others. Leg types are handed to legExercise instead. The order and number of draws
 * decide what a seed produces, so changing either changes existing exercises. Values chosen by a
 * caller are solved directly, without the draws or soundTriangle.
 */
#include "generator.h"

#include "drawing_scale.h"
#include "exercise_text.h"
#include "leg_exercise.h"
#include "leg_errors.h"
#include "level_limits.h"
#include "random_numbers.h"
#include "solver.h"
#include "triangle_exercise.h"
#include "value_draws.h"

#include <cmath>
#include <stdexcept>

namespace reittora::exercises {

namespace {

using Q = LegQuantity;

// The ground vector of a drawn water vector and current, rounded as an
// exercise gives it: whole degrees, tenths of a knot.
std::pair<double, double> roundedGround(double svs, double nvs, double vs, double vn)
{
    const auto sought = solveTriangle(ExerciseType::SpsNps, {{Q::Svs, svs}, {Q::Nvs, nvs}, {Q::Vs, vs}, {Q::Vn, vn}});
    // The remainder brings a direction rounded up to 360 back to 0: 359,6 rounds to 360 and is
    // given as 0.
    const double sps = static_cast<double>(std::lround(sought[0].value) % 360);
    return {sps, shownValue(Q::Nps, sought[1].value)};
}

std::vector<ExerciseValue> drawTriangleGiven(ExerciseType type, ValueDraws& draw)
{
    // The water speed comes first because drawing the current depends on it. Both come before the
    // direction in each type, and moving a draw would change the exercises of a seed.
    const double nvs = draw.nvs();
    const auto [vs, vn] = draw.current(nvs);
    switch (type) {
    case ExerciseType::SpsNps:
        return {{Q::Svs, draw.direction()}, {Q::Nvs, nvs}, {Q::Vs, vs}, {Q::Vn, vn}};
    case ExerciseType::SvsNps:
        return {{Q::Sps, draw.direction()}, {Q::Nvs, nvs}, {Q::Vs, vs}, {Q::Vn, vn}};
    case ExerciseType::Nvs: {
        const double svs = draw.direction();
        // The drawn water speed only serves to get a ground vector and is not given. The answer is
        // solved afresh from the rounded values, so it may differ a little from the drawn speed.
        const auto [sps, nps] = roundedGround(svs, nvs, vs, vn);
        return {{Q::Nps, nps}, {Q::Sps, sps}, {Q::Svs, svs}, {Q::Vs, vs}, {Q::Vn, vn}};
    }
    case ExerciseType::VsVn: {
        const double svs = draw.direction();
        // The drawn current is likewise left out, and the one solved from the rounded vectors can
        // drift from it. That is why soundTriangle checks the found current against the level
        // again.
        const auto [sps, nps] = roundedGround(svs, nvs, vs, vn);
        return {{Q::Svs, svs}, {Q::Nvs, nvs}, {Q::Sps, sps}, {Q::Nps, nps}};
    }
    case ExerciseType::Ohjaus:
    case ExerciseType::Pohja:
        break;
    }
    throw std::logic_error("not a triangle type");
}

// Whether the triangle is sound for the level: nothing near zero, no crawl over
// ground, no correction near a right angle, the found speeds within the level.
bool soundTriangle(ExerciseType type, const std::vector<ExerciseValue>& given,
    const std::vector<ExerciseValue>& sought, const LevelLimits& limits)
{
    const SolverState state = stateFromValues(given);
    // Limits apply to the value as the student sees it, so a found 4,96 kn counts as 5,0.
    const auto shown = [&](const ExerciseValue& value) { return shownValue(value.quantity, value.value); };
    for (const auto& value : sought) {
        if (value.quantity == Q::Nps && shown(value) < MinimumMadeGood)
            return false;
        // The level's limits are in tenths of a knot, so 5,0 kn is compared as 50.
        if (value.quantity == Q::Nvs
            && (shown(value) * 10 < limits.minimumNvsTenths || shown(value) * 10 > limits.maximumNvsTenths))
            return false;
        if (value.quantity == Q::Vn
            && (shown(value) * 10 < limits.minimumVnTenths || shown(value) * 10 > limits.maximumVnTenths
                || shown(value) > limits.maximumVnShare * state.Nvs))
            return false;
    }
    if (type == ExerciseType::SvsNps || type == ExerciseType::Nvs || type == ExerciseType::VsVn) {
        // SvsNps finds the ground speed as its second answer; the other two types have it among
        // the given values. The answer is taken unrounded here, so rounding up cannot lift it to
        // the minimum.
        const double nps = type == ExerciseType::SvsNps ? sought[1].value : state.Nps;
        if (nps < MinimumMadeGood)
            return false;
    }
    // The current found must be readable from a drawing: a short current
    // between two long vectors turns with every slip of the pencil.
    if (type == ExerciseType::VsVn) {
        for (const auto& value : sought) {
            if (value.quantity == Q::Vn
                && drawnCurrentDirectionError(value.value, centimetresPerKnot(given, sought)) > MaximumDrawnDirectionError)
                return false;
        }
    }
    if (type == ExerciseType::SvsNps) {
        // The sought values do not carry BaseAngle, so the solver runs once more on a copy to get
        // it.
        SolverState solved = state;
        LaskeSvsNps(solved);
        if (std::fabs(solved.BaseAngle) > MaximumCrossTrackRatio)
            return false;
    }
    return true;
}

Exercise triangleExercise(ExerciseType type, Level level, std::uint64_t exerciseSeed)
{
    SplitMix64 random(levelSeed(exerciseSeed, level));
    ValueDraws draw(random, levelLimits(level));
    // The stream runs on between attempts, so a rejected draw is followed by new values and the
    // same seed still ends at the same exercise. The bound keeps limits that nothing can meet from
    // looping forever.
    for (int attempt = 0; attempt < MaximumDraws; ++attempt) {
        std::vector<ExerciseValue> given;
        std::vector<ExerciseValue> sought;
        try {
            given = drawTriangleGiven(type, draw);
            sought = solveTriangle(type, given);
        } catch (const SolverError&) {
            // Values without a solution count as one more rejected draw.
            continue;
        } catch (const LegError&) {
            continue;
        }
        if (!soundTriangle(type, given, sought, levelLimits(level)))
            continue;
        Exercise exercise{type, level, exerciseSeed, {}, std::move(given), std::move(sought), {}};
        exercise.text = exerciseText(exercise);
        return exercise;
    }
    throw std::logic_error("no sound exercise drawn");
}

} // namespace

std::vector<Exercise> generateExercises(const ExerciseRequest& request)
{
    std::vector<ExerciseType> types = request.types;
    if (types.empty())
        types.assign(std::begin(AllExerciseTypes), std::end(AllExerciseTypes));
    // The seeds do not depend on the types, level or count, so raising the count from 10 to 20
    // keeps the first ten exercises as they were.
    SplitMix64 seeds(request.seed);
    std::vector<Exercise> exercises;
    for (int n = 0; n < request.count; ++n)
        exercises.push_back(generateExercise(types[static_cast<std::size_t>(n) % types.size()], request.level, seeds.next()));
    return exercises;
}

Exercise exerciseFromGiven(ExerciseType type, std::vector<ExerciseValue> given, std::optional<DeviationCard> card)
{
    // Solving must come before the next line, which moves the given values and the card away.
    std::vector<ExerciseValue> sought = isLegType(type) ? solveLeg(type, given, card) : solveTriangle(type, given);
    Exercise exercise{type, Level::Keskitaso, 0, {}, std::move(given), std::move(sought), std::move(card)};
    exercise.text = exerciseText(exercise);
    return exercise;
}

Exercise generateExercise(ExerciseType type, Level level, std::uint64_t exerciseSeed)
{
    if (isLegType(type))
        return legExercise(type, level, exerciseSeed);
    return triangleExercise(type, level, exerciseSeed);
}

} // namespace reittora::exercises
