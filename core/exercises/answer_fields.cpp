/*
 * Chooses the unit by the quantity's kind, so a new quantity needs no change here unless it brings
 * a new kind.
 */
#include "answer_fields.h"

namespace reittora::exercises {

std::string_view answerUnit(LegQuantity quantity)
{
    switch (legQuantityInfo(quantity).kind) {
    case LegKind::Direction:
    case LegKind::EastWest:
    case LegKind::Angle: return "°";
    case LegKind::Speed: return "kn";
    case LegKind::Distance: return "M";
    case LegKind::Duration:
    case LegKind::ClockTime: break;
    }
    return {};
}

} // namespace reittora::exercises
