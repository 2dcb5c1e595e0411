// The position and transit observation readers: any text is read or refused
// with a PositionError; a position read lies on the globe and its written text
// reads back within 0,05'; observations read are directions within the circle.

#include "card_from_transits.h"
#include "fuzz_check.h"
#include "position_text.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using reittora::fuzz::check;

// Reads the text, checks the ranges, then writes the position and reads it again to compare the
// two.
void checkPosition(std::string_view text)
{
    reittora::Position position{};
    try {
        position = reittora::readPosition(text);
    } catch (const reittora::PositionError&) {
        // A refusal is a proper outcome for arbitrary text, so there is nothing more to check.
        return;
    }
    check(std::fabs(position.latitude) <= 90, "a latitude lies within 90°");
    check(position.longitude > -180 && position.longitude <= 180, "a longitude lies within -180 < lon <= 180");
    const std::string written = reittora::positionText(position);
    // This read stands outside the try block: a PositionError here would escape and stop the run,
    // because text written by positionText has to be readable.
    const reittora::Position back = reittora::readPosition(written);
    // Half of a tenth of a minute, in degrees, is the most that rounding may move the value; 1e-12
    // allows for floating-point error.
    check(std::fabs(back.latitude - position.latitude) <= 0.05 / 60 + 1e-12, "the written latitude reads back");
    // Compares around the circle: -179.9999 read back as 180 differs by 359.9999, which remainder
    // turns into -0.0001.
    const double longitudeDifference = std::remainder(back.longitude - position.longitude, 360.0);
    check(std::fabs(longitudeDifference) <= 0.05 / 60 + 1e-12, "the written longitude reads back");
}

// Checks each observation of a text that is accepted as a whole; a PositionError ends the check
// quietly.
void checkObservations(std::string_view text)
{
    try {
        for (const reittora::TransitObservation& observation : reittora::readTransitObservations(text)) {
            // The upper end is excluded, so a full circle has to come out as 0 and not 360.
            check(observation.lineTrue >= 0 && observation.lineTrue < 360, "a line's direction lies in 0..360");
            check(observation.compassHeading >= 0 && observation.compassHeading < 360, "a heading lies in 0..360");
            check(observation.bearing() >= 0 && observation.bearing() < 360, "a bearing lies in 0..360");
        }
    } catch (const reittora::PositionError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // An empty input is passed on as well, as empty text.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkPosition(text);
    checkObservations(text);
    return 0;
}
