#include "sheet.h"

#include "ascii_text.h"
#include "box_texts.h"
#include "calculation.h"
#include "leg_calculation.h"
#include "leg_command.h"
#include "leg_errors.h"
#include "leg_text.h"
#include "quantities.h"
#include "semicolon_table.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace reittora::cli {

namespace {

constexpr std::string_view CalculationColumn = "laskenta";
constexpr std::string_view ErrorColumn = "virhe";
constexpr std::size_t OutputChunk = 1 << 16;

using Fields = std::span<const std::string>;

bool allBlank(Fields fields)
{
    return std::all_of(fields.begin(), fields.end(), [](const std::string& field) { return trimmed(field).empty(); });
}

std::size_t index(LegQuantity quantity)
{
    return static_cast<std::size_t>(quantity);
}

std::size_t index(Quantity quantity)
{
    return index(legQuantity(quantity));
}

// Every quantity a column may hold, the triangle's first.
constexpr auto AllLegQuantities = [] {
    std::array<LegQuantity, LegQuantityCount> quantities{};
    for (std::size_t i = 0; i < LegQuantityCount; ++i)
        quantities[i] = static_cast<LegQuantity>(i);
    return quantities;
}();

// A byte-order mark of UTF-16, or the zero bytes its ASCII letters have.
bool looksLikeUtf16(std::string_view text)
{
    return text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF") || text.find('\0') != std::string_view::npos;
}

// Where each column of the output is: the header's columns first, then the
// sought columns the header lacks, in the order the rows first need them.
class Columns {
public:
    explicit Columns(Fields header)
        : roles_(header.size(), Role::PassThrough)
    {
        for (std::size_t i = 0; i < header.size(); ++i) {
            const std::string_view name = trimmed(header[i]);
            if (equalIgnoringCase(name, ErrorColumn)) {
                roles_[i] = Role::OldError;
            } else if (equalIgnoringCase(name, CalculationColumn)) {
                place(calculation_, i, name);
                roles_[i] = Role::Calculation;
            } else if (const std::optional<LegQuantity> quantity = legQuantityNamed(name)) {
                place(quantity_[index(*quantity)], i, name);
                roles_[i] = Role::Quantity;
                legSheet_ = legSheet_ || !legQuantityInfo(*quantity).triangle;
            }
        }
        if (!calculation_)
            throw SheetError("otsikkorivillä ei ole saraketta " + std::string(CalculationColumn));
    }

    std::size_t headerWidth() const { return roles_.size(); }
    std::size_t calculation() const { return *calculation_; }
    std::optional<std::size_t> of(LegQuantity quantity) const { return quantity_[index(quantity)]; }
    std::optional<std::size_t> of(Quantity quantity) const { return quantity_[index(quantity)]; }
    bool isOldError(std::size_t column) const { return roles_[column] == Role::OldError; }
    // The quantity of one of the header's columns.
    std::optional<LegQuantity> quantityAt(std::size_t column) const
    {
        if (roles_[column] != Role::Quantity)
            return std::nullopt;
        for (const LegQuantity quantity : AllLegQuantities) {
            if (quantity_[index(quantity)] == column)
                return quantity;
        }
        return std::nullopt;
    }
    const std::vector<LegQuantity>& appended() const { return appended_; }

    // Some calculation seeks a quantity that has no column yet. The whole
    // leg's calculations count once the header or a row shows the sheet is one
    // of theirs, so that a sheet of the triangle alone is settled as soon as
    // its own columns are.
    bool lacksSought() const
    {
        return std::any_of(std::begin(reittora::Calculations), std::end(reittora::Calculations),
                   [this](const reittora::Calculation& calculation) { return lacksAny(calculation.sought); })
            || (legSheet_
                && std::any_of(legCalculations().begin(), legCalculations().end(),
                    [this](const LegCalculation& calculation) { return lacksAny(calculation.sought); }));
    }

    // Gives the sought quantities the header lacks a column at the end.
    template <typename Sought> void appendSought(const Sought& sought)
    {
        legSheet_ = legSheet_ || std::is_same_v<typename Sought::value_type, LegQuantity>;
        for (const auto quantity : sought) {
            if (!quantity_[index(quantity)]) {
                quantity_[index(quantity)] = headerWidth() + appended_.size();
                appended_.push_back(legQuantityOf(quantity));
            }
        }
    }

private:
    enum class Role : std::uint8_t { PassThrough, OldError, Calculation, Quantity };

    static void place(std::optional<std::size_t>& column, std::size_t at, std::string_view name)
    {
        if (column)
            throw SheetError("sarake " + std::string(name) + " on otsikkorivillä kahdesti");
        column = at;
    }

    // One byte a column: a header may have millions of them.
    std::vector<Role> roles_;
    std::optional<std::size_t> calculation_;
    template <typename Quantities> bool lacksAny(const Quantities& quantities) const
    {
        for (const auto quantity : quantities) {
            if (!of(quantity))
                return true;
        }
        return false;
    }

