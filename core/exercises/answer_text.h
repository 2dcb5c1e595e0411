#pragma once
// A student's answer read from what was typed, by the leg's rules for its
// quantity, with one decimal for directions and speeds and the unit allowed
// after the number: "27,1", "27.1°", "6,2 kn", "2 h 42 min", "klo 12.12".

#include "exercise.h"

#include <stdexcept>
#include <string_view>

namespace reittora::exercises {

// An answer that cannot be read; the message is Finnish and names the value.
class AnswerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The answer in its quantity's units. A duration's minutes may exceed 59
// ("2 h 71 min" is 191 min), so that the mistake it shows can be named; a
// clock time's day mark "(+1 vrk)" is left aside, as clock times are judged
// round the day.
double readAnswer(LegQuantity quantity, std::string_view text);

} // namespace reittora::exercises
