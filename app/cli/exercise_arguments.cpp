/*
 * Reads the command lines of the two practice commands into typed requests. scanOptions first
 * splits the arguments into words and an option map without knowing which options exist. The
 * parsers then take out what their form of the command uses, and refuseLeftovers rejects what
 * remains, so an option is accepted only if some step took it. That makes the order matter: takes
 * come first, the leftover check last. The readers turn single values into numbers, types and
 * levels, and throw UsageError naming the option.
 */
#include "exercise_arguments.h"

#include "arguments.h"
#include "ascii_text.h"
#include "leg_errors.h"
#include "leg_input.h"
#include "quantities.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <sstream>

namespace reittora::cli {

namespace {

using namespace reittora::exercises;

constexpr int MaximumCount = 1000;
constexpr std::string_view CardOption = "--eksymataulukko";

// The card from its file. Throws UsageError when the file cannot be read, CardError when the card cannot be used.
DeviationCard readCardFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    // A file that could not be opened has its fail state set from the start, so one test after the
    // copy is enough.
    if (!file)
        throw UsageError(std::string(CardOption) + ": " + path + ": ei voi lukea");
    return DeviationCard::parse(text.str());
}

// The options of a command, each given once, and the words between them.
struct ScannedOptions {
    std::vector<std::string> words;
    // The transparent comparison lets take look up a string_view without building a string.
    std::map<std::string, std::string, std::less<>> options;

    // Removes the option as it returns it, so a second take of the same name gives nothing and
    // refuseLeftovers no longer sees it.
    std::optional<std::string> take(std::string_view option)
    {
        const auto found = options.find(option);
        if (found == options.end())
            return std::nullopt;
        std::string value = found->second;
        options.erase(found);
        return value;
    }
};

// Options that take no value, as the other commands' --selitys.
constexpr std::string_view Flags[] = {"--selitys"};

ScannedOptions scanOptions(std::span<const std::string> arguments)
{
    ScannedOptions scanned;
    for (std::size_t next = 0; next < arguments.size();) {
        const std::string& argument = arguments[next++];
        if (!argument.starts_with("--")) {
            scanned.words.push_back(argument);
            continue;
        }
        const std::size_t equals = argument.find('=');
        const std::string option = argument.substr(0, equals);
        std::string value;
        if (equals != std::string::npos) {
            value = argument.substr(equals + 1);
        } else if (std::find(std::begin(Flags), std::end(Flags), option) != std::end(Flags)) {
            // A flag is stored without text; its presence in the map is what counts, and the next
            // argument is left alone.
            value.clear();
        } else {
            // As with the other command line, a lone "-" passes as a value, while anything
            // starting with "--" counts as the next option.
            if (next == arguments.size() || arguments[next].starts_with("--"))
                throw UsageError(option + " tarvitsee arvon");
            value = arguments[next++];
        }
        // emplace keeps the first value and reports false for a repeat, so a duplicate is refused
        // instead of overwriting.
        if (!scanned.options.emplace(option, value).second)
            throw UsageError(option + " annettu kahdesti");
    }
    return scanned;
}

// Call it after the last take. Options are named before words, and since the map is sorted, the
// one named is the first in alphabetical order, not in typing order.
void refuseLeftovers(const ScannedOptions& scanned, std::string_view command)
{
    if (!scanned.options.empty())
        throw UsageError(scanned.options.begin()->first + " ei kuulu komentoon " + std::string(command));
    if (!scanned.words.empty())
        throw UsageError("ylimääräinen argumentti '" + scanned.words.front() + "'");
}

std::uint64_t readSeed(const std::string& text)
{
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    // from_chars stops at the first character it can't use, so the end check is what refuses
    // "12a". Spaces, signs and numbers beyond 64 bits are refused as well.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw UsageError("--siemen: '" + text + "' ei ole luonnollinen luku");
    return seed;
}

int readCount(const std::string& text)
{
    int count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    // The same whole-text rule as for the seed, with the range on top: "1" and "1000" pass, "0",
    // "-3" and "1001" do not.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || count < 1 || count > MaximumCount)
        throw UsageError("--maara: '" + text + "' ei ole kokonaisluku välillä 1-" + std::to_string(MaximumCount));
    return count;
}

// "a, b tai c": the names of all the types.
template <typename Type, std::size_t Count, typename Name>
std::string choicesOf(const Type (&types)[Count], Name name)
{
    std::string choices;
    for (std::size_t i = 0; i < Count; ++i) {
        if (i > 0)
            choices += i + 1 == Count ? " tai " : ", ";
        choices += name(types[i]);
    }
    return choices;
}

// Names separated by commas, each read by the type's own reader.
template <typename Type, typename Named>
std::vector<Type> readTypeList(const std::string& text, std::string_view option, Named named, const std::string& choices)
{
    std::vector<Type> types;
    std::size_t start = 0;
    // The comparison includes the end, so the empty name after a trailing comma is also put to the
    // reader. For "a, b" (4 characters) the first comma is at 1, the second name runs from 2 to 4
    // and is trimmed to "b", and start becomes 5, which ends the loop.
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string name = asciiLower(trimmed(std::string_view(text).substr(start, comma - start)));
        const std::optional<Type> type = named(name);
        if (!type)
            throw UsageError(std::string(option) + ": tuntematon laji '" + name + "' (" + choices + ")");
        types.push_back(*type);
        start = comma + 1;
    }
    return types;
}

