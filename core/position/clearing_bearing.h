#pragma once
// Vaarasuuntima (clearing bearing): a limit on the true bearing of an object
// that keeps the boat clear of a danger, and whether a bearing taken is on
// the safe side. A bearing exactly on the limit counts as safe.

#include <cstdint>

namespace reittora {

enum class SafeSide : std::uint8_t {
    AtMost,  // safe while the bearing is not more than the limit
    AtLeast, // safe while the bearing is not less than the limit
};

struct ClearingBearing {
    double limit; // true bearing of the object, degrees
    SafeSide side;
};

// Bearings compare by their turn from the limit, within ±180°.
bool isSafeBearing(const ClearingBearing& clearing, double trueBearing);

} // namespace reittora
