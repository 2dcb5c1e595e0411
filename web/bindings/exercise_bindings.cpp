// The page's view of practice: a session's exercises, their answer fields,
// the verdicts with the mistakes that explain them, the worked solution as
// steps and the judged answer's picture; and a worksheet's exercises with
// their key. Everything as plain JavaScript values that the page lays out.

#include "answer_drawing.h"
#include "answer_fields.h"
#include "answer_overlay.h"
#include "box_texts.h"
#include "generator.h"
#include "practice_session.h"
#include "solution_text.h"
#include "triangle_drawing.h"
#include "triangle_exercise.h"
#include "worked_solution.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace reittora::web {
namespace {

using emscripten::val;
using namespace reittora::exercises;

constexpr char DecimalSeparator = ',';

val strings(const std::vector<std::string>& texts)
{
    val result = val::array();
    for (const auto& text : texts)
        result.call<void>("push", text);
    return result;
}

// "svs-nps,nvs": the command line's names; all types when none is named.
std::vector<ExerciseType> typesNamed(const std::string& names)
{
    std::vector<ExerciseType> types;
    std::istringstream list(names);
    for (std::string name; std::getline(list, name, ',');) {
        if (const auto type = typeNamed(name))
            types.push_back(*type);
    }
    return types;
}

val cardLines(const Exercise& exercise)
{
    std::vector<std::string> entries;
    if (exercise.card) {
        for (const auto& entry : exercise.card->entries())
            entries.push_back(cardEntryText(entry));
    }
    return strings(entries);
}

// The exercise as the page shows it, with one answer field per sought value.
val exerciseValue(const Exercise& exercise)
{
    val fields = val::array();
    for (const ExerciseValue& value : exercise.sought) {
        const LegQuantityInfo& info = legQuantityInfo(value.quantity);
        val field = val::object();
        field.set("name", valueName(value));
        field.set("meaning", std::string(info.meaning));
        field.set("asked", value.asked);
        field.set("mask", answerMask(value.quantity));
        field.set("unit", std::string(answerUnit(value.quantity)));
        fields.call<void>("push", field);
    }
    val result = val::object();
    result.set("code", exerciseCode(exercise));
    result.set("type", std::string(typeName(exercise.type)));
    result.set("title", std::string(typeTitle(exercise.type)));
    result.set("level", std::string(levelName(exercise.level)));
    result.set("text", exercise.text);
    result.set("card", cardLines(exercise));
    result.set("fields", fields);
    return result;
}

val stepsValue(const std::vector<SolutionStep>& steps)
{
    val result = val::array();
    for (const SolutionStep& step : steps) {
        std::vector<std::string> values;
        for (const StepValue& value : step.values)
            values.push_back(value.text);
        val item = val::object();
        item.set("text", step.text);
        item.set("formula", step.formula);
        item.set("values", strings(values));
        item.set("line", solutionLine(step));
        result.call<void>("push", item);
    }
    return result;
}

const char* kindName(VerdictKind kind)
{
    switch (kind) {
    case VerdictKind::Right: return "right";
    case VerdictKind::Wrong: return "wrong";
    case VerdictKind::Missing: break;
    }
    return "missing";
}

// The page's handle on one student's practice.
class Practice {
public:
    explicit Practice(double seed)
        : session_(static_cast<std::uint64_t>(seed))
    {
    }

    // Types by their names ("svs-nps,nvs"), level and method by theirs.
    void choose(const std::string& types, const std::string& level, const std::string& method)
    {
        session_.setTypes(typesNamed(types));
        session_.setLevel(levelNamed(level).value_or(Level::Helppo));
        session_.setMethod(methodNamed(method).value_or(Method::Laskien));
    }

    val newExercise()
    {
        drawing_.reset();
        return exerciseValue(session_.newExercise());
    }

    // The exercise a link carries, or null when the code is none.
    val exerciseFromLink(const std::string& code)
    {
        const auto exercise = exerciseFromCode(code);
        if (!exercise)
            return val::null();
        drawing_.reset();
        return exerciseValue(session_.setExercise(*exercise));
    }

    // Judges the fields as shown, in the exercise's order: {verdicts, allRight,
    // score, solution} or {error} for an answer that cannot be read.
    val check(const val& shownTexts)
    {
        const Exercise& exercise = *session_.exercise();
        std::vector<Answer> answers;
        for (std::size_t i = 0; i < exercise.sought.size(); ++i)
            answers.push_back({exercise.sought[i].quantity, answerFromField(shownTexts[i].as<std::string>())});
        val result = val::object();
        Judgement judgement;
        try {
            judgement = session_.check(answers);
        } catch (const std::exception& error) {
            result.set("error", errorBoxText(error.what()));
            return result;
        }
        val verdicts = val::array();
        for (const Verdict& verdict : judgement.verdicts) {
            std::vector<std::string> mistakes;
            for (const RecognisedMistake& mistake : verdict.mistakes)
                mistakes.push_back(mistake.explanation);
            val item = val::object();
            item.set("text", verdict.text);
            item.set("kind", std::string(kindName(verdict.kind)));
            item.set("mistakes", strings(mistakes));
            verdicts.call<void>("push", item);
        }
        if (const auto overlay = answerOverlay(exercise, answers))
            drawing_ = answerDrawing(*overlay, DecimalSeparator);
        else
            drawing_.reset();
        result.set("verdicts", verdicts);
        result.set("allRight", judgement.allRight());
        result.set("score", session_.scoreText());
        result.set("solution", stepsValue(workedSolution(exercise, session_.method())));
        return result;
    }

