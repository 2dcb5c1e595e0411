#include "answer_fields.h"

#include <algorithm>
#include <iterator>

namespace reittora::exercises {

namespace {

// What the masks show in a position nothing was typed in.
constexpr char EmptyPosition = '_';

} // namespace

std::string answerMask(LegQuantity quantity)
{
    switch (legQuantityInfo(quantity).kind) {
    case LegKind::Direction: return "999,9;1;_";
    case LegKind::Speed: return "99,9;1;_";
    case LegKind::Distance: return "999,9;1;_";
    case LegKind::Duration: return "99 h 99 min;1;_";
    case LegKind::ClockTime: return "99.99;1;_";
    case LegKind::EastWest:
    case LegKind::Angle: return "99;1;_";
    }
    return "999,9;1;_";
}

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

std::string answerFromField(std::string_view shownText)
{
    if (std::none_of(shownText.begin(), shownText.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return {};
    std::string answer;
    std::copy_if(
        shownText.begin(), shownText.end(), std::back_inserter(answer), [](char c) { return c != EmptyPosition; });
    while (!answer.empty() && (answer.back() == ',' || answer.back() == '.'))
        answer.pop_back();
    return answer;
}

} // namespace reittora::exercises
