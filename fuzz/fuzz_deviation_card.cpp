// The deviation card's file: any text is read as a card or refused with a
// CardError; a card read is ordered, writes a text that reads back the same,
// and its inverse undoes its interpolation.

#include "deviation_card.h"
#include "fuzz_check.h"
#include "leg_errors.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace {

using reittora::fuzz::check;

// Only a CardError counts as a refusal; any other exception escapes and ends the run.
std::optional<reittora::DeviationCard> read(std::string_view text)
{
    try {
        return reittora::DeviationCard::parse(text);
    } catch (const reittora::CardError&) {
        return std::nullopt;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::optional<reittora::DeviationCard> card
        = read(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!card)
        return 0;

    const auto& entries = card->entries();
    check(!entries.empty(), "a card has an entry");
    for (std::size_t i = 0; i < entries.size(); ++i) {
        check(entries[i].compassHeading >= 0 && entries[i].compassHeading < 360, "headings lie in 0..360");
        // Strictly less, so a repeated heading fails as well as a wrong order.
        check(i == 0 || entries[i - 1].compassHeading < entries[i].compassHeading, "headings are ordered, once each");
    }

    const std::optional<reittora::DeviationCard> again = read(card->text());
    // Must come before the lines below, which use the card without testing it again; a failed
    // check stops the run.
    check(again.has_value(), "the written card reads back");
    check(again->entries().size() == entries.size(), "the written card has the same entries");
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Exact equality: writing and reading may not round a value.
        check(again->entries()[i].compassHeading == entries[i].compassHeading
                && again->entries()[i].deviation == entries[i].deviation,
            "the written card has the same values");
    }

    // Steps of 7 try 52 headings from 0 to 357.
    for (int magnetic = 0; magnetic < 360; magnetic += 7) {
        const double compass = card->compassHeadingFor(magnetic);
        check(compass >= 0 && compass < 360, "the inverse lies in 0..360");
        // The remainder takes out whole circles: compass 358 with deviation 3 against magnetic 1
        // leaves 360, which counts as 0. A plain difference would fail near north.
        const double back = std::remainder(compass + card->deviationAt(compass) - magnetic, 360.0);
        check(std::fabs(back) < 1e-9, "the inverse undoes the interpolation");
    }
    return 0;
}