std::vector<ExerciseType> readTypes(const std::string& text)
{
    return readTypeList<ExerciseType>(text, "--lajit", typeNamed, typeChoices());
}

std::vector<PositionExerciseType> readPositionTypes(const std::string& text)
{
    return readTypeList<PositionExerciseType>(text, "--tyyppi", positionTypeNamed, positionTypeChoices());
}

Level readLevel(const std::string& text)
{
    const auto level = levelNamed(asciiLower(text));
    if (!level)
        throw UsageError("--taso: tuntematon taso '" + text + "' (helppo, keskitaso tai vaativa)");
    return *level;
}

Method readMethod(std::optional<std::string> text)
{
    // Without the option the method is Laskien, the same default the requests carry.
    if (!text)
        return Method::Laskien;
    const auto method = methodNamed(asciiLower(*text));
    if (!method)
        throw UsageError("--tarkkuus: tuntematon tarkkuus '" + *text + "' (laskien tai piirtaen)");
    return *method;
}

// "kylla" (also "kyllä") or "ei".
bool readYesNo(std::string_view option, const std::optional<std::string>& text, bool otherwise)
{
    if (!text)
        return otherwise;
    // Lower-casing leaves bytes outside ASCII as they are, so the "ä" of "kyllä" is compared as
    // typed.
    const std::string word = asciiLower(*text);
    if (word == "kylla" || word == "kyllä")
        return true;
    if (word == "ei")
        return false;
    throw UsageError(std::string(option) + ": '" + *text + "' ei ole kylla eikä ei");
}

FollowThrough readFollowThrough(const std::optional<std::string>& text)
{
    return readYesNo("--jatkovirhe", text, true) ? FollowThrough::ScoredRight : FollowThrough::ScoredWrong;
}

// --siemen, --lajit and --taso: which exercises a worksheet holds.
std::optional<ExerciseRequest> worksheetOf(ScannedOptions& scanned, bool countRequired)
{
    // All four are taken before anything is checked, so none of them is left for refuseLeftovers.
    const auto seed = scanned.take("--siemen");
    const auto count = scanned.take("--maara");
    const auto types = scanned.take("--lajit");
    const auto level = scanned.take("--taso");
    if (!seed) {
        // Without a seed there is no worksheet, so a count, types or level on their own have
        // nothing to apply to. With none of them, grading goes on without a worksheet, while
        // making exercises requires the seed.
        if (countRequired || types || level || count)
            throw UsageError("puuttuu --siemen");
        return std::nullopt;
    }
    if (countRequired && !count)
        throw UsageError("puuttuu --maara");
    ExerciseRequest request;
    request.seed = readSeed(*seed);
    // The count can be absent only when grading, and is then 1.
    request.count = count ? readCount(*count) : 1;
    if (types)
        request.types = readTypes(*types);
    if (level)
        request.level = readLevel(*level);
    return request;
}