    std::string scoreText() const { return session_.scoreText(); }

    // The exercise's correct triangle as the picture, before any answer: for an answer key.
    bool showCorrect()
    {
        const auto overlay = answerOverlay(*session_.exercise(), {});
        if (overlay)
            drawing_ = answerDrawing(*overlay, DecimalSeparator);
        else
            drawing_.reset();
        return drawing_.has_value();
    }

    // The picture of the last check, as the calculator's: the geometry with
    // the wrong answers' labels ("markLabels"), then its drawing in a view, the
    // answers as "marks" {from, to, label: {box, text}} placed by the core in
    // sizes.marks as the page measured the labels.
    val triangle() const
    {
        if (!drawing_)
            return val::null();
        val result = geometryValue(drawing_->triangle);
        std::vector<std::string> labels;
        for (const AnswerLine& answer : drawing_->answers)
            labels.push_back(answer.label);
        result.set("markLabels", strings(labels));
        return result;
    }

    val drawing(const val& sizes, double width, double height) const
    {
        if (!drawing_)
            return val::null();
        std::vector<ChartLine> lines;
        for (const AnswerLine& answer : drawing_->answers)
            lines.push_back({answer.start, answer.end});
        val result = triangleDrawing(drawing_->triangle, sizes, width, height, lines);
        val marks = result["marks"];
        for (std::size_t i = 0; i < drawing_->answers.size(); ++i) {
            val mark = marks[i];
            const val size = sizes["marks"][i];
            const PixelRect placed = answerLabelBox({mark["from"]["x"].as<double>(), mark["from"]["y"].as<double>()},
                {mark["to"]["x"].as<double>(), mark["to"]["y"].as<double>()},
                {size["width"].as<double>(), size["height"].as<double>()}, {width, height});
            val box = val::object();
            box.set("left", placed.left);
            box.set("top", placed.top);
            box.set("width", placed.width);
            box.set("height", placed.height);
            val label = val::object();
            label.set("box", box);
            label.set("text", drawing_->answers[i].label);
            mark.set("label", label);
        }
        return result;
    }

private:
    PracticeSession session_;
    std::optional<AnswerDrawing> drawing_;
};

// A worksheet's exercises with their key: [{exercise, answers, solution}].
val worksheet(double seed, int count, const std::string& types, const std::string& level)
{
    ExerciseRequest request;
    request.seed = static_cast<std::uint64_t>(seed);
    request.types = typesNamed(types);
    request.level = levelNamed(level).value_or(Level::Keskitaso);
    request.count = count;
    val result = val::array();
    for (const Exercise& exercise : generateExercises(request)) {
        std::vector<std::string> answers;
        for (const ExerciseValue& value : exercise.sought) {
            if (value.asked)
                answers.push_back(valueName(value) + " " + valueText(value));
        }
        val item = val::object();
        item.set("exercise", exerciseValue(exercise));
        item.set("answers", strings(answers));
        item.set("solution", stepsValue(shortSolution(exercise)));
        result.call<void>("push", item);
    }
    return result;
}

// The levels' names, easiest first.
val levelChoices()
{
    std::vector<std::string> names;
    for (const Level level : {Level::Helppo, Level::Keskitaso, Level::Vaativa})
        names.push_back(std::string(levelName(level)));
    return strings(names);
}

// The types as the page lists them: [{name, title}].
val typeChoices()
{
    val result = val::array();
    for (const ExerciseType type : AllExerciseTypes) {
        val item = val::object();
        item.set("name", std::string(typeName(type)));
        item.set("title", std::string(typeTitle(type)));
        result.call<void>("push", item);
    }
    return result;
}

} // namespace
} // namespace reittora::web

EMSCRIPTEN_BINDINGS(reittora_exercises)
{
    using namespace emscripten;
    using reittora::web::Practice;

    class_<Practice>("Practice")
        .constructor<double>()
        .function("choose", &Practice::choose)
        .function("newExercise", &Practice::newExercise)
        .function("exerciseFromLink", &Practice::exerciseFromLink)
        .function("check", &Practice::check)
        .function("scoreText", &Practice::scoreText)
        .function("showCorrect", &Practice::showCorrect)
        .function("triangle", &Practice::triangle)
        .function("drawing", &Practice::drawing);
    function("worksheet", &reittora::web::worksheet);
    function("exerciseTypes", &reittora::web::typeChoices);
    function("exerciseLevels", &reittora::web::levelChoices);
}
