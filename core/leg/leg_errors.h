#pragma once
// What goes wrong with a leg, in Finnish: a typed value that does not fit its
// quantity, a deviation card that cannot be used, a leg that cannot be solved.

#include "leg_quantities.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace reittora {

// A value that does not fit its quantity; what() names it by the quantity's
// label: "Eranto: arvo '8X' ei kelpaa, pitää olla ...".
class LegInputError : public std::runtime_error {
public:
    LegInputError(LegQuantity quantity, std::string_view text, std::string_view rule);

    LegQuantity quantity() const { return quantity_; }
    // The same message with the value named as the caller names it: "--eranto", "ERANTO".
    std::string messageNaming(std::string_view name) const;

private:
    LegQuantity quantity_;
    std::string text_;
    std::string rule_;
};

// A deviation card that cannot be used; what() names the line: "rivi 4: ...",
// or says what the card as a whole lacks.
class CardError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    static CardError atLine(std::size_t line, std::string_view problem);
};

// A leg that cannot be solved with the values given. A failure of the
// triangle's solver carries the solver's own text, as the main window's error
// box shows it.
class LegError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Given values that do not make the calculation, or one that does not fit its
// quantity; the message names them as the caller does.
class LegRequestError : public LegError {
public:
    using LegError::LegError;
};

} // namespace reittora
