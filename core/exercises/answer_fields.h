#pragma once
// The masked field a student types an answer in: its mask by the quantity's
// kind, and the answer as the field's text reads it. The window and the page
// both lay their answer fields out from here.

#include "leg_quantities.h"

#include <string>
#include <string_view>

namespace reittora::exercises {

// A mask in the masked field's syntax: "999,9;1;_" for a direction, "99,9;1;_"
// for a speed, "99 h 99 min;1;_" for a duration, "99.99;1;_" for a clock time.
std::string answerMask(LegQuantity quantity);

// The unit written after the field, "°", "kn", "M"; empty where the mask
// carries it or there is none.
std::string_view answerUnit(LegQuantity quantity);

// The field as shown, with its empty positions left out, for readAnswer:
// "27_,1" reads "27,1", "_2 h 42 min" reads "2 h 42 min", and a separator
// with no decimal after it is dropped. Empty when no digit was typed, which is
// no answer.
std::string answerFromField(std::string_view shownText);

} // namespace reittora::exercises
