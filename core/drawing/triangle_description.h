#pragma once
// The triangle told in words, for a screen reader and wherever the picture
// cannot be seen: "SVS 90°, NVS 10,0 kn; virta 180°, 2,0 kn; SPS 101,3°, NPS 10,2 kn".

#include "triangle_geometry.h"

#include <string>

namespace reittora {

std::string describeTriangle(const TriangleGeometry& triangle);

} // namespace reittora
