#pragma once
// The merkintälasku methods, each assembled once from values already read:
// the merkintäpaikka with the arvioitu paikka from a start, a track and a
// run, and the course and distance from one position to another.

#include "ground_track.h"
#include "position_answer.h"

namespace reittora {

// Throws PositionError past a pole.
PositionAnswer reckoningAnswer(const Position& start, const GroundTrack& track, const RunLength& run);

PositionAnswer courseDistanceAnswer(const Position& from, const Position& to);

} // namespace reittora
