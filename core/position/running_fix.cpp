/*
 * Moves the first line of position along the track by the run, crosses it with the second, and
 * rebuilds the fix's steps so that the move is explained before the crossing.
 */
#include "running_fix.h"

#include <array>

namespace reittora {

RunningFix runningFix(const LineOfPosition& first, const LineOfPosition& second, const GroundTrack& track,
    const RunLength& run)
{
    const LineOfPosition moved = movedLine(first, track.course, run.distance);
    const std::array lines{moved, second};
    RunningFix result{moved, fixFromLines(lines)};
    std::vector<WorkedStep> steps = track.steps;
    steps.push_back({WorkKind::Given, "ensimmäinen sijoittaja", lineValues(first)});
    steps.push_back({WorkKind::Formula, "siirto = NPS · aika suuntaan SPS",
        {{"aika", run.minutes, WorkUnit::Duration}, {"SPS", track.course, WorkUnit::Angle},
            {"matka", run.distance, WorkUnit::Miles}}});
    steps.push_back({WorkKind::Formula, "siirretty sijoittaja", lineValues(moved)});
    // The fix's own steps begin with the two lines it crossed; the moved one is shown above.
    steps.push_back({WorkKind::Given, "toinen sijoittaja", lineValues(second)});
    // Skipping two relies on the fix starting with one step for each line crossed. The steps are
    // gathered in a separate vector because the old ones are still read here.
    steps.insert(steps.end(), result.fix.steps.begin() + 2, result.fix.steps.end());
    result.fix.steps = std::move(steps);
    return result;
}

} // namespace reittora
