#pragma once
// The plotting sheet as it is laid out on paper, without a toolkit: the
// practice area on a Mercator sheet at 1:50 000 (the scale stated at
// 60°00'N), A3 for the whole area or A4 for a window round the construction,
// with its grid and minute ticks on all sides (the side scales measure
// distance, 1' = 1 M), a compass rose with the variation as the chart gives
// it, the area's islands, depth lines, transits and marks with their symbols
// and names, and the construction. Every text gets a place that meets no
// other text, no line of the construction and no symbol, by the placement
// the triangle's layout uses. Sizes are in sheet units of 1/96 inch; the
// texts' sizes come measured by the caller.

#include "label_placement.h"
#include "practice_area.h"
#include "sheet_construction.h"
#include "sheet_symbols.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reittora {

inline constexpr double SheetUnitsPerMm = 96 / 25.4;
inline constexpr double SheetScale = 50000;
inline constexpr double ScaleLatitude = 60;

enum class SheetPaper : std::uint8_t { A3, A4 };
// Answer: the student's answered position, in the answer's colour.
enum class SheetTextRole : std::uint8_t { Grid, Name, Construction, Note, Answer };

// A text's size in sheet units in the font of its role.
using SheetMeasure = std::function<BoxSize(std::string_view text, SheetTextRole role)>;

struct SheetText {
    std::string text;
    SheetTextRole role;
    PlacedLabel placed;
};

struct SheetSymbol {
    SymbolShape shape;
    PixelPoint at;
    double size; // sheet units
};

struct SheetPolyline {
    std::vector<PixelPoint> points;
    bool closed = false;
    bool dashed = false;
};

struct SheetArrow {
    PixelSegment line;
    std::vector<PixelSegment> arrowheads;
};

// A position the student answered, drawn over the key as a point of its own.
struct SheetAnswer {
    Position position;
    std::string label; // "vastaus"
};

struct SheetLayout {
    BoxSize paper;
    PixelRect frame; // the chart within its border
    std::vector<PixelSegment> grid;  // every 5'
    std::vector<PixelSegment> ticks; // on the border: every minute and tenth
    std::vector<SheetPolyline> islands;
    std::vector<SheetPolyline> depthLines;
    std::vector<SheetPolyline> transitLines;
    std::vector<SheetSymbol> symbols;
    PixelPoint roseCentre;
    double roseRadius = 0;
    std::vector<PixelSegment> roseTicks; // the true ring outside, the magnetic inside
    std::vector<SheetPolyline> positionLines; // the moved line dashed, circles closed
    std::vector<SheetArrow> runs;
    std::optional<SheetPolyline> cockedHat;
    std::vector<SheetSymbol> answers; // painted in the answer's colour, their labels of role Answer
    std::vector<SheetText> texts;
    std::vector<std::string> unplaced; // texts no free place was found for: not drawn

    // Where a position lies on the sheet.
    PixelPoint toSheet(const Position& position) const;
    // The position at a point of the sheet: the inverse of toSheet, also outside the frame.
    Position toPosition(PixelPoint point) const;

    double unitsPerLongitudeMinute = 0;
    double leftLongitude = 0;
    double topParts = 0; // meridional parts of the frame's top, minutes
};

SheetLayout layoutSheet(const PracticeArea& area, const SheetConstruction& construction, SheetPaper paper,
    const SheetMeasure& measure, const std::vector<SheetAnswer>& answers = {});

} // namespace reittora
