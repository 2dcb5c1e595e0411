// A student's answer as typed: whatever the reader accepts is in range for
// its quantity, and formats back to a text that reads to the same value.

#include "answer_text.h"
#include "exercise.h"
#include "fuzz_check.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

namespace {

using reittora::fuzz::check;

// The first input byte picks from this table by remainder, so adding or reordering entries changes
// what a saved input tests.
constexpr reittora::LegQuantity Answered[] = {
    reittora::LegQuantity::Svs,
    reittora::LegQuantity::Nps,
    reittora::LegQuantity::Variation,
    reittora::LegQuantity::DistanceMadeGood,
    reittora::LegQuantity::RunningTime,
    reittora::LegQuantity::Arrival,
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // One byte is needed to choose the quantity; a single byte alone tests the empty answer.
    if (size < 1)
        return 0;
    const reittora::LegQuantity quantity = Answered[data[0] % std::size(Answered)];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    double value = 0;
    try {
        value = reittora::exercises::readAnswer(quantity, text);
    } catch (const reittora::exercises::AnswerError& error) {
        // A refusal is a valid outcome, but its message must tell the student what to write.
        check(std::string_view(error.what()).starts_with("Kirjoita "), "a refused answer says what to write");
        return 0;
    }
    check(std::isfinite(value), "an answer read is finite");
    const std::string back = reittora::exercises::answerText(quantity, value);
    double again = 0;
    try {
        again = reittora::exercises::readAnswer(quantity, back);
    } catch (const reittora::exercises::AnswerError&) {
        // Stops the run, so the comparison below never sees a value that was not read.
        check(false, "an answer read formats back to a text that reads");
    }
    // Compared exactly, with no tolerance: reading may not accept more precision than the
    // formatted text can carry.
    check(again == value, "an answer read formats back to the same value");
    return 0;
}
