// The practice view's way into the exercises library: exercises made from a
// seed or a link's code, answers judged, worked solutions and the picture of
// an answer, each as plain JavaScript values. An exercise is named by its code,
// from which the core makes it again. The practice view keeps a session of
// its own (Practice), which also draws the judged answer with the core's
// layout, and the worksheet takes its exercises and key in one call.

#include "answer_drawing.h"
#include "answer_fields.h"
#include "answer_overlay.h"
#include "answer_text.h"
#include "ascii_text.h"
#include "box_texts.h"
#include "generator.h"
#include "judging.h"
#include "leg_errors.h"
#include "position_generator.h"
#include "position_practice.h"
#include "position_sheet.h"
#include "position_text.h"
#include "position_worksheet.h"
#include "practice_area.h"
#include "practice_session.h"
#include "solution_text.h"
#include "triangle_drawing.h"
#include "triangle_exercise.h"
#include "sheet_values.h"
#include "triangle_value.h"
#include "worked_solution.h"
#include "worked_step_text.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <charconv>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace reittora::web {
namespace {

using emscripten::val;
using namespace reittora::exercises;

template <typename Item, typename Convert>
val arrayOf(const std::vector<Item>& items, Convert convert)
{
    val array = val::array();
    for (const Item& item : items)
        array.call<void>("push", convert(item));
    return array;
}

val exerciseValue(const ExerciseValue& value, bool given)
{
    val result = val::object();
    result.set("quantity", static_cast<int>(value.quantity));
    result.set("name", valueName(value));
    result.set("value", value.value);
    result.set("text", given ? givenText(value) : valueText(value));
    result.set("asked", value.asked);
    return result;
}

val exerciseObject(const Exercise& exercise)
{
    val result = val::object();
    result.set("code", exerciseCode(exercise));
    result.set("type", std::string(typeName(exercise.type)));
    result.set("title", std::string(typeTitle(exercise.type)));
    result.set("level", std::string(levelName(exercise.level)));
    result.set("text", exercise.text);
    result.set("given", arrayOf(exercise.given, [](const ExerciseValue& v) { return exerciseValue(v, true); }));
    result.set("sought", arrayOf(exercise.sought, [](const ExerciseValue& v) { return exerciseValue(v, false); }));
    std::vector<CardEntry> card;
    if (exercise.card)
        card = exercise.card->entries();
    result.set("card", arrayOf(card, [](const CardEntry& entry) { return val(cardEntryText(entry)); }));
    return result;
}

Exercise exerciseOf(const std::string& code)
{
    auto exercise = exerciseFromCode(code);
    if (!exercise)
        throw std::invalid_argument("Tehtävän koodia ei tunnisteta: " + code);
    return *exercise;
}

Method methodOf(const std::string& name)
{
    const auto method = methodNamed(name);
    if (!method)
        throw std::invalid_argument("Tuntematon tarkkuus: " + name);
    return *method;
}

// [{quantity, text}, ...]
std::vector<Answer> answersOf(const val& answers)
{
    std::vector<Answer> result;
    const auto length = answers["length"].as<unsigned>();
    for (unsigned i = 0; i < length; ++i) {
        const val answer = answers[i];
        result.push_back(
            {static_cast<LegQuantity>(answer["quantity"].as<int>()), answer["text"].as<std::string>()});
    }
    return result;
}

// Exercises of a worksheet: the seed as a decimal text, so that every 64-bit
// seed reaches the core; types by their names, none for every type.
val generate(const std::string& seedText, const val& typeNames, const std::string& levelText, int count)
{
    ExerciseRequest request;
    const auto [end, error] = std::from_chars(seedText.data(), seedText.data() + seedText.size(), request.seed);
    if (seedText.empty() || error != std::errc() || end != seedText.data() + seedText.size())
        throw std::invalid_argument("Siemen ei ole luonnollinen luku: " + seedText);
    const auto length = typeNames["length"].as<unsigned>();
    for (unsigned i = 0; i < length; ++i) {
        const auto type = typeNamed(typeNames[i].as<std::string>());
        if (!type)
            throw std::invalid_argument("Tuntematon laji: " + typeNames[i].as<std::string>());
        request.types.push_back(*type);
    }
    const auto level = levelNamed(levelText);
    if (!level)
        throw std::invalid_argument("Tuntematon taso: " + levelText);
    request.level = *level;
    request.count = count;
    return arrayOf(generateExercises(request), exerciseObject);
}

val exercise(const std::string& code)
{
    return exerciseObject(exerciseOf(code));
}

// {verdicts: [{quantity, name, kind, text}], mistakes: [{name, explanation}], mistakesText, right, asked,
// allRight}, or {error} for an answer that cannot be read.
val judgeAnswers(const std::string& code, const val& answers, const std::string& method)
{
    val result = val::object();
    Judgement judgement;
    try {
        judgement = judge(exerciseOf(code), answersOf(answers), methodOf(method));
    } catch (const AnswerError& error) {
        result.set("error", std::string(error.what()));
        return result;
    }
    if (judgement.unreadable()) {
        std::string texts;
        for (const Verdict& verdict : judgement.verdicts) {
            if (verdict.kind == VerdictKind::Unreadable)
                texts += (texts.empty() ? "" : "\n") + verdict.text;
        }
        result.set("error", texts);
        return result;
    }
    constexpr const char* Kinds[] = {"oikein", "väärin", "puuttuu", "jatkovirhe", "ei luettavissa"};
    result.set("verdicts", arrayOf(judgement.verdicts, [&](const Verdict& verdict) {
        val item = val::object();
        item.set("quantity", static_cast<int>(verdict.quantity));
        item.set("name", valueName(verdict.quantity));
        item.set("kind", std::string(Kinds[static_cast<int>(verdict.kind)]));
        item.set("text", verdict.text);
        return item;
    }));
    result.set("mistakes", arrayOf(judgement.mistakes, [](const RecognisedMistake& mistake) {
        val m = val::object();
        m.set("name", std::string(mistakeInfo(mistake.pattern).name));
        m.set("explanation", mistake.explanation);
        return m;
    }));
    result.set("mistakesText", judgement.mistakesText);
    result.set("right", judgement.right);
    result.set("asked", judgement.asked);
    result.set("allRight", judgement.allRight());
    return result;
}

// [{kind, text, formula, values: [{name, value, unit, text}]}]
val solution(const std::string& code, const std::string& method)
{
    constexpr const char* Kinds[] = {"known", "layout", "formula", "construction", "chain", "result"};
    return arrayOf(workedSolution(exerciseOf(code), methodOf(method)), [&](const SolutionStep& step) {
        val item = val::object();
        item.set("kind", std::string(Kinds[static_cast<int>(step.kind)]));
        item.set("text", stepWords(step));
        item.set("formula", step.formula);
        item.set("values", arrayOf(step.values, [](const StepValue& value) {
            val v = val::object();
            v.set("name", value.name);
            v.set("value", value.value);
            v.set("unit", value.unit);
            v.set("text", value.text);
            return v;
        }));
        return item;
    });
}

// {laskenta, sps, nps, svs, nvs, vs, vn, answers: [{vector, direction, speed, label}]}, or null.
val overlay(const std::string& code, const val& answers)
{
    const auto result = answerOverlay(exerciseOf(code), answersOf(answers));
    if (!result)
        return val::null();
    constexpr const char* Vectors[] = {"water", "current", "ground"};
    const SolverState& state = result->triangle.state;
    val picture = val::object();
    picture.set("laskenta", result->triangle.laskenta);
    picture.set("sps", state.Sps);
    picture.set("nps", state.Nps);
    picture.set("svs", state.Svs);
    picture.set("nvs", state.Nvs);
    picture.set("vs", state.Vs);
    picture.set("vn", state.Vn);
    picture.set("answers", arrayOf(result->answers, [&](const AnswerVector& vector) {
        val item = val::object();
        item.set("vector", std::string(Vectors[static_cast<int>(vector.vector)]));
        item.set("direction", vector.direction);
        item.set("speed", vector.speed);
        item.set("label", vector.label);
        return item;
    }));
    return picture;
}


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

// The exercise as the page shows it, with one plain answer field per sought value.
val practiceExercise(const Exercise& exercise)
{
    val fields = val::array();
    for (const ExerciseValue& value : exercise.sought) {
        const LegQuantityInfo& info = legQuantityInfo(value.quantity);
        val field = val::object();
        field.set("name", valueName(value));
        field.set("meaning", std::string(info.meaning));
        field.set("asked", value.asked);
        field.set("unit", std::string(answerUnit(value.quantity)));
        field.set("hint", answerHint(value.quantity));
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
        item.set("text", stepWords(step));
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
    case VerdictKind::FollowThrough: return "follow-through";
    case VerdictKind::Unreadable: return "unreadable";
    case VerdictKind::Missing: break;
    }
    return "missing";
}

// A check's verdicts {text, kind}, mistakes and allRight into the result, of
// either kind of exercise; with no answer {noAnswer} alone, and false.
template <typename Judged>
bool setJudgement(val& result, const Judged& judgement)
{
    if (!judgement.answered()) {
        result.set("noAnswer", std::string(NoAnswerText));
        return false;
    }
    val verdicts = val::array();
    for (const auto& verdict : judgement.verdicts) {
        val item = val::object();
        item.set("text", verdict.text);
        item.set("kind", std::string(kindName(verdict.kind)));
        verdicts.call<void>("push", item);
    }
    result.set("verdicts", verdicts);
    result.set("mistakes", judgement.mistakesText);
    result.set("allRight", judgement.allRight());
    return true;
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

    // Whether a follow-through error ("jatkovirhe") scores as right.
    void setFollowThroughRight(bool right)
    {
        session_.setFollowThrough(right ? FollowThrough::ScoredRight : FollowThrough::ScoredWrong);
    }

    val newExercise()
    {
        drawing_.reset();
        return practiceExercise(session_.newExercise());
    }

    // The exercise a link carries, or null when the code is none.
    val exerciseFromLink(const std::string& code)
    {
        const auto exercise = exerciseFromCode(code);
        if (!exercise)
            return val::null();
        drawing_.reset();
        return practiceExercise(session_.setExercise(*exercise));
    }

    // Judges the fields' texts, in the exercise's order: {verdicts: [{text,
    // kind}], mistakes, allRight, score, solution}; {noAnswer, score} with no
    // answer, which shows nothing of the solution; {error} otherwise.
    val check(const val& texts)
    {
        const Exercise& exercise = *session_.exercise();
        std::vector<Answer> answers;
        for (std::size_t i = 0; i < exercise.sought.size(); ++i)
            answers.push_back({exercise.sought[i].quantity, texts[i].as<std::string>()});
        val result = val::object();
        Judgement judgement;
        try {
            judgement = session_.check(answers);
        } catch (const std::exception& error) {
            result.set("error", errorBoxText(error.what()));
            return result;
        }
        result.set("score", session_.scoreText());
        if (!setJudgement(result, judgement))
            return result;
        if (judgement.unreadable()) {
            drawing_.reset();
            result.set("solution", val::array());
            return result;
        }
        if (const auto overlay = answerOverlay(exercise, answers))
            drawing_ = answerDrawing(*overlay, DecimalSeparator);
        else
            drawing_.reset();
        result.set("solution", stepsValue(workedSolution(exercise, session_.method())));
        return result;
    }

    // The worked solution at the student's asking: the exercise then counts
    // as not solved. {solution, score}.
    val reveal()
    {
        val result = val::object();
        result.set("solution", stepsValue(session_.revealSolution()));
        result.set("score", session_.scoreText());
        return result;
    }

    std::string scoreText() const { return session_.scoreText(); }
    // The session's counts, for the page's score kept between visits.
    int right() const { return session_.right(); }
    int checked() const { return session_.checked(); }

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
    // answers as "marks" {from, to, label: {box, leader, text}} placed by the
    // core's rule for every label, in sizes.marks as the page measured them.
    val triangle() const
    {
        if (!drawing_)
            return val::null();
        val result = triangleValue(drawing_->triangle);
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
        std::vector<BoxSize> labels;
        for (std::size_t i = 0; i < drawing_->answers.size(); ++i) {
            const val size = sizes["marks"][i];
            labels.push_back({size["width"].as<double>(), size["height"].as<double>()});
        }
        val result
            = triangleDrawing(drawing_->triangle, sizes, width, height, answerOverlayLines(*drawing_, labels));
        val marks = result["marks"];
        for (std::size_t i = 0; i < drawing_->answers.size(); ++i)
            marks[i]["label"].set("text", drawing_->answers[i].label);
        return result;
    }

private:
    PracticeSession session_;
    std::optional<AnswerDrawing> drawing_;
};

// Position types by their names ("ristisuuntima,linja"); unknown names are passed over.
std::vector<PositionExerciseType> positionTypesNamed(const std::string& types)
{
    std::vector<PositionExerciseType> chosen;
    std::size_t start = 0;
    while (start < types.size()) {
        const std::size_t comma = std::min(types.find(',', start), types.size());
        if (const auto type = positionTypeNamed(types.substr(start, comma - start)))
            chosen.push_back(*type);
        start = comma + 1;
    }
    return chosen;
}

// The page's handle on one student's practice of position exercises, with the
// same calls as Practice where the two kinds meet, so that the view takes
// either: the exercise as {code, title, level, text, card, fields}, a check's
// {verdicts, mistakes, allRight, solution} or {noAnswer}, the solution's steps
// as {text} a line each.
class PositionPractice {
public:
    explicit PositionPractice(double seed)
        : session_(static_cast<std::uint64_t>(seed))
    {
    }

