#include "solution_text.h"

namespace reittora::exercises {

std::string solutionLine(const SolutionStep& step)
{
    if (step.formula.empty())
        return step.text;
    std::string line = step.text + " " + step.formula;
    for (const auto& value : step.values)
        line += (&value == &step.values.front() ? " = " : ", ") + value.text;
    return line;
}

} // namespace reittora::exercises
