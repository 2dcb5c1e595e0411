/*
 * Turns a caller's loose values into the structures the leg calculations take, or throws an error
 * worded with the caller's own names. Each checked function wraps the request in a Given and works
 * in two phases. First it tests only which values are present, using require, needs, together and
 * apart; then it reads the numbers and builds the result. The order matters: the reading methods
 * and the later dereferences rely on the presence checks having passed, and a wrong combination is
 * reported before a bad number.
 */
#include "leg_checks.h"

#include "leg_errors.h"
#include "leg_time.h"

#include <algorithm>
#include <span>

namespace reittora {

namespace {

using Q = LegQuantity;

// The given values of one calculation, checked against each other and made
// into the chain's checked values.
class Given {
public:
    // Keeps references into the request, so the request must outlive this object; the functions
    // below use it only as a local.
    explicit Given(const LegRequest& request)
        : source_(request.given)
        , card_(request.card)
        , wording_(request.wording)
    {
    }

    bool has(Q quantity) const { return source_.has(quantity); }
    bool hasDeviation() const { return has(Q::Deviation) || card_; }

    double value(Q quantity) const { return source_.value(quantity); }

    std::optional<double> optional(Q quantity) const
    {
        // Asks for the value only when it is present, so the source's value function is not called
        // for a missing quantity.
        return has(quantity) ? std::optional<double>(value(quantity)) : std::nullopt;
    }

    void require(Q quantity) const
    {
        if (!has(quantity))
            throw missingError(wording_.name(quantity));
    }

    void needs(Q quantity, Q other) const
    {
        // Passes when the first quantity is missing, so an optional value puts no demand on the
        // others until it is given.
        if (has(quantity) && !has(other))
            throw needsError(wording_.name(quantity), wording_.name(other));
    }

    void together(Q one, Q other) const
    {
        // Both or neither: with one missing, the error names the given value first and the one it
        // asks for second.
        needs(one, other);
        needs(other, one);
    }

    void apart(Q one, Q other) const
    {
        if (has(one) && has(other))
            throw apartError(wording_.name(one), wording_.name(other));
    }

    // The deviation a heading needs, or that it must not have.
    void needsDeviation(Q quantity) const
    {
        // Either a single deviation or a card will do, but the message names only the deviation.
        if (has(quantity) && !hasDeviation())
            throw needsError(wording_.name(quantity), wording_.name(Q::Deviation));
    }
    void refusesDeviation(Q quantity) const
    {
        // Two checks, because a deviation can come as a number or as a card and the card has its
        // own name in the message.
        apart(quantity, Q::Deviation);
        if (has(quantity) && card_)
            throw apartError(wording_.name(quantity), card_->name);
    }
    void refusesCardWithDeviation() const
    {
        if (card_ && has(Q::Deviation))
            throw apartError(wording_.name(Q::Deviation), card_->name);
    }
    // A card stands for the deviation: it needs the variation as the deviation does.
    void cardNeeds(Q other) const
    {
        if (card_ && !has(other))
            throw needsError(card_->name, wording_.name(other));
    }

    std::string name(Q quantity) const { return wording_.name(quantity); }

    // The values below are read once their combination has been checked.

    std::optional<CurrentGiven> current() const
    {
        // Only Vs is tested; Vn is read on the strength of together(Vs, Vn) having passed. wind()
        // relies on its own pair in the same way.
        if (!has(Q::Vs))
            return std::nullopt;
        return CurrentGiven{value(Q::Vs), value(Q::Vn)};
    }

    std::optional<WindGiven> wind() const
    {
        if (!has(Q::Leeway))
            return std::nullopt;
        return WindGiven{value(Q::Leeway), value(Q::Wind)};
    }

    std::optional<DeviationGiven> deviation() const
    {
        // The card is read here and not earlier, so a failure in reading it comes after the
        // combination errors. Its precedence over the number hides nothing, as
        // refusesCardWithDeviation has ruled out having both.
        if (card_)
            return card_->read();
        if (has(Q::Deviation))
            return value(Q::Deviation);
        return std::nullopt;
    }

