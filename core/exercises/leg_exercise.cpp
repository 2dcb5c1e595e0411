/*
 * Draws a leg at random, solves it and words it as a Finnish exercise, and turns the leg solver's
 * results into answers marked as asked or not. Making an exercise runs one way: given values and
 * perhaps a card are drawn, checked and solved, the results are marked, a leg too slow over the
 * ground is refused, and the text is written last, from the finished exercise. The solving half
 * also takes changed values from elsewhere. Two further functions look back into a solved leg: one
 * cuts out its current triangle, the other takes a steered heading back to the water track.
 */
#include "leg_exercise.h"

#include "exercise_text.h"
#include "leg_calculation.h"
#include "leg_errors.h"
#include "level_limits.h"
#include "random_numbers.h"
#include "value_draws.h"

#include <cmath>
#include <map>
#include <stdexcept>

namespace reittora::exercises {

namespace {

using Q = LegQuantity;

// Whole thousandths of the sine of every tenth degree, so that a drawn card is
// the same on every platform.
constexpr int SineThousandths[36] = {0, 174, 342, 500, 643, 766, 866, 940, 985, 1000, 985, 940, 866, 766, 643, 500,
    342, 174, 0, -174, -342, -500, -643, -766, -866, -940, -985, -1000, -985, -940, -866, -766, -643, -500, -342,
    -174};

// The wind this far off the course at least, and at most, either side: leeway
// is sure, without a wind near the bow or the stern.
constexpr int LeastWindOffCourse = 40;
constexpr int MostWindOffCourse = 140;

// The values by their quantity, as the leg's input reader takes a program's values.
std::map<LegQuantity, double> numbersOf(const std::vector<ExerciseValue>& values)
{
    // If a quantity stands twice among the values, emplace keeps the first and ignores the later
    // one.
    std::map<LegQuantity, double> numbers;
    for (const auto& value : values)
        numbers.emplace(value.quantity, value.value);
    return numbers;
}

} // namespace

DeviationCard drawCard(ValueDraws& draw, const LevelLimits& limits)
{
    // Each draw has a statement of its own, which fixes their order. Reordering them would give
    // another card for the same seed.
    const int swing = draw.between(2, limits.cardSwing);
    const int phase = draw.between(0, 35);
    const int overtone = draw.between(0, limits.cardOvertone);
    const int overtonePhase = draw.between(0, 35);
    const int offset = draw.between(-1, 1);
    std::string text;
    for (int row = 0; row < 36; ++row) {
        // The second term moves two steps a row and so goes round twice. With swing 3, overtone 1
        // and both phases 0, row 4 gives 3 * 643 + 985 = 2914.
        const int thousandths = swing * SineThousandths[(row + phase) % 36]
            + overtone * SineThousandths[(2 * row + overtonePhase) % 36];
        // Rounded half away from zero, in whole numbers only.
        const int rounded = (thousandths >= 0 ? thousandths + 500 : thousandths - 500) / 1000 + offset;
        // The 2914 above rounds to 3, and with offset 0 the line reads "40;+3". Zero gets no sign,
        // and a negative number brings its own.
        text += std::to_string(row * 10) + ";" + (rounded > 0 ? "+" : "") + std::to_string(rounded) + "\n";
    }
    return DeviationCard::parse(text);
}

namespace {

// What the student would be given, held before it is known whether the leg can be solved.
struct DrawnLeg {
    std::vector<ExerciseValue> given;
    std::optional<DeviationCard> card;
};

// The wind is laid off from `heading`: the course to make good in the plan, the heading steered in
// the reverse.
void drawCorrections(ValueDraws& draw, const LevelLimits& limits, double heading, DrawnLeg& leg, bool deviation)
{
    // Leeway and wind are given together or not at all. windSentence relies on this: it reads the
    // leeway whenever there is a wind.
    if (const int leeway = draw.leeway(); leeway != 0) {
        const int side = draw.between(0, 1) == 0 ? -1 : 1;
        // fmod keeps the sign of its argument, so 360 is added first. Heading 10° with the wind
        // 40° to the left gives 10 - 40 + 360 = 330°; heading 350° with 140° to the right gives
        // 850, which wraps to 130°.
        const double wind = std::fmod(heading + side * draw.between(LeastWindOffCourse, MostWindOffCourse) + 360, 360);
        leg.given.push_back({Q::Leeway, static_cast<double>(leeway)});
        leg.given.push_back({Q::Wind, wind});
    }
    const int variation = draw.variation();
    // The level's limit decides whether a variation is given, not the number drawn, so a drawn 0
    // is still given. A card comes only together with a variation.
    if (limits.maximumVariation != 0) {
        leg.given.push_back({Q::Variation, static_cast<double>(variation)});
        if (deviation && limits.cardSwing != 0)
            leg.card = drawCard(draw, limits);
    }
}

void drawTime(ValueDraws& draw, DrawnLeg& leg, bool elapsedInstead)
{
    // A leg has either an elapsed time, 30 to 180 minutes in steps of five, or a distance with a
    // departure, never both.
    if (elapsedInstead) {
        leg.given.push_back({Q::Elapsed, draw.between(6, 36) * 5.0});
        return;
    }
    leg.given.push_back({Q::Distance, draw.between(30, 250) / 10.0});
    // Minutes after midnight in steps of five: 72 * 5 = 360 is 6.00 and 240 * 5 = 1200 is 20.00.
    leg.given.push_back({Q::Departure, draw.between(6 * 12, 20 * 12) * 5.0});
}

DrawnLeg drawLeg(ExerciseType type, ValueDraws& draw, const LevelLimits& limits)
{
    DrawnLeg leg;
    // These draws come before the type is looked at, and the current is drawn for the speed just
    // found. Their order is part of what a seed means.
    const double heading = draw.direction();
    const double nvs = draw.nvs();
    const auto [vs, vn] = draw.current(nvs);
    if (type == ExerciseType::Ohjaus) {
        leg.given = {{Q::Sps, heading}, {Q::Nvs, nvs}, {Q::Vs, vs}, {Q::Vn, vn}};
        drawCorrections(draw, limits, heading, leg, true);
        drawTime(draw, leg, false);
        return leg;
    }
    // Without variation the chain starts from the true heading.
    const bool fromCompass = limits.maximumVariation != 0;
    leg.given = {{fromCompass ? Q::Ks : Q::Ts, heading}};
    // A card is entered with a compass heading, so a leg that starts from TS is drawn without one.
    drawCorrections(draw, limits, heading, leg, fromCompass);
    leg.given.push_back({Q::Nvs, nvs});
    leg.given.push_back({Q::Vs, vs});
    leg.given.push_back({Q::Vn, vn});
    // The argument is worked out before the function's body runs, so this choice is drawn ahead of
    // the time values themselves.
    drawTime(draw, leg, draw.between(0, 1) == 1);
    return leg;
}

bool soundLeg(const std::vector<ExerciseValue>& sought)
{
    // The speed is compared as shown to the student, not at full precision. A leg without NPS
    // passes.
    for (const auto& value : sought) {
        if (value.quantity == Q::Nps && shownValue(value.quantity, value.value) < MinimumMadeGood)
            return false;
    }
    return true;
}

// A wind direction's name where it is one of the eight: "kaakkoistuuli".
std::string windName(double direction)
{
    constexpr std::string_view Names[] = {"pohjoistuuli", "koillistuuli", "itätuuli", "kaakkoistuuli", "etelätuuli",
        "lounaistuuli", "länsituuli", "luoteistuuli"};
    // Rounded before the test, so that a direction a hair off a whole degree still finds its name.
    const long whole = std::lround(direction);
    if (whole % 45 != 0)
        return {};
    // 135 / 45 = 3 gives "kaakkoistuuli". The remainder by 8 brings 360 back to the first name,
    // where the index would otherwise run past the end.
    return std::string(Names[(whole / 45) % 8]);
}

std::string windSentence(const Exercise& exercise)
{
    const ExerciseValue* wind = exercise.givenValue(Q::Wind);
    if (!wind)
        return {};
    const std::string name = windName(wind->value);
    return " Tuuli puhaltaa suunnasta " + givenText(*wind) + (name.empty() ? "" : " (" + name + ")")
        + ", ja sorto on " + givenInText(exercise, Q::Leeway) + ".";
}

std::string variationSentence(const Exercise& exercise)
{
    std::string text;
    if (exercise.givenValue(Q::Variation))
        text += " Eranto on " + givenInText(exercise, Q::Variation) + ".";
    // A card goes before a given deviation: with both present only the card is mentioned.
    if (exercise.card)
        text += " Eksymä luetaan veneen eksymätaulukosta.";
    else if (exercise.givenValue(Q::Deviation))
        text += " Eksymä on " + givenInText(exercise, Q::Deviation) + ".";
    return text;
}

std::string currentSentence(const Exercise& exercise)
{
    // VS alone decides whether there is a current, so an exercise with VS must have VN too.
    if (!exercise.givenValue(Q::Vs))
        return {};
    return " Virta vie suuntaan " + givenInText(exercise, Q::Vs) + " nopeudella " + givenInText(exercise, Q::Vn) + ".";
}

std::string lastHeadingName(const Exercise& exercise)
{
    // Looked for from the end of the plan's chain backwards, TS - MS - KS, so the first one found
    // is the heading to steer.
    if (exercise.soughtValue(Q::Ks))
        return "kompassisuunta";
    if (exercise.soughtValue(Q::Ms))
        return "magneettinen suunta";
    return "tosisuunta";
}

} // namespace

// The pohja list holds both KS and TS, but runLeg takes exactly one of them. Elapsed time belongs
// to pohja alone.
std::vector<ValueSlot> legGivenSlots(ExerciseType type)
{
    if (type == ExerciseType::Ohjaus)
        return {{Q::Sps}, {Q::Nvs}, {Q::Vs, true}, {Q::Vn, true}, {Q::Leeway, true}, {Q::Wind, true},
            {Q::Variation, true}, {Q::Deviation, true}, {Q::Distance, true}, {Q::Departure, true}};
    return {{Q::Ks, true}, {Q::Ts, true}, {Q::Deviation, true}, {Q::Variation, true}, {Q::Leeway, true},
        {Q::Wind, true}, {Q::Nvs}, {Q::Vs, true}, {Q::Vn, true}, {Q::Distance, true}, {Q::Departure, true},
        {Q::Elapsed, true}};
}

std::vector<ValueSlot> legSoughtSlots(ExerciseType type)
{
    if (type == ExerciseType::Ohjaus)
        return {{Q::Svs, true}, {Q::Nps}, {Q::Ts, true}, {Q::Ms, true}, {Q::Ks}, {Q::RunningTime}, {Q::Arrival}};
    return {{Q::Ms, true}, {Q::Ts, true}, {Q::Svs, true}, {Q::Sps}, {Q::Nps}, {Q::RunningTime}, {Q::Arrival},
        {Q::DistanceMadeGood}};
}

// With both or neither of KS and TS the pohja check throws before the solver runs. A chain that
// starts from MS therefore cannot come this way and has to call solveLegNumbers itself.
LegResult runLeg(ExerciseType type, const std::vector<ExerciseValue>& values, const std::optional<DeviationCard>& card)
{
    const std::map<LegQuantity, double> numbers = numbersOf(values);
    // A pohja exercise is given the compass or the true heading, of the leg's three starts.
    if (type == ExerciseType::Pohja && numbers.contains(Q::Ks) == numbers.contains(Q::Ts))
        throw LegError("Anna joko KS tai TS");
    return solveLegNumbers(type == ExerciseType::Ohjaus ? LegRoad::Plan : LegRoad::Reverse, numbers, card);
}

std::vector<ExerciseValue> legAnswers(ExerciseType type, const LegResult& result)
{
    std::vector<ExerciseValue> answers;
    // An index and not a pointer, since push_back may move the answers while the loop still runs.
    std::optional<std::size_t> lastHeading;
    for (const LegValue& value : result.values) {
        const bool heading = value.quantity == Q::Ts || value.quantity == Q::Ms || value.quantity == Q::Ks
            || value.quantity == Q::Svs;
        // Headings and SVS start out as not asked; speeds, times, distances and SPS are asked at
        // once. One heading may still be marked after the loop.
        const bool asked = !heading && !(type == ExerciseType::Pohja && value.quantity == Q::Svs);
        answers.push_back({value.quantity, value.value, asked, value.days});
        // Each later heading replaces the earlier one. A plan whose result runs SVS, TS, MS, KS
        // ends with KS marked and the other three left as intermediate values. In the reverse
        // nothing is noted when SPS was found, as SPS is asked already.
        if (heading && (type == ExerciseType::Ohjaus || !result.valueOf(Q::Sps)))
            lastHeading = answers.size() - 1;
    }
    // The plan asks for the heading the chain ends with; the reverse asks for
    // the course over ground, or without a current for the course through the water.
    if (lastHeading)
        answers[*lastHeading].asked = true;
    return answers;
}

std::vector<ExerciseValue> solveLeg(
    ExerciseType type, const std::vector<ExerciseValue>& given, const std::optional<DeviationCard>& card)
{
    return legAnswers(type, runLeg(type, given, card));
}

// The generator is seeded from the seed and the level once, before the loop, so a refused leg is
// followed by new draws instead of the same ones again.
Exercise legExercise(ExerciseType type, Level level, std::uint64_t exerciseSeed)
{
    SplitMix64 random(levelSeed(exerciseSeed, level));
    const LevelLimits& limits = levelLimits(level);
    ValueDraws draw(random, limits);
    for (int attempt = 0; attempt < MaximumDraws; ++attempt) {
        DrawnLeg leg = drawLeg(type, draw, limits);
        std::vector<ExerciseValue> sought;
        try {
            // Values that the chain cannot solve are no error here: the leg is dropped and the
            // next one drawn.
            sought = solveLeg(type, leg.given, leg.card);
        } catch (const LegError&) {
            continue;
        }
        if (!soundLeg(sought))
            continue;
        // The leg's parts are moved out, so nothing may read `leg` after this line.
        Exercise exercise{type, level, exerciseSeed, {}, std::move(leg.given), std::move(sought), std::move(leg.card)};
        // Written last, because the wording depends on which values are given and sought and on
        // whether there is a card.
        exercise.text = exerciseText(exercise);
        return exercise;
    }
    // Reached only when MaximumDraws legs in a row were refused, which points at the limits and
    // not at the caller.
    throw std::logic_error("no sound leg drawn");
}

// The sentence helpers begin with a space and return nothing when their value is missing, so they
// can be joined without checks. The other values are read directly and must be given.
std::string legExerciseText(const Exercise& exercise)
{
    if (exercise.type == ExerciseType::Ohjaus) {
        std::string text = "Haluat kulkea pohjan suhteen suuntaan " + givenInText(exercise, Q::Sps)
            + ". Veneen nopeus veden suhteen on " + givenInText(exercise, Q::Nvs) + "." + currentSentence(exercise)
            + windSentence(exercise) + variationSentence(exercise);
        if (exercise.givenValue(Q::Distance)) {
            text += " Matkaa on " + givenInText(exercise, Q::Distance);
            text += exercise.givenValue(Q::Departure) ? ", ja lähdet " + givenInText(exercise, Q::Departure) + "."
                                                      : ".";
        }
        // Names only the chain's last heading, the same one legAnswers marks as asked in the plan.
        text += " Mikä " + lastHeadingName(exercise) + " on ohjattava";
        if (exercise.soughtValue(Q::Nps))
            text += ", mikä on nopeus pohjan suhteen";
        // The arrival is tested first because its wording asks for the running time too.
        if (exercise.soughtValue(Q::Arrival))
            text += ", kauanko matka kestää ja milloin olet perillä";
        else if (exercise.soughtValue(Q::RunningTime))
            text += " ja kauanko matka kestää";
        return text + "?";
    }
    const LegQuantity start = exercise.givenValue(Q::Ks) ? Q::Ks : Q::Ts;
    // The corrections are told in the order the reverse works them, from the compass towards the
    // water; the plan tells the wind first.
    std::string text = std::string("Ohjaat ") + (start == Q::Ks ? "kompassisuuntaa " : "tosisuuntaa ")
        + givenInText(exercise, start) + "." + variationSentence(exercise) + windSentence(exercise)
        + " Veneen nopeus veden suhteen on " + givenInText(exercise, Q::Nvs) + "." + currentSentence(exercise);
    if (exercise.givenValue(Q::Elapsed)) {
        text += " Olet kulkenut " + givenInText(exercise, Q::Elapsed) + ".";
    } else if (exercise.givenValue(Q::Distance)) {
        text += " Matkaa on " + givenInText(exercise, Q::Distance);
        text += exercise.givenValue(Q::Departure) ? ", ja lähdet " + givenInText(exercise, Q::Departure) + "." : ".";
    }
    text += " Mihin suuntaan ja millä nopeudella kuljet pohjan suhteen";
    if (exercise.soughtValue(Q::DistanceMadeGood))
        text += ", ja paljonko matkaa pohjan suhteen on kertynyt";
    else if (exercise.soughtValue(Q::Arrival))
        text += ", kauanko matka kestää ja milloin olet perillä";
    return text + "?";
}

// The plan enters the triangle with the given SPS and seeks SVS, the reverse enters with the
// solved SVS and seeks SPS. If one side is missing there is no triangle.
std::optional<Exercise> legTriangleExercise(const Exercise& exercise)
{
    const ExerciseValue* vs = exercise.givenValue(Q::Vs);
    const ExerciseValue* vn = exercise.givenValue(Q::Vn);
    const bool plan = exercise.type == ExerciseType::Ohjaus;
    const ExerciseValue* start = plan ? exercise.givenValue(Q::Sps) : exercise.soughtValue(Q::Svs);
    const ExerciseValue* nvs = exercise.givenValue(Q::Nvs);
    const ExerciseValue* end = plan ? exercise.soughtValue(Q::Svs) : exercise.soughtValue(Q::Sps);
    const ExerciseValue* nps = exercise.soughtValue(Q::Nps);
    if (!vs || !vn || !start || !nvs || !end || !nps)
        return std::nullopt;
    // A copy, so the exercise stays as it is. In the reverse this is the SVS, which legAnswers
    // left as not asked.
    ExerciseValue from = *start;
    from.asked = true;
    // The sought values are rebuilt from quantity and value alone, so the leg's own marks do not
    // follow them. The text is left empty.
    return Exercise{plan ? ExerciseType::SvsNps : ExerciseType::SpsNps, exercise.level, exercise.seed, {},
        {from, *nvs, *vs, *vn}, {{end->quantity, end->value}, {Q::Nps, nps->value}}, std::nullopt};
}

std::optional<double> steeredWaterTrack(const Exercise& exercise, LegQuantity heading, double value)
{
    if (heading != Q::Ts && heading != Q::Ms && heading != Q::Ks)
        return std::nullopt;
    // The chain back from the heading: the corrections between it and the water, no more.
    std::map<LegQuantity, double> numbers{{heading, value}};
    // TS has only the leeway between it and the water, MS the variation as well, and KS also the
    // deviation. A correction the exercise does not give is left out.
    std::vector<LegQuantity> corrections{Q::Leeway, Q::Wind};
    if (heading != Q::Ts)
        corrections.push_back(Q::Variation);
    if (heading == Q::Ks)
        corrections.push_back(Q::Deviation);
    for (const LegQuantity quantity : corrections) {
        if (const ExerciseValue* given = exercise.givenValue(quantity))
            numbers.emplace(quantity, given->value);
    }
    try {
        // Calls the solver directly, since runLeg would refuse a start from MS. The card goes
        // along for KS only, the one heading that still lacks its deviation.
        return solveLegNumbers(LegRoad::Reverse, numbers, heading == Q::Ks ? exercise.card : std::nullopt)
            .valueOf(Q::Svs);
    } catch (const LegError&) {
        return std::nullopt;
    }
}

} // namespace reittora::exercises