// A position exercise by its code, its answers by their keys' options
// ("--paikka", "--etaisyys"); the type's word, when given, must be the code's.
PositionCheckRequest positionCheck(ScannedOptions& scanned, const std::string& word,
    std::optional<PositionExerciseType> type, Method method, bool solutionAsked)
{
    const auto code = scanned.take("--koodi");
    if (!code)
        throw UsageError("puuttuu --koodi: " + std::string(CheckCommand) + " " + word
            + " arvioi koodin tehtävän (esim. " + word + ".keskitaso.123)");
    auto exercise = positionExerciseFromCode(trimmed(*code));
    // When a type word was given, a valid code of another type is refused too, and the message
    // then names the expected type.
    if (!exercise || (type && exercise->type != *type))
        throw UsageError("--koodi: tehtävän koodia '" + *code + "' ei tunnisteta"
            + (type ? " lajin " + word + " tehtäväksi" : std::string()));
    // The flag is taken on the left of the "or" so that it is consumed even when the solution was
    // already asked for; the other way round it would be left over and refused.
    PositionCheckRequest request{
        std::move(*exercise), {}, method, scanned.take("--selitys").has_value() || solutionAsked};
    // The options allowed for answers come from the exercise itself, read from the request since
    // the local one has been moved from. Answers not given are skipped, and an option for a key
    // not sought is refused as a leftover.
    for (const PositionSought& value : request.exercise.sought) {
        if (auto text = scanned.take("--" + value.key))
            request.answers.push_back({value.key, *text});
    }
    refuseLeftovers(scanned, std::string(CheckCommand) + (word.empty() ? "" : " " + word));
    return request;
}

} // namespace

std::string valueOption(LegQuantity quantity)
{
    return "--" + std::string(legQuantityInfo(quantity).word);
}

double readGivenValue(LegQuantity quantity, std::string_view text)
{
    const std::string option = valueOption(quantity);
    // Quantities with a triangle counterpart go through the same reader as the options of a plain
    // calculation; the rest use the leg's own reader.
    if (const auto triangle = legQuantityInfo(quantity).triangle) {
        const auto value = readQuantity(*triangle, text);
        if (!value)
            throw UsageError(invalidValueMessage(*triangle, option, text));
        return *value;
    }
    try {
        return readLegValue(quantity, text);
    } catch (const LegInputError& error) {
        // Turned into a UsageError that names the option, the type answeredOrReported treats as an
        // unusable command line.
        throw UsageError(error.messageNaming(option));
    }
}

std::string typeChoices()
{
    return choicesOf(AllExerciseTypes, typeName);
}

std::string positionTypeChoices()
{
    return choicesOf(AllPositionExerciseTypes, positionTypeName);
}

ExerciseCommand parseExercisesArguments(std::span<const std::string> arguments)
{
    ScannedOptions scanned = scanOptions(arguments);
    if (const auto names = scanned.take("--tyyppi")) {
        // Has to come before worksheetOf, which would take "--lajit" out and hide the conflict.
        if (scanned.options.contains("--lajit"))
            throw UsageError("--lajit ja --tyyppi: anna vain toinen");
        // Dereferencing is fine here and below: with the count required, worksheetOf either
        // returns a request or throws.
        const ExerciseRequest sheet = *worksheetOf(scanned, true);
        PositionExercisesRequest request{sheet.seed, sheet.count, readPositionTypes(*names), sheet.level,
            scanned.take("--pdf"), scanned.take("--vastaukset"), scanned.take("--csv")};
        refuseLeftovers(scanned, ExercisesCommand);
        return request;
    }
    ExercisesRequest request;
    request.exercises = *worksheetOf(scanned, true);
    request.worksheetPath = scanned.take("--pdf");
    request.keyPath = scanned.take("--vastaukset");
    request.sheetPath = scanned.take("--csv");
    refuseLeftovers(scanned, ExercisesCommand);
    return request;
}

