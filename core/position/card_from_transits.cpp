/*
 * Reads transit observations from text and builds a deviation card from them. The reader turns
 * each data line into numbers and reports a bad one by its line number. The card builder first
 * demands coverage of the eight main headings, then averages the deviations per heading,
 * interpolates every 10° and hands the rows as text to the card's own parser. The coverage check
 * has to come first, because interpolation needs at least one observed heading.
 */
#include "card_from_transits.h"

#include "compass_angles.h"
#include "leg_errors.h"
#include "leg_input.h"
#include "number_format.h"
#include "position.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <map>
#include <string>
#include <utility>

namespace reittora {

namespace {

struct MainHeading {
    double heading;
    std::string_view name;
};

constexpr MainHeading MainHeadings[] = {
    {0, "P"}, {45, "KO"}, {90, "I"}, {135, "KA"}, {180, "E"}, {225, "LO"}, {270, "L"}, {315, "LU"}};

// Half of the 45° between neighbouring headings. The limit is inclusive, so an observation at 22,5
// covers both P and KO.
constexpr double CoverageHalfWidth = 22.5;

std::string lineMessage(std::size_t line, std::string_view problem)
{
    return "rivi " + formatInt(static_cast<std::int32_t>(line)) + ": " + std::string(problem);
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// Reads with the leg's own number reader and turns its error into a PositionError that quotes the
// field and names the line.
double direction(std::string_view field, std::size_t line)
{
    try {
        return wrapDegrees(readLegValue(LegQuantity::Ts, field, 1));
    } catch (const LegInputError&) {
        throw PositionError(lineMessage(line, "'" + std::string(field) + "' ei ole suunta 0–360"));
    }
}

// The deviation at a heading between the card's observed headings, round the circle.
double interpolated(const std::map<double, double>& observed, double heading)
{
    // The first observed heading not below the wanted one; past the last one the search goes on
    // from the start of the map. The map must not be empty.
    auto next = observed.lower_bound(heading);
    if (next != observed.end() && next->first == heading)
        return next->second;
    const auto after = next == observed.end() ? observed.begin() : next;
    const auto before = next == observed.begin() ? std::prev(observed.end()) : std::prev(next);
    // Wrapping makes the gap across north come out right. With -2 at 350 and +4 at 20, heading 5
    // has span 30 and part 15 / 30, which gives +1.
    const double span = wrapDegrees(after->first - before->first);
    // With a single observed heading, before and after are the same entry; its value is returned
    // rather than divided by zero.
    if (span == 0)
        return before->second;
    const double part = wrapDegrees(heading - before->first) / span;
    return before->second + (after->second - before->second) * part;
}

} // namespace

std::vector<TransitObservation> readTransitObservations(std::string_view text)
{
    std::vector<TransitObservation> observations;
    bool seenData = false;
    // The count goes up for skipped lines too, so a message names the line as an editor numbers
    // it.
    for (std::size_t lineNumber = 1; !text.empty(); ++lineNumber) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // The comment is cut off before trimming, so a line holding nothing but a comment becomes
        // empty and is skipped.
        line = trimmed(line.substr(0, line.find('#')));
        if (line.empty())
            continue;
        const char first = line.front();
        // Only the first line with content can be a header. A sign, comma or point counts as the
        // start of a number, so a mistyped first value is reported instead of being skipped as
        // words.
        const bool isHeader = !seenData && !(first >= '0' && first <= '9') && first != '+' && first != '-'
            && first != ',' && first != '.';
        seenData = true;
        if (isHeader)
            continue;
        std::vector<std::string_view> fields;
        for (std::size_t start = 0;;) {
            const std::size_t semicolon = line.find(';', start);
            // On the last field semicolon is npos; the huge length is cut by substr to the rest of
            // the line.
            fields.push_back(trimmed(line.substr(start, semicolon - start)));
            if (semicolon == std::string_view::npos)
                break;
            start = semicolon + 1;
        }
        if (fields.size() < 2 || fields.size() > 3)
            throw PositionError(lineMessage(lineNumber, "rivillä pitää olla linjan ts;KS tai linjan ts;KS;ks"));
        TransitObservation observation{direction(fields[0], lineNumber), direction(fields[1], lineNumber), {}};
        if (fields.size() == 3)
            observation.compassBearing = direction(fields[2], lineNumber);
        observations.push_back(observation);
    }
    if (observations.empty())
        throw PositionError("havaintoja ei ole");
    return observations;
}

CardFromTransits cardFromTransits(const std::vector<TransitObservation>& observations, double variation)
{
    // All the uncovered headings are collected before throwing, so that one message names every
    // gap.
    std::string missing;
    for (const MainHeading& main : MainHeadings) {
        const bool covered = std::any_of(observations.begin(), observations.end(), [&](const TransitObservation& o) {
            return std::fabs(turnBetween(main.heading, o.compassHeading)) <= CoverageHalfWidth;
        });
        if (!covered)
            missing += (missing.empty() ? "" : ", ") + std::string(main.name);
    }
    if (!missing.empty())
        throw PositionError("Eksymätaulukkoon tarvitaan havainto ±22,5° jokaisen pää- ja väli-ilmansuunnan "
                            "ympäriltä; puuttuu: "
            + missing);

    std::vector<TransitDeviation> observed;
    std::map<double, std::pair<double, int>> sums;
    for (const TransitObservation& observation : observations) {
        observed.push_back(deviationFromTransit(observation, variation));
        // Observations share an entry only when their wrapped headings are exactly equal; the pair
        // holds the sum of deviations and their count.
        auto& sum = sums[wrapDegrees(observation.compassHeading)];
        sum.first += observed.back().deviation;
        ++sum.second;
    }
    std::map<double, double> byHeading;
    // Deviations of +2 and +3 on one heading become 2,5 here; rounding waits until the card's rows
    // are written.
    for (const auto& [heading, sum] : sums)
        byHeading[heading] = sum.first / sum.second;

    std::string text;
    for (int heading = 0; heading < 360; heading += 10) {
        // Halves round away from zero: 2,5 becomes 3 and -2,5 becomes -3.
        const long long deviation = std::llround(interpolated(byHeading, heading));
        // The card's file wants the side of a deviation: "+2" or "-3".
        text += formatInt(heading) + ";" + (deviation > 0 ? "+" : "") + formatInt(static_cast<std::int32_t>(deviation))
            + "\n";
    }
    return {DeviationCard::parse(text), std::move(observed)};
}

} // namespace reittora
