#pragma once
// Merkintäpaikka and arvioitu paikka. The merkintäpaikka follows the course
// steered through the water with its leeway (SVS) at the log speed NVS; the
// arvioitu paikka adds the current, which is the course and speed over ground
// (SPS, NPS). The positions come from the Mercator sailing; the worked steps
// show the merkintälasku students write.

#include "ground_track.h"
#include "position.h"
#include "worked_step.h"

#include <optional>
#include <vector>

namespace reittora {

struct DeadReckoning {
    // Through the water: only when the track was given through the water.
    std::optional<Position> reckoned;
    // Over ground: with a current, or when the track was given over ground.
    std::optional<Position> estimated;
    std::vector<WorkedStep> steps;
};

// Throws PositionError past a pole.
DeadReckoning deadReckoning(const Position& start, const GroundTrack& track, const RunLength& run);

} // namespace reittora