    std::optional<PassageGiven> passage() const
    {
        if (!has(Q::Distance))
            return std::nullopt;
        return PassageGiven{value(Q::Distance), optional(Q::Departure)};
    }

    LegRequestError missingError(const std::string& what) const { return LegRequestError(wording_.missing(what)); }

private:
    LegRequestError needsError(const std::string& one, const std::string& other) const
    {
        return LegRequestError(wording_.needs(one, other));
    }
    LegRequestError apartError(const std::string& one, const std::string& other) const
    {
        return LegRequestError(wording_.apart(one, other));
    }

    const GivenSource& source_;
    const std::optional<GivenCard>& card_;
    const LegWording& wording_;
};

} // namespace

std::optional<LegQuantity> startHeading(const std::function<bool(LegQuantity)>& given)
{
    // The array's order decides: with both MS and TS given, MS is returned.
    for (const Q heading : StartHeadings) {
        if (given(heading))
            return heading;
    }
    return std::nullopt;
}

std::variant<VectorsGiven, FixGiven> checkedCurrentFound(const LegRequest& request)
{
    const Given given(request);
    constexpr Q Vectors[] = {Q::Svs, Q::Nvs, Q::Sps, Q::Nps};
    // One value from either list is enough to choose the method. A lone fix time picks the fix,
    // and the error then names the missing offset direction.
    constexpr Q Offset[] = {Q::OffsetDirection, Q::OffsetDistance, Q::Elapsed, Q::LastFixTime, Q::FixTime};
    // Finds the first given quantity in the list's order, not the caller's, so the error for mixed
    // methods names a predictable pair: SPS, NPS and an elapsed time are reported as SPS against
    // the elapsed time.
    const auto first = [&](std::span<const Q> quantities) -> std::optional<Q> {
        const auto found = std::find_if(quantities.begin(), quantities.end(), [&](Q q) { return given.has(q); });
        return found == quantities.end() ? std::nullopt : std::optional<Q>(*found);
    };
    const std::optional<Q> vector = first(Vectors);
    const std::optional<Q> offset = first(Offset);
    // Both are known to be given, so apart() throws here and the code below has exactly one method
    // to deal with.
    if (vector && offset)
        given.apart(*vector, *offset);
    if (!vector && !offset)
        throw given.missingError("joko " + given.name(Q::Svs) + ", " + given.name(Q::Nvs) + ", " + given.name(Q::Sps)
            + " ja " + given.name(Q::Nps) + " tai " + given.name(Q::OffsetDirection) + ", "
            + given.name(Q::OffsetDistance) + " ja " + given.name(Q::Elapsed));

    if (vector) {
        for (const Q quantity : Vectors)
            given.require(quantity);
        return VectorsGiven{given.value(Q::Svs), given.value(Q::Nvs), given.value(Q::Sps), given.value(Q::Nps)};
    }
    given.require(Q::OffsetDirection);
    given.require(Q::OffsetDistance);
    // The time comes either as minutes or as two clock times. Once together() has passed, a
    // missing last fix time means both clock times are missing, so the minutes are required.
    given.apart(Q::Elapsed, Q::LastFixTime);
    given.apart(Q::Elapsed, Q::FixTime);
    given.together(Q::LastFixTime, Q::FixTime);
    if (!given.has(Q::LastFixTime))
        given.require(Q::Elapsed);
    const double elapsed = given.has(Q::Elapsed) ? given.value(Q::Elapsed)
                                                 : minutesBetween(given.value(Q::LastFixTime), given.value(Q::FixTime));
    return FixGiven{given.value(Q::OffsetDirection), given.value(Q::OffsetDistance), elapsed};
}

PlanGiven checkedPlan(const LegRequest& request)
{
    const Given given(request);
    given.refusesCardWithDeviation();
    given.require(Q::Sps);
    given.together(Q::Vs, Q::Vn);
    // Vn needs no line of its own, being tied to Vs just above. Likewise the departure needs the
    // distance, which in turn needs the water speed.
    given.needs(Q::Vs, Q::Nvs);
    given.together(Q::Leeway, Q::Wind);
    given.needs(Q::Deviation, Q::Variation);
    given.cardNeeds(Q::Variation);
    given.needs(Q::Distance, Q::Nvs);
    given.needs(Q::Departure, Q::Distance);

    // Read in the order the values are listed, so that the first bad one is named.
    const double course = given.value(Q::Sps);
    const std::optional<double> waterSpeed = given.optional(Q::Nvs);
    const std::optional<CurrentGiven> current = given.current();
    const std::optional<WindGiven> wind = given.wind();
    const std::optional<double> variation = given.optional(Q::Variation);
    std::optional<DeviationGiven> deviation = given.deviation();
    const std::optional<PassageGiven> passage = given.passage();

    PlanGiven plan{course, wind, std::nullopt, std::nullopt};
    // Nothing is dropped when the variation is missing, since a deviation or a card without it has
    // already been refused. The same holds for the current and the passage without a water speed.
    if (variation)
        plan.magnetic = MagneticGiven{*variation, std::move(deviation)};
    if (waterSpeed)
        plan.water = PlanWaterGiven{*waterSpeed, current, passage};
    return plan;
}

ReverseGiven checkedReverse(const LegRequest& request, LaterHeadings laterHeadings)
{
    const Given given(request);
    given.refusesCardWithDeviation();
    const std::optional<Q> start = startHeading([&given](Q quantity) { return given.has(quantity); });
    if (!start)
        throw given.missingError(given.name(Q::Ks) + ", " + given.name(Q::Ms) + " tai " + given.name(Q::Ts));
    // Only headings after the start can clash, as the start is the first one given. When they are
    // ignored, a row with KS, MS and TS is worked from KS and the other two are not read.
    if (laterHeadings == LaterHeadings::Refused) {
        for (const Q later : StartHeadings) {
            if (later != *start)
                given.apart(*start, later);
        }
    }
    // Each start takes just the corrections still ahead of it: KS needs deviation and variation,
    // MS needs variation and refuses deviation, TS refuses both.
    if (*start == Q::Ks) {
        given.needsDeviation(Q::Ks);
        given.needs(Q::Ks, Q::Variation);
    } else {
        given.refusesDeviation(*start);
        if (*start == Q::Ms)
            given.needs(Q::Ms, Q::Variation);
        else
            given.apart(Q::Ts, Q::Variation);
    }
    given.together(Q::Leeway, Q::Wind);
    given.together(Q::Vs, Q::Vn);
    given.needs(Q::Vs, Q::Nvs);
    given.needs(Q::Distance, Q::Nvs);
    given.needs(Q::Elapsed, Q::Nvs);
    // The distance gives a time and the elapsed time gives a distance, so only one may be given;
    // the result has room for one of them.
    given.apart(Q::Distance, Q::Elapsed);
    given.needs(Q::Departure, Q::Distance);

    // Read in the order the values are listed, so that the first bad one is named.
    const double heading = given.value(*start);
    const std::optional<WindGiven> wind = given.wind();
    const std::optional<double> variation = given.optional(Q::Variation);
    std::optional<DeviationGiven> deviation = given.deviation();
    const std::optional<double> waterSpeed = given.optional(Q::Nvs);
    const std::optional<CurrentGiven> current = given.current();
    const std::optional<PassageGiven> passage = given.passage();
    const std::optional<double> elapsed = given.optional(Q::Elapsed);

    // Starts out as a true heading and is replaced for KS or MS. The dereferences there are sound
    // because the checks above demanded the variation, and for KS a deviation or card.
    ReverseGiven reverse{FromTrue{heading}, wind, std::nullopt};
    if (*start == Q::Ks)
        reverse.start = FromCompass{heading, std::move(*deviation), *variation};
    else if (*start == Q::Ms)
        reverse.start = FromMagnetic{heading, *variation};
    if (waterSpeed) {
        reverse.water = ReverseWaterGiven{*waterSpeed, current, std::nullopt};
        if (passage)
            reverse.water->time = *passage;
        else if (elapsed)
            reverse.water->time = ElapsedGiven{*elapsed};
    }
    return reverse;
}

} // namespace reittora
