/*
 * Turns the given values of a position exercise into the Finnish question text. The entry point
 * switches on the exercise type and hands the same given values to one builder per type, which
 * reads the fields its type uses and joins them with small shared wording helpers. Nothing is
 * worked out here beyond clock times, signs and padding, and the sought values are not read, so
 * the given values must be complete before the text is asked for. Missing sightings, transits or
 * positions end in an exception from at() or value(), not in a half-written question.
 */
#include "position_exercise_text.h"

#include "number_format.h"
#include "position_text.h"
#include "practice_area.h"
#include "worked_step_text.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace reittora::exercises {

namespace {

// Speeds take the same road as clockText below: a single work value with its unit goes through
// workValueText, which sets the number's form.
std::string knotsText(double knots)
{
    return workValueText({"", knots, WorkUnit::Knots});
}

std::string variationSentence(const PositionGiven& given)
{
    return "Eranto " + correctionText(given.variation) + ".";
}

// "eksymä +2° (itäinen)" or "eksymä eksymätaulukosta".
std::string deviationWords(const PositionGiven& given)
{
    // The card wins when both are set, since the reader must then look the deviation up. With
    // neither set, a deviation of 0 is written.
    if (given.card)
        return "eksymä eksymätaulukosta";
    return "eksymä " + correctionText(given.deviation.value_or(0));
}

// "A 230°, B 112° ja C 300°".
std::string bearingsText(const std::vector<Sighting>& sightings)
{
    std::string text;
    for (std::size_t i = 0; i < sightings.size(); ++i) {
        // The last of several marks is joined by "ja", the earlier ones by commas. A single
        // sighting gets no separator, which the running fix relies on when it passes one at a
        // time.
        if (i > 0)
            text += i + 1 == sightings.size() ? " ja " : ", ";
        text += sightings[i].mark + " " + bearingText(sightings[i].bearing);
    }
    return text;
}

// A sentence begun with a lower-case ASCII word: "klo 9.36 ..." as "Klo 9.36 ...".
std::string capitalised(std::string text)
{
    // The empty check must come first, as front() on an empty string is undefined. A first letter
    // outside a..z, such as a digit or a multi-byte "ä", is left as it is.
    if (!text.empty() && text.front() >= 'a' && text.front() <= 'z')
        text.front() = static_cast<char>(text.front() - 'a' + 'A');
    return text;
}

std::string sideWord(BowSide side)
{
    return side == BowSide::Starboard ? "oikealla" : "vasemmalla";
}

// The line by its name, with an ending ("a" for the partitive), and its marks and direction.
std::string transitWords(const std::string& name, std::string_view ending = {})
{
    const AreaTransit* transit = practiceArea().transitNamed(name);
    const std::string named = name + std::string(ending);
    // A name the practice area does not know is still written, only without its marks and chart
    // direction.
    if (!transit)
        return named;
    return named + " (" + transit->front + " ja " + transit->rear + ", kartan mukaan "
        + transitDirectionText(transit->trueDirection) + ")";
}

std::string crossBearingText(const PositionGiven& given)
{
    // A hand bearing compass is corrected by the variation alone, so this question gives neither
    // heading nor deviation. With the steering compass the heading must be told, because the card
    // is entered with it.
    if (given.compass == BearingCompass::HandBearing)
        return "Käsisuuntimakompassilla suunnitaan samaan aikaan " + bearingsText(given.sightings) + ". "
            + variationSentence(given) + " Mikä on veneen paikka?";
    return "Vene ohjaa kompassisuuntaa KS " + bearingText(given.heading)
        + ". Ohjauskompassilla suunnitaan samaan aikaan " + bearingsText(given.sightings) + ". "
        + variationSentence(given) + " Eksymä luetaan eksymätaulukosta. Mikä on veneen paikka?";
}

std::string runningFixText(const PositionGiven& given)
{
    // What course and speed mean depends on the current: with one they are through the water (SVS,
    // NVS) and its direction and rate follow, without one they are already over the ground (SPS,
    // NPS).
    std::string text = given.current
        ? "Vene kulkee veden suhteen SVS " + bearingText(given.course) + ", NVS " + knotsText(given.speed)
            + "; virta VS " + bearingText(given.current->direction) + ", VN " + knotsText(given.current->speed)
            + "."
        : "Vene kulkee pohjan suhteen SPS " + bearingText(given.course) + ", NPS " + knotsText(given.speed) + ".";
    // The order matters: the fix is asked for at the time of the second sighting, so the later one
    // must stand second.
    const Sighting& first = given.sightings.at(0);
    const Sighting& second = given.sightings.at(1);
    text += " Käsisuuntimakompassilla suunnitaan " + clockText(first.time) + " " + bearingsText({first}) + " ja "
        + clockText(second.time) + " " + bearingsText({second}) + ". " + variationSentence(given)
        + " Mikä on veneen paikka " + clockText(second.time) + "?";
    return text;
}

std::string bowAnglesText(const PositionGiven& given)
{
    const Sighting& first = given.sightings.at(0);
    const Sighting& second = given.sightings.at(1);
    std::string text = "Vene ohjaa kompassisuuntaa KS " + bearingText(given.heading) + ", " + deviationWords(given)
        + ", eranto " + correctionText(given.variation);
    // Leeway is SPS − TS, so a positive one sets the boat to starboard and the wind is named from
    // the left. A leeway of 5 reads "sorto 5° (tuuli vasemmalta)", −5 the same with "oikealta".
    if (given.leeway != 0)
        text += ", sorto " + formatInt(static_cast<std::int32_t>(std::abs(given.leeway))) + "° (tuuli "
            + (given.leeway > 0 ? "vasemmalta" : "oikealta") + ")";
    text += ". Lokinopeus NVS " + knotsText(given.speed) + ". " + capitalised(clockText(first.time)) + " " + first.mark + " on "
        + formatInt(static_cast<std::int32_t>(first.bearing)) + "° " + sideWord(given.side) + " keulasta, "
        + clockText(second.time) + " " + formatInt(static_cast<std::int32_t>(second.bearing)) + "° "
        + sideWord(given.side) + " keulasta. Mikä on etäisyys kohteeseen toisella havainnolla ja veneen paikka "
        + clockText(second.time) + "?";
    return text;
}

std::string transitSightingText(const TransitSighting& sighting)
{
    // A bearing marks a line that is crossed, its absence one that is steered along. The text
    // starts in lower case so that it fits both inside a sentence and, through capitalised, at the
    // start of a numbered row.
    if (sighting.bearing)
        return "kompassisuunnalla KS " + bearingText(sighting.heading) + " ylitetään " + transitWords(sighting.transit)
            + "; kun merkit ovat linjassa, ohjauskompassilla suunnitaan ne " + bearingText(*sighting.bearing);
    // The lines' names end in "linja": steered along, the partitive "linjaa".
    return "ohjataan " + transitWords(sighting.transit, "a") + " merkit " + (sighting.astern ? "perässä" : "edessä")
        + ", kompassisuunta KS " + bearingText(sighting.heading);
}

std::string transitCheckText(const PositionGiven& given)
{
    return "Veneellä " + transitSightingText(given.transits.at(0)) + ". " + variationSentence(given)
        + " Mikä on linjan magneettinen suunta (MS) katsottuna veneestä ja eksymä kompassisuunnalla KS "
        + bearingText(given.transits.at(0).heading) + "?";
}

std::string cardFromTransitsText(const PositionGiven& given)
{
    std::string text = "Eksymätaulukkoa varten tehtiin havainnot linjoista. " + variationSentence(given);
    int number = 1;
    for (const TransitSighting& sighting : given.transits)
        text += "\n" + std::to_string(number++) + ". " + capitalised(transitSightingText(sighting)) + ".";
    text += "\nLaske eksymä jokaisella kompassisuunnalla.";
    return text;
}

std::string reckoningText(const PositionGiven& given)
{
    // The sentence opens with the clock time's lower-case "klo", so the whole text is capitalised
    // on return. The time asked for is start plus run: 600 and 45 minutes give 645, which is
    // 10.45.
    std::string text = clockText(given.startTime) + " veneen paikka on " + positionText(given.from.value()) + ". ";
    if (given.compass == BearingCompass::True)
        text += "Vene ohjaa tosisuuntaa TS " + bearingText(given.heading);
    else
        text += "Vene ohjaa kompassisuuntaa KS " + bearingText(given.heading) + ", " + deviationWords(given)
            + ", eranto " + correctionText(given.variation) + ",";
    text += " lokinopeudella " + knotsText(given.speed) + ". Mikä on merkintäpaikka "
        + clockText(given.startTime + given.minutes) + "?";
    return capitalised(text);
}

std::string courseDistanceText(const PositionGiven& given)
{
    std::string text = "Paikasta " + positionText(given.from.value()) + " ohjataan suoraan kohteelle " + given.toName
        + " (" + positionText(given.to.value()) + "). Mikä on tosisuunta (TS) ja matka?";
    // Only with the steering compass is KS asked for as well, and variation and deviation are
    // given just for that. The true course needs neither.
    if (given.compass == BearingCompass::Steering)
        text += " Eranto " + correctionText(given.variation) + ", " + deviationWords(given)
            + ": mikä on ohjattava kompassisuunta KS?";
    return text;
}

} // namespace

