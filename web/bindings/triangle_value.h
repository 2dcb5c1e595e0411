#pragma once
// A triangle geometry as a plain JavaScript value: its three vectors with their
// labels, the gap, the bounds and the scale bar, in chart units. The page
// measures the labels from it before asking for the drawing.

#include "triangle_geometry.h"

#include <emscripten/val.h>

namespace reittora::web {

emscripten::val triangleValue(const TriangleGeometry& geometry);

} // namespace reittora::web