    // Types by their names ("ristisuuntima,linja"), level and method by theirs.
    void choose(const std::string& types, const std::string& level, const std::string& method)
    {
        session_.setTypes(positionTypesNamed(types));
        session_.setLevel(levelNamed(level).value_or(Level::Helppo));
        session_.setMethod(methodNamed(method).value_or(Method::Laskien));
    }

    val newExercise() { return exerciseValue(session_.newExercise()); }

    // The exercise a link carries, or null when the code names none.
    val exerciseFromLink(const std::string& code)
    {
        auto exercise = positionExerciseFromCode(code);
        if (!exercise)
            return val::null();
        return exerciseValue(session_.setExercise(std::move(*exercise)));
    }

    val check(const val& texts)
    {
        const PositionExercise& exercise = *session_.exercise();
        val result = val::object();
        PositionJudgement judgement;
        try {
            judgement = session_.check(answersOf(exercise, texts));
        } catch (const std::exception& error) {
            result.set("error", errorBoxText(error.what()));
            return result;
        }
        if (!setJudgement(result, judgement))
            return result;
        result.set("solution", judgement.unreadable() ? val::array() : stepLines(exercise.steps));
        return result;
    }

    val reveal()
    {
        val result = val::object();
        result.set("solution", stepLines(session_.revealSolution()));
        return result;
    }