std::string clockText(double minutes)
{
    return workValueText({"", minutes, WorkUnit::ClockTime});
}

std::string transitDirectionText(double degrees)
{
    const std::string text = formatDecimals(degrees, 1, ',');
    // Zeros fill the whole degrees to three digits: "14,0" has its comma at index 2 and gets one
    // zero, "7,5" gets two and "230,0" none. The cap at 3 keeps the unsigned subtraction from
    // wrapping round, also when no comma is found.
    std::string padded(3 - std::min<std::size_t>(text.find(','), 3), '0');
    padded += text;
    padded += "°";
    return padded;
}

std::string positionExerciseText(const PositionExercise& exercise)
{
    const PositionGiven& given = exercise.given;
    switch (exercise.type) {
    case PositionExerciseType::CrossBearing: return crossBearingText(given);
    case PositionExerciseType::RunningFix: return runningFixText(given);
    case PositionExerciseType::BowAngles: return bowAnglesText(given);
    case PositionExerciseType::TransitCheck: return transitCheckText(given);
    case PositionExerciseType::CardFromTransits: return cardFromTransitsText(given);
    case PositionExerciseType::Reckoning: return reckoningText(given);
    case PositionExerciseType::CourseDistance: return courseDistanceText(given);
    }
    return {};
}

} // namespace reittora::exercises
