#pragma once
// What a position calculation draws on the plotting sheet, as plain data: its
// lines of position with their times and bearings, the line moved for a
// running fix, the points (fix, merkintäpaikka, arvioitu paikka), the runs
// with their arrows and the cocked hat. The drawing library lays it out.

#include "line_of_position.h"
#include "position.h"

#include <cstdint>
#include <string>
#include <vector>

namespace reittora {

// The construction's points.
enum class PointKind : std::uint8_t { Fix, Reckoned, Estimated, Start };

struct ConstructionLine {
    LineOfPosition line;
    std::string label; // "klo 12.24 ts 192°"
    bool moved = false; // the running fix's transferred line, drawn dashed
};

struct ConstructionPoint {
    PointKind kind;
    Position position;
    std::string label; // "klo 13.13"
};

struct ConstructionRun {
    Position from;
    Position to;
    bool overGround = true; // through the water: one arrowhead; over ground: two
};

struct SheetConstruction {
    std::vector<ConstructionLine> lines;
    std::vector<ConstructionPoint> points;
    std::vector<ConstructionRun> runs;
    std::vector<Position> cockedHat; // three corners, or none

    bool empty() const { return lines.empty() && points.empty() && runs.empty(); }
};

} // namespace reittora
