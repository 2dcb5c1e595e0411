#pragma once
// Eriaikaiset havainnot (siirretty sijoittaja): the first line of position
// moved by the boat's run over ground between the two times, then crossed
// with the second. The moved line is kept for the sheet.

#include "fix.h"
#include "ground_track.h"
#include "line_of_position.h"

namespace reittora {

struct RunningFix {
    LineOfPosition movedLine;
    Fix fix;
};

// Throws FixError as a fix does.
RunningFix runningFix(const LineOfPosition& first, const LineOfPosition& second, const GroundTrack& track,
    const RunLength& run);

} // namespace reittora
