/*
 * Turns a finished sheet layout into nested JavaScript objects and arrays, and wraps the page's
 * measuring function so that the layout can call it. The measure is needed first, because a layout
 * is made with it; sheetValue then copies places and sizes out of the result and places nothing
 * anew. A text's role is spelled by the same function in both directions, so the word a text is
 * measured under is also the word it is handed out with. Nothing is kept between calls.
 */
#include "sheet_values.h"

#include "drawing_values.h"

#include <string>
#include <string_view>
#include <vector>

namespace reittora::web {

using emscripten::val;

namespace {

const char* roleName(SheetTextRole role)
{
    // Without a default label a compiler can warn when a new role is left out here; Note, and a
    // value outside the enum, reach the return below.
    switch (role) {
    case SheetTextRole::Grid: return "grid";
    case SheetTextRole::Name: return "name";
    case SheetTextRole::Construction: return "construction";
    case SheetTextRole::Answer: return "answer";
    case SheetTextRole::Note: break;
    }
    return "note";
}

const char* shapeName(SymbolShape shape)
{
    // The words are not the enumerators' own: UprightDot goes out as "buoy" and RingWithText as
    // "ring", so code reading "shape" has to match these strings exactly.
    switch (shape) {
    case SymbolShape::Star: return "star";
    case SymbolShape::RingWithText: return "ring";
    case SymbolShape::Triangle: return "triangle";
    case SymbolShape::UprightDot: return "buoy";
    case SymbolShape::Square: return "square";
    case SymbolShape::CircleDot: return "circle";
    case SymbolShape::SemicircleDot: return "semicircle";
    case SymbolShape::TriangleDot: break;
    }
    return "triangleDot";
}

val pointsValue(const std::vector<PixelPoint>& points)
{
    val result = val::array();
    for (const PixelPoint p : points)
        result.call<void>("push", pixelValue(p));
    return result;
}

val polylineValue(const SheetPolyline& line)
{
    val result = val::object();
    result.set("points", pointsValue(line.points));
    result.set("closed", line.closed);
    result.set("dashed", line.dashed);
    return result;
}

val polylinesValue(const std::vector<SheetPolyline>& lines)
{
    val result = val::array();
    for (const SheetPolyline& line : lines)
        result.call<void>("push", polylineValue(line));
    return result;
}

val segmentsValue(const std::vector<PixelSegment>& segments)
{
    val result = val::array();
    for (const PixelSegment& s : segments)
        result.call<void>("push", segmentValue(s));
    return result;
}

val symbolsValue(const std::vector<SheetSymbol>& symbols)
{
    val result = val::array();
    for (const SheetSymbol& s : symbols) {
        val item = val::object();
        item.set("shape", std::string(shapeName(s.shape)));
        item.set("at", pixelValue(s.at));
        item.set("size", s.size);
        result.call<void>("push", item);
    }
    return result;
}

} // namespace

SheetMeasure sheetMeasureOf(const val& measure)
{
    // The handle is captured by value, so the page's function stays reachable for as long as the
    // returned measure lives, even after the caller's argument is gone.
    return [measure](std::string_view text, SheetTextRole role) {
        const val size = measure(std::string(text), std::string(roleName(role)));
        return BoxSize{size["width"].as<double>(), size["height"].as<double>()};
    };
}

val sheetValue(const SheetLayout& sheet)
{
    val result = val::object();
    val paper = val::object();
    paper.set("width", sheet.paper.width);
    paper.set("height", sheet.paper.height);
    result.set("paper", paper);
    result.set("frame", rectValue(sheet.frame));
    result.set("grid", segmentsValue(sheet.grid));
    result.set("ticks", segmentsValue(sheet.ticks));
    result.set("islands", polylinesValue(sheet.islands));
    result.set("depthLines", polylinesValue(sheet.depthLines));
    result.set("transitLines", polylinesValue(sheet.transitLines));
    result.set("symbols", symbolsValue(sheet.symbols));
    result.set("roseCentre", pixelValue(sheet.roseCentre));
    result.set("roseRadius", sheet.roseRadius);
    result.set("roseTicks", segmentsValue(sheet.roseTicks));
    result.set("positionLines", polylinesValue(sheet.positionLines));
    val runs = val::array();
    for (const SheetArrow& run : sheet.runs) {
        // A run is the line's own segment object with its arrowheads added, not a segment nested
        // in another object.
        val item = segmentValue(run.line);
        item.set("arrowheads", segmentsValue(run.arrowheads));
        runs.call<void>("push", item);
    }
    result.set("runs", runs);
    // Null stands for a missing hat, so the key is present in every result.
    result.set("cockedHat", sheet.cockedHat ? polylineValue(*sheet.cockedHat) : val::null());
    result.set("answers", symbolsValue(sheet.answers));
    val texts = val::array();
    for (const SheetText& text : sheet.texts) {
        val item = val::object();
        item.set("text", text.text);
        item.set("role", std::string(roleName(text.role)));
        // The box sent is the text's own part of the placed label, without a callout's square.
        item.set("box", rectValue(text.placed.textBox()));
        item.set("alignment", std::string(alignmentName(text.placed.alignment)));
        item.set("leader", text.placed.leader ? segmentValue(*text.placed.leader) : val::null());
        texts.call<void>("push", item);
    }
    result.set("texts", texts);
    return result;
}

} // namespace reittora::web
