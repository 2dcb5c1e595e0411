// The practice view's way into the exercises library: exercises made from a
// seed or a link's code, answers judged, worked solutions and the picture of
// an answer, each as plain JavaScript values. An exercise is named by its code,
// from which the core makes it again.

#include "answer_overlay.h"
#include "generator.h"
#include "judging.h"
#include "leg_errors.h"
#include "worked_solution.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <charconv>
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

// {verdicts: [{quantity, name, kind, text, mistakes: [{name, explanation}]}], right, asked, allRight},
// or {error} for an answer that cannot be read.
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
    constexpr const char* Kinds[] = {"oikein", "väärin", "puuttuu"};
    result.set("verdicts", arrayOf(judgement.verdicts, [&](const Verdict& verdict) {
        val item = val::object();
        item.set("quantity", static_cast<int>(verdict.quantity));
        item.set("name", valueName(verdict.quantity));
        item.set("kind", std::string(Kinds[static_cast<int>(verdict.kind)]));
        item.set("text", verdict.text);
        item.set("mistakes", arrayOf(verdict.mistakes, [](const RecognisedMistake& mistake) {
            val m = val::object();
            m.set("name", std::string(mistakeInfo(mistake.pattern).name));
            m.set("explanation", mistake.explanation);
            return m;
        }));
        return item;
    }));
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
        item.set("text", step.text);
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

} // namespace

EMSCRIPTEN_BINDINGS(reittora_exercises)
{
    emscripten::function("generateExercises", &generate);
    emscripten::function("exerciseFromCode", &exercise);
    emscripten::function("judgeAnswers", &judgeAnswers);
    emscripten::function("workedSolution", &solution);
    emscripten::function("answerOverlay", &overlay);
}

} // namespace reittora::web
