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

constexpr Q CurrentFoundGivenQuantities[]
    = {Q::Svs, Q::Nvs, Q::Sps, Q::Nps, Q::OffsetDirection, Q::OffsetDistance, Q::Elapsed, Q::LastFixTime, Q::FixTime};
constexpr Q CurrentFoundSought[] = {Q::Vs, Q::Vn};
constexpr Q PlanGivenQuantities[]
    = {Q::Sps, Q::Nvs, Q::Vs, Q::Vn, Q::Leeway, Q::Wind, Q::Variation, Q::Deviation, Q::Distance, Q::Departure};
constexpr Q PlanSought[] = {Q::Svs, Q::Nps, Q::Ts, Q::Ms, Q::Ks, Q::RunningTime, Q::Arrival};
constexpr Q ReverseGivenQuantities[] = {Q::Ks, Q::Ms, Q::Ts, Q::Deviation, Q::Variation, Q::Leeway, Q::Wind, Q::Nvs,
    Q::Vs, Q::Vn, Q::Distance, Q::Departure, Q::Elapsed};
constexpr Q ReverseSought[] = {Q::Ms, Q::Ts, Q::Svs, Q::Sps, Q::Nps, Q::RunningTime, Q::Arrival, Q::DistanceMadeGood};

// The headings the reverse may start from, from the compass on.
constexpr Q StartHeadings[] = {Q::Ks, Q::Ms, Q::Ts};

constexpr LegCalculation LegCalculations[] = {
    {"VS-VN", LegRoad::CurrentFound, false, CurrentFoundGivenQuantities, CurrentFoundSought},
    {"OHJAUS", LegRoad::Plan, true, PlanGivenQuantities, PlanSought},
    {"POHJA", LegRoad::Reverse, true, ReverseGivenQuantities, ReverseSought},
};

// A label that is a word reads in lower case within a sentence: "matka", but "MS".
std::string inSentence(std::string_view label)
{
    std::string text(label);
    if (text.size() > 1 && text[0] >= 'A' && text[0] <= 'Z' && !(text[1] >= 'A' && text[1] <= 'Z'))
        text[0] = char(text[0] - 'A' + 'a');
    return text;
}

// Whether a value is given, and what it is; a value is asked for only when given.
struct GivenSource {
    std::function<bool(Q)> has;
    std::function<double(Q)> value;
};

// The given values of one calculation, checked against each other and made
// into the chain's checked values.
class Given {
public:
    Given(GivenSource source, const std::optional<GivenCard>& card, const LegWording& wording)
        : source_(std::move(source))
        , card_(card)
        , wording_(wording)
    {
    }

    bool has(Q quantity) const { return source_.has(quantity); }
    bool hasDeviation() const { return has(Q::Deviation) || card_; }

    double value(Q quantity) const { return source_.value(quantity); }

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

    // The values below are read once their combination has been checked.

