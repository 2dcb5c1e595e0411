#pragma once
// The plotting sheet's symbols, all in one table: the marks of the area by
// their kind and the construction's points, each with its shape, its size on
// the paper and its name in the legend. Changing a symbol is changing its row.

#include "practice_area.h"
#include "sheet_construction_data.h"

#include <cstdint>
#include <string_view>

namespace reittora {

enum class SymbolShape : std::uint8_t {
    Star,           // a lighthouse: a star with a flare
    RingWithText,   // a radar beacon: a ring, "Racon" beside
    Triangle,       // a cairn: an open triangle
    UprightDot,     // a buoy: a dot on a short stem
    Square,         // a leading mark: a small square
    CircleDot,      // a fix (havaittu paikka): a circle round the point
    SemicircleDot,  // the merkintäpaikka: a half circle over the point
    TriangleDot,    // the arvioitu paikka: a triangle round the point
};

struct SymbolInfo {
    SymbolShape shape;
    // The width on the paper, mm; at most 3,5 mm, so that its own label at the
    // nearest place a dot allows stays clear of it.
    double size;
    std::string_view legend;
};

const SymbolInfo& markSymbol(MarkKind kind);
const SymbolInfo& pointSymbol(PointKind kind);

} // namespace reittora
