/*
 * Turns the words after a position command into a list of name and value pairs in typed order,
 * then reads single values into quantities, positions, deviation cards and transit observations.
 * The constructor does all the checking of words against the command's OptionSet, so the lookups
 * only search a finished list. The readers work on text taken from that list, and turn the
 * parsers' own exceptions into UsageError with the option's name.
 */
#include "position_arguments.h"

#include "arguments.h"
#include "leg_errors.h"
#include "leg_input.h"
#include "position_text.h"
#include "practice_area.h"
#include "quantities.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace reittora::cli {

namespace {

bool contains(std::span<const std::string_view> names, std::string_view name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::string fileText(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    // Inserting a buffer that yields no characters sets failbit, so an empty file is refused with
    // the same message as one that does not open.
    if (!file || !(text << file.rdbuf()))
        throw UsageError(path + ": ei voi lukea");
    return text.str();
}

} // namespace

PositionArguments::PositionArguments(
    std::span<const std::string> arguments, std::string_view command, const OptionSet& options)
{
    // No step in the loop header: an option takes one word, two, or more for a position, and next
    // moves as each is taken.
    for (std::size_t next = 0; next < arguments.size();) {
        const std::string_view argument = arguments[next++];
        if (!argument.starts_with("--"))
            throw UsageError("ylimääräinen argumentti '" + std::string(argument) + "'");
        const std::size_t equals = argument.find('=');
        const std::string name(argument.substr(0, equals));
        // A flag written with "=" falls through to the check below, which tells it apart from an
        // unknown option.
        if (contains(options.flags, name) && equals == std::string_view::npos) {
            given_.push_back({name, {}});
            continue;
        }
        if (!contains(options.valued, name))
            throw UsageError(
                (contains(options.flags, name) ? name + " ei ota arvoa" : name + " ei kuulu laskuun " + std::string(command)));
        std::string value;
        if (equals != std::string_view::npos) {
            // With "=" the value ends with this word, and "--name=" gives an empty one.
            value = std::string(argument.substr(equals + 1));
        } else {
            // A value may begin with "-" only as a number: "--eranto -6".
            const bool valueFollows = next < arguments.size() && !arguments[next].starts_with("--");
            if (!valueFollows)
                throw UsageError(name + " tarvitsee arvon");
            value = arguments[next++];
            // Joined by single spaces: "--kohde 60-05.0N 024-30.0E" becomes one value, "60-05.0N
            // 024-30.0E".
            while (contains(options.positions, name) && next < arguments.size() && !arguments[next].starts_with("--"))
                value += " " + arguments[next++];
        }
        given_.push_back({name, std::move(value)});
    }
}

bool PositionArguments::has(std::string_view name) const
{
    return std::any_of(given_.begin(), given_.end(), [&](const GivenOption& option) { return option.name == name; });
}

std::vector<std::string> PositionArguments::all(std::string_view name) const
{
    std::vector<std::string> values;
    for (const GivenOption& option : given_) {
        if (option.name == name)
            values.push_back(option.value);
    }
    return values;
}

std::optional<std::string> PositionArguments::single(std::string_view name) const
{
    const std::vector<std::string> values = all(name);
    // Repetition is refused here and not in the constructor, since all() serves options that may
    // recur. Two equal values are refused too.
    if (values.size() > 1)
        throw UsageError(std::string(name) + " annettu kahdesti");
    if (values.empty())
        return std::nullopt;
    return values.front();
}

std::string PositionArguments::required(std::string_view name) const
{
    // A repeated option throws in single(), before the check for a missing one.
    std::optional<std::string> value = single(name);
    if (!value)
        throw UsageError(missingMessage(name));
    return *value;
}

double readQuantity(LegQuantity quantity, std::string_view option, std::string_view text)
{
    try {
        return readLegValue(quantity, text);
    } catch (const LegInputError& error) {
        throw UsageError(error.messageNaming(option));
    }
}

Position readPositionOption(std::string_view option, std::string_view text)
{
    // Coordinates are tried first and a mark's name only when they fail; if neither fits, the
    // message is the coordinate reader's.
    try {
        return readPosition(text);
    } catch (const PositionError& error) {
        // A mark of the practice area by its name.
        if (const AreaMark* mark = practiceArea().markNamed(text))
            return mark->position;
        throw UsageError(std::string(option) + ": " + error.what());
    }
}

DeviationCard readCardFile(std::string_view option, const std::string& path)
{
    try {
        return DeviationCard::parse(fileText(path));
    } catch (const CardError& error) {
        throw UsageError(std::string(option) + " " + path + ": " + error.what());
    }
}

std::vector<TransitObservation> readObservationsFile(std::string_view option, const std::string& path)
{
    try {
        return readTransitObservations(fileText(path));
    } catch (const PositionError& error) {
        throw UsageError(std::string(option) + " " + path + ": " + error.what());
    }
}

} // namespace reittora::cli