    std::optional<CurrentGiven> current() const
    {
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

    GivenSource source_;
    const std::optional<GivenCard>& card_;
    const LegWording& wording_;
};

std::optional<Q> startHeading(const std::function<bool(Q)>& given)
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
        throw given.missingError("joko " + given.name(Q::Svs) + ", " + given.name(Q::Nvs) + ", " + given.name(Q::Sps)
            + " ja " + given.name(Q::Nps) + " tai " + given.name(Q::OffsetDirection) + ", "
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

PlanGiven checkedPlan(const Given& given)
{
    given.refusesCardWithDeviation();
    given.require(Q::Sps);
    given.together(Q::Vs, Q::Vn);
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
    if (variation)
        plan.magnetic = MagneticGiven{*variation, std::move(deviation)};
    if (waterSpeed)
        plan.water = PlanWaterGiven{*waterSpeed, current, passage};
    return plan;
}

ReverseGiven checkedReverse(const Given& given, LaterHeadings laterHeadings)
{
    given.refusesCardWithDeviation();
    const std::optional<Q> start = startHeading([&given](Q quantity) { return given.has(quantity); });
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
    given.together(Q::Leeway, Q::Wind);
    given.together(Q::Vs, Q::Vn);
    given.needs(Q::Vs, Q::Nvs);
    given.needs(Q::Distance, Q::Nvs);
    given.needs(Q::Elapsed, Q::Nvs);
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

// The values of a request's texts, each read by its quantity's rules and named
// as the caller names it when it does not fit.
GivenSource textSource(const GivenTexts& texts, const LegWording& wording)
{
    return {[&texts](Q quantity) { return texts(quantity).has_value(); },
        [&texts, &wording](Q quantity) {
            try {
                return readLegValue(quantity, *texts(quantity));
            } catch (const LegInputError& error) {
                throw LegRequestError(error.messageNaming(wording.name(quantity)));
            }
        }};
}

// A program's numbers by their quantity.
GivenSource numberSource(const std::map<Q, double>& numbers)
{
    return {[&numbers](Q quantity) { return numbers.contains(quantity); },
        [&numbers](Q quantity) { return numbers.at(quantity); }};
}

void addNumber(std::map<Q, double>& numbers, Q quantity, std::optional<double> value)
{
    if (value)
        numbers.emplace(quantity, *value);
}

void addCorrections(std::map<Q, double>& numbers, const HeadingCorrections& corrections)
{
    if (corrections.wind) {
        numbers.emplace(Q::Leeway, corrections.wind->leeway);
        numbers.emplace(Q::Wind, corrections.wind->from);
    }
    addNumber(numbers, Q::Variation, corrections.variation);
    addNumber(numbers, Q::Deviation, corrections.deviation);
}

void addCurrent(std::map<Q, double>& numbers, const std::optional<CurrentGiven>& current)
{
    if (current) {
        numbers.emplace(Q::Vs, current->direction);
        numbers.emplace(Q::Vn, current->speed);
    }
}

// A program's card, named in sentences as a label would be.
constexpr std::string_view NumberCardName = "Eksymätaulukko";

// A program's values named by their labels, in sentences that say what a value is needed for.
LegWording numberWording()
{
    struct Phrase {
        std::string_view name;
        std::string_view needs;     // what the value needs the other for
        std::string_view partitive; // "ei tarvita" takes the partitive
    };
    static constexpr Phrase Phrases[] = {
        {"VS", "Virran huomioimiseen tarvitaan", ""},
        {"Matka", "Ajoajan laskemiseen tarvitaan", ""},
        {"Aika", "Kuljetun matkan laskemiseen tarvitaan", ""},
        {"Lähtöaika", "Tuloajan laskemiseen tarvitaan", ""},
        {"KS", "Kompassisuunnasta laskemiseen tarvitaan", ""},
        {"MS", "Magneettisesta suunnasta laskemiseen tarvitaan", ""},
        {"Eksymä", "Eksymän käyttämiseen tarvitaan myös", "Eksymää"},
        {NumberCardName, "Eksymätaulukon käyttämiseen tarvitaan myös", "Eksymätaulukkoa"},
        {"Eranto", "", "Erantoa"},
    };
    const auto phrase = [](std::string_view name) {
        for (const Phrase& p : Phrases) {
            if (p.name == name)
                return p;
        }
        return Phrase{name, "", ""};
    };
    return {
        [](Q quantity) { return std::string(legQuantityInfo(quantity).label); },
        [](std::string_view name) { return "Puuttuu " + std::string(name); },
        [phrase](std::string_view one, std::string_view other) {
            const std::string_view needs = phrase(one).needs;
            if (needs.empty())
                return std::string(one) + " tarvitsee myös " + inSentence(other);
            return std::string(needs) + " " + inSentence(other);
        },
        [phrase](std::string_view one, std::string_view other) {
            const bool heading = std::find_if(std::begin(StartHeadings), std::end(StartHeadings), [&](Q q) {
                return legQuantityInfo(q).label == one;
            }) != std::end(StartHeadings);
            if (heading && !phrase(other).partitive.empty())
                return std::string(phrase(other).partitive) + " ei tarvita, kun lähdetään " + std::string(one) + ":stä";
            return "Anna joko " + inSentence(one) + " tai " + inSentence(other) + ", ei molempia";
        },
    };
}

// The road's checked values from what is given, and the leg solved on them.
LegResult solveGiven(LegRoad road, const Given& given, LaterHeadings laterHeadings)
{
    switch (road) {
    case LegRoad::CurrentFound: return solveCurrentFound(given);
    case LegRoad::Plan: return planLeg(checkedPlan(given));
    case LegRoad::Reverse: return reverseLeg(checkedReverse(given, laterHeadings));
    }
    throw LegRequestError("tuntematon lasku");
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
    return *std::find_if(std::begin(LegCalculations), std::end(LegCalculations),
        [road](const LegCalculation& c) { return c.road == road; });
}

LegWording fieldWording()
{
    return {
        [](LegQuantity quantity) { return std::string(legQuantityInfo(quantity).label); },
        [](std::string_view name) { return "Puuttuu " + std::string(name); },
        [](std::string_view, std::string_view other) { return "Puuttuu " + std::string(other); },
        [](std::string_view one, std::string_view other) {
            return "Anna joko " + inSentence(one) + " tai " + inSentence(other) + ", ei molempia";
        },
    };
}

std::vector<LegQuantity> legSought(const LegCalculation& calculation, const GivenTexts& given)
{
    std::vector<LegQuantity> sought(calculation.sought.begin(), calculation.sought.end());
    if (calculation.road != LegRoad::Reverse)
        return sought;
    const std::optional<Q> start = startHeading([&given](Q quantity) { return given(quantity).has_value(); });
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
    return solveGiven(calculation.road, Given(textSource(given, wording), card, wording), laterHeadings);
}

LegResult solveLegNumbers(
    LegRoad road, const std::map<LegQuantity, double>& numbers, const std::optional<DeviationCard>& card)
{
    std::optional<GivenCard> named;
    if (card)
        named = GivenCard{std::string(NumberCardName), [&card] { return *card; }};
    const LegWording wording = numberWording();
    return solveGiven(road, Given(numberSource(numbers), named, wording), LaterHeadings::Refused);
}

LegResult planLeg(const PlanInput& input)
{
    std::map<Q, double> numbers{{Q::Sps, input.courseOverGround}};
    addNumber(numbers, Q::Nvs, input.waterSpeed);
    addCurrent(numbers, input.current);
    addCorrections(numbers, input.corrections);
    addNumber(numbers, Q::Distance, input.distance);
    addNumber(numbers, Q::Departure, input.departure);
    return solveLegNumbers(LegRoad::Plan, numbers, input.corrections.card);
}

LegResult reverseLeg(const ReverseInput& input)
{
    if (std::find(std::begin(StartHeadings), std::end(StartHeadings), input.start) == std::end(StartHeadings))
        throw LegError("Taaksepäin lasketaan kompassi-, magneettisesta tai tosisuunnasta");
    std::map<Q, double> numbers{{input.start, input.heading}};
    addCorrections(numbers, input.corrections);
    addNumber(numbers, Q::Nvs, input.waterSpeed);
    addCurrent(numbers, input.current);
    addNumber(numbers, Q::Distance, input.distance);
    addNumber(numbers, Q::Departure, input.departure);
    addNumber(numbers, Q::Elapsed, input.elapsed);
    return solveLegNumbers(LegRoad::Reverse, numbers, input.corrections.card);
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
        named = GivenCard{"eksymätaulukko", [&card] { return *card; }};
    return solveLeg(legCalculationOf(road), filled, named, fieldWording(), LaterHeadings::Refused);
}

} // namespace reittora