    static LegQuantity legQuantityOf(Quantity quantity) { return legQuantity(quantity); }
    static LegQuantity legQuantityOf(LegQuantity quantity) { return quantity; }

    std::array<std::optional<std::size_t>, LegQuantityCount> quantity_{};
    std::vector<LegQuantity> appended_;
    bool legSheet_ = false; // the header has a column of the whole leg, or a row is one of its calculations
};

// What a row's sought cells say instead of what the row held, by quantity.
using SoughtCells = std::array<std::optional<std::string>, LegQuantityCount>;

struct RowResult {
    SoughtCells sought;
    std::string error; // empty when answered
    std::optional<SolvedTriangle> triangle;
};

std::string_view fieldAt(Fields fields, std::size_t column)
{
    return column < fields.size() ? std::string_view(fields[column]) : std::string_view();
}

// The fields beyond the header, without the trailing empty ones that
// spreadsheets write for ragged rows.
Fields extraFields(Fields fields, std::size_t headerWidth)
{
    std::size_t end = fields.size();
    while (end > headerWidth && fields[end - 1].empty())
        --end;
    return end > headerWidth ? fields.subspan(headerWidth, end - headerWidth) : Fields();
}

// The row's own problems before any value is read; empty when there are none.
std::string recordProblem(const Record& record, std::size_t headerWidth)
{
    if (record.quoteLeftOpen)
        return "lainausmerkki jää sulkematta";
    if (!allBlank(extraFields(record.fields, headerWidth)))
        return "rivillä on enemmän kenttiä kuin otsikkorivillä";
    return {};
}

// A row of one of the triangle's calculations: every input is required.
void answerTriangleRow(const Record& row, const Columns& columns, const Calculation& calculation, RowResult& result)
{
    SolverState state;
    for (const Quantity quantity : calculation.inputs) {
        const std::optional<std::size_t> column = columns.of(quantity);
        const std::string_view text = column ? fieldAt(row.fields, *column) : std::string_view();
        if (trimmed(text).empty()) {
            result.error = missingMessage(abbreviation(quantity));
            return;
        }
        const std::optional<float> value = readQuantity(quantity, text);
        if (!value) {
            result.error = invalidValueMessage(quantity, abbreviation(quantity), text);
            return;
        }
        stateField(state, quantity) = *value;
    }
    try {
        for (const Answer& answer : solve(calculation, state))
            result.sought[index(answer.quantity)] = sheetCellText(answer.value);
    } catch (const SolverError& error) {
        result.error = errorBoxText(error.what());
    }
    if (result.error.empty())
        result.triangle = SolvedTriangle{calculation.laskenta, state};
}

// A row of one of the whole leg's calculations: a blank cell is a value not given.
void answerLegRow(const LegCalculation& calculation, const Columns& columns, const GivenTexts& given, RowResult& result)
{
    try {
        const LegResult leg = solveLeg(calculation, given, std::nullopt,
            commandWording([](LegQuantity quantity) { return std::string(legQuantityInfo(quantity).label); }),
            LaterHeadings::Ignored);
        for (const LegValue& value : leg.values) {
            // A sheet settled before its first leg row may have no column for an answer.
            if (!columns.of(value.quantity)) {
                result.error = "vastaukselle " + std::string(legQuantityInfo(value.quantity).label)
                    + " ei ole saraketta: lisää se otsikkoriville";
                return;
            }
            result.sought[index(value.quantity)] = legCellText(value);
        }
        result.triangle = leg.triangle;
    } catch (const LegError& error) {
        result.error = error.what();
    }
}

// Fills the result's sought cells and its error text.
void answerRow(const Record& row, const Columns& columns, RowResult& result)
{
    for (std::optional<std::string>& cell : result.sought)
        cell.reset();
    result.error.clear();
    result.triangle.reset();

    const std::string_view name = trimmed(fieldAt(row.fields, columns.calculation()));
    const Calculation* calculation = name.empty() ? nullptr : calculationNamed(name);
    const LegCalculation* leg = name.empty() ? nullptr : legCalculationNamed(name);
    const GivenTexts given = [&](LegQuantity quantity) -> std::optional<std::string_view> {
        const std::optional<std::size_t> column = columns.of(quantity);
        if (!leg || !column || std::find(leg->given.begin(), leg->given.end(), quantity) == leg->given.end())
            return std::nullopt;
        const std::string_view text = fieldAt(row.fields, *column);
        return trimmed(text).empty() ? std::nullopt : std::optional<std::string_view>(text);
    };
    // Whatever the sought cells held, a failed row must not show it as an answer.
    if (calculation) {
        for (const Quantity quantity : calculation->sought)
            result.sought[index(quantity)].emplace();
    }
    if (leg) {
        for (const LegQuantity quantity : legSought(*leg, given))
            result.sought[index(quantity)].emplace();
    }

    result.error = recordProblem(row, columns.headerWidth());
    if (!result.error.empty())
        return;
    if (name.empty()) {
        result.error = missingMessage(CalculationColumn);
        return;
    }
    if (calculation)
        answerTriangleRow(row, columns, *calculation, result);
    else if (leg)
        answerLegRow(*leg, columns, given, result);
    else
        result.error = "tuntematon laskenta '" + std::string(name) + "' (" + calculationChoices(&Calculation::sheetName) + ")";
}

// The output, written in large chunks and checked after each.
class SheetWriter {
public:
    explicit SheetWriter(std::ostream& out)
        : out_(out)
    {
        buffer_.reserve(2 * OutputChunk);
    }

