#pragma once
// The triangle as the page draws it: the core's layout of a geometry in a view,
// every mark in the view's pixels, as a plain JavaScript value. The page only
// turns it into SVG elements; its description tells the triangle in words.

#include "triangle_geometry.h"
#include "triangle_layout.h"

#include <emscripten/val.h>

#include <vector>

namespace reittora::web {

// sizes: {water, current, ground, gap, scaleBar, north}, each {width, height},
// the texts as the page's font draws them.
emscripten::val triangleDrawing(const TriangleGeometry& geometry, const emscripten::val& sizes, double width, double height);

// The same, with further lines in knots laid out with the triangle: "marks",
// each {from, to, label: {box, leader}} in the view's pixels, in their order,
// each label placed by the triangle's own rule.
emscripten::val triangleDrawing(const TriangleGeometry& geometry, const emscripten::val& sizes, double width,
    double height, const std::vector<OverlayLine>& marks);

} // namespace reittora::web
