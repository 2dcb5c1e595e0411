#pragma once
// The plotting sheet's layout as a plain JavaScript value in sheet units, and
// the page's text measure as the layout asks for it: shared by every view
// that draws the sheet.

#include "sheet_layout.h"

#include <emscripten/val.h>

namespace reittora::web {

// measure(text, role) gives a text's {width, height} in sheet units.
SheetMeasure sheetMeasureOf(const emscripten::val& measure);
emscripten::val sheetValue(const SheetLayout& sheet);

} // namespace reittora::web
