/*
 * Writes a solution step as plain text: stepWords gives the sentence with the leg's lines, and
 * solutionLine adds the formula and its results when there is a formula.
 */
#include "solution_text.h"

#include "leg_text.h"

namespace reittora::exercises {

std::string stepWords(const SolutionStep& step)
{
    std::string words = step.text;
    if (step.leg) {
        for (const std::string& line : groupLines(*step.leg))
            words += " " + line;
    }
    return words;
}

std::string solutionLine(const SolutionStep& step)
{
    std::string line = stepWords(step);
    if (step.formula.empty())
        return line;
    line += " " + step.formula;
    // The first value is found by address, so the equals sign comes once even when two values are
    // equal.
    for (const auto& value : step.values)
        line += (&value == &step.values.front() ? " = " : ", ") + value.text;
    return line;
}

} // namespace reittora::exercises
