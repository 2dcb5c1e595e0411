#pragma once
// What a position calculation draws on the plotting sheet: its lines of
// position with their times and bearings, the line moved for a running fix,
// the points (fix, merkintäpaikka, arvioitu paikka), the runs with their
// arrows and the cocked hat. It travels as a small text, numbers written by
// the domain's locale-free writer, so that a picture plugin takes it as one string.

#include "line_of_position.h"
#include "sheet_symbols.h"

#include <string>
#include <string_view>
#include <vector>

namespace reittora {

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

std::string constructionText(const SheetConstruction& construction);
// Throws PositionError for a text constructionText did not write.
SheetConstruction readConstructionText(std::string_view text);

} // namespace reittora
