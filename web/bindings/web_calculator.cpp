/*
 * Runs the form's handlers so that a std::exception ends as a queued error box instead of reaching
 * the page. Boxes can be waiting as soon as the object is made, because the constructor sets up
 * the first mode through the same reporting.
 */
#include "web_calculator.h"

#include "box_texts.h"

#include <exception>

namespace reittora::web {

std::vector<Box> BoxQueue::take()
{
    std::vector<Box> taken;
    // The swap empties the queue, so a box is handed out once.
    taken.swap(boxes_);
    return taken;
}

WebCalculator::WebCalculator(char decimalSeparator)
    : form_(state_, boxes_)
{
    form_.setDecimalSeparator(decimalSeparator);
    Laskuryhma1Click(0);
}

template <typename Handler> void WebCalculator::runReported(Handler handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        // Boxes the handler queued before it threw stay ahead of this one.
        boxes_.showError(errorBoxText(error));
    }
}

void WebCalculator::Laskuryhma1Click(int itemIndex)
{
    runReported([&] { form_.Laskuryhma1Click(itemIndex); });
}

void WebCalculator::maskEditExit(int number)
{
    runReported([&] {
        switch (number) {
        case 1: form_.MaskEdit1Exit(); break;
        case 2: form_.MaskEdit2Exit(); break;
        case 3: form_.MaskEdit3Exit(); break;
        case 4: form_.MaskEdit4Exit(); break;
        case 5: form_.MaskEdit5Exit(); break;
        default: break;
        }
    });
}

void WebCalculator::LaskenappiClick()
{
    runReported([&] { form_.LaskenappiClick(); });
}

std::optional<TriangleGeometry> WebCalculator::triangle() const
{
    if (!form_.lastSolution())
        return std::nullopt;
    return triangleGeometry(*form_.lastSolution(), form_.decimalSeparator());
}

} // namespace reittora::web
