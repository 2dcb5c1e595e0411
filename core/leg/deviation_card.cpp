/*
 * Reads a deviation card from text or table rows, checks it, and interpolates in it in both
 * directions. parse and fromRows send each row through readRow and the collected rows through
 * checkedEntries, so a card they return has at least one entry, is sorted by heading without
 * repeats, and has MS rising with KS. deviationAt and compassHeadingFor build their searches and
 * divisions on those rules and do not check them again.
 */
#include "deviation_card.h"

#include "ascii_text.h"
#include "compass_angles.h"
#include "leg_errors.h"
#include "leg_input.h"
#include "leg_text.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <utility>

namespace reittora {

namespace {

// A card's headings and deviations carry at most one decimal.
constexpr std::size_t CardDecimals = 1;
// The MS column is KS + eks to within its own rounding.
constexpr double MagneticSlack = 0.05 + 1e-9;

constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

// Keeps the line number beside the entry through the sorting, so a check on neighbours can still
// point at the row as it was written.
struct NumberedEntry {
    CardEntry entry;
    std::size_t line;
};

// Blank fields are kept: "10;;12" gives three fields with an empty middle one, and a trailing
// semicolon adds an empty last one.
std::vector<std::string> splitFields(std::string_view text)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(';', start);
        // When no semicolon is left, end is npos and the length is larger than what remains, so
        // substr simply runs to the end of the text.
        fields.emplace_back(trimmed(text.substr(start, end - start)));
        if (end == std::string_view::npos)
            return fields;
        start = end + 1;
    }
}

// Names is indexed by field, so there must be at most three fields; parse checks the count before
// calling. A two-column "KS;eks" matches as well.
bool isHeader(const std::vector<std::string>& fields)
{
    constexpr std::string_view Names[] = {"KS", "eks", "MS"};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (!equalIgnoringCase(fields[i], Names[i]))
            return false;
    }
    return true;
}

// A reading error knows neither line nor column, so it is rethrown here as a CardError with both.
double readCell(LegQuantity quantity, std::string_view name, std::string_view text, std::size_t line)
{
    try {
        return readLegValue(quantity, text, CardDecimals);
    } catch (const LegInputError& error) {
        throw CardError::atLine(line, error.messageNaming(name));
    }
}

// Only a row blank in all three cells yields nothing; a partly filled one goes on to be read cell
// by cell.
std::optional<NumberedEntry> readRow(const CardRow& row, std::size_t line)
{
    if (trimmed(row.compassHeading).empty() && trimmed(row.deviation).empty() && trimmed(row.magneticHeading).empty())
        return std::nullopt;
    const double compass = readCell(LegQuantity::Ks, "KS", row.compassHeading, line);
    const double deviation = readCell(LegQuantity::Deviation, "eks", row.deviation, line);
    if (!trimmed(row.magneticHeading).empty()) {
        // The comparison goes round the circle: KS 359 with eks 3 and MS 2 gives turnBetween(362,
        // 2) = 0, so the row fits although the plain numbers lie 360 apart.
        const double magnetic = readCell(LegQuantity::Ms, "MS", row.magneticHeading, line);
        if (std::fabs(turnBetween(compass + deviation, magnetic)) > MagneticSlack)
            throw CardError::atLine(line,
                "MS " + degreesNumberText(magnetic)
                    + " ei täsmää: KS + eks = " + degreesNumberText(wrapDegrees(compass + deviation)));
    }
    // Wrapping makes 360 and 0 the same heading, which lets checkedEntries see them as a repeat.
    return NumberedEntry{{wrapDegrees(compass), deviation}, line};
}

