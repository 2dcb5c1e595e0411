// The page's view of the whole leg: the fields' texts by their quantity's word
// solved by the leg library, and the result's lines, worked solution, leeway and
// triangle as plain JavaScript values.

#include "box_texts.h"
#include "deviation_card.h"
#include "leg_calculation.h"
#include "leg_chain.h"
#include "leg_errors.h"
#include "leg_input.h"
#include "leg_picture.h"
#include "leg_quantities.h"
#include "leg_text.h"
#include "triangle_drawing.h"
#include "triangle_value.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>

namespace reittora::web {
namespace {

using emscripten::val;

const std::string CardProblem = "Eksymätaulukko: ";

LegRoad roadNamed(const std::string& name)
{
    if (name == "pohja")
        return LegRoad::Reverse;
    if (name == "virta")
        return LegRoad::CurrentFound;
    return LegRoad::Plan;
}

bool blank(const std::string& text)
{
    return std::all_of(
        text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}

// A leg as the page fills it in.
struct PageFields {
    LegRoad road = LegRoad::Plan;
    std::map<LegQuantity, std::string> texts;
    std::optional<DeviationCard> card;
};

// request: {road: "ohjaus" | "pohja" | "virta", texts: {word: text}, card: text}, the texts
// being those of the fields in use.
PageFields fieldsOf(const val& request)
{
    PageFields fields;
    fields.road = roadNamed(request["road"].as<std::string>());
    const val texts = request["texts"];
    const val words = val::global("Object").call<val>("keys", texts);
    for (int i = 0, count = words["length"].as<int>(); i < count; ++i) {
        const std::string word = words[i].as<std::string>();
        if (const auto quantity = legQuantityNamed(word))
            fields.texts[*quantity] = texts[word].as<std::string>();
    }
    const std::string card = request["card"].isString() ? request["card"].as<std::string>() : std::string();
    if (!blank(card)) {
        try {
            fields.card = DeviationCard::parse(card);
        } catch (const CardError& error) {
            throw LegError(CardProblem + error.what());
        }
    }
    return fields;
}

// The page's handle on the leg window: the last leg solved.
class Leg {
public:
    // The error box's text, empty when the leg was solved.
    std::string solve(const val& request)
    {
        clear();
        try {
            const PageFields fields = fieldsOf(request);
            result_ = solveLegFields(fields.road, fields.texts, fields.card);
            if (const auto wind = fields.texts.find(LegQuantity::Wind);
                wind != fields.texts.end() && !blank(wind->second))
                windFrom_ = readLegValue(LegQuantity::Wind, wind->second);
        } catch (const LegInputError& error) {
            return errorBoxText(std::string_view(error.what()));
        } catch (const LegError& error) {
            return errorBoxText(std::string_view(error.what()));
        } catch (const std::exception& error) {
            return errorBoxText(error);
        }
        return {};
    }

    // Forgets the last leg, as the road changes.
    void clear()
    {
        result_.reset();
        windFrom_.reset();
    }

    // "SVS 69,7°", "NPS 3,7 kn", ... top to bottom.
    val values() const
    {
        val lines = val::array();
        if (result_) {
            for (const LegValue& value : result_->values)
                lines.call<void>("push", resultLine(value));
        }
        return lines;
    }

    val solution() const
    {
        val lines = val::array();
        if (result_) {
            for (const std::string& line : solutionLines(*result_, NoBreakSpace))
                lines.call<void>("push", line);
        }
        return lines;
    }

    // The heading, the course through the water and the wind, when the leg had leeway.
    val leeway() const
    {
        if (!result_ || !windFrom_)
            return val::null();
        const auto heading = result_->valueOf(LegQuantity::Ts);
        const auto waterCourse = result_->valueOf(LegQuantity::Svs);
        const auto step = std::find_if(result_->steps.begin(), result_->steps.end(),
            [](const LegStep& s) { return s.kind == StepKind::Correction && s.quantity == LegQuantity::Leeway; });
        if (!heading || !waterCourse || step == result_->steps.end())
            return val::null();
        val mark = val::object();
        mark.set("heading", *heading);
        mark.set("waterCourse", *waterCourse);
        mark.set("windFrom", *windFrom_);
        mark.set("text", resultLine({LegQuantity::Leeway, std::fabs(step->value)}));
        return mark;
    }

    val triangle() const
    {
        const auto geometry = this->geometry();
        return geometry ? triangleValue(*geometry) : val::null();
    }

    val drawing(const val& sizes, double width, double height) const
    {
        const auto geometry = this->geometry();
        return geometry ? triangleDrawing(*geometry, sizes, width, height) : val::null();
    }

private:
    std::optional<TriangleGeometry> geometry() const
    {
        if (!result_)
            return std::nullopt;
        return legPicture(*result_);
    }

    std::optional<LegResult> result_;
    std::optional<double> windFrom_;
};

// Each quantity by its word: {word: {abbreviation, label, meaning}}, for the
// fields' labels and what a screen reader says.
val legQuantities()
{
    val table = val::object();
    for (std::size_t i = 0; i < LegQuantityCount; ++i) {
        const LegQuantityInfo& info = legQuantityInfo(static_cast<LegQuantity>(i));
        val row = val::object();
        row.set("abbreviation", std::string(info.abbreviation));
        row.set("label", std::string(info.label));
        row.set("meaning", std::string(info.meaning));
        table.set(std::string(info.word), row);
    }
    return table;
}

} // namespace
} // namespace reittora::web

EMSCRIPTEN_BINDINGS(reittora_leg)
{
    using namespace emscripten;
    using reittora::web::Leg;

    class_<Leg>("Leg")
        .constructor<>()
        .function("solve", &Leg::solve)
        .function("clear", &Leg::clear)
        .function("values", &Leg::values)
        .function("solution", &Leg::solution)
        .function("leeway", &Leg::leeway)
        .function("triangle", &Leg::triangle)
        .function("drawing", &Leg::drawing);

    function("legQuantities", &reittora::web::legQuantities);
}
