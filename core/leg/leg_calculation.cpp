#include "leg_calculation.h"

#include "ascii_text.h"
#include "leg_errors.h"
#include "leg_input.h"
#include "leg_time.h"

#include <algorithm>
#include <array>

namespace reittora {

namespace {

using Q = LegQuantity;

constexpr Q CurrentFoundGiven[]
    = {Q::Svs, Q::Nvs, Q::Sps, Q::Nps, Q::OffsetDirection, Q::OffsetDistance, Q::Elapsed, Q::LastFixTime, Q::FixTime};
constexpr Q CurrentFoundSought[] = {Q::Vs, Q::Vn};
constexpr Q PlanGiven[]
    = {Q::Sps, Q::Nvs, Q::Vs, Q::Vn, Q::Leeway, Q::Wind, Q::Variation, Q::Deviation, Q::Distance, Q::Departure};
constexpr Q PlanSought[] = {Q::Svs, Q::Nps, Q::Ts, Q::Ms, Q::Ks, Q::RunningTime, Q::Arrival};
constexpr Q ReverseGiven[] = {Q::Ks, Q::Ms, Q::Ts, Q::Deviation, Q::Variation, Q::Leeway, Q::Wind, Q::Nvs, Q::Vs, Q::Vn,
    Q::Distance, Q::Departure, Q::Elapsed};
constexpr Q ReverseSought[] = {Q::Ms, Q::Ts, Q::Svs, Q::Sps, Q::Nps, Q::RunningTime, Q::Arrival, Q::DistanceMadeGood};

// The headings the reverse may start from, from the compass on.
constexpr Q StartHeadings[] = {Q::Ks, Q::Ms, Q::Ts};

constexpr LegCalculation LegCalculations[] = {
    {"VS-VN", LegRoad::CurrentFound, false, CurrentFoundGiven, CurrentFoundSought},
    {"OHJAUS", LegRoad::Plan, true, PlanGiven, PlanSought},
    {"POHJA", LegRoad::Reverse, true, ReverseGiven, ReverseSought},
};

// The given values of one calculation, read and checked against each other.
class Given {
public:
    Given(const GivenTexts& texts, const std::optional<GivenCard>& card, const LegWording& wording)
        : texts_(texts)
        , card_(card)
        , wording_(wording)
    {
    }

    bool has(Q quantity) const { return texts_(quantity).has_value(); }
    bool hasDeviation() const { return has(Q::Deviation) || card_; }

    double value(Q quantity) const
    {
        try {
            return readLegValue(quantity, *texts_(quantity));
        } catch (const LegInputError& error) {
            throw LegRequestError(error.messageNaming(wording_.name(quantity)));
        }
    }

    std::optional<double> optional(Q quantity) const
    {
        return has(quantity) ? std::optional<double>(value(quantity)) : std::nullopt;
    }

    void require(Q quantity) const
    {
        if (!has(quantity))
            throw missingError(wording_.name(quantity));
    }

    void needs(Q quantity, Q other) const
    {
        if (has(quantity) && !has(other))
            throw needsError(wording_.name(quantity), wording_.name(other));
    }

