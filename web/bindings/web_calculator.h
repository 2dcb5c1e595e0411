#pragma once
// The main window's behaviour as the web page drives it: the calculation form with
// its solver state, and the boxes its handlers ask for, queued in order. A page
// cannot block inside a handler, so it shows the queued boxes one after another
// once the handler has returned; no handler depends on how a box was closed.

#include "calculation_form.h"
#include "triangle_geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reittora::web {

struct Box {
    bool error = false; // the error box (stop icon) rather than a plain message
    std::string text;
};

class BoxQueue : public MessageSink {
public:
    void showMessage(std::string_view text) override { boxes_.push_back({false, std::string(text)}); }
    void showError(std::string_view text) { boxes_.push_back({true, std::string(text)}); }
    // The boxes asked for since the last call, oldest first.
    std::vector<Box> take();

private:
    std::vector<Box> boxes_;
};

class WebCalculator {
public:
    // Creates the form as the window does: the mode set-up for the first calculation.
    explicit WebCalculator(char decimalSeparator);

    CalculationForm& form() { return form_; }
    const CalculationForm& form() const { return form_; }
    const SolverState& state() const { return state_; }

    // Each handler runs under the error reporting: a failure ends the handler and
    // queues the error box with the failure's message.
    void Laskuryhma1Click(int itemIndex);
    void maskEditExit(int number);
    void LaskenappiClick();

    std::vector<Box> takeBoxes() { return boxes_.take(); }

    // The triangle of the last successful calculation, if there is one.
    std::optional<TriangleGeometry> triangle() const;

private:
    template <typename Handler> void runReported(Handler handler);

    SolverState state_;
    BoxQueue boxes_;
    CalculationForm form_;
};

} // namespace reittora::web
