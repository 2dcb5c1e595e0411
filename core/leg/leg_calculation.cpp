/*
 * Takes the given values, as texts or as numbers, through the checks to a solved leg. Each entry
 * point wraps its values in a GivenSource, adds a wording and perhaps a card, and ends in
 * solveChecked, which picks the checks and the solver by road. solveLegFields gets there through
 * solveLeg; the PlanInput and ReverseInput functions fill a map and go through solveLegNumbers.
 * The sources refer to the caller's data instead of copying it, so they may be used only while the
 * call lasts.
 */
#include "leg_calculation.h"

#include "ascii_text.h"
#include "leg_errors.h"
#include "leg_input.h"

#include <algorithm>
#include <variant>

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
// MS and TS are listed although the leg may start from them; legSought takes out those that are
// given.
constexpr Q ReverseSought[] = {Q::Ms, Q::Ts, Q::Svs, Q::Sps, Q::Nps, Q::RunningTime, Q::Arrival, Q::DistanceMadeGood};

// The spans in each row point into the arrays above, which therefore need static storage like the
// table itself. The flag is takesCard: finding the current uses no card.
constexpr LegCalculation LegCalculations[] = {
    {"VS-VN", LegRoad::CurrentFound, false, CurrentFoundGivenQuantities, CurrentFoundSought},
    {"OHJAUS", LegRoad::Plan, true, PlanGivenQuantities, PlanSought},
    {"POHJA", LegRoad::Reverse, true, ReverseGivenQuantities, ReverseSought},
};

// A label that is a word reads in lower case within a sentence: "matka", but "MS".
std::string inSentence(std::string_view label)
{
    std::string text(label);
    // A capital in second place marks an abbreviation, which stays as it is. Only ASCII letters
    // are compared, so "Lähtöaika" is lowered by its L, and the bytes of an "ä" never pass for a
    // capital.
    if (text.size() > 1 && text[0] >= 'A' && text[0] <= 'Z' && !(text[1] >= 'A' && text[1] <= 'Z'))
        text[0] = char(text[0] - 'A' + 'a');
    return text;
}

// The values of a request's texts, each read by its quantity's rules and named
// as the caller names it when it does not fit.
GivenSource textSource(const GivenTexts& texts, const LegWording& wording)
{
    // Both functions hold references, so texts and wording must outlive the source. The second
    // dereferences the text without a test and may be called only for a quantity the first has
    // confirmed.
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
    // Here too presence has to be asked first: at() throws std::out_of_range, not a leg error, for
    // a quantity the map lacks.
    return {[&numbers](Q quantity) { return numbers.contains(quantity); },
        [&numbers](Q quantity) { return numbers.at(quantity); }};
}

// An absent value must leave no key, because numberSource tells given from not given by the key
// alone. A value of 0 is stored and counts as given.
void addNumber(std::map<Q, double>& numbers, Q quantity, std::optional<double> value)
{
    if (value)
        numbers.emplace(quantity, *value);
}

