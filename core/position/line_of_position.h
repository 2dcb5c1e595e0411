#pragma once
// Lines of position (sijoittajat): a bearing through an object, a transit
// (linja, two objects in line), a distance circle round an object (as from
// radar) and a depth line. Bearings and transits are rhumb lines, straight on
// the Mercator sheet.

#include "position.h"

#include <cstdint>
#include <string>
#include <vector>

namespace reittora {

enum class LineKind : std::uint8_t { Bearing, Transit, Distance, Depth };

struct LineOfPosition {
    LineKind kind = LineKind::Bearing;
    // Bearing: the object; Transit: the front mark; Distance: the centre.
    Position object{};
    // Bearing and Transit: the true bearing from the observer towards the
    // object, the observer being on the line behind it.
    double direction = 0;
    double radius = 0;                // Distance, M
    std::vector<Position> depthLine;  // Depth: the line's points in order
    std::string name;                 // the object's or the line's name, may be empty

    bool isStraight() const { return kind == LineKind::Bearing || kind == LineKind::Transit; }
};

LineOfPosition bearingLine(const Position& object, double trueBearing, std::string name = {});
// Two objects seen in line: the front one nearer the observer.
LineOfPosition transitLine(const Position& front, const Position& rear, std::string name = {});
LineOfPosition distanceCircle(const Position& object, double distance, std::string name = {});
LineOfPosition depthLine(std::vector<Position> points, std::string name = {});

// The same line moved by a run over ground, as a running fix moves the first line.
LineOfPosition movedLine(const LineOfPosition& line, double course, double distance);

} // namespace reittora
