// The page's view of the position library: every position method as the
// library's table lists it, its fields' texts handed to the library's one
// reader, with the result lines, the worked steps as structured values, a card
// made and the plotting sheet's layout in sheet units, as plain JavaScript values.

#include "box_texts.h"
#include "drawing_values.h"
#include "fix.h"
#include "leg_errors.h"
#include "method_fields.h"
#include "practice_area.h"
#include "sheet_layout.h"
#include "sheet_values.h"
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

std::string textOf(const val& object, std::string_view name)
{
    const val value = object[std::string(name)];
    return value.isString() ? value.as<std::string>() : std::string();
}

// The method a word names; PositionError for none.
PositionMethod methodOf(const std::string& word)
{
    const MethodInfo* info = methodNamed(word);
    if (!info)
        throw PositionError("Tuntematon menetelmä: " + word);
    return info->method;
}

FieldTexts textsOf(const val& texts)
{
    return [texts](std::string_view key) { return textOf(texts, key); };
}

const char* fieldKindName(FieldKind kind)
{
    switch (kind) {
    case FieldKind::Object: return "object";
    case FieldKind::Choice: return "choice";
    case FieldKind::Lines: return "lines";
    case FieldKind::Text: break;
    }
    return "text";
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

// The page's handle on the Paikka window: the last calculation's answer.
class PositionWork {
public:
    // The method by its word from its fields' texts by key: the error box's text, empty when answered.
    std::string calculate(const std::string& method, const val& texts)
    {
        return answer([&] { return answerFromFields(methodOf(method), textsOf(texts)); });
    }

    void clear() { answer_.reset(); }

    // The deviation card made, in the leg's card format; null when none.
    val card() const { return answer_ && answer_->card ? val(answer_->card->text()) : val::null(); }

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
        const SheetMeasure measured = sheetMeasureOf(measure);
        const SheetConstruction& construction = answer_ ? answer_->construction : SheetConstruction{};
        const SheetLayout layout
            = layoutSheet(practiceArea(), construction, paper == "A4" ? SheetPaper::A4 : SheetPaper::A3, measured);
        val result = sheetValue(layout);
        result.set("description", description());
        // The point to bring into sight: the fix, the boat's reckoned place, where a course starts.
        result.set("focus", answer_ && answer_->focus ? pixelValue(layout.toSheet(*answer_->focus)) : val::null());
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

// The methods in the order of the chooser: [{word, title, fields: [{key, label, hint, kind, choices: [{key, label}]}]}].
val positionMethodList()
{
    val methods = val::array();
    for (const MethodInfo& info : positionMethods()) {
        val fields = val::array();
        for (const MethodField& field : info.fields) {
            val choices = val::array();
            for (const FieldChoice& choice : field.choices) {
                val item = val::object();
                item.set("key", std::string(choice.key));
                item.set("label", std::string(choice.label));
                choices.call<void>("push", item);
            }
            val item = val::object();
            item.set("key", std::string(field.key));
            item.set("label", std::string(field.label));
            item.set("hint", std::string(field.hint));
            item.set("kind", std::string(fieldKindName(field.kind)));
            item.set("choices", choices);
            fields.call<void>("push", item);
        }
        val method = val::object();
        method.set("word", std::string(info.word));
        method.set("title", std::string(info.title));
        method.set("fields", fields);
        methods.call<void>("push", method);
    }
    return methods;
}

// Whether the field takes part as the method's choices stand.
bool positionFieldApplies(const std::string& method, const std::string& key, const val& texts)
{
    const MethodInfo* info = methodNamed(method);
    return info && fieldApplies(info->method, key, textsOf(texts));
}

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
        .function("calculate", &PositionWork::calculate)
        .function("clear", &PositionWork::clear)
        .function("card", &PositionWork::card)
        .function("results", &PositionWork::results)
        .function("steps", &PositionWork::steps)
        .function("sheet", &PositionWork::sheet);

    function("practiceMarks", &reittora::web::practiceMarks);
    function("positionMethods", &reittora::web::positionMethodList);
    function("positionFieldApplies", &reittora::web::positionFieldApplies);
}
