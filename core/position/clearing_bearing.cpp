/*
 * Compares a bearing with its limit by the sign of the turn between them, so crossing north needs
 * no special case.
 */
#include "clearing_bearing.h"

#include "compass_angles.h"

namespace reittora {

bool isSafeBearing(const ClearingBearing& clearing, double trueBearing)
{
    const double turn = turnBetween(clearing.limit, trueBearing);
    return clearing.side == SafeSide::AtMost ? turn <= 0 : turn >= 0;
}

} // namespace reittora
