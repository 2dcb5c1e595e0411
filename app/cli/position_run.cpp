/*
 * Reads the boat's movement from the options and writes finished answers. readTrack settles the
 * run over ground from exactly one of three ways of giving it, and readRunLength then combines
 * that track with a time or two log readings, so the track has to be read first. Options that
 * contradict each other or lack their partner end in UsageError, whose message names the options
 * concerned.
 */
#include "position_run.h"

#include "arguments.h"
#include "leg_time.h"
#include "quantities.h"
#include "worked_step_text.h"

#include <ostream>

namespace reittora::cli {

// The text is gathered whole and written in one go. The steps are turned into lines just when they
// are asked for, with one empty line between them and the results.
void writePositionAnswer(const PositionAnswer& answer, bool explain, std::ostream& out)
{
    std::string text;
    for (const std::string& line : answer.lines)
        text += line + '\n';
    if (explain) {
        text += '\n';
        for (const std::string& line : workedStepLines(answer.steps))
            text += line + '\n';
    }
    out << text;
}

namespace {

// Both options of a pair, or neither.
bool pairGiven(const PositionArguments& arguments, std::string_view one, std::string_view other)
{
    // The message puts the given option first and the missing one last. With --vn alone, first is
    // false and the text says that --vn needs --vs.
    const bool first = arguments.has(one);
    if (first != arguments.has(other))
        throw UsageError(std::string(first ? one : other) + " tarvitsee myös " + std::string(first ? other : one));
    // Past the check both answers are equal, so one of them speaks for the pair.
    return first;
}

// An absent option gives nothing, which stays distinct from a given value of 0.
std::optional<double> optionalQuantity(
    const PositionArguments& arguments, LegQuantity quantity, std::string_view option)
{
    const std::optional<std::string> text = arguments.single(option);
    if (!text)
        return std::nullopt;
    return readQuantity(quantity, option, *text);
}

} // namespace

// No current gives an empty result instead of a current of speed 0. After the pair check, neither
// required call can fail for a missing option.
std::optional<CurrentGiven> readCurrent(const PositionArguments& arguments)
{
    if (!pairGiven(arguments, "--vs", "--vn"))
        return std::nullopt;
    return CurrentGiven{readQuantity(LegQuantity::Vs, "--vs", arguments.required("--vs")),
        readQuantity(LegQuantity::Vn, "--vn", arguments.required("--vn"))};
}

// Nothing is demanded here, since callers differ in what they need; readTrack makes its own checks
// for the compass heading.
HeadingCorrections readCorrections(const PositionArguments& arguments)
{
    HeadingCorrections corrections;
    corrections.variation = optionalQuantity(arguments, LegQuantity::Variation, "--eranto");
    corrections.deviation = optionalQuantity(arguments, LegQuantity::Deviation, "--eksyma");
    if (const std::optional<std::string> path = arguments.single("--eksymataulukko")) {
        // This tests whether a deviation was given, not its size, so --eksyma 0 beside a table is
        // refused too. The single value has to be read before this point, and the table's file is
        // not opened when the two clash.
        if (corrections.deviation)
            throw UsageError("--eksyma ja --eksymataulukko eivät käy yhdessä");
        corrections.card = readCardFile("--eksymataulukko", *path);
    }
    if (pairGiven(arguments, "--sorto", "--tuuli")) {
        corrections.wind = WindGiven{readQuantity(LegQuantity::Leeway, "--sorto", arguments.required("--sorto")),
            readQuantity(LegQuantity::Wind, "--tuuli", arguments.required("--tuuli"))};
    }
    return corrections;
}

GroundTrack readTrack(const PositionArguments& arguments)
{
    // The direction option identifies the way. Speeds are not counted, because --nvs belongs to
    // both --svs and --ks. For example --sps with --ks counts 2 and is refused.
    const int roads = (arguments.has("--sps") ? 1 : 0) + (arguments.has("--svs") ? 1 : 0) + (arguments.has("--ks") ? 1 : 0);
    if (roads == 0)
        throw UsageError("anna kulku: --sps ja --nps, --svs ja --nvs tai --ks ja --nvs");
    if (roads > 1)
        throw UsageError("anna kulku vain yhdellä tavalla: --sps, --svs tai --ks");
    if (arguments.has("--sps")) {
        // A track over ground already contains the current, and adding one would count it twice.
        // Either option of the pair is enough for this message, so a lone --vs is not told to
        // bring --vn.
        if (arguments.has("--vs") || arguments.has("--vn"))
            throw UsageError("--sps on jo pohjan suhteen: --vs ja --vn eivät käy sen kanssa");
        return trackOverGround(readQuantity(LegQuantity::Sps, "--sps", arguments.required("--sps")),
            readQuantity(LegQuantity::Nps, "--nps", arguments.required("--nps")));
    }
    // Both remaining ways start from speed through the water, so --nvs is required before they
    // part.
    const double waterSpeed = readQuantity(LegQuantity::Nvs, "--nvs", arguments.required("--nvs"));
    if (arguments.has("--svs"))
        return trackFromWater(
            readQuantity(LegQuantity::Svs, "--svs", arguments.required("--svs")), waterSpeed, readCurrent(arguments));
    const HeadingCorrections corrections = readCorrections(arguments);
    // A compass heading needs variation and a deviation, from a value or a table. Presence is what
    // counts: --eranto 0 passes. Wind and current may stay away.
    if (!corrections.variation)
        throw UsageError(missingMessage("--eranto"));
    if (!corrections.deviation && !corrections.card)
        throw UsageError(missingMessage("--eksyma"));
    return trackFromCompass(readQuantity(LegQuantity::Ks, "--ks", arguments.required("--ks")), corrections, waterSpeed,
        readCurrent(arguments));
}

// The option names serve the messages about a bad clock time. The order of the two times matters,
// as the span runs from the first to the second.
double minutesBetweenClocks(
    std::string_view firstOption, const std::string& first, std::string_view secondOption, const std::string& second)
{
    return minutesBetween(readQuantity(LegQuantity::Departure, firstOption, first),
        readQuantity(LegQuantity::Departure, secondOption, second));
}

RunLength readLogRun(const PositionArguments& arguments, const GroundTrack& track)
{
    const std::vector<std::string> logs = arguments.all("--loki");
    if (logs.size() != 2)
        throw UsageError("--loki annetaan kahdesti: lukema alussa ja lopussa");
    // A PositionError raised here is turned into a UsageError that quotes both readings in the
    // order given, so the user sees which pair was refused.
    try {
        return runForLog(track, readQuantity(LegQuantity::Distance, "--loki", logs[0]),
            readQuantity(LegQuantity::Distance, "--loki", logs[1]));
    } catch (const PositionError& error) {
        throw UsageError("--loki " + logs[0] + " → " + logs[1] + ": " + error.what());
    }
}

RunLength readRunLength(const PositionArguments& arguments, const GroundTrack& track)
{
    const std::vector<std::string> logs = arguments.all("--loki");
    // Either clock option counts as choosing the clocks. With --alku alone the count is 1, and the
    // required call below then reports the missing --loppu. Likewise a single --loki passes here
    // and is refused by readLogRun.
    const bool clocks = arguments.has("--alku") || arguments.has("--loppu");
    const int ways = (arguments.has("--aika") ? 1 : 0) + (clocks ? 1 : 0) + (logs.empty() ? 0 : 1);
    if (ways != 1)
        throw UsageError("anna aika yhdellä tavalla: --aika, --alku ja --loppu tai kaksi --loki-lukemaa");
    if (arguments.has("--aika"))
        return runForTime(track, readQuantity(LegQuantity::Elapsed, "--aika", arguments.required("--aika")));
    if (clocks)
        return runForTime(track,
            minutesBetweenClocks("--alku", arguments.required("--alku"), "--loppu", arguments.required("--loppu")));
    return readLogRun(arguments, track);
}

} // namespace reittora::cli
