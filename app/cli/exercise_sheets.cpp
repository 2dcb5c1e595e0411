#include "exercise_sheets.h"

#include "ascii_text.h"
#include "judging.h"
#include "leg_text.h"
#include "number_format.h"
#include "semicolon_table.h"
#include "sheet.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <ostream>
#include <set>

namespace reittora::cli {

namespace {

using namespace reittora::exercises;

constexpr std::string_view AnswerPrefix = "vastaus ";
constexpr std::string_view VerdictPrefix = "arvio ";
constexpr std::string_view CorrectPrefix = "oikea ";
constexpr std::string_view PointsColumn = "pisteet";
constexpr std::string_view NotesColumn = "huomiot";
constexpr std::string_view CodeColumn = "koodi";
constexpr std::string_view NumberColumn = "numero";
constexpr std::string_view NameColumns[] = {"nimi", "oppilas"};

// A value as a cell holds it, in the form its quantity is typed.
std::string cellText(const ExerciseValue& value, bool given)
{
    switch (kindOf(value.quantity)) {
    case LegKind::Direction:
        if (given)
            return std::to_string(std::lround(value.value) % 360);
        return formatFixed(static_cast<float>(value.value), ',');
    case LegKind::Speed:
    case LegKind::Distance:
        return formatFixed(static_cast<float>(value.value), ',');
    case LegKind::EastWest:
    case LegKind::Angle: {
        const std::string number = degreesNumberText(value.value);
        return value.value > 0 && kindOf(value.quantity) == LegKind::EastWest ? "+" + number : number;
    }
    case LegKind::Duration:
        return durationText(static_cast<int>(std::lround(value.value)));
    case LegKind::ClockTime: {
        const std::string clock = clockText(static_cast<int>(std::lround(value.value)), value.days);
        return clock.substr(4); // without "klo "
    }
    }
    return {};
}

std::string cardCell(const Exercise& exercise)
{
    if (!exercise.card)
        return {};
    std::string cell;
    for (const CardEntry& entry : exercise.card->entries())
        cell += (cell.empty() ? "" : ", ") + cardEntryText(entry);
    return cell;
}

// Every quantity any of the exercises holds in the list, in the order first met.
std::vector<LegQuantity> columnsOf(
    const std::vector<Exercise>& exercises, const std::vector<ExerciseValue> Exercise::*list)
{
    std::vector<LegQuantity> columns;
    for (const auto& exercise : exercises) {
        for (const auto& value : exercise.*list) {
            if (std::find(columns.begin(), columns.end(), value.quantity) == columns.end())
                columns.push_back(value.quantity);
        }
    }
    return columns;
}

const ExerciseValue* find(const std::vector<ExerciseValue>& values, LegQuantity quantity)
{
    for (const auto& value : values) {
        if (value.quantity == quantity)
            return &value;
    }
    return nullptr;
}

std::optional<std::size_t> wholeNumber(std::string_view text)
{
    text = trimmed(text);
    if (text.ends_with('.'))
        text.remove_suffix(1);
    std::size_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

bool isAddedColumn(std::string_view name)
{
    return asciiLower(name).starts_with(VerdictPrefix) || equalIgnoringCase(name, PointsColumn)
        || equalIgnoringCase(name, NotesColumn);
}

// The columns of a class's sheet.
struct GradingColumns {
    std::vector<std::size_t> kept;                                 // passed through, in order
    std::vector<std::pair<std::size_t, LegQuantity>> answers;      // "vastaus X"
    std::optional<std::size_t> code;
    std::optional<std::size_t> number;
    std::optional<std::size_t> name; // the student's
};

GradingColumns gradingColumns(const std::vector<std::string>& header)
{
    GradingColumns columns;
    for (std::size_t i = 0; i < header.size(); ++i) {
        const std::string_view name = trimmed(header[i]);
        if (isAddedColumn(name))
            continue;
        columns.kept.push_back(i);
        const std::string lower = asciiLower(name);
        if (lower.starts_with(AnswerPrefix)) {
            const auto quantity = legQuantityNamed(trimmed(name.substr(AnswerPrefix.size())));
            if (!quantity)
                throw SheetError("tuntematon vastaussarake '" + std::string(name) + "'");
            columns.answers.emplace_back(i, *quantity);
        } else if (lower == CodeColumn) {
            columns.code = i;
        } else if (lower == NumberColumn) {
            columns.number = i;
        } else if (!columns.name && std::find(std::begin(NameColumns), std::end(NameColumns), lower) != std::end(NameColumns)) {
            columns.name = i;
        }
    }
    if (columns.answers.empty())
        throw SheetError("taulukossa ei ole vastaussarakkeita (vastaus SVS, ...)");
    return columns;
}

// The exercises the rows refer to, made once each.
class ExerciseLookup {
public:
    explicit ExerciseLookup(const std::optional<ExerciseRequest>& worksheet)
        : worksheet_(worksheet)
    {
    }

    const Exercise* byCode(const std::string& code)
    {
        auto found = byCode_.find(code);
        if (found == byCode_.end())
            found = byCode_.emplace(code, exerciseFromCode(trimmed(code))).first;
        return found->second ? &*found->second : nullptr;
    }

    // The worksheet's exercise n is the last of a worksheet of n exercises.
    const Exercise* byNumber(std::string_view text)
    {
        const auto number = wholeNumber(text);
        if (!worksheet_ || !number || *number < 1 || *number > MaximumNumber)
            return nullptr;
        auto found = byNumber_.find(*number);
        if (found == byNumber_.end()) {
            ExerciseRequest request = *worksheet_;
            request.count = static_cast<int>(*number);
            found = byNumber_.emplace(*number, generateExercises(request).back()).first;
        }
        return &found->second;
    }

private:
    static constexpr std::size_t MaximumNumber = 1000;

    std::optional<ExerciseRequest> worksheet_;
    std::map<std::size_t, Exercise> byNumber_;
    std::map<std::string, std::optional<Exercise>> byCode_;
};

std::string verdictWord(VerdictKind kind)
{
    switch (kind) {
    case VerdictKind::Right: return "oikein";
    case VerdictKind::Wrong: return "väärin";
    case VerdictKind::FollowThrough: return "jatkovirhe";
    case VerdictKind::Unreadable: return "ei luettavissa";
    case VerdictKind::Missing: break;
    }
    return "puuttuu";
}

struct GradedRow {
    std::vector<std::string> cells; // a verdict per answer column, the points, the notes
    int right = 0;
    int asked = 0;
};

GradedRow gradeRow(const Exercise& exercise, const Record& record, const GradingColumns& columns,
    const GradingOptions& options)
{
    const auto cell = [&](std::size_t index) { return index < record.fields.size() ? record.fields[index] : ""; };
    std::vector<Answer> answers;
    for (const auto& [index, quantity] : columns.answers) {
        if (exercise.soughtValue(quantity))
            answers.push_back({quantity, std::string(trimmed(cell(index)))});
    }
    const Judgement judgement = judge(exercise, answers, options.method, options.followThrough);
    GradedRow row{{}, judgement.right, judgement.asked};
    for (const auto& answerColumn : columns.answers) {
        const auto found = std::find_if(judgement.verdicts.begin(), judgement.verdicts.end(),
            [&](const Verdict& v) { return v.quantity == answerColumn.second; });
        row.cells.push_back(found == judgement.verdicts.end() ? "" : verdictWord(found->kind));
    }
    std::string notes;
    for (const auto& mistake : judgement.mistakes)
        notes += (notes.empty() ? "" : " tai ") + std::string(mistakeInfo(mistake.pattern).name);
    row.cells.push_back(std::to_string(judgement.right) + "/" + std::to_string(judgement.asked));
    row.cells.push_back(notes);
    return row;
}

// Each student's points over the rows, in the order first met.
class StudentTotals {
public:
    void add(const std::string& name, int right, int asked)
    {
        auto found = std::find_if(totals_.begin(), totals_.end(), [&](const Total& t) { return t.name == name; });
        if (found == totals_.end())
            found = totals_.insert(totals_.end(), {name, 0, 0});
        found->right += right;
        found->asked += asked;
    }

    bool empty() const { return totals_.empty(); }

    template <typename Write>
    void write(Write writeLine) const
    {
        writeLine({"nimi", "pisteet", "enintään"});
        for (const Total& total : totals_)
            writeLine({total.name, std::to_string(total.right), std::to_string(total.asked)});
    }

private:
    struct Total {
        std::string name;
        int right;
        int asked;
    };
    std::vector<Total> totals_;
};

void writeLine(std::ostream& out, const std::vector<std::string>& fields, std::string_view lineEnd)
{
    out << joinRecord(fields) << (lineEnd.empty() ? "\n" : lineEnd);
    if (!out)
        throw WriteError();
}

} // namespace

std::string answerColumn(LegQuantity quantity)
{
    return std::string(AnswerPrefix) + valueName(quantity);
}

void writeExerciseSheet(const std::vector<Exercise>& exercises, std::ostream& out)
{
    const auto given = columnsOf(exercises, &Exercise::given);
    const auto sought = columnsOf(exercises, &Exercise::sought);
    const bool anyCard = std::any_of(exercises.begin(), exercises.end(), [](const Exercise& e) { return e.card; });
    std::vector<std::string> header{"numero", "koodi", "laji", "tehtävä"};
    for (const LegQuantity quantity : given)
        header.push_back(valueName(quantity));
    if (anyCard)
        header.push_back("eksymätaulukko");
    for (const LegQuantity quantity : sought)
        header.push_back(std::string(CorrectPrefix) + valueName(quantity));
    writeLine(out, header, "\n");
    for (std::size_t n = 0; n < exercises.size(); ++n) {
        const Exercise& exercise = exercises[n];
        std::vector<std::string> row{
            std::to_string(n + 1), exerciseCode(exercise), std::string(typeName(exercise.type)), exercise.text};
        for (const LegQuantity quantity : given) {
            const ExerciseValue* value = find(exercise.given, quantity);
            row.push_back(value ? cellText(*value, true) : "");
        }
        if (anyCard)
            row.push_back(cardCell(exercise));
        for (const LegQuantity quantity : sought) {
            const ExerciseValue* value = find(exercise.sought, quantity);
            row.push_back(value ? cellText(*value, false) : "");
        }
        writeLine(out, row, "\n");
    }
}

bool gradeSheet(ByteSource& table, std::ostream& out, const GradingOptions& options)
{
    RecordReader reader(table);
    RawRecord raw;
    if (!reader.next(raw))
        throw SheetError("taulukko on tyhjä");
    const Record header = splitRecord(raw.text);
    const GradingColumns columns = gradingColumns(header.fields);
    if (!columns.code && !(columns.number && options.worksheet))
        throw SheetError("riveiltä puuttuu tehtävä: sarake koodi, tai numero ja --siemen");

    std::vector<std::string> outHeader;
    for (const std::size_t index : columns.kept)
        outHeader.push_back(header.fields[index]);
    for (const auto& answerColumn : columns.answers)
        outHeader.push_back(std::string(VerdictPrefix) + valueName(answerColumn.second));
    outHeader.emplace_back(PointsColumn);
    outHeader.emplace_back(NotesColumn);
    writeLine(out, outHeader, raw.lineEnd);

    ExerciseLookup lookup(options.worksheet);
    StudentTotals totals;
    bool graded = true;
    Record record;
    while (reader.next(raw)) {
        if (trimmed(raw.text).empty()) {
            out << raw.text << raw.lineEnd;
            continue;
        }
        splitRecord(raw.text, record);
        std::vector<std::string> fields;
        for (const std::size_t index : columns.kept)
            fields.push_back(index < record.fields.size() ? record.fields[index] : "");
        const Exercise* exercise = nullptr;
        if (columns.code && columns.code < record.fields.size() && !trimmed(record.fields[*columns.code]).empty())
            exercise = lookup.byCode(record.fields[*columns.code]);
        else if (columns.number && *columns.number < record.fields.size())
            exercise = lookup.byNumber(record.fields[*columns.number]);
        if (exercise) {
            const GradedRow added = gradeRow(*exercise, record, columns, options);
            fields.insert(fields.end(), added.cells.begin(), added.cells.end());
            if (columns.name && *columns.name < record.fields.size())
                totals.add(std::string(trimmed(record.fields[*columns.name])), added.right, added.asked);
        } else {
            graded = false;
            fields.resize(fields.size() + columns.answers.size() + 1);
            fields.emplace_back("tehtävää ei löydy");
        }
        writeLine(out, fields, raw.lineEnd);
    }
    if (!totals.empty()) {
        const std::string_view lineEnd = raw.lineEnd.empty() ? "\n" : raw.lineEnd;
        out << lineEnd;
        totals.write([&](const std::vector<std::string>& line) { writeLine(out, line, lineEnd); });
    }
    return graded;
}

} // namespace reittora::cli
