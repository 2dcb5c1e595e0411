// The commands that fix the boat's position from objects seen: ristisuuntima,
// siirretty and keulakulma.

#include "position_commands.h"

#include "arguments.h"
#include "bearing_correction.h"
#include "fix_methods.h"
#include "leg_errors.h"
#include "quantities.h"

#include <array>

namespace reittora::cli {

namespace {

// How the bearings were taken: the steering compass on heading KS, a hand
// bearing compass, or true bearings.
CompassSetting readCompass(const PositionArguments& arguments, const std::optional<double>& heading)
{
    // The hand compass is decided first and needs the variation alone, so the heading is not
    // looked at there. Without a heading the setting goes back as it was made, and with one it is
    // the steering compass, which needs the variation and a deviation or a card.
    CompassSetting setting;
    const HeadingCorrections corrections = readCorrections(arguments);
    if (arguments.flag("--kasikompassi")) {
        if (!corrections.variation)
            throw UsageError("--kasikompassi tarvitsee myös --eranto");
        setting.compass = BearingCompass::HandBearing;
        setting.variation = *corrections.variation;
        return setting;
    }
    // Corrections with neither a heading nor the hand compass have nothing to act on, so they are
    // refused instead of being dropped unnoticed.
    if (!heading) {
        if (corrections.variation || corrections.deviation || corrections.card)
            throw UsageError("--eranto ja --eksyma tarvitsevat --ks:n (ohjauskompassi) tai --kasikompassi");
        return setting;
    }
    if (!corrections.variation)
        throw UsageError(missingMessage("--eranto"));
    // Either a deviation or a card is enough; both fields are copied on as they are, empty or not.
    if (!corrections.deviation && !corrections.card)
        throw UsageError(missingMessage("--eksyma"));
    setting.compass = BearingCompass::Steering;
    setting.variation = *corrections.variation;
    setting.heading = *heading;
    setting.deviation = corrections.deviation;
    setting.card = corrections.card;
    return setting;
}

// An absent --ks gives nothing instead of an error, because readCompass takes the missing heading
// as a case of its own.
std::optional<double> optionalHeading(const PositionArguments& arguments)
{
    const std::optional<std::string> text = arguments.single("--ks");
    if (!text)
        return std::nullopt;
    return readQuantity(LegQuantity::Ks, "--ks", *text);
}

} // namespace

// The order of the options carries the meaning: a --kohde holds for the bearings and distances
// after it, until the next --kohde. So an object A with a bearing and a distance, then an object B
// with a bearing, make three sightings, two of them of A.
PositionAnswer crossBearingCommand(const PositionArguments& arguments)
{
    const CompassSetting compass = readCompass(arguments, optionalHeading(arguments));
    std::vector<Sighting> sightings;
    std::optional<Position> object;
    // Starts true so that the first --kohde is not taken for one that follows an unused object.
    bool objectUsed = true;
    for (const GivenOption& option : arguments.given()) {
        if (option.name == "--kohde") {
            if (!objectUsed)
                throw UsageError("--kohde ilman --suuntima- tai --etaisyys-arvoa");
            object = readPositionOption("--kohde", option.value);
            objectUsed = false;
            continue;
        }
        // The compass options are in the same list but were read above, so they are passed over
        // here.
        if (option.name != "--suuntima" && option.name != "--etaisyys")
            continue;
        if (!object)
            throw UsageError(option.name + " tarvitsee ensin --kohde");
        objectUsed = true;
        // The bearing is read by the rules of a KS value whichever compass took it; it goes on
        // uncorrected, with the compass setting beside it.
        if (option.name == "--suuntima")
            sightings.push_back({*object, {}, Sighting::Kind::Bearing, readQuantity(LegQuantity::Ks, "--suuntima", option.value)});
        else
            sightings.push_back(
                {*object, {}, Sighting::Kind::Distance, readQuantity(LegQuantity::Distance, "--etaisyys", option.value)});
    }
    // The check inside the loop runs only when another --kohde comes, so an unused last one is
    // caught here.
    if (!objectUsed)
        throw UsageError("--kohde ilman --suuntima- tai --etaisyys-arvoa");
    // Sightings are counted, not objects: a bearing and a distance of one object are already two.
    if (sightings.size() < 2 || sightings.size() > 3)
        throw UsageError("ristisuuntimaan tarvitaan kaksi tai kolme sijoittajaa (--suuntima tai --etaisyys)");
    return crossBearingAnswer(sightings, compass);
}

PositionAnswer runningFixCommand(const PositionArguments& arguments)
{
    // The bearing and the clock stay as text until the count has been checked, so a wrong number
    // of bearings is reported before a value that cannot be read.
    struct Observation {
        std::optional<Position> object;
        std::string bearing;
        std::optional<std::string> clock;
    };
    std::vector<Observation> observations;
    // Kept after use, so one --kohde serves both bearings when the same object is observed twice;
    // a new --kohde replaces it for the bearings that follow.
    std::optional<Position> object;
    for (const GivenOption& option : arguments.given()) {
        if (option.name == "--kohde") {
            object = readPositionOption("--kohde", option.value);
        } else if (option.name == "--suuntima") {
            if (!object)
                throw UsageError("--suuntima tarvitsee ensin --kohde");
            observations.push_back({object, option.value, std::nullopt});
        } else if (option.name == "--klo") {
            // A clock belongs to the latest bearing. The test for an empty list must come first,
            // since back() needs an element.
            if (observations.empty() || observations.back().clock)
                throw UsageError("--klo kuuluu suuntiman jälkeen, yksi kullekin");
            observations.back().clock = option.value;
        } else if (option.name == "--etaisyys") {
            throw UsageError("--etaisyys: siirretty sijoittaja otetaan suuntimista");
        }
    }
    // Exactly two from here on, which the indexing of observations below relies on.
    if (observations.size() != 2)
        throw UsageError("siirrettyyn sijoittajaan tarvitaan kaksi suuntimaa, kumpikin kellonaikoineen");
    std::array<TimedBearing, 2> bearings;
    for (std::size_t i = 0; i < bearings.size(); ++i) {
        const Observation& observation = observations[i];
        // Two bearings may still have one clock: with both bearings given first and then a --klo,
        // the clock goes to the second and the first is found lacking here.
        if (!observation.clock)
            throw UsageError(missingMessage("--klo"));
        bearings[i] = {*observation.object, readQuantity(LegQuantity::Ks, "--suuntima", observation.bearing),
            readQuantity(LegQuantity::Departure, "--klo", *observation.clock)};
    }

    const GroundTrack track = readTrack(arguments);
    // --ks counts as the compass's heading only when the track has a true heading. Otherwise
    // readCompass gets none and refuses corrections unless the hand compass is used.
    const CompassSetting compass
        = readCompass(arguments, track.trueHeading ? optionalHeading(arguments) : std::nullopt);
    std::optional<RunLength> loggedRun;
    // Needs the track, so it comes after readTrack; without --loki the run stays empty.
    if (arguments.has("--loki"))
        loggedRun = readLogRun(arguments, track);
    return runningFixAnswer(bearings[0], bearings[1], compass, track, loggedRun);
}

// Reads the two angles, the run between them, the heading and last the object. The order matters
// at the end, where the object is accepted only if a heading has been stored.
PositionAnswer bowAngleCommand(const PositionArguments& arguments)
{
    const std::vector<std::string> angles = arguments.all("--kulma");
    if (angles.size() != 2)
        throw UsageError("--kulma annetaan kahdesti: ensimmäinen ja toinen keulakulma");
    BowAngleObservations observations;
    // The core's error does not come out as a usage error by itself, so it is turned into one with
    // the option's name in front.
    try {
        observations.first = readBowAngle(angles[0]);
        observations.second = readBowAngle(angles[1]);
    } catch (const PositionError& error) {
        throw UsageError(std::string("--kulma: ") + error.what());
    }

    if (const std::optional<std::string> distance = arguments.single("--matka")) {
        // The run would be given twice, so even a single --klo or a lone --nps beside --matka is
        // refused.
        if (arguments.has("--nps") || arguments.has("--klo"))
            throw UsageError("anna joko --matka tai --nps ja kaksi --klo, ei molempia");
        observations.run = readQuantity(LegQuantity::Distance, "--matka", *distance);
    } else {
        const std::vector<std::string> clocks = arguments.all("--klo");
        if (clocks.size() != 2)
            throw UsageError("anna --matka tai --nps ja kaksi --klo");
        // The clocks go on in the order they were typed, the first angle's before the second's.
        observations.run = runFromClocks(readQuantity(LegQuantity::Nps, "--nps", arguments.required("--nps")),
            readQuantity(LegQuantity::Departure, "--klo", clocks[0]),
            readQuantity(LegQuantity::Departure, "--klo", clocks[1]));
    }

    const bool fromCompass = arguments.has("--ks");
    if (fromCompass && arguments.has("--ts"))
        throw UsageError("--ks ja --ts eivät käy yhdessä");
    if (fromCompass || arguments.has("--ts")) {
        BowHeading heading;
        heading.fromCompass = fromCompass;
        heading.heading = fromCompass ? readQuantity(LegQuantity::Ks, "--ks", arguments.required("--ks"))
                                      : readQuantity(LegQuantity::Ts, "--ts", arguments.required("--ts"));
        // Read for a true heading as well, only so that the check below can refuse them there.
        heading.corrections = readCorrections(arguments);
        if (fromCompass && !heading.corrections.variation)
            throw UsageError(missingMessage("--eranto"));
        if (fromCompass && !heading.corrections.deviation && !heading.corrections.card)
            throw UsageError(missingMessage("--eksyma"));
        if (!fromCompass
            && (heading.corrections.variation || heading.corrections.deviation || heading.corrections.card))
            throw UsageError("--ts on jo tosisuunta: --eranto ja --eksyma eivät käy sen kanssa");
        observations.heading = heading;
    } else if (arguments.has("--sorto") || arguments.has("--eranto") || arguments.has("--eksyma")
        || arguments.has("--eksymataulukko")) {
        // Without a heading these values would change nothing in the answer, so giving them is an
        // error.
        throw UsageError("sorto ja suuntien korjaukset tarvitsevat suunnan: --ts tai --ks");
    }
    if (const std::optional<std::string> objectText = arguments.single("--kohde")) {
        observations.object = readPositionOption("--kohde", *objectText);
        // Bow angles are measured from the boat's own bow, so they give directions from a known
        // object only when the heading is known.
        if (!observations.heading)
            throw UsageError("--kohde tarvitsee suunnan: --ts tai --ks");
    }
    return bowAngleAnswer(observations);
}

} // namespace reittora::cli
