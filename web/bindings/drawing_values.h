#pragma once
// The drawing layouts' points, segments, boxes and placed labels as plain
// JavaScript values, shared by every picture the page draws from the core.

#include "triangle_layout.h"

#include <emscripten/val.h>

namespace reittora::web {

emscripten::val pixelValue(PixelPoint p);
emscripten::val segmentValue(const PixelSegment& s);
emscripten::val rectValue(const PixelRect& r);
// "left", "right" or "centre".
const char* alignmentName(TextAlignment alignment);

} // namespace reittora::web