// Sorted by heading, each heading once; refuses a heading given twice at two
// values and a deviation that turns the compass card back on itself.
std::vector<CardEntry> checkedEntries(std::vector<NumberedEntry> numbered)
{
    // The lookups call entries_.front() without asking, so a card without rows must stop here.
    if (numbered.empty())
        throw CardError("eksymätaulukossa ei ole yhtään riviä");
    // Equal headings have to become adjacent, because the next loop compares each entry only with
    // the last one kept.
    std::stable_sort(numbered.begin(), numbered.end(),
        [](const NumberedEntry& a, const NumberedEntry& b) { return a.entry.compassHeading < b.entry.compassHeading; });

    std::vector<NumberedEntry> unique;
    for (const NumberedEntry& next : numbered) {
        if (!unique.empty() && unique.back().entry.compassHeading == next.entry.compassHeading) {
            const NumberedEntry& first = unique.back();
            if (first.entry.deviation != next.entry.deviation)
                throw CardError::atLine(std::max(first.line, next.line),
                    "KS " + degreesNumberText(next.entry.compassHeading) + " on annettu jo rivillä "
                        + std::to_string(std::min(first.line, next.line)) + " eri eksymällä");
            // The repeat says nothing new. If it were kept, the neighbour check below would weigh
            // a change of 0 against 0 and refuse the card.
            continue;
        }
        unique.push_back(next);
    }

    // Between neighbours the deviation must change by less than the heading
    // does, or MS would not grow with KS and the card could not be inverted.
    if (unique.size() > 1) {
        for (std::size_t i = 0; i < unique.size(); ++i) {
            const NumberedEntry& from = unique[i];
            // The modulo closes the circle by pairing the last entry with the first. For entries
            // at 10 and 350 the second pair spans wrapDegrees(10 - 350) = 20 degrees across north.
            const NumberedEntry& to = unique[(i + 1) % unique.size()];
            const double headingChange = wrapDegrees(to.entry.compassHeading - from.entry.compassHeading);
            const double deviationChange = std::fabs(to.entry.deviation - from.entry.deviation);
            // Equality is refused too: if eks falls from 5 to -5 between KS 0 and KS 10, MS stays
            // at 5 all the way and compassHeadingFor would divide by zero.
            if (deviationChange >= headingChange)
                throw CardError::atLine(std::max(from.line, to.line),
                    "eksymä muuttuu KS:n " + degreesNumberText(from.entry.compassHeading) + " ja "
                        + degreesNumberText(to.entry.compassHeading) + " välillä " + degreesNumberText(deviationChange)
                        + "°, vaikka suunta muuttuu vain " + degreesNumberText(headingChange)
                        + "°: muutoksen pitää olla alle 1° suunnan astetta kohden");
        }
    }

    std::vector<CardEntry> entries;
    entries.reserve(unique.size());
    for (const NumberedEntry& entry : unique)
        entries.push_back(entry.entry);
    return entries;
}

// A negative zero fails both comparisons and so comes out as a plain 0 without a sign.
std::string signedDeviationText(double deviation)
{
    if (deviation > 0)
        return "+" + degreesNumberText(deviation);
    if (deviation < 0)
        return "-" + degreesNumberText(-deviation);
    return "0";
}

} // namespace

// Takes the entries as they are; both factories pass it the result of checkedEntries, and a new
// one must do the same.
DeviationCard::DeviationCard(std::vector<CardEntry> entries)
    : entries_(std::move(entries))
{
}

DeviationCard DeviationCard::parse(std::string_view text)
{
    // Left in place, the mark would count as part of the first line, and a header there would not
    // match "KS".
    if (text.starts_with(Utf8ByteOrderMark))
        text.remove_prefix(Utf8ByteOrderMark.size());
    std::vector<NumberedEntry> numbered;
    std::size_t line = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        // Counted before blank and comment lines are skipped, so the number in a message is the
        // line's place in the file.
        ++line;
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view content = text.substr(start, end - start);
        // CR LF is stepped over as one line end, while a lone CR or LF also ends a line. At the
        // end of the text substr gives an empty view, start moves past the size and the loop
        // stops.
        start = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);

        content = trimmed(content.substr(0, content.find('#')));
        if (content.empty())
            continue;
        const std::vector<std::string> fields = splitFields(content);
        if (fields.size() < 2 || fields.size() > 3)
            throw CardError::atLine(line, "rivillä pitää olla KS;eks tai KS;eks;MS");
        // A header is accepted only until the first row has been stored; after that the same words
        // are read as values.
        if (numbered.empty() && isHeader(fields))
            continue;
        const CardRow row{fields[0], fields[1], fields.size() == 3 ? fields[2] : std::string()};
        if (const std::optional<NumberedEntry> entry = readRow(row, line))
            numbered.push_back(*entry);
    }
    return DeviationCard(checkedEntries(std::move(numbered)));
}

