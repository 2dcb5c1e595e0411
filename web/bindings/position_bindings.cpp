// The page's view of the position library: a fix from bearings on objects of
// the practice area (or typed positions), corrected from the compass as the
// request says, the course and distance between two positions and the
// merkintäpaikka with the arvioitu paikka, with the
// result lines, the worked steps as structured values and the plotting
// sheet's layout in sheet units, as plain JavaScript values.

#include "bearing_correction.h"
#include "box_texts.h"
#include "dead_reckoning.h"
#include "drawing_values.h"
#include "fix.h"
#include "leg_errors.h"
#include "leg_input.h"
#include "mid_latitude.h"
#include "number_format.h"
#include "position_text.h"
#include "practice_area.h"
#include "sailing.h"
#include "sheet_layout.h"
#include "worked_step_text.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reittora::web {
namespace {

using emscripten::val;

bool blank(const std::string& text)
{
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

std::string textOf(const val& object, const char* name)
{
    const val value = object[name];
    return value.isString() ? value.as<std::string>() : std::string();
}

// A value typed in a field, the field named in the message as the page labels it.
double fieldValue(LegQuantity quantity, const std::string& field, const std::string& text)
{
    try {
        return readLegValue(quantity, text);
    } catch (const LegInputError& error) {
        throw PositionError(error.messageNaming(field));
    }
}

// A mark of the practice area by its name, else a typed position.
Position objectPosition(const std::string& field, const std::string& text)
{
    if (const AreaMark* mark = practiceArea().markNamed(text))
        return mark->position;
    try {
        return readPosition(text);
    } catch (const PositionError& error) {
        throw PositionError(field + ": " + error.what());
    }
}

// request: {compass: "tosi" | "ohjaus" | "kasi", ks, eksyma, eranto} as typed.
CompassSetting compassOf(const val& request)
{
    CompassSetting setting;
    const std::string compass = textOf(request, "compass");
    if (compass == "tosi")
        return setting;
    setting.variation = fieldValue(LegQuantity::Variation, "Eranto", textOf(request, "eranto"));
    if (compass == "kasi") {
        setting.compass = BearingCompass::HandBearing;
        return setting;
    }
    setting.compass = BearingCompass::Steering;
    setting.heading = fieldValue(LegQuantity::Ks, "KS", textOf(request, "ks"));
    setting.deviation = fieldValue(LegQuantity::Deviation, "Eksymä", textOf(request, "eksyma"));
    return setting;
}

const char* stepKindName(WorkKind kind)
{
    switch (kind) {
    case WorkKind::Given: return "given";
    case WorkKind::Formula: return "formula";
    case WorkKind::Note: break;
    }
    return "note";
}

val stepValue(const WorkedStep& step)
{
    val values = val::array();
    for (const WorkValue& value : step.values) {
        val item = val::object();
        item.set("name", value.name);
        item.set("text", workValueText(value));
        values.call<void>("push", item);
    }
    val result = val::object();
    result.set("kind", std::string(stepKindName(step.kind)));
    result.set("formula", step.formula);
    result.set("values", values);
    return result;
}

const char* roleName(SheetTextRole role)
{
    switch (role) {
    case SheetTextRole::Grid: return "grid";
    case SheetTextRole::Name: return "name";
    case SheetTextRole::Construction: return "construction";
    case SheetTextRole::Note: break;
    }
    return "note";
}

const char* shapeName(SymbolShape shape)
{
    switch (shape) {
    case SymbolShape::Star: return "star";
    case SymbolShape::RingWithText: return "ring";
    case SymbolShape::Triangle: return "triangle";
    case SymbolShape::UprightDot: return "buoy";
    case SymbolShape::Square: return "square";
    case SymbolShape::CircleDot: return "circle";
    case SymbolShape::SemicircleDot: return "semicircle";
    case SymbolShape::TriangleDot: break;
    }
    return "triangleDot";
}

val pointsValue(const std::vector<PixelPoint>& points)
{
    val result = val::array();
    for (const PixelPoint p : points)
        result.call<void>("push", pixelValue(p));
    return result;
}

val polylineValue(const SheetPolyline& line)
{
    val result = val::object();
    result.set("points", pointsValue(line.points));
    result.set("closed", line.closed);
    result.set("dashed", line.dashed);
    return result;
}

val polylinesValue(const std::vector<SheetPolyline>& lines)
{
    val result = val::array();
    for (const SheetPolyline& line : lines)
        result.call<void>("push", polylineValue(line));
    return result;
}

val segmentsValue(const std::vector<PixelSegment>& segments)
{
    val result = val::array();
    for (const PixelSegment& s : segments)
        result.call<void>("push", segmentValue(s));
    return result;
}

val sheetValue(const SheetLayout& sheet)
{
    val result = val::object();
    val paper = val::object();
    paper.set("width", sheet.paper.width);
    paper.set("height", sheet.paper.height);
    result.set("paper", paper);
    result.set("frame", rectValue(sheet.frame));
    result.set("grid", segmentsValue(sheet.grid));
    result.set("ticks", segmentsValue(sheet.ticks));
    result.set("islands", polylinesValue(sheet.islands));
    result.set("depthLines", polylinesValue(sheet.depthLines));
    result.set("transitLines", polylinesValue(sheet.transitLines));
    val symbols = val::array();
    for (const SheetSymbol& s : sheet.symbols) {
        val item = val::object();
        item.set("shape", std::string(shapeName(s.shape)));
        item.set("at", pixelValue(s.at));
        item.set("size", s.size);
        symbols.call<void>("push", item);
    }
    result.set("symbols", symbols);
    result.set("roseCentre", pixelValue(sheet.roseCentre));
    result.set("roseRadius", sheet.roseRadius);
    result.set("roseTicks", segmentsValue(sheet.roseTicks));
    result.set("positionLines", polylinesValue(sheet.positionLines));
    val runs = val::array();
    for (const SheetArrow& run : sheet.runs) {
        val item = segmentValue(run.line);
        item.set("arrowheads", segmentsValue(run.arrowheads));
        runs.call<void>("push", item);
    }
    result.set("runs", runs);
    result.set("cockedHat", sheet.cockedHat ? polylineValue(*sheet.cockedHat) : val::null());
    val texts = val::array();
    for (const SheetText& text : sheet.texts) {
        val item = val::object();
        item.set("text", text.text);
        item.set("role", std::string(roleName(text.role)));
        item.set("box", rectValue(text.placed.textBox()));
        item.set("alignment", std::string(alignmentName(text.placed.alignment)));
        item.set("leader", text.placed.leader ? segmentValue(*text.placed.leader) : val::null());
        texts.call<void>("push", item);
    }
    result.set("texts", texts);
    return result;
}

// The answer of a position calculation: its result lines, worked steps, what
// it draws on the sheet and the point the sheet brings into sight.
struct PositionAnswer {
    std::vector<std::string> lines;
    std::vector<WorkedStep> steps;
    SheetConstruction construction;
    Position focus{};
};

// request: the compass (compassOf) and observations: [{object, bearing}], a
// row with both blank left out.
PositionAnswer crossBearing(const val& request)
{
    const CompassSetting compass = compassOf(request);
    PositionAnswer answer;
    std::vector<LineOfPosition> lines;
    const val observations = request["observations"];
    for (int i = 0, count = observations["length"].as<int>(); i < count; ++i) {
        const std::string object = textOf(observations[i], "object");
        const std::string bearing = textOf(observations[i], "bearing");
        if (blank(object) && blank(bearing))
            continue;
        const std::string number = std::to_string(i + 1);
        if (blank(object))
            throw PositionError("Kohde " + number + ": valitse kohde tai kirjoita sen paikka");
        const Position at = objectPosition("Kohde " + number, object);
        const CorrectedBearing corrected
            = correctBearing(fieldValue(LegQuantity::Ks, "Suuntima " + number, bearing), compass);
        if (compass.compass != BearingCompass::True)
            answer.steps.push_back(corrected.step);
        const AreaMark* mark = practiceArea().markNamed(object);
        lines.push_back(bearingLine(at, corrected.trueBearing, mark ? mark->name : std::string()));
        answer.construction.lines.push_back({lines.back(), "ts " + directionText(corrected.trueBearing), false});
    }
    if (lines.size() < 2)
        throw FixError("Paikkaan tarvitaan kaksi tai kolme suuntimaa");
    const Fix fix = fixFromLines(lines);
    answer.construction.points.push_back({PointKind::Fix, fix.position, "paikka"});
    answer.construction.cockedHat = fix.corners;
    answer.lines.push_back("Paikka " + positionText(fix.position));
    answer.lines.insert(answer.lines.end(), fix.notes.begin(), fix.notes.end());
    answer.steps.insert(answer.steps.end(), fix.steps.begin(), fix.steps.end());
    answer.focus = fix.position;
    return answer;
}

// request: {from, to}, each a mark's name or a typed position.
PositionAnswer courseAndDistance(const val& request)
{
    const Position from = objectPosition("Alku", textOf(request, "from"));
    const Position to = objectPosition("Loppu", textOf(request, "to"));
    const CourseDistance line = rhumbLine(from, to);
    PositionAnswer answer;
    answer.lines = {"Suunta " + formatFixed(static_cast<float>(line.course), ',') + "°", "Matka " + milesText(line.distance)};
    answer.steps = midLatitudeCourse(from, to).steps;
    answer.construction.points = {{PointKind::Start, from, "alku"}, {PointKind::Start, to, "loppu"}};
    answer.construction.runs.push_back({from, to, true});
    answer.steps.push_back({WorkKind::Note,
        "Tulos Mercator-purjehduksella pallolla; merkintälasku poikkeaa siitä lyhyillä matkoilla alle 0,1 M.", {}});
    answer.focus = from;
    return answer;
}

// request: {lahto, svs, nvs, vs, vn, aika} as typed; the current optional.
PositionAnswer reckoning(const val& request)
{
    const Position start = objectPosition("Lähtöpaikka", textOf(request, "lahto"));
    std::optional<CurrentGiven> current;
    if (!blank(textOf(request, "vs")) || !blank(textOf(request, "vn")))
        current = CurrentGiven{fieldValue(LegQuantity::Vs, "VS", textOf(request, "vs")),
            fieldValue(LegQuantity::Vn, "VN", textOf(request, "vn"))};
    const GroundTrack track = trackFromWater(fieldValue(LegQuantity::Svs, "SVS", textOf(request, "svs")),
        fieldValue(LegQuantity::Nvs, "NVS", textOf(request, "nvs")), current);
    const DeadReckoning reckoned
        = deadReckoning(start, track, runForTime(track, fieldValue(LegQuantity::Elapsed, "Aika", textOf(request, "aika"))));
    PositionAnswer answer;
    answer.steps = reckoned.steps;
    answer.construction.points.push_back({PointKind::Start, start, ""});
    if (reckoned.reckoned) {
        answer.lines.push_back("Merkintäpaikka " + positionText(*reckoned.reckoned));
        answer.construction.points.push_back({PointKind::Reckoned, *reckoned.reckoned, "merkintäpaikka"});
        answer.construction.runs.push_back({start, *reckoned.reckoned, false});
    }
    if (reckoned.estimated) {
        answer.lines.push_back("Arvioitu paikka " + positionText(*reckoned.estimated));
        answer.construction.points.push_back({PointKind::Estimated, *reckoned.estimated, "arvioitu paikka"});
        answer.construction.runs.push_back({start, *reckoned.estimated, true});
    }
    // The place the boat is thought to be: with a current the arvioitu paikka.
    answer.focus = reckoned.estimated ? *reckoned.estimated : reckoned.reckoned.value_or(start);
    return answer;
}

// The page's handle on the Paikka window: the last calculation's answer.
class PositionWork {
public:
    // The error box's text, empty when answered.
    std::string crossBearing(const val& request) { return answer([&request] { return web::crossBearing(request); }); }
    std::string courseAndDistance(const val& request)
    {
        return answer([&request] { return web::courseAndDistance(request); });
    }

    std::string reckoning(const val& request) { return answer([&request] { return web::reckoning(request); }); }

    void clear() { answer_.reset(); }

    // "Paikka 60°05,0'N 024°30,0'E", then the notes: the cocked hat, warnings, advice.
    val results() const
    {
        val lines = val::array();
        if (answer_) {
            for (const std::string& line : answer_->lines)
                lines.call<void>("push", line);
        }
        return lines;
    }

    val steps() const
    {
        val result = val::array();
        if (answer_) {
            for (const WorkedStep& step : answer_->steps)
                result.call<void>("push", stepValue(step));
        }
        return result;
    }

    // The sheet: "A3" the whole area, "A4" a window round the construction.
    // measure(text, role) gives a text's {width, height} in sheet units.
    val sheet(const val& measure, const std::string& paper) const
    {
        const SheetMeasure measured = [&measure](std::string_view text, SheetTextRole role) {
            const val size = measure(std::string(text), std::string(roleName(role)));
            return BoxSize{size["width"].as<double>(), size["height"].as<double>()};
        };
        const SheetConstruction& construction = answer_ ? answer_->construction : SheetConstruction{};
        const SheetLayout layout
            = layoutSheet(practiceArea(), construction, paper == "A4" ? SheetPaper::A4 : SheetPaper::A3, measured);
        val result = sheetValue(layout);
        result.set("description", description());
        // The point to bring into sight: the fix, the boat's reckoned place, where a course starts.
        result.set("focus", answer_ ? pixelValue(layout.toSheet(answer_->focus)) : val::null());
        return result;
    }

private:
    template <typename Calculation>
    std::string answer(const Calculation& calculation)
    {
        clear();
        try {
            answer_ = calculation();
        } catch (const PositionError& error) {
            return errorBoxText(std::string_view(error.what()));
        } catch (const FixError& error) {
            return errorBoxText(std::string_view(error.what()));
        } catch (const LegError& error) {
            return errorBoxText(std::string_view(error.what()));
        } catch (const std::exception& error) {
            return errorBoxText(error);
        }
        return {};
    }

    // What a screen reader says of the sheet: the area, then the answer's lines.
    std::string description() const
    {
        std::string text = "Merikarttapohja: " + practiceArea().name;
        if (answer_) {
            for (const std::string& line : answer_->lines)
                text += "; " + line;
        }
        return text;
    }

    std::optional<PositionAnswer> answer_;
};

// The marks of the practice area to choose from: [{name, kind}], kind as the legend says it.
val practiceMarks()
{
    val marks = val::array();
    for (const AreaMark& mark : practiceArea().marks) {
        val item = val::object();
        item.set("name", mark.name);
        item.set("kind", std::string(markSymbol(mark.kind).legend));
        marks.call<void>("push", item);
    }
    return marks;
}

} // namespace
} // namespace reittora::web

EMSCRIPTEN_BINDINGS(reittora_position)
{
    using namespace emscripten;
    using reittora::web::PositionWork;

    class_<PositionWork>("PositionWork")
        .constructor<>()
        .function("crossBearing", &PositionWork::crossBearing)
        .function("courseAndDistance", &PositionWork::courseAndDistance)
        .function("reckoning", &PositionWork::reckoning)
        .function("clear", &PositionWork::clear)
        .function("results", &PositionWork::results)
        .function("steps", &PositionWork::steps)
        .function("sheet", &PositionWork::sheet);

    function("practiceMarks", &reittora::web::practiceMarks);
}
