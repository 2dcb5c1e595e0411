#pragma once
// A student's answer read from what was typed, as a student writes it: a
// number with "," or "." ("9,4", "9.4", "09,4", "139,8°", "6,2 kn"), a sign
// ("-" or "−") only where the quantity has one, a time "2 h 42 min" or as
// hours.minutes "2.42" / "2:42", a clock time "12.12", "12:12", "klo 12.12".
// Whatever it reads formats back, by answerText, to a text it reads the same.

#include "exercise.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace reittora::exercises {

// An answer that cannot be read; the message says what to write ("Kirjoita
// luku, esim. 9,4").
class AnswerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The answer in its quantity's units. A duration's minutes may exceed 59
// ("2 h 71 min" is 191 min), so that the mistake it shows can be named; a
// clock time's day mark "(+1 vrk)" is left aside, as clock times are judged
// round the day. Throws AnswerError.
double readAnswer(LegQuantity quantity, std::string_view text);

// What to write in a field of this quantity: "Kirjoita luku, esim. 9,4".
std::string answerHint(LegQuantity quantity);

// A value as an answer is written, which readAnswer reads back to the same
// value: numbers with up to two decimals, "2 h 42 min", "12.12".
std::string answerText(LegQuantity quantity, double value);

} // namespace reittora::exercises
