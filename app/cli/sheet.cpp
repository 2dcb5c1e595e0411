#include "sheet.h"

#include "ascii_text.h"
#include "box_texts.h"
#include "calculation.h"
#include "quantities.h"
#include "semicolon_table.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <vector>

namespace reittora::cli {

namespace {

constexpr std::string_view CalculationColumn = "laskenta";
constexpr std::string_view ErrorColumn = "virhe";

using Cells = std::vector<std::string>;

bool allBlank(std::span<const std::string> fields)
{
    return std::all_of(fields.begin(), fields.end(), [](const std::string& field) { return trimmed(field).empty(); });
}

// Where each column of the output is in a row: the header's columns first, then
// the sought columns the header lacks.
class Columns {
public:
    explicit Columns(const Cells& header)
        : headerWidth_(header.size())
        , width_(header.size())
    {
        for (std::size_t i = 0; i < header.size(); ++i) {
            const std::string_view name = trimmed(header[i]);
            if (equalIgnoringCase(name, ErrorColumn))
                oldErrors_.push_back(i);
            else if (equalIgnoringCase(name, CalculationColumn))
                place(calculation_, i, name);
            else if (const std::optional<Quantity> quantity = quantityNamed(name))
                place(quantity_[index(*quantity)], i, name);
        }
        if (!calculation_)
            throw SheetError("otsikkorivillä ei ole saraketta " + std::string(CalculationColumn));
    }

    std::size_t headerWidth() const { return headerWidth_; }
    std::size_t width() const { return width_; }
    std::size_t calculation() const { return *calculation_; }
    std::optional<std::size_t> of(Quantity quantity) const { return quantity_[index(quantity)]; }
    bool isOldErrors(std::size_t column) const
    {
        return std::find(oldErrors_.begin(), oldErrors_.end(), column) != oldErrors_.end();
    }

    // Gives a sought quantity the header lacks a column at the end.
    void append(Quantity quantity)
    {
        if (!quantity_[index(quantity)])
            quantity_[index(quantity)] = width_++;
    }

private:
    static std::size_t index(Quantity quantity) { return static_cast<std::size_t>(quantity); }

    static void place(std::optional<std::size_t>& column, std::size_t at, std::string_view name)
    {
        if (column)
            throw SheetError("sarake " + std::string(name) + " on otsikkorivillä kahdesti");
        column = at;
    }

    std::size_t headerWidth_;
    std::size_t width_;
    std::optional<std::size_t> calculation_;
    std::array<std::optional<std::size_t>, AllQuantities.size()> quantity_{};
    std::vector<std::size_t> oldErrors_;
};

// The row's own problems before any value is read; empty when there are none.
std::string recordProblem(const Record& record, std::size_t width)
{
    if (record.quoteLeftOpen)
        return "lainausmerkki jää sulkematta";
    // Trailing empty fields are what spreadsheets write for ragged rows.
    if (record.fields.size() > width && !allBlank(std::span(record.fields).subspan(width)))
        return "rivillä on enemmän kenttiä kuin otsikkorivillä";
    return {};
}

// Fills the row's sought cells and its triangle; returns the row's error text,
// empty when answered.
std::string answerRow(Cells& cells, const Columns& columns, std::optional<SolvedTriangle>& triangle)
{
    const std::string_view name = trimmed(cells[columns.calculation()]);
    if (name.empty())
        return missingMessage(CalculationColumn);
    const Calculation* calculation = calculationNamed(name);
    if (!calculation)
        return "tuntematon laskenta '" + std::string(name) + "' (" + calculationChoices() + ")";

    // Whatever the sought cells held, a failed row must not show it as an answer.
    for (const Quantity quantity : calculation->sought)
        cells[*columns.of(quantity)].clear();

    SolverState state;
    for (const Quantity quantity : calculation->inputs) {
        const std::optional<std::size_t> column = columns.of(quantity);
        if (!column || trimmed(cells[*column]).empty())
            return missingMessage(abbreviation(quantity));
        const std::optional<float> value = readQuantity(quantity, cells[*column]);
        if (!value)
            return invalidValueMessage(quantity, abbreviation(quantity), cells[*column]);
        stateField(state, quantity) = *value;
    }
    try {
        for (const Answer& answer : solve(*calculation, state))
            cells[*columns.of(answer.quantity)] = sheetCellText(answer.value);
    } catch (const SolverError& error) {
        return errorBoxText(error.what());
    }
    triangle = SolvedTriangle{calculation->laskenta, state};
    return {};
}

// The cells as written: the old error column left out, the new one last.
std::string outputLine(const Cells& cells, const Columns& columns, std::string error)
{
    Cells written;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (!columns.isOldErrors(i))
            written.push_back(cells[i]);
    }
    written.push_back(std::move(error));
    return joinRecord(written) + '\n';
}

} // namespace

SolvedSheet solveSheet(std::string_view table)
{
    std::vector<Record> records;
    for (const std::string_view line : tableLines(table)) {
        Record record = splitRecord(line);
        if (!allBlank(record.fields))
            records.push_back(std::move(record));
    }
    if (records.empty())
        throw SheetError("taulukko on tyhjä: otsikkorivi puuttuu");
    const Record& header = records.front();
    if (header.quoteLeftOpen)
        throw SheetError("otsikkorivin lainausmerkki jää sulkematta");
    const std::span<const Record> rows(records.begin() + 1, records.end());

    Columns columns(header.fields);
    for (const Record& row : rows) {
        const std::size_t at = columns.calculation();
        if (const Calculation* calculation
            = at < row.fields.size() ? calculationNamed(trimmed(row.fields[at])) : nullptr) {
            for (const Quantity quantity : calculation->sought)
                columns.append(quantity);
        }
    }

    Cells headerCells = header.fields;
    headerCells.resize(columns.width());
    for (const Quantity quantity : AllQuantities) {
        const std::optional<std::size_t> column = columns.of(quantity);
        if (column && *column >= columns.headerWidth())
            headerCells[*column] = abbreviation(quantity);
    }

    SolvedSheet solved{outputLine(headerCells, columns, std::string(ErrorColumn)), true, {}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Record& row = rows[i];
        std::string error = recordProblem(row, columns.headerWidth());
        // Fields beyond the header are not the appended columns' cells.
        const auto kept = std::span(row.fields).first(std::min(row.fields.size(), columns.headerWidth()));
        Cells cells(kept.begin(), kept.end());
        cells.resize(columns.width());
        std::optional<SolvedTriangle> triangle;
        if (error.empty())
            error = answerRow(cells, columns, triangle);
        if (triangle)
            solved.answeredRows.push_back({i + 1, *triangle});
        solved.everyRowAnswered = solved.everyRowAnswered && error.empty();
        solved.text += outputLine(cells, columns, std::move(error));
    }
    return solved;
}

} // namespace reittora::cli
