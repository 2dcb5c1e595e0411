#pragma once
// A position calculation's construction as a small text, numbers written by
// the domain's locale-free writer, so that a picture plugin takes it as one string.

#include "sheet_construction_data.h"
#include "sheet_symbols.h"

#include <string>
#include <string_view>
#include <vector>

namespace reittora {

std::string constructionText(const SheetConstruction& construction);
// Throws PositionError for a text constructionText did not write.
SheetConstruction readConstructionText(std::string_view text);

} // namespace reittora