// Tries the forms in turn: a sheet to grade, a position type's word, a code alone, and last a
// type's word with given values. Each form ends in its own leftover check, so options of another
// form are refused.
ExerciseCommand parseCheckArguments(std::span<const std::string> arguments)
{
    ScannedOptions scanned = scanOptions(arguments);
    const Method method = readMethod(scanned.take("--tarkkuus"));
    const FollowThrough followThrough = readFollowThrough(scanned.take("--jatkovirhe"));
    if (auto path = scanned.take("--csv")) {
        const auto positionTypes = scanned.take("--tyyppi");
        if (positionTypes && scanned.options.contains("--lajit"))
            throw UsageError("--lajit ja --tyyppi: anna vain toinen");
        GradingRequest request{*path, worksheetOf(scanned, false), std::nullopt, method, followThrough};
        if (positionTypes) {
            // Position types only say what the worksheet holds, so they need the seed that defines
            // one.
            if (!request.worksheet)
                throw UsageError("puuttuu --siemen");
            request.positionTypes = readPositionTypes(*positionTypes);
        }
        refuseLeftovers(scanned, CheckCommand);
        return request;
    }
    // Read after the sheet branch, so "--ratkaisu" together with "--csv" stays in the map and is
    // refused there.
    const bool showSolution = readYesNo("--ratkaisu", scanned.take("--ratkaisu"), false);
    const auto positionType = scanned.words.empty() ? std::nullopt : positionTypeNamed(asciiLower(scanned.words.front()));
    if (positionType) {
        // Copied before the erase and kept as typed, because the messages and the code example
        // quote it.
        const std::string word = scanned.words.front();
        scanned.words.erase(scanned.words.begin());
        return positionCheck(scanned, word, positionType, method, showSolution);
    }
    if (auto code = scanned.take("--koodi")) {
        if (const auto parts = codeParts(trimmed(*code)); parts && positionTypeNamed(parts->typeName)) {
            // The code's type name shows a position exercise, so the code is put back for
            // positionCheck, which takes it itself. No type is passed, as there is no word to
            // compare the code with.
            scanned.options.emplace("--koodi", *code);
            return positionCheck(scanned, "", std::nullopt, method, showSolution);
        }
        auto exercise = exerciseFromCode(trimmed(*code));
        if (!exercise)
            throw UsageError("--koodi: tehtävän koodia '" + *code + "' ei tunnisteta");
        // The given values stay empty, since the coded exercise carries its own. A value option
        // that the exercise does not seek is refused below.
        CheckRequest request{exercise->type, {}, {}, {}, method, followThrough, std::nullopt, showSolution};
        for (const ExerciseValue& value : exercise->sought) {
            if (auto text = scanned.take(valueOption(value.quantity)))
                request.answers.push_back({value.quantity, *text});
        }
        // Moved in last, because the loop above still reads the sought values from it.
        request.coded = std::move(exercise);
        refuseLeftovers(scanned, CheckCommand);
        return request;
    }
    if (scanned.words.empty())
        throw UsageError("puuttuu laji (" + typeChoices() + ")");
    const std::string word = scanned.words.front();
    scanned.words.erase(scanned.words.begin());
    const auto type = typeNamed(asciiLower(word));
    if (!type)
        throw UsageError("tuntematon laji '" + word + "' (" + typeChoices() + ")");

    CheckRequest request{*type, {}, {}, {}, method, followThrough, std::nullopt, showSolution};
    for (const ValueSlot& slot : givenSlots(*type)) {
        const std::string option = valueOption(slot.quantity);
        const auto text = scanned.take(option);
        if (!text) {
            // A missing optional value is left out of the request; a missing required one stops
            // the command with the option's name.
            if (!slot.optional)
                throw UsageError(missingMessage(option));
            continue;
        }
        request.given.push_back({slot.quantity, readGivenValue(slot.quantity, *text)});
    }
    // For types that are not of the leg, the card option is not taken, so the leftover check
    // refuses it.
    if (isLegType(*type)) {
        if (auto cardPath = scanned.take(CardOption))
            request.card = readCardFile(*cardPath);
    }
    // Answers are not required here: those present are stored as the text typed, unlike the given
    // values, which have been read into numbers above.
    for (const ValueSlot& slot : soughtSlots(*type)) {
        if (auto text = scanned.take(valueOption(slot.quantity)))
            request.answers.push_back({slot.quantity, *text});
    }
    refuseLeftovers(scanned, std::string(CheckCommand) + " " + word);
    return request;
}

} // namespace reittora::cli