    int right() const { return session_.right(); }
    int checked() const { return session_.checked(); }

    // The practice sheet on A3: with no key only what the exercise gives;
    // with it the key's construction and the answers (texts in the fields'
    // order) that can be read, as points of their own. Null without an exercise.
    val sheet(const val& measure, bool withKey, const val& texts)
    {
        if (!session_.exercise())
            return val::null();
        const PositionExercise& exercise = *session_.exercise();
        sheet_ = layoutSheet(practiceArea(), withKey ? exercise.construction : givenConstruction(exercise),
            SheetPaper::A3, sheetMeasureOf(measure),
            withKey ? answeredPositions(exercise, answersOf(exercise, texts)) : std::vector<SheetAnswer>{});
        val result = sheetValue(*sheet_);
        result.set("description", "Harjoituskartta: " + practiceArea().name);
        return result;
    }

    // The position at a point of the last sheet drawn, as a navigator writes
    // it ("60°04,3'N 024°07,6'E"); empty before any sheet.
    std::string pointedPosition(double x, double y) const
    {
        return sheet_ ? positionText(sheet_->toPosition({x, y})) : std::string();
    }

    static val exerciseValue(const PositionExercise& exercise)
    {
        val result = val::object();
        result.set("code", positionExerciseCode(exercise));
        result.set("title", std::string(positionTypeTitle(exercise.type)));
        result.set("level", std::string(levelName(exercise.level)));
        result.set("text", positionTaskText(exercise));
        std::vector<CardEntry> card;
        if (exercise.given.card)
            card = exercise.given.card->entries();
        result.set("card", arrayOf(card, [](const CardEntry& entry) { return val(cardEntryText(entry)); }));
        result.set("fields", arrayOf(exercise.sought, [](const PositionSought& value) {
            val field = val::object();
            field.set("name", value.name);
            // The name is its own meaning: the label shows it once.
            field.set("meaning", asciiLower(value.name));
            field.set("position", value.kind == AnswerKind::Position);
            field.set("asked", true);
            field.set("hint", positionAnswerHint(value.kind));
            field.set("unit", std::string(value.kind == AnswerKind::Distance ? "M"
                    : value.kind == AnswerKind::Position                     ? ""
                                                                             : "°"));
            return field;
        }));
        return result;
    }

private:
    // The typed texts, in the fields' order, as answers to the values sought.
    static std::vector<PositionAnswer> answersOf(const PositionExercise& exercise, const val& texts)
    {
        std::vector<PositionAnswer> answers;
        for (std::size_t i = 0; i < exercise.sought.size(); ++i) {
            const val text = texts[i];
            answers.push_back({exercise.sought[i].key, text.isString() ? text.as<std::string>() : std::string()});
        }
        return answers;
    }

