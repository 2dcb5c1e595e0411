/*
 * Builds a PracticeArea from semicolon-separated text and answers lookups in the result.
 * forEachDataLine hands over one line at a time, semicolonFields splits it, and the first field
 * picks the branch that fills the area. A LineReader made for that line converts the fields and
 * puts the line number into errors. Order matters: the bounds come before islands, marks, transits
 * and depth contours, and a transit's two marks come before the transit. The built-in text is
 * parsed once, on first use, and shared from then on.
 */
#include "practice_area.h"

#include "compass_angles.h"
#include "conversions.h"
#include "number_format.h"
#include "position_text.h"
#include "sailing.h"
#include "text_fields.h"

#include <cmath>
#include <cstdint>

namespace reittora {

namespace {

// Ties the word in the second field of a "kohde" line to its MarkKind; a word not in the table
// below makes the line an error.
struct KindWord {
    std::string_view word;
    MarkKind kind;
};

constexpr KindWord KindWords[] = {
    {"majakka", MarkKind::Lighthouse},
    {"tutkamerkki", MarkKind::RadarBeacon},
    {"kummeli", MarkKind::Cairn},
    {"viitta", MarkKind::Buoy},
    {"linjataulu", MarkKind::LeadingMark},
};

constexpr double TransitDirectionSlack = 1; // degrees between the stated direction and the marks'

// Converts the fields of one line. Conversion failures come out as PositionError with the line
// number in front, so a caller of readPracticeArea has one exception type to handle for bad
// fields.
class LineReader {
public:
    explicit LineReader(std::size_t number)
        : number_(number)
    {
    }

    // Returns the exception instead of throwing it, so each call site has a visible throw and the
    // compiler sees that the path ends there.
    PositionError error(std::string_view problem) const
    {
        return PositionError("rivi " + formatInt(static_cast<std::int32_t>(number_)) + ": " + std::string(problem));
    }

    Position position(std::string_view text) const
    {
        try {
            return readPosition(text);
        } catch (const PositionError& error) {
            // this-> is needed because the caught exception has the same name and hides the
            // method.
            throw this->error(error.what());
        }
    }

    double number(std::string_view text) const
    {
        try {
            return static_cast<double>(textToFloat(text, ','));
        } catch (const ConversionError& error) {
            throw this->error(error.what());
        }
    }