// Leeway and wind direction enter as a pair, as direction and speed do in addCurrent, so neither
// can arrive without the other. The card is no number and travels separately to solveLegNumbers.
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
    // An empty needs or partitive tells the functions below to use their general sentence instead.
    struct Phrase {
        std::string_view name;
        std::string_view needs;     // what the value needs the other for
        std::string_view partitive; // "ei tarvita" takes the partitive
    };
    // Static because the returned functions still read the table after numberWording has returned.
    static constexpr Phrase Phrases[] = {
        {"VS", "Virran huomioimiseen tarvitaan", ""},
        {"VN", "Virran huomioimiseen tarvitaan", ""},
        {"Sorto", "Sorron huomioimiseen tarvitaan", ""},
        {"Tuuli", "Sorron huomioimiseen tarvitaan", ""},
        {"Alku", "Ajan laskemiseen tarvitaan", ""},
        {"Havainto", "Ajan laskemiseen tarvitaan", ""},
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
        // A name without a row gets empty phrases, so the callers need no separate case for a
        // miss.
        return Phrase{name, "", ""};
    };
    // The order of the four functions is fixed by LegWording's members: a quantity's name, a
    // missing value, a value that needs another, and two values that exclude each other.
    return {
        [](Q quantity) { return std::string(legQuantityInfo(quantity).label); },
        [](std::string_view name) { return "Puuttuu " + std::string(name); },
        [phrase](std::string_view one, std::string_view other) {
            // "VS" lacking "NVS" reads "Virran huomioimiseen tarvitaan NVS"; "Eranto" has no needs
            // phrase and takes the "tarvitsee myös" form.
            const std::string_view needs = phrase(one).needs;
            if (needs.empty())
                return std::string(one) + " tarvitsee myös " + inSentence(other);
            return std::string(needs) + " " + inSentence(other);
        },
        [phrase](std::string_view one, std::string_view other) {
            // The special sentence needs both a start heading first and a partitive for the other:
            // "MS" with "Eksymä" gives "Eksymää ei tarvita, kun lähdetään MS:stä". Other pairs get
            // the "Anna joko" sentence.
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
LegResult solveChecked(LegRoad road, const LegRequest& request, LaterHeadings laterHeadings)
{
    switch (road) {
    case LegRoad::CurrentFound: {
        // checkedCurrentFound decides from the given values which of the two ways applies, and the
        // variant carries that choice to the matching solver.
        const std::variant<VectorsGiven, FixGiven> current = checkedCurrentFound(request);
        if (const auto* vectors = std::get_if<VectorsGiven>(&current))
            return currentFromVectors(*vectors);
        return currentFromFix(std::get<FixGiven>(current));
    }
    // The argument's type selects the overload here and in the next case. The overloads for
    // PlanInput and ReverseInput come back to this function through solveLegNumbers, so the
    // checked values must be of other types or the calls would never end.
    case LegRoad::Plan: return planLeg(checkedPlan(request));
    case LegRoad::Reverse: return reverseLeg(checkedReverse(request, laterHeadings));
    }
    // Reached only by a LegRoad value outside the three cases, which would otherwise leave the
    // function without a result.
    throw LegRequestError("tuntematon lasku");
}

} // namespace

std::span<const LegCalculation> legCalculations()
{
    return LegCalculations;
}

// The pointer leads into the static table and stays valid; an unknown name gives null, which the
// caller has to test.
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
    // The search result is dereferenced at once, so every LegRoad value must have its row in the
    // table. Add the row together with a new road.
    return *std::find_if(std::begin(LegCalculations), std::end(LegCalculations),
        [road](const LegCalculation& c) { return c.road == road; });
}

LegWording fieldWording()
{
    // The third function ignores which value has the need and names only the blank one, so a form
    // shows the same "Puuttuu" sentence for every gap.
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
    // Until a start heading is given the full list is returned, as nothing can be ruled out yet.
    const std::optional<Q> start = startHeading([&given](Q quantity) { return given(quantity).has_value(); });
    if (!start)
        return sought;
    // The headings up to the start are given, not found.
    const auto startAt = std::find(std::begin(StartHeadings), std::end(StartHeadings), *start);
    // startAt + 1 serves both as the end of the search and as its "not found" mark, so what is
    // found before it is erased. With headings in the order KS, MS, TS, a start from MS drops MS
    // and keeps TS.
    std::erase_if(
        sought, [&](Q quantity) { return std::find(std::begin(StartHeadings), startAt + 1, quantity) != startAt + 1; });
    return sought;
}

LegResult solveLeg(const LegCalculation& calculation, const GivenTexts& given, const std::optional<GivenCard>& card,
    const LegWording& wording, LaterHeadings laterHeadings)
{
    return solveChecked(calculation.road, {textSource(given, wording), card, wording}, laterHeadings);
}

LegResult solveLegNumbers(
    LegRoad road, const std::map<LegQuantity, double>& numbers, const std::optional<DeviationCard>& card)
{
    // The card goes along as a name for messages and a function that copies it when called. The
    // function refers to the parameter, so it must not be kept beyond this call.
    std::optional<GivenCard> named;
    if (card)
        named = GivenCard{std::string(NumberCardName), [&card] { return *card; }};
    return solveChecked(road, {numberSource(numbers), named, numberWording()}, LaterHeadings::Refused);
}

LegResult planLeg(const PlanInput& input)
{
    // The course is stored unconditionally and the optional values only when set; what is then
    // missing is left to the checks behind solveLegNumbers.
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
    // The start becomes a map key below. Another quantity, such as Q::Nvs, would store the heading
    // as a speed, and the later emplace would not replace it.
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
    // A missing key and a blank text both count as not given. The returned view points into texts,
    // so the map must stay unchanged while the leg is solved.
    const GivenTexts filled = [&texts](LegQuantity quantity) -> std::optional<std::string_view> {
        const auto found = texts.find(quantity);
        if (found == texts.end() || trimmed(found->second).empty())
            return std::nullopt;
        return found->second;
    };
    // This name need not equal NumberCardName, which has to match a row in numberWording's
    // phrases; fieldWording looks nothing up.
    std::optional<GivenCard> named;
    if (card)
        named = GivenCard{"eksymätaulukko", [&card] { return *card; }};
    return solveLeg(legCalculationOf(road), filled, named, fieldWording(), LaterHeadings::Refused);
}

} // namespace reittora
