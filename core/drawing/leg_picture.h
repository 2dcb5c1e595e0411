#pragma once
// A leg's picture, the same for every front end. The current triangle solved on
// the way is labelled as the results are written ("VS 210,3°"), a value the leg
// found marked as found. The current found from the dead-reckoning position and
// a fix is drawn with the triangle's marks: the DR position and the fix as dots,
// the current as the vector from one to the other, in miles.

#include "leg_chain.h"
#include "triangle_geometry.h"

#include <optional>
#include <string_view>

namespace reittora {

// The two dots' labels, abbreviation over meaning.
inline constexpr std::string_view DrPositionLabel[] = {"MP", "merkintäpaikka"};
inline constexpr std::string_view FixLabel[] = {"HP", "havaittu paikka"};

// Nothing when the leg solved no triangle and found no current from a fix.
std::optional<TriangleGeometry> legPicture(const LegResult& result);

} // namespace reittora
