/*
 * Assembles a solution from the known values, the steps of the leg or the triangle, and the
 * result, in that order. The short form takes the calculated steps alone and keeps just the
 * formulas and chains. Both go through one helper that chooses between leg and triangle.
 */
#include "worked_solution.h"

#include "leg_solution.h"
#include "solution_steps.h"
#include "triangle_solution.h"

namespace reittora::exercises {

namespace {

std::vector<SolutionStep> steps(const Exercise& exercise, Method method)
{
    return isLegType(exercise.type) ? legSteps(exercise, method) : triangleSteps(exercise, method);
}

} // namespace

std::vector<SolutionStep> workedSolution(const Exercise& exercise, Method method)
{
    std::vector<SolutionStep> solution{knownStep(exercise)};
    for (auto& step : steps(exercise, method))
        solution.push_back(std::move(step));
    solution.push_back(resultStep(exercise));
    return solution;
}

std::vector<SolutionStep> shortSolution(const Exercise& exercise)
{
    std::vector<SolutionStep> solution;
    for (auto& step : steps(exercise, Method::Laskien)) {
        if (step.kind == StepKind::Formula || step.kind == StepKind::Chain)
            solution.push_back(std::move(step));
    }
    return solution;
}

} // namespace reittora::exercises