DeviationCard DeviationCard::fromRows(std::span<const CardRow> rows)
{
    std::vector<NumberedEntry> numbered;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Blank rows use up their number too, so i + 1 stays the row's place in the table.
        if (const std::optional<NumberedEntry> entry = readRow(rows[i], i + 1))
            numbered.push_back(*entry);
    }
    return DeviationCard(checkedEntries(std::move(numbered)));
}

double DeviationCard::deviationAt(double compassHeading) const
{
    if (entries_.size() == 1)
        return entries_.front().deviation;
    const double heading = wrapDegrees(compassHeading);
    // The segment that starts at the last entry at or before the heading; before
    // the first entry, the one that crosses north from the last.
    const auto after = std::upper_bound(entries_.begin(), entries_.end(), heading,
        [](double value, const CardEntry& entry) { return value < entry.compassHeading; });
    const CardEntry& from = after == entries_.begin() ? entries_.back() : *(after - 1);
    const CardEntry& to = after == entries_.end() ? entries_.front() : *after;
    // Both differences are wrapped so that the segment across north works like the others. With
    // entries 10 (eks 4) and 350 (eks 2), heading 0 gives span 20 and along 10, hence 2 + 2 * 10 /
    // 20 = 3.
    const double span = wrapDegrees(to.compassHeading - from.compassHeading);
    const double along = wrapDegrees(heading - from.compassHeading);
    return from.deviation + (to.deviation - from.deviation) * along / span;
}

double DeviationCard::compassHeadingFor(double magneticHeading) const
{
    if (entries_.size() == 1)
        return wrapDegrees(magneticHeading - entries_.front().deviation);
    // MS = KS + eks grows with KS along every segment, so the MS column, taken
    // round the circle from the first entry, is as ordered as the KS column.
    const CardEntry& first = entries_.front();
    const auto magneticOf = [](const CardEntry& entry) { return entry.compassHeading + entry.deviation; };
    // Lifts the wanted MS to at most one turn above the first entry's MS, the stretch the segments
    // cover. With entries 10 (eks 4) and 350 (eks 2), MS 3 becomes 14 + wrapDegrees(3 - 14) = 363,
    // which lies in the last segment, from 352 to 374.
    const double magnetic = magneticOf(first) + wrapDegrees(magneticHeading - magneticOf(first));
    std::size_t segment = 0;
    while (segment + 1 < entries_.size() && magnetic >= magneticOf(entries_[segment + 1]))
        ++segment;
    // The last segment runs from the last entry across north to the first.
    const bool acrossNorth = segment + 1 == entries_.size();
    const CardEntry& from = entries_[segment];
    // Repeating the first entry one turn later keeps both KS and MS rising across north, so the
    // divisor below stays positive.
    const CardEntry to = acrossNorth ? CardEntry{first.compassHeading + 360, first.deviation} : entries_[segment + 1];
    // Solves the segment's straight line for KS. In the example above, 350 + 11 * 20 / 22 = 360,
    // which wraps to 0; deviationAt(0) is 3, so KS + eks gives MS 3 again.
    return wrapDegrees(from.compassHeading
        + (magnetic - magneticOf(from)) * (to.compassHeading - from.compassHeading)
            / (magneticOf(to) - magneticOf(from)));
}

std::string DeviationCard::text() const
{
    std::string text = "# Eksymätaulukko: kompassisuunta, eksymä (itäinen +, läntinen -), magneettinen suunta\n"
                       "KS;eks;MS\n";
    for (const CardEntry& entry : entries_) {
        // Entries do not store MS, so it is worked out here and wrapped: KS 359 with eks 3 is
        // written with MS 2.
        text += degreesNumberText(entry.compassHeading) + ';' + signedDeviationText(entry.deviation) + ';'
            + degreesNumberText(wrapDegrees(entry.compassHeading + entry.deviation)) + '\n';
    }
    return text;
}

} // namespace reittora
