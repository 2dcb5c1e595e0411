#pragma once
// The triangle as the page draws it: the core's layout of a geometry in a view,
// every mark in the view's pixels, as a plain JavaScript value. The page only
// turns it into SVG elements.

#include "triangle_geometry.h"

#include <emscripten/val.h>

namespace reittora::web {

// sizes: {water, current, ground, gap, scaleBar, north}, each {width, height},
// the texts as the page's font draws them.
emscripten::val triangleDrawing(const TriangleGeometry& geometry, const emscripten::val& sizes, double width, double height);

} // namespace reittora::web