    static val stepLines(const std::vector<WorkedStep>& steps)
    {
        return arrayOf(workedStepLines(steps), [](const std::string& line) {
            val step = val::object();
            step.set("text", line);
            step.set("formula", std::string());
            step.set("values", val::array());
            return step;
        });
    }

    PositionPracticeSession session_;
    std::optional<SheetLayout> sheet_;
};

// The position exercises' types as the page lists them: [{name, title}].
val positionTypeChoices()
{
    val result = val::array();
    for (const PositionExerciseType type : AllPositionExerciseTypes) {
        val item = val::object();
        item.set("name", std::string(positionTypeName(type)));
        item.set("title", std::string(positionTypeTitle(type)));
        result.call<void>("push", item);
    }
    return result;
}

// A worksheet's exercises with their key: [{exercise, given, answers, solution}],
// given and answers as "SPS 90°".
val worksheet(double seed, int count, const std::string& types, const std::string& level)
{
    ExerciseRequest request;
    request.seed = static_cast<std::uint64_t>(seed);
    request.types = typesNamed(types);
    request.level = levelNamed(level).value_or(Level::Keskitaso);
    request.count = count;
    val result = val::array();
    for (const Exercise& exercise : generateExercises(request)) {
        std::vector<std::string> given;
        for (const ExerciseValue& value : exercise.given)
            given.push_back(valueName(value) + " " + givenText(value));
        std::vector<std::string> answers;
        for (const ExerciseValue& value : exercise.sought) {
            if (value.asked)
                answers.push_back(valueName(value) + " " + valueText(value));
        }
        val item = val::object();
        item.set("exercise", practiceExercise(exercise));
        item.set("given", strings(given));
        item.set("answers", strings(answers));
        item.set("solution", stepsValue(shortSolution(exercise)));
        result.call<void>("push", item);
    }
    return result;
}

// A worksheet of position exercises with its key, the same as "tehtavat
// --tyyppi" makes from the seed: [{exercise, heading, answers, solution}], the
// exercise as the practice shows it, the answers in a line, the worked steps
// as [{line}].
std::vector<PositionExercise> positionWorksheetExercises(
    double seed, int count, const std::string& types, const std::string& level)
{
    return generatePositionExercises(static_cast<std::uint64_t>(seed), positionTypesNamed(types),
        levelNamed(level).value_or(Level::Keskitaso), count);
}

val positionWorksheet(double seed, int count, const std::string& types, const std::string& level)
{
    val result = val::array();
    for (const PositionExercise& exercise : positionWorksheetExercises(seed, count, types, level)) {
        val item = val::object();
        item.set("exercise", PositionPractice::exerciseValue(exercise));
        item.set("heading", positionTaskHeading(exercise));
        item.set("answers", positionAnswersText(exercise));
        item.set("solution", arrayOf(workedStepLines(exercise.steps), [](const std::string& line) {
            val step = val::object();
            step.set("line", line);
            return step;
        }));
        result.call<void>("push", item);
    }
    return result;
}

// The same worksheet's charts, as the desktop prints them at their true
// scale: {blank, keys}, the blank practice sheet on A3 for the students, and
// for the key each exercise's construction on A4 (null where it has none).
val positionWorksheetSheets(
    double seed, int count, const std::string& types, const std::string& level, const val& measure)
{
    const SheetMeasure measured = sheetMeasureOf(measure);
    val keys = val::array();
    for (const PositionExercise& exercise : positionWorksheetExercises(seed, count, types, level)) {
        keys.call<void>("push", exercise.construction.empty()
                ? val::null()
                : sheetValue(layoutSheet(practiceArea(), exercise.construction, SheetPaper::A4, measured)));
    }
    val result = val::object();
    result.set("blank", sheetValue(layoutSheet(practiceArea(), {}, SheetPaper::A3, measured)));
    result.set("keys", keys);
    return result;
}

// The levels, easiest first: [{name, help}].
val levelChoices()
{
    val result = val::array();
    for (const Level level : {Level::Helppo, Level::Keskitaso, Level::Vaativa}) {
        val item = val::object();
        item.set("name", std::string(levelName(level)));
        item.set("help", std::string(levelHelp(level)));
        result.call<void>("push", item);
    }
    return result;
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
    emscripten::function("generateExercises", &reittora::web::generate);
    emscripten::function("exerciseFromCode", &reittora::web::exercise);
    emscripten::function("judgeAnswers", &reittora::web::judgeAnswers);
    emscripten::function("workedSolution", &reittora::web::solution);
    emscripten::function("answerOverlay", &reittora::web::overlay);

    using namespace emscripten;
    using reittora::web::Practice;

    class_<Practice>("Practice")
        .constructor<double>()
        .function("choose", &Practice::choose)
        .function("newExercise", &Practice::newExercise)
        .function("exerciseFromLink", &Practice::exerciseFromLink)
        .function("setFollowThroughRight", &Practice::setFollowThroughRight)
        .function("check", &Practice::check)
        .function("reveal", &Practice::reveal)
        .function("scoreText", &Practice::scoreText)
        .function("right", &Practice::right)
        .function("checked", &Practice::checked)
        .function("showCorrect", &Practice::showCorrect)
        .function("triangle", &Practice::triangle)
        .function("drawing", &Practice::drawing);
    class_<reittora::web::PositionPractice>("PositionPractice")
        .constructor<double>()
        .function("choose", &reittora::web::PositionPractice::choose)
        .function("newExercise", &reittora::web::PositionPractice::newExercise)
        .function("exerciseFromLink", &reittora::web::PositionPractice::exerciseFromLink)
        .function("check", &reittora::web::PositionPractice::check)
        .function("reveal", &reittora::web::PositionPractice::reveal)
        .function("right", &reittora::web::PositionPractice::right)
        .function("checked", &reittora::web::PositionPractice::checked)
        .function("sheet", &reittora::web::PositionPractice::sheet)
        .function("pointedPosition", &reittora::web::PositionPractice::pointedPosition);
    function("positionExerciseTypes", &reittora::web::positionTypeChoices);
    function("worksheet", &reittora::web::worksheet);
    function("positionWorksheet", &reittora::web::positionWorksheet);
    function("positionWorksheetSheets", &reittora::web::positionWorksheetSheets);
    function("exerciseTypes", &reittora::web::typeChoices);
    function("exerciseLevels", &reittora::web::levelChoices);
}