    // A line as it stood in the sheet.
    void writeAsItWas(const RawRecord& record)
    {
        buffer_ += record.text;
        endLine(record.lineEnd);
    }

    // The header's columns but the old errors, with the sought cells given;
    // then the appended columns, the error text, and the fields beyond the header.
    void writeLine(Fields fields, const Columns& columns, const SoughtCells& sought, std::string_view error,
        std::string_view lineEnd)
    {
        bool first = true;
        const auto cell = [&](std::string_view text) {
            if (!first)
                buffer_ += ';';
            first = false;
            appendField(buffer_, text);
        };
        for (std::size_t i = 0; i < columns.headerWidth(); ++i) {
            if (columns.isOldError(i))
                continue;
            const std::optional<LegQuantity> quantity = columns.quantityAt(i);
            if (quantity && sought[index(*quantity)])
                cell(*sought[index(*quantity)]);
            else
                cell(fieldAt(fields, i));
        }
        for (const LegQuantity quantity : columns.appended())
            cell(sought[index(quantity)].value_or(std::string()));
        cell(error);
        for (const std::string& extra : extraFields(fields, columns.headerWidth()))
            cell(extra);
        endLine(lineEnd);
    }

    void finish()
    {
        writeOut();
        if (!out_.flush())
            throw WriteError();
    }

private:
    void endLine(std::string_view lineEnd)
    {
        buffer_ += lineEnd;
        if (buffer_.size() >= OutputChunk)
            writeOut();
    }

    void writeOut()
    {
        if (!out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size())))
            throw WriteError();
        buffer_.clear();
    }

    std::ostream& out_;
    std::string buffer_;
};

// Reads as far as the header and, while some sought quantity has no column,
// the rows' calculations: the columns are settled before anything is written.
Columns settleColumns(ByteSource& source)
{
    RecordReader reader(source);
    RawRecord raw;
    Record header;
    do {
        if (!reader.next(raw))
            throw SheetError("taulukko on tyhjä: otsikkorivi puuttuu");
        splitRecord(raw.text, header);
    } while (allBlank(header.fields));
    if (looksLikeUtf16(raw.text))
        throw SheetError("taulukko on UTF-16-muodossa: tallenna se UTF-8-muodossa");
    if (header.quoteLeftOpen)
        throw SheetError("otsikkorivin lainausmerkki jää sulkematta");

    Columns columns(header.fields);
    Record row;
    while (columns.lacksSought() && reader.next(raw)) {
        splitRecord(raw.text, row);
        const std::string_view name = trimmed(fieldAt(row.fields, columns.calculation()));
        if (const Calculation* calculation = calculationNamed(name))
            columns.appendSought(calculation->sought);
        else if (const LegCalculation* leg = legCalculationNamed(name))
            columns.appendSought(leg->sought);
    }
    return columns;
}

} // namespace

bool solveSheet(ByteSource& table, std::ostream& out, const AnsweredRowSink& onAnswered)
{
    ReplayableSource source(table);
    const Columns columns = settleColumns(source);
    source.replay();

    RecordReader reader(source);
    SheetWriter writer(out);
    RawRecord raw;
    Record record;
    RowResult result;
    bool headerWritten = false;
    bool everyRowAnswered = true;
    std::size_t rowNumber = 0;
    while (reader.next(raw)) {
        splitRecord(raw.text, record);
        if (headerWritten)
            ++rowNumber;
        if (allBlank(record.fields)) {
            writer.writeAsItWas(raw);
        } else if (!headerWritten) {
            SoughtCells names;
            for (const LegQuantity quantity : columns.appended())
                names[index(quantity)] = std::string(legQuantityInfo(quantity).label);
            writer.writeLine(record.fields, columns, names, ErrorColumn, raw.lineEnd);
            headerWritten = true;
        } else {
            answerRow(record, columns, result);
            everyRowAnswered = everyRowAnswered && result.error.empty();
            writer.writeLine(record.fields, columns, result.sought, result.error, raw.lineEnd);
            if (result.triangle && onAnswered)
                onAnswered(rowNumber, *result.triangle);
        }
    }
    writer.finish();
    return everyRowAnswered;
}

} // namespace reittora::cli
