#pragma once
// A student's answer read from what was typed: "27,1" or "27.1" for degrees,
// knots and miles, "2 h 42 min", "2:42" or "162 min" for a duration, "12.12"
// or "12:12" for a clock time, "8E", "8I", "8W", "8L", "+8", "-8" for variation
// and deviation.

#include "exercise.h"

#include <stdexcept>
#include <string_view>

namespace reittora::exercises {

// An answer that cannot be read; the message is Finnish and names the text.
class AnswerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The answer as a value of the kind. A duration's minutes may exceed 59
// ("2 h 71 min" is 191 min), so that the mistake it shows can be named.
double readAnswer(ValueKind kind, std::string_view text);

} // namespace reittora::exercises
