/*
 * Writes a construction as text, one record a line with semicolons between the fields, and reads
 * such text back. The first field names the record: L a line, P a point, R a run, H the cocked
 * hat. Both directions rely on the same field order, field counts and decimal point, so a change
 * to the writer needs the same change in the reader. On reading, fieldsOf splits a line and Fields
 * converts its parts, reporting bad values as PositionError.
 */
#include "sheet_construction.h"

#include "conversions.h"
#include "number_format.h"

#include <algorithm>

namespace reittora {

namespace {

// Single precision keeps a position to about 0,001'.
std::string number(double value)
{
    return formatGeneral(static_cast<float>(value), '.');
}

std::string positionFields(const Position& position)
{
    return number(position.latitude) + ";" + number(position.longitude);
}

// A label's own semicolons would split its line.
std::string field(std::string text)
{
    std::replace(text.begin(), text.end(), ';', ',');
    // A line break would end the record early. Neither replacement is undone on reading, so "A;B"
    // comes back as "A,B".
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

std::vector<std::string_view> fieldsOf(std::string_view line)
{
    std::vector<std::string_view> fields;
    // Empty fields are kept: "P;0;60;25;" gives five, the last an empty label. Even an empty line
    // gives one field.
    for (std::size_t start = 0;;) {
        const std::size_t semicolon = line.find(';', start);
        fields.push_back(line.substr(start, semicolon - start));
        if (semicolon == std::string_view::npos)
            return fields;
        start = semicolon + 1;
    }
}

class Fields {
public:
    explicit Fields(std::vector<std::string_view> fields)
        : fields_(std::move(fields))
    {
    }

    std::size_t size() const { return fields_.size(); }
    std::string_view text(std::size_t i) const { return fields_.at(i); }

    double value(std::size_t i) const
    {
        try {
            return static_cast<double>(textToFloat(fields_.at(i), '.'));
        } catch (const ConversionError& error) {
            throw PositionError(error.what());
        }
    }

    int whole(std::size_t i, int below) const
    {
        // The range is tested first, so a number too large for int is refused before the cast.
        const double v = value(i);
        if (v < 0 || v >= below || v != static_cast<int>(v))
            throw PositionError("rakennelman kenttä '" + std::string(fields_.at(i)) + "' ei kelpaa");
        return static_cast<int>(v);
    }

    Position position(std::size_t i) const
    {
        const Position position{value(i), value(i + 1)};
        // Written as a negated condition so that a NaN, which fails every comparison, is refused
        // too. The poles are excluded, while 180 is accepted on either side.
        if (!(position.latitude > -90 && position.latitude < 90 && position.longitude >= -180
                && position.longitude <= 180))
            throw PositionError("rakennelman paikka ei kelpaa");
        return position;
    }

private:
    // Views into the text being read, which must outlive them.
    std::vector<std::string_view> fields_;
};

} // namespace

std::string constructionText(const SheetConstruction& construction)
{
    std::string text;
    for (const ConstructionLine& line : construction.lines) {
        text += "L;" + formatInt(static_cast<std::int32_t>(line.line.kind)) + ";" + positionFields(line.line.object)
            + ";" + number(line.line.direction) + ";" + number(line.line.radius) + ";" + (line.moved ? "1" : "0")
            + ";" + field(line.label) + "\n";
    }
    for (const ConstructionPoint& point : construction.points) {
        text += "P;" + formatInt(static_cast<std::int32_t>(point.kind)) + ";" + positionFields(point.position) + ";"
            + field(point.label) + "\n";
    }
    for (const ConstructionRun& run : construction.runs)
        text += "R;" + positionFields(run.from) + ";" + positionFields(run.to) + ";" + (run.overGround ? "1" : "0")
            + "\n";
    // The reader takes exactly three corners, 1 + 3 * 2 = 7 fields, so any other number is left
    // out.
    if (construction.cockedHat.size() == 3) {
        text += "H";
        for (const Position& corner : construction.cockedHat)
            text += ";" + positionFields(corner);
        text += "\n";
    }
    return text;
}

SheetConstruction readConstructionText(std::string_view text)
{
    SheetConstruction construction;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // Without this test a last line lacking its line break would loop forever, as npos + 1
        // wraps to 0.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.empty())
            continue;
        const Fields fields(fieldsOf(line));
        const std::string_view kind = fields.text(0);
        if (kind == "L" && fields.size() == 8) {
            ConstructionLine drawn;
            // Kinds are stored as enumerator values, so reordering the enum changes what saved
            // text means, and a value of 3 or more is refused here.
            drawn.line.kind = static_cast<LineKind>(fields.whole(1, 3));
            drawn.line.object = fields.position(2);
            drawn.line.direction = fields.value(4);
            drawn.line.radius = fields.value(5);
            drawn.moved = fields.whole(6, 2) == 1;
            drawn.label = fields.text(7);
            construction.lines.push_back(std::move(drawn));
        } else if (kind == "P" && fields.size() == 5) {
            construction.points.push_back(
                {static_cast<PointKind>(fields.whole(1, 4)), fields.position(2), std::string(fields.text(4))});
        } else if (kind == "R" && fields.size() == 6) {
            construction.runs.push_back({fields.position(1), fields.position(3), fields.whole(5, 2) == 1});
        } else if (kind == "H" && fields.size() == 7) {
            // A later H line replaces the corners, where the other records add up.
            construction.cockedHat = {fields.position(1), fields.position(3), fields.position(5)};
        } else {
            throw PositionError("rakennelman rivi ei kelpaa");
        }
    }
    return construction;
}

} // namespace reittora
