// The sheet reader and writer: every line comes back as one line, the columns
// that pass through come back byte for byte, and the output read as a sheet
// comes back unchanged.

#include "byte_source.h"
#include "calculations.h"
#include "fuzz_check.h"
#include "leg_calculation.h"
#include "leg_quantities.h"
#include "semicolon_table.h"
#include "sheet.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace {

using namespace reittora::cli;
using reittora::fuzz::check;

std::vector<Record> records(std::string_view text)
{
    std::istringstream in{std::string(text)};
    StreamSource source(in);
    RecordReader reader(source);
    std::vector<Record> all;
    RawRecord raw;
    while (reader.next(raw))
        splitRecord(raw.text, all.emplace_back());
    return all;
}

std::optional<std::string> solved(std::string_view text)
{
    std::istringstream in{std::string(text)};
    StreamSource source(in);
    std::ostringstream out;
    try {
        solveSheet(source, out);
    } catch (const SheetError&) {
        return std::nullopt;
    }
    return out.str();
}

bool blank(const Record& record)
{
    return std::all_of(record.fields.begin(), record.fields.end(),
        [](const std::string& field) { return field.find_first_not_of(" \t") == std::string::npos; });
}

std::string lowered(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; });
    return text.substr(std::min(text.find_first_not_of(" \t"), text.size()),
        text.find_last_not_of(" \t") + 1 - std::min(text.find_first_not_of(" \t"), text.size()));
}

// Whether a column of this name may be filled in: the calculation's column, or
// a quantity some calculation, the triangle's or the whole leg's, finds.
bool mayBeAnswered(const std::string& name)
{
    if (name == "laskenta")
        return true;
    const std::optional<reittora::LegQuantity> quantity = reittora::legQuantityNamed(name);
    if (!quantity)
        return false;
    const auto finds = [&](const auto& sought) {
        return std::any_of(sought.begin(), sought.end(), [&](auto found) {
            if constexpr (std::is_same_v<decltype(found), reittora::Quantity>)
                return reittora::legQuantity(found) == *quantity;
            else
                return found == *quantity;
        });
    };
    return std::any_of(std::begin(reittora::Calculations), std::end(reittora::Calculations),
               [&](const reittora::Calculation& calculation) { return finds(calculation.sought); })
        || std::any_of(reittora::legCalculations().begin(), reittora::legCalculations().end(),
            [&](const reittora::LegCalculation& calculation) { return finds(calculation.sought); });
}

// Where each of the header's columns that passes through is in the output; the
// old error columns are left out there.
std::vector<std::pair<std::size_t, std::size_t>> passThroughColumns(const Record& header)
{
    std::vector<std::pair<std::size_t, std::size_t>> columns;
    std::size_t written = 0;
    for (std::size_t i = 0; i < header.fields.size(); ++i) {
        const std::string name = lowered(header.fields[i]);
        if (name == "virhe")
            continue;
        if (!mayBeAnswered(name))
            columns.emplace_back(i, written);
        ++written;
    }
    return columns;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view sheet(reinterpret_cast<const char*>(data), size);
    const std::optional<std::string> output = solved(sheet);
    if (!output)
        return 0;

    const std::vector<Record> in = records(sheet);
    const std::vector<Record> out = records(*output);
    check(in.size() == out.size(), "every line gives one line");

    const auto header = std::find_if(in.begin(), in.end(), [](const Record& record) { return !blank(record); });
    check(header != in.end(), "a solved sheet has a header");
    const auto columns = passThroughColumns(*header);
    for (std::size_t row = static_cast<std::size_t>(header - in.begin()) + 1; row < in.size(); ++row) {
        if (blank(in[row])) {
            check(out[row].fields == in[row].fields, "a blank line comes back as it was");
            continue;
        }
        for (const auto& [from, to] : columns) {
            const std::string given = from < in[row].fields.size() ? in[row].fields[from] : std::string();
            check(to < out[row].fields.size() && out[row].fields[to] == given, "a pass-through cell is unchanged");
        }
    }

    // An unclosed quote is closed in the output, which then reads differently.
    if (std::none_of(in.begin(), in.end(), [](const Record& record) { return record.quoteLeftOpen; }))
        check(solved(*output) == output, "the output solved again is unchanged");
    return 0;
}