    void together(Q one, Q other) const
    {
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
        if (has(quantity) && !hasDeviation())
            throw needsError(wording_.name(quantity), wording_.name(Q::Deviation));
    }
    void refusesDeviation(Q quantity) const
    {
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

    HeadingCorrections corrections() const
    {
        HeadingCorrections corrections;
        if (has(Q::Leeway))
            corrections.wind = WindGiven{value(Q::Leeway), value(Q::Wind)};
        corrections.variation = optional(Q::Variation);
        corrections.deviation = optional(Q::Deviation);
        if (card_)
            corrections.card = card_->card;
        return corrections;
    }

    std::optional<CurrentGiven> current() const
    {
        if (!has(Q::Vs))
            return std::nullopt;
        return CurrentGiven{value(Q::Vs), value(Q::Vn)};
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

    const GivenTexts& texts_;
    const std::optional<GivenCard>& card_;
    const LegWording& wording_;
};

std::optional<Q> startHeading(const GivenTexts& given)
{
    for (const Q heading : StartHeadings) {
        if (given(heading))
            return heading;
    }
    return std::nullopt;
}

LegResult solveCurrentFound(const Given& given)
{
    constexpr Q Vectors[] = {Q::Svs, Q::Nvs, Q::Sps, Q::Nps};
    constexpr Q Offset[] = {Q::OffsetDirection, Q::OffsetDistance, Q::Elapsed, Q::LastFixTime, Q::FixTime};
    const auto first = [&](std::span<const Q> quantities) -> std::optional<Q> {
        const auto found = std::find_if(quantities.begin(), quantities.end(), [&](Q q) { return given.has(q); });
        return found == quantities.end() ? std::nullopt : std::optional<Q>(*found);
    };
    const std::optional<Q> vector = first(Vectors);
    const std::optional<Q> offset = first(Offset);
    if (vector && offset)
        given.apart(*vector, *offset);
    if (!vector && !offset)
        throw given.missingError("joko " + given.name(Q::Svs) + ", " + given.name(Q::Nvs) + ", "
            + given.name(Q::Sps) + " ja " + given.name(Q::Nps) + " tai " + given.name(Q::OffsetDirection) + ", "
            + given.name(Q::OffsetDistance) + " ja " + given.name(Q::Elapsed));

    if (vector) {
        for (const Q quantity : Vectors)
            given.require(quantity);
        return currentFromVectors({given.value(Q::Svs), given.value(Q::Nvs), given.value(Q::Sps), given.value(Q::Nps)});
    }
    given.require(Q::OffsetDirection);
    given.require(Q::OffsetDistance);
    given.apart(Q::Elapsed, Q::LastFixTime);
    given.apart(Q::Elapsed, Q::FixTime);
    given.together(Q::LastFixTime, Q::FixTime);
    if (!given.has(Q::LastFixTime))
        given.require(Q::Elapsed);
    const double elapsed = given.has(Q::Elapsed) ? given.value(Q::Elapsed)
                                                 : minutesBetween(given.value(Q::LastFixTime), given.value(Q::FixTime));
    return currentFromFix({given.value(Q::OffsetDirection), given.value(Q::OffsetDistance), elapsed});
}

LegResult solvePlan(const Given& given)
{
    given.require(Q::Sps);
    given.refusesCardWithDeviation();
    given.together(Q::Vs, Q::Vn);
    given.needs(Q::Vs, Q::Nvs);
    given.together(Q::Leeway, Q::Wind);
    given.needs(Q::Deviation, Q::Variation);
    given.cardNeeds(Q::Variation);
    given.needs(Q::Distance, Q::Nvs);
    given.needs(Q::Departure, Q::Distance);
    return planLeg({given.value(Q::Sps), given.optional(Q::Nvs), given.current(), given.corrections(),
        given.optional(Q::Distance), given.optional(Q::Departure)});
}

LegResult solveReverse(const Given& given, const GivenTexts& texts, LaterHeadings laterHeadings)
{
    const std::optional<Q> start = startHeading(texts);
    if (!start)
        throw given.missingError(given.name(Q::Ks) + ", " + given.name(Q::Ms) + " tai " + given.name(Q::Ts));
    if (laterHeadings == LaterHeadings::Refused) {
        for (const Q later : StartHeadings) {
            if (later != *start)
                given.apart(*start, later);
        }
    }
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
    given.refusesCardWithDeviation();
    given.together(Q::Leeway, Q::Wind);
    given.together(Q::Vs, Q::Vn);
    given.needs(Q::Vs, Q::Nvs);
    given.needs(Q::Distance, Q::Nvs);
    given.needs(Q::Elapsed, Q::Nvs);
    given.apart(Q::Distance, Q::Elapsed);
    given.needs(Q::Departure, Q::Distance);

    ReverseInput input{*start, given.value(*start), given.corrections(), given.optional(Q::Nvs), given.current(),
        given.optional(Q::Distance), given.optional(Q::Departure), given.optional(Q::Elapsed)};
    return reverseLeg(input);
}

} // namespace

std::span<const LegCalculation> legCalculations()
{
    return LegCalculations;
}

const LegCalculation* legCalculationNamed(std::string_view name)
{
    for (const LegCalculation& calculation : LegCalculations) {
        if (equalIgnoringCase(name, calculation.name))
            return &calculation;
    }
    return nullptr;
}

const LegCalculation& legCalculationOf(LegRoad road)
{
    return *std::find_if(
        std::begin(LegCalculations), std::end(LegCalculations), [road](const LegCalculation& c) { return c.road == road; });
}

LegWording fieldWording()
{
    // A label that is a word reads in lower case within a sentence: "matka", but "MS".
    const auto inSentence = [](std::string_view label) {
        std::string text(label);
        if (text.size() > 1 && text[0] >= 'A' && text[0] <= 'Z' && !(text[1] >= 'A' && text[1] <= 'Z'))
            text[0] = char(text[0] - 'A' + 'a');
        return text;
    };
    return {
        [](LegQuantity quantity) { return std::string(legQuantityInfo(quantity).label); },
        [](std::string_view name) { return "Puuttuu " + std::string(name); },
        [](std::string_view, std::string_view other) { return "Puuttuu " + std::string(other); },
        [inSentence](std::string_view one, std::string_view other) {
            return "Anna joko " + inSentence(one) + " tai " + inSentence(other) + ", ei molempia";
        },
    };
}

std::vector<LegQuantity> legSought(const LegCalculation& calculation, const GivenTexts& given)
{
    std::vector<LegQuantity> sought(calculation.sought.begin(), calculation.sought.end());
    if (calculation.road != LegRoad::Reverse)
        return sought;
    const std::optional<Q> start = startHeading(given);
    if (!start)
        return sought;
    // The headings up to the start are given, not found.
    const auto startAt = std::find(std::begin(StartHeadings), std::end(StartHeadings), *start);
    std::erase_if(
        sought, [&](Q quantity) { return std::find(std::begin(StartHeadings), startAt + 1, quantity) != startAt + 1; });
    return sought;
}

LegResult solveLeg(const LegCalculation& calculation, const GivenTexts& given, const std::optional<GivenCard>& card,
    const LegWording& wording, LaterHeadings laterHeadings)
{
    const Given values(given, card, wording);
    switch (calculation.road) {
    case LegRoad::CurrentFound: return solveCurrentFound(values);
    case LegRoad::Plan: return solvePlan(values);
    case LegRoad::Reverse: return solveReverse(values, given, laterHeadings);
    }
    throw LegRequestError("tuntematon lasku");
}

LegResult solveLegFields(
    LegRoad road, const std::map<LegQuantity, std::string>& texts, const std::optional<DeviationCard>& card)
{
    const GivenTexts filled = [&texts](LegQuantity quantity) -> std::optional<std::string_view> {
        const auto found = texts.find(quantity);
        if (found == texts.end() || trimmed(found->second).empty())
            return std::nullopt;
        return found->second;
    };
    std::optional<GivenCard> named;
    if (card)
        named = GivenCard{*card, "eksymätaulukko"};
    return solveLeg(legCalculationOf(road), filled, named, fieldWording(), LaterHeadings::Refused);
}

} // namespace reittora
