// The commands that fix the boat's position from objects seen: ristisuuntima,
// siirretty and keulakulma.

#include "position_commands.h"

#include "arguments.h"
#include "bearing_correction.h"
#include "compass_angles.h"
#include "conversions.h"
#include "distance_off.h"
#include "fix.h"
#include "leg_errors.h"
#include "leg_text.h"
#include "position_text.h"
#include "quantities.h"
#include "running_fix.h"
#include "sailing.h"
#include "worked_step_text.h"

#include <cmath>

namespace reittora::cli {

namespace {

// How the bearings were taken: the steering compass on heading KS, a hand
// bearing compass, or true bearings.
CompassSetting readCompass(const PositionArguments& arguments, const std::optional<double>& heading)
{
    CompassSetting setting;
    const HeadingCorrections corrections = readCorrections(arguments);
    if (arguments.flag("--kasikompassi")) {
        if (!corrections.variation)
            throw UsageError("--kasikompassi tarvitsee myös --eranto");
        setting.compass = BearingCompass::HandBearing;
        setting.variation = *corrections.variation;
        return setting;
    }
    if (!heading) {
        if (corrections.variation || corrections.deviation || corrections.card)
            throw UsageError("--eranto ja --eksyma tarvitsevat --ks:n (ohjauskompassi) tai --kasikompassi");
        return setting;
    }
    if (!corrections.variation)
        throw UsageError(missingMessage("--eranto"));
    if (!corrections.deviation && !corrections.card)
        throw UsageError(missingMessage("--eksyma"));
    setting.compass = BearingCompass::Steering;
    setting.variation = *corrections.variation;
    setting.heading = *heading;
    setting.deviation = corrections.deviation;
    setting.card = corrections.card;
    return setting;
}

std::optional<double> optionalHeading(const PositionArguments& arguments)
{
    const std::optional<std::string> text = arguments.single("--ks");
    if (!text)
        return std::nullopt;
    return readQuantity(LegQuantity::Ks, "--ks", *text);
}

// A bearing as taken, corrected to true, its step kept.
double trueBearing(const std::string& text, const CompassSetting& setting, std::vector<WorkedStep>& steps)
{
    const CorrectedBearing corrected = correctBearing(readQuantity(LegQuantity::Ks, "--suuntima", text), setting);
    if (setting.compass != BearingCompass::True)
        steps.push_back(corrected.step);
    return corrected.trueBearing;
}

} // namespace

PositionAnswer crossBearingCommand(const PositionArguments& arguments)
{
    const CompassSetting compass = readCompass(arguments, optionalHeading(arguments));
    PositionAnswer answer;
    std::vector<LineOfPosition> lines;
    std::optional<Position> object;
    bool objectUsed = true;
    for (const GivenOption& option : arguments.given()) {
        if (option.name == "--kohde") {
            if (!objectUsed)
                throw UsageError("--kohde ilman --suuntima- tai --etaisyys-arvoa");
            object = readPositionOption("--kohde", option.value);
            objectUsed = false;
            continue;
        }
        if (option.name != "--suuntima" && option.name != "--etaisyys")
            continue;
        if (!object)
            throw UsageError(option.name + " tarvitsee ensin --kohde");
        objectUsed = true;
        if (option.name == "--suuntima") {
            lines.push_back(bearingLine(*object, trueBearing(option.value, compass, answer.steps)));
            answer.construction.lines.push_back({lines.back(), "ts " + directionText(lines.back().direction), false});
        } else {
            lines.push_back(distanceCircle(*object, readQuantity(LegQuantity::Distance, "--etaisyys", option.value)));
            answer.construction.lines.push_back({lines.back(), milesText(lines.back().radius), false});
        }
    }
    if (!objectUsed)
        throw UsageError("--kohde ilman --suuntima- tai --etaisyys-arvoa");
    if (lines.size() < 2 || lines.size() > 3)
        throw UsageError("ristisuuntimaan tarvitaan kaksi tai kolme sijoittajaa (--suuntima tai --etaisyys)");
    const Fix fix = fixFromLines(lines);
    answer.construction.points.push_back({PointKind::Fix, fix.position, "paikka"});
    answer.construction.cockedHat = fix.corners;
    answer.lines.push_back("Paikka " + positionText(fix.position));
    answer.lines.insert(answer.lines.end(), fix.notes.begin(), fix.notes.end());
    answer.steps.insert(answer.steps.end(), fix.steps.begin(), fix.steps.end());
    return answer;
}

PositionAnswer runningFixCommand(const PositionArguments& arguments)
{
    struct Observation {
        std::optional<Position> object;
        std::string bearing;
        std::optional<std::string> clock;
    };
    std::vector<Observation> observations;
    std::optional<Position> object;
    for (const GivenOption& option : arguments.given()) {
        if (option.name == "--kohde") {
            object = readPositionOption("--kohde", option.value);
        } else if (option.name == "--suuntima") {
            if (!object)
                throw UsageError("--suuntima tarvitsee ensin --kohde");
            observations.push_back({object, option.value, std::nullopt});
        } else if (option.name == "--klo") {
            if (observations.empty() || observations.back().clock)
                throw UsageError("--klo kuuluu suuntiman jälkeen, yksi kullekin");
            observations.back().clock = option.value;
        } else if (option.name == "--etaisyys") {
            throw UsageError("--etaisyys: siirretty sijoittaja otetaan suuntimista");
        }
    }
    if (observations.size() != 2)
        throw UsageError("siirrettyyn sijoittajaan tarvitaan kaksi suuntimaa, kumpikin kellonaikoineen");
    for (const Observation& observation : observations) {
        if (!observation.clock)
            throw UsageError(missingMessage("--klo"));
    }

    const GroundTrack track = readTrack(arguments);
    const CompassSetting compass
        = readCompass(arguments, track.trueHeading ? optionalHeading(arguments) : std::nullopt);
    const RunLength run = arguments.has("--loki")
        ? readLogRun(arguments, track)
        : runForTime(track, minutesBetweenClocks("--klo", *observations[0].clock, "--klo", *observations[1].clock));

    PositionAnswer answer;
    const LineOfPosition first = bearingLine(*observations[0].object, trueBearing(observations[0].bearing, compass, answer.steps));
    const LineOfPosition second
        = bearingLine(*observations[1].object, trueBearing(observations[1].bearing, compass, answer.steps));
    const RunningFix fix = runningFix(first, second, track, run);
    const std::string clock = clockText(static_cast<int>(readQuantity(LegQuantity::Departure, "--klo", *observations[1].clock)));
    answer.lines.push_back("Paikka " + positionText(fix.fix.position) + " (" + clock + ")");
    const std::string firstClock
        = clockText(static_cast<int>(readQuantity(LegQuantity::Departure, "--klo", *observations[0].clock)));
    answer.construction.lines = {{first, firstClock + " ts " + directionText(first.direction), false},
        {fix.movedLine, firstClock + " siirretty", true},
        {second, clock + " ts " + directionText(second.direction), false}};
    answer.construction.runs.push_back({first.object, fix.movedLine.object, true});
    answer.construction.points.push_back({PointKind::Fix, fix.fix.position, clock});
    answer.lines.insert(answer.lines.end(), fix.fix.notes.begin(), fix.fix.notes.end());
    answer.steps.insert(answer.steps.end(), fix.fix.steps.begin(), fix.fix.steps.end());
    return answer;
}

namespace {

BowAngle readBowAngle(const std::string& text)
{
    std::string_view number = text;
    BowSide side = BowSide::Starboard;
    if (!number.empty() && (number.back() == 'V' || number.back() == 'v')) {
        side = BowSide::Port;
        number.remove_suffix(1);
    } else if (!number.empty() && (number.back() == 'O' || number.back() == 'o')) {
        number.remove_suffix(1);
    }
    const bool point = number.find('.') != std::string_view::npos;
    double angle = 0;
    try {
        angle = static_cast<double>(textToFloat(number, point ? '.' : ','));
    } catch (const ConversionError&) {
        angle = -1;
    }
    if (!(angle > 0 && angle < 180))
        throw UsageError("--kulma: arvo '" + text + "' ei kelpaa, pitää olla esim. 30, 30O tai 30V, alle 180°");
    return {angle, side};
}

} // namespace

PositionAnswer bowAngleCommand(const PositionArguments& arguments)
{
    const std::vector<std::string> angles = arguments.all("--kulma");
    if (angles.size() != 2)
        throw UsageError("--kulma annetaan kahdesti: ensimmäinen ja toinen keulakulma");
    const BowAngle first = readBowAngle(angles[0]);
    const BowAngle second = readBowAngle(angles[1]);

    double run = 0;
    if (const std::optional<std::string> distance = arguments.single("--matka")) {
        if (arguments.has("--nps") || arguments.has("--klo"))
            throw UsageError("anna joko --matka tai --nps ja kaksi --klo, ei molempia");
        run = readQuantity(LegQuantity::Distance, "--matka", *distance);
    } else {
        const std::vector<std::string> clocks = arguments.all("--klo");
        if (clocks.size() != 2)
            throw UsageError("anna --matka tai --nps ja kaksi --klo");
        const double speed = readQuantity(LegQuantity::Nps, "--nps", arguments.required("--nps"));
        run = speed * minutesBetweenClocks("--klo", clocks[0], "--klo", clocks[1]) / 60;
    }

    // The heading, from --ts or through the chain from --ks, and the track it makes with leeway.
    std::optional<double> trueHeading;
    double trackOffset = 0;
    std::vector<WorkedStep> headingSteps;
    const bool fromCompass = arguments.has("--ks");
    if (fromCompass && arguments.has("--ts"))
        throw UsageError("--ks ja --ts eivät käy yhdessä");
    if (fromCompass || arguments.has("--ts")) {
        ReverseInput input;
        input.start = fromCompass ? LegQuantity::Ks : LegQuantity::Ts;
        input.heading = fromCompass ? readQuantity(LegQuantity::Ks, "--ks", arguments.required("--ks"))
                                    : readQuantity(LegQuantity::Ts, "--ts", arguments.required("--ts"));
        input.corrections = readCorrections(arguments);
        if (fromCompass && !input.corrections.variation)
            throw UsageError(missingMessage("--eranto"));
        if (fromCompass && !input.corrections.deviation && !input.corrections.card)
            throw UsageError(missingMessage("--eksyma"));
        if (!fromCompass && (input.corrections.variation || input.corrections.deviation || input.corrections.card))
            throw UsageError("--ts on jo tosisuunta: --eranto ja --eksyma eivät käy sen kanssa");
        const LegResult leg = reverseLeg(input);
        trueHeading = leg.valueOf(LegQuantity::Ts).value_or(input.heading);
        trackOffset = turnBetween(*trueHeading, *leg.valueOf(LegQuantity::Svs));
        headingSteps.push_back({WorkKind::Formula, fromCompass ? "TS = KS + eks + er, SVS = TS + sorto" : "SVS = TS + sorto",
            {{"TS", *trueHeading, WorkUnit::Angle}, {"SVS", *leg.valueOf(LegQuantity::Svs), WorkUnit::Angle}}});
    } else if (arguments.has("--sorto") || arguments.has("--eranto") || arguments.has("--eksyma")
        || arguments.has("--eksymataulukko")) {
        throw UsageError("sorto ja suuntien korjaukset tarvitsevat suunnan: --ts tai --ks");
    }

    const DistanceOff off = distanceOff(first, second, run, trackOffset);
    PositionAnswer answer{{"Etäisyys " + milesText(off.distance), "Sivulla " + milesText(off.abeam)}, headingSteps, {}};
    answer.steps.insert(answer.steps.end(), off.steps.begin(), off.steps.end());
    if (const std::optional<std::string> objectText = arguments.single("--kohde")) {
        const Position object = readPositionOption("--kohde", *objectText);
        if (!trueHeading)
            throw UsageError("--kohde tarvitsee suunnan: --ts tai --ks");
        const CorrectedBearing bearing = bearingFromBowAngle(*trueHeading, second);
        const Position boat = rhumbDestination(object, bearing.trueBearing + 180, off.distance);
        answer.steps.push_back(bearing.step);
        answer.steps.push_back({WorkKind::Formula, "paikka: d₂ kohteesta suuntiman vastasuuntaan",
            {positionValue("paikka", boat)}});
        answer.lines.push_back("Paikka " + positionText(boat));
        answer.construction.lines.push_back(
            {bearingLine(object, bearing.trueBearing), "ts " + directionText(bearing.trueBearing), false});
        answer.construction.points.push_back({PointKind::Fix, boat, "paikka"});
    }
    answer.lines.insert(answer.lines.end(), off.notes.begin(), off.notes.end());
    return answer;
}

} // namespace reittora::cli