    // Reads the fields from index `from` to the end of the line, so a shore or a depth line may
    // have as many points as its line holds.
    std::vector<Position> positions(const std::vector<std::string_view>& fields, std::size_t from) const
    {
        std::vector<Position> found;
        for (std::size_t i = from; i < fields.size(); ++i)
            found.push_back(position(fields[i]));
        return found;
    }

private:
    std::size_t number_;
};

// The edges count as inside. Plain comparisons are enough because readPracticeArea requires
// south-west to be below north-east in both coordinates.
bool inside(const PracticeArea& area, const Position& position)
{
    return position.latitude >= area.southWest.latitude && position.latitude <= area.northEast.latitude
        && position.longitude >= area.southWest.longitude && position.longitude <= area.northEast.longitude;
}

// Whole minutes of a signed angle in degrees: "7°00'", "0°12'".
std::string degreesAndMinutes(double degrees)
{
    // Rounding to whole minutes comes before the split, so minutes never show as 60: 6,9999° is
    // 419,994', rounded to 420 and written 7°00'. The sign is dropped here and has to be written
    // by the caller.
    const long long minutes = std::llround(std::fabs(degrees) * 60);
    const std::string within = formatInt(static_cast<std::int32_t>(minutes % 60));
    return formatInt(static_cast<std::int32_t>(minutes / 60)) + "°" + (within.size() < 2 ? "0" : "") + within + "'";
}

} // namespace

// The pointer is into `marks`, so adding a mark may invalidate it.
const AreaMark* PracticeArea::markNamed(std::string_view wanted) const
{
    for (const AreaMark& mark : marks) {
        if (mark.name == wanted)
            return &mark;
    }
    return nullptr;
}

// If several transits share a name, the first one listed is found.
const AreaTransit* PracticeArea::transitNamed(std::string_view wanted) const
{
    for (const AreaTransit& transit : transits) {
        if (transit.name == wanted)
            return &transit;
    }
    return nullptr;
}

// Precondition: the transit's front mark is in this area, since the lookup is dereferenced
// directly. Transits added by readPracticeArea meet it. The line takes the stated direction, not
// the one computed from the marks.
LineOfPosition PracticeArea::lineOf(const AreaTransit& transit) const
{
    return bearingLine(markNamed(transit.front)->position, transit.trueDirection, transit.name);
}

PracticeArea readPracticeArea(std::string_view text)
{
    PracticeArea area;
    bool bounded = false;
    // Exceptions thrown in this callback leave through forEachDataLine and end the reading, so the
    // caller gets a whole area or none. A repeated "nimi", "huomautus", "rajat" or "eranto" line
    // replaces the earlier value.
    forEachDataLine(text, [&](std::size_t number, std::string_view line) {
        const LineReader reader(number);
        const std::vector<std::string_view> fields = semicolonFields(line);
        const std::string_view word = fields.front();
        // The count includes the leading word, so need(2) asks for the word and one value. Each
        // branch calls it before it indexes into the fields.
        const auto need = [&](std::size_t count) {
            if (fields.size() < count)
                throw reader.error("rivillä on liian vähän kenttiä");
        };
        if (word == "nimi") {
            need(2);
            area.name = fields[1];
        } else if (word == "huomautus") {
            need(2);
            area.notice = fields[1];
        } else if (word == "rajat") {
            need(3);
            area.southWest = reader.position(fields[1]);
            area.northEast = reader.position(fields[2]);
            // Equal edges are refused too, as is an area across the 180° meridian: from 179° to
            // −179° the western longitude is the larger one.
            if (!(area.southWest.latitude < area.northEast.latitude && area.southWest.longitude < area.northEast.longitude))
                throw reader.error("rajoissa lounaiskulma ensin, sitten koilliskulma");
            bounded = true;
        } else if (word == "eranto") {
            need(4);
            try {
                area.variation = {reader.number(fields[1]), textToInt(fields[2]), reader.number(fields[3])};
            } catch (const ConversionError& error) {
                // Only the year can bring a ConversionError here; reader.number has already turned
                // its own into a PositionError.
                throw reader.error(error.what());
            }
        } else if (!bounded) {
            throw reader.error("rajat pitää antaa ennen kohteita");
        } else if (word == "saari") {
            // The word, the name and at least three corners, the fewest that make a polygon.
            need(5);
            area.islands.push_back({std::string(fields[1]), reader.positions(fields, 2)});
        } else if (word == "kohde") {
            need(4);
            const KindWord* kind = nullptr;
            for (const KindWord& candidate : KindWords) {
                if (candidate.word == fields[1])
                    kind = &candidate;
            }
            if (!kind)
                throw reader.error("tuntematon kohteen laji '" + std::string(fields[1]) + "'");
            // Names must be unique because transits refer to their marks by name.
            if (area.markNamed(fields[2]))
                throw reader.error("kohde '" + std::string(fields[2]) + "' on jo annettu");
            area.marks.push_back({kind->kind, std::string(fields[2]), reader.position(fields[3])});
        } else if (word == "linja") {
            need(5);
            const AreaMark* front = area.markNamed(fields[2]);
            const AreaMark* rear = area.markNamed(fields[3]);
            if (!front || !rear)
                throw reader.error("linjan kohteet pitää antaa ennen linjaa");
            const double stated = reader.number(fields[4]);
            const double computed = rhumbLine(front->position, rear->position).course;
            // The turn is compared, not the plain difference, so directions on either side of
            // north agree: 359,6° computed and 0,3° stated are 0,7° apart and pass.
            if (std::fabs(turnBetween(computed, stated)) > TransitDirectionSlack)
                throw reader.error("linjan suunta ei vastaa kohteiden paikkoja");
            // The names are copied, not the pointers, which would not survive later growth of
            // `marks` or a copy of the area.
            area.transits.push_back({std::string(fields[1]), front->name, rear->name, stated});
        } else if (word == "syvyys") {
            // A depth and at least two points, enough for one stretch of line.
            need(4);
            area.depthContours.push_back({reader.number(fields[1]), reader.positions(fields, 2)});
        } else {
            throw reader.error("tuntematon rivi '" + std::string(word) + "'");
        }
        // All marks are checked after each line, not just the newest, so a later "rajat" line that
        // leaves an earlier mark outside is refused as well.
        for (const AreaMark& mark : area.marks) {
            if (!inside(area, mark.position))
                throw reader.error("'" + mark.name + "' on alueen ulkopuolella");
        }
    });
    // Reached without bounds when the text holds no data lines, or only name, notice and variation
    // lines. No line is to blame, so the message has no number.
    if (!bounded)
        throw PositionError("alueen rajat puuttuvat");
    return area;
}

const PracticeArea& practiceArea()
{
    // Initialised on the first call, safely also when threads race for it. If reading throws, the
    // next call tries again. The reference stays valid until the program's statics are destroyed.
    static const PracticeArea area = readPracticeArea(practiceAreaText());
    return area;
}

// The signs are written here because degreesAndMinutes drops them. A variation of −0,5 becomes
// 0°30'W; zero is written as E and +.
std::string variationNoteText(const VariationNote& note)
{
    return "Eranto " + degreesAndMinutes(note.variation) + (note.variation < 0 ? "W" : "E") + " ("
        + formatInt(note.year) + "), vuotuinen muutos " + (note.annualChange < 0 ? "\u2212" : "+")
        + degreesAndMinutes(note.annualChange);
}

} // namespace reittora
