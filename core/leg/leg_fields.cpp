/*
 * Turns the typed texts of a leg into the given values of one calculation and runs it.
 * solveLegFields wraps the fields in a Filled, which decides what counts as given and reads it
 * through readLegValue; the chosen road then picks its values and hands them to planLeg,
 * reverseLeg or one of the two ways of finding the current. A missing partner or a conflicting
 * field is thrown as LegError before the calculation is called.
 */
#include "leg_fields.h"

#include "ascii_text.h"
#include "leg_errors.h"
#include "leg_input.h"
#include "leg_time.h"

namespace reittora {

namespace {

using Q = LegQuantity;

// Keeps a reference, so the LegFields must outlive it.
class Filled {
public:
    explicit Filled(const LegFields& fields)
        : fields_(fields)
    {
    }

    bool has(Q quantity) const
    {
        // A field absent from the map and one holding nothing but blanks both count as not given.
        const auto found = fields_.texts.find(quantity);
        return found != fields_.texts.end() && !trimmed(found->second).empty();
    }

    double value(Q quantity) const
    {
        if (!has(quantity))
            throw LegError("Puuttuu " + std::string(legQuantityInfo(quantity).label));
        return readLegValue(quantity, fields_.texts.at(quantity));
    }

    std::optional<double> optional(Q quantity) const
    {
        return has(quantity) ? std::optional<double>(value(quantity)) : std::nullopt;
    }

    // Two values that mean something only together: the other is then missing.
    bool pair(Q one, Q other) const
    {
        // With Leeway filled and Wind blank, value(Wind) is called just to throw its missing-field
        // message. Both blank is no error and gives false.
        if (has(one) != has(other))
            value(has(one) ? other : one);
        return has(one);
    }

    HeadingCorrections corrections() const
    {
        HeadingCorrections corrections;
        if (pair(Q::Leeway, Q::Wind))
            corrections.wind = WindGiven{value(Q::Leeway), value(Q::Wind)};
        corrections.variation = optional(Q::Variation);
        if (fields_.card && has(Q::Deviation))
            throw LegError("Anna joko eksymä tai eksymätaulukko, ei molempia");
        corrections.deviation = optional(Q::Deviation);
        corrections.card = fields_.card;
        return corrections;
    }

    std::optional<CurrentGiven> current() const
    {
        if (!pair(Q::Vs, Q::Vn))
            return std::nullopt;
        return CurrentGiven{value(Q::Vs), value(Q::Vn)};
    }

private:
    const LegFields& fields_;
};

LegResult currentFound(const LegFields& fields, const Filled& filled)
{
    if (!fields.fromFix)
        return currentFromVectors(
            {filled.value(Q::Svs), filled.value(Q::Nvs), filled.value(Q::Sps), filled.value(Q::Nps)});
    const double direction = filled.value(Q::OffsetDirection);
    const double distance = filled.value(Q::OffsetDistance);
    // A typed elapsed time wins, and the clock times are then not read at all. With neither clock
    // time, value(Elapsed) throws naming that field; with just one, pair throws naming the other.
    const double elapsed = filled.has(Q::Elapsed) || !filled.pair(Q::LastFixTime, Q::FixTime)
        ? filled.value(Q::Elapsed)
        : minutesBetween(filled.value(Q::LastFixTime), filled.value(Q::FixTime));
    return currentFromFix({direction, distance, elapsed});
}

} // namespace

LegResult solveLegFields(const LegFields& fields)
{
    const Filled filled(fields);
    switch (fields.road) {
    case LegRoad::Plan:
        return planLeg({filled.value(Q::Sps), filled.optional(Q::Nvs), filled.current(), filled.corrections(),
            filled.optional(Q::Distance), filled.optional(Q::Departure)});
    case LegRoad::Reverse:
        return reverseLeg({fields.start, filled.value(fields.start), filled.corrections(), filled.optional(Q::Nvs),
            filled.current(), filled.optional(Q::Distance), filled.optional(Q::Departure),
            filled.optional(Q::Elapsed)});
    case LegRoad::CurrentFound:
        return currentFound(fields, filled);
    }
    throw LegError("Tuntematon lasku");
}

} // namespace reittora
