/*
 * Writes exercises as a table and grades a class's answers from one. For grading, the header is
 * sorted into columns first; then each row finds its exercise by code or number, its answers are
 * judged, and the verdicts, points and notes are added behind the columns kept. Rows are read and
 * written one at a time, while the exercises made and the students' totals are carried from row to
 * row. The totals follow after the last row. The column names shared by writing and grading are
 * the constants at the top.
 */
#include "exercise_sheets.h"

#include "ascii_text.h"
#include "judging.h"
#include "leg_text.h"
#include "number_format.h"
#include "position_generator.h"
#include "position_judging.h"
#include "semicolon_table.h"
#include "sheet.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <ostream>
#include <set>
#include <variant>

namespace reittora::cli {

namespace {

using namespace reittora::exercises;

// The prefixes are in lower case because headings are lowered before they are compared. The
// closing blank belongs to the prefix, so "vastaus" alone is no answer column.
constexpr std::string_view AnswerPrefix = "vastaus ";
constexpr std::string_view VerdictPrefix = "arvio ";
constexpr std::string_view CorrectPrefix = "oikea ";
constexpr std::string_view PointsColumn = "pisteet";
constexpr std::string_view NotesColumn = "huomiot";
constexpr std::string_view CodeColumn = "koodi";
constexpr std::string_view NumberColumn = "numero";
// Either heading marks the student's column.
constexpr std::string_view NameColumns[] = {"nimi", "oppilas"};

// A value as a cell holds it, in the form its quantity is typed.
std::string cellText(const ExerciseValue& value, bool given)
{
    // There is no default case: a kind of quantity without a case falls through to the empty text
    // at the end.
    switch (kindOf(value.quantity)) {
    case LegKind::Direction:
        // A given direction is rounded to whole degrees, and the remainder turns a rounded 360
        // into 0: 359.6 becomes 360 and then "0". A sought direction keeps its decimals below.
        if (given)
            return std::to_string(std::lround(value.value) % 360);
        return formatFixed(static_cast<float>(value.value), ',');
    case LegKind::Speed:
    case LegKind::Distance:
        return formatFixed(static_cast<float>(value.value), ',');
    case LegKind::EastWest:
    case LegKind::Angle: {
        // The plus sign is added just to positive east-west values, where the sign carries the
        // side. Zero and plain angles get none.
        const std::string number = degreesNumberText(value.value);
        return value.value > 0 && kindOf(value.quantity) == LegKind::EastWest ? "+" + number : number;
    }
    case LegKind::Duration:
        return durationText(static_cast<int>(std::lround(value.value)));
    case LegKind::ClockTime: {
        // The first four characters are cut off, so "klo 12.12" becomes "12.12". substr throws if
        // the text is shorter than that, so clockText must keep its leading word.
        const std::string clock = clockText(static_cast<int>(std::lround(value.value)), value.days);
        return clock.substr(4); // without "klo "
    }
    }
    return {};
}

// Joins the card's entries into one cell with commas; an exercise without a card gives an empty
// cell.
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
    // The member pointer lets one function serve both the given and the sought lists. A linear
    // search is used because the order of first meeting must be kept, which a sorted set would
    // lose.
    std::vector<LegQuantity> columns;
    for (const auto& exercise : exercises) {
        for (const auto& value : exercise.*list) {
            if (std::find(columns.begin(), columns.end(), value.quantity) == columns.end())
                columns.push_back(value.quantity);
        }
    }
    return columns;
}

// Returns a pointer into the list, or null when the quantity is missing; it is valid as long as
// the list is unchanged.
const ExerciseValue* find(const std::vector<ExerciseValue>& values, LegQuantity quantity)
{
    for (const auto& value : values) {
        if (value.quantity == quantity)
            return &value;
    }
    return nullptr;
}

// Accepts a number with blanks around it and one closing full stop: "3." gives 3. "3.5", "-3", an
// empty cell and a number too large for the type give nothing.
std::optional<std::size_t> wholeNumber(std::string_view text)
{
    text = trimmed(text);
    if (text.ends_with('.'))
        text.remove_suffix(1);
    std::size_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end must be compared too;
    // otherwise "3a" would pass as 3.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Recognises the columns that grading itself adds. They are dropped from the input, so a sheet
// already graded can be graded again without doubled columns.
bool isAddedColumn(std::string_view name)
{
    return asciiLower(name).starts_with(VerdictPrefix) || equalIgnoringCase(name, PointsColumn)
        || equalIgnoringCase(name, NotesColumn);
}

// A column "vastaus X": the answer to the leg's or the triangle's quantity X,
// or to a position exercise's value X, or to either where X names both ("vastaus KS").
struct AnswerColumn {
    // The place in the input row, counted from 0; a short row may end before it.
    std::size_t index;
    std::string heading; // X, as its verdict's column names it
    // At least one of quantity and positionKey is set, because gradingColumns refuses a heading
    // that names neither.
    std::optional<LegQuantity> quantity;
    std::optional<std::string> positionKey;
};

// The columns of a class's sheet.
struct GradingColumns {
    std::vector<std::size_t> kept; // passed through, in order
    std::vector<AnswerColumn> answers;
    std::optional<std::size_t> code;
    std::optional<std::size_t> number;
    std::optional<std::size_t> name; // the student's
};

// Sorts the header once, so the rows can be read by index. Headings that are not recognised are
// kept and passed through. If two columns are headed as the code or as the number, the last one
// counts; for the student's name it is the first.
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
            // The prefix is matched in lower case but cut from the original heading, so "Vastaus
            // SVS" leaves "SVS" with its capitals.
            const std::string_view value = trimmed(name.substr(AnswerPrefix.size()));
            const auto quantity = legQuantityNamed(value);
            auto positionKey = positionAnswerKeyOf(value);
            // An unknown answer heading stops the whole grading, since a misspelt column would
            // otherwise pass unjudged.
            if (!quantity && !positionKey)
                throw SheetError("tuntematon vastaussarake '" + std::string(name) + "'");
            // A known quantity gets its standard name in the verdict's heading, however it was
            // typed; other values keep the text of the sheet.
            columns.answers.push_back(
                {i, quantity ? valueName(*quantity) : std::string(value), quantity, std::move(positionKey)});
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

// The exercise a row refers to: one of the triangle or the leg, or one on the practice area's chart.
using RowExercise = std::variant<std::monostate, Exercise, PositionExercise>;
// The shared empty result. Functions that return a reference need an object that outlives the
// call.
const RowExercise NoExercise;

// The exercises the rows refer to, made once each.
class ExerciseLookup {
public:
    // Copies the worksheet's settings, so the lookup does not depend on the options living on.
    explicit ExerciseLookup(const GradingOptions& options)
        : worksheet_(options.worksheet)
        , positionTypes_(options.positionTypes)
    {
    }

    // The cell's text as it stands is the key, and the trimmed text is what gets read. A code that
    // gives no exercise is stored as well, so repeating it costs one search.
    const RowExercise& byCode(const std::string& code)
    {
        auto found = byCode_.find(code);
        if (found == byCode_.end())
            found = byCode_.emplace(code, fromCode(trimmed(code))).first;
        return found->second;
    }

    // The worksheet's exercise n is the last of a worksheet of n exercises.
    const RowExercise& byNumber(std::string_view text)
    {
        const auto number = wholeNumber(text);
        // Zero is refused because the exercise is taken with back(), which needs a list that is
        // not empty. The upper limit bounds the work for one cell and keeps the cast to int in
        // range.
        if (!worksheet_ || !number || *number < 1 || *number > MaximumNumber)
            return NoExercise;
        auto found = byNumber_.find(*number);
        if (found == byNumber_.end()) {
            const int count = static_cast<int>(*number);
            RowExercise exercise;
            // The types of position exercises, when set, decide which generator made the
            // worksheet. Seed, level and types must be those of the paper, or the number leads to
            // another exercise.
            if (positionTypes_) {
                exercise
                    = generatePositionExercises(worksheet_->seed, *positionTypes_, worksheet_->level, count).back();
            } else {
                ExerciseRequest request = *worksheet_;
                request.count = count;
                exercise = generateExercises(request).back();
            }
            // Number 7 makes seven exercises and keeps the last, so the result is stored for the
            // other students' rows. A map's elements stay in place when more are added, which
            // keeps earlier references valid.
            found = byNumber_.emplace(*number, std::move(exercise)).first;
        }
        return found->second;
    }

private:
    static constexpr std::size_t MaximumNumber = 1000;

    // Tries the two kinds of codes in turn; a text that is neither gives the empty alternative,
    // which the caller treats as not found.
    static RowExercise fromCode(std::string_view code)
    {
        if (auto exercise = exerciseFromCode(code))
            return std::move(*exercise);
        if (auto exercise = positionExerciseFromCode(code))
            return std::move(*exercise);
        return {};
    }

    // Without a worksheet, every lookup by number ends in NoExercise.
    std::optional<ExerciseRequest> worksheet_;
    std::optional<std::vector<PositionExerciseType>> positionTypes_;
    std::map<std::size_t, RowExercise> byNumber_;
    std::map<std::string, RowExercise> byCode_;
};

// The words written into the verdict columns. Missing leaves the switch and shares the final
// return, so every path gives a text.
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
    // Right and asked are kept as numbers beside the text cell, so the student's totals need not
    // read "2/3" back.
    int right = 0;
    int asked = 0;
};

// A row shorter than the header reads as blank here instead of going out of range. The view points
// into the record and is valid until the next row is split into it.
std::string_view cellOf(const Record& record, std::size_t index)
{
    return index < record.fields.size() ? trimmed(record.fields[index]) : std::string_view();
}

// The row's cells after its verdicts: the points and the mistakes recognised.
void addPointsAndNotes(GradedRow& row, const std::vector<std::string_view>& mistakeNames)
{
    std::string notes;
    // Several recognised mistakes are joined with "tai", as alternatives.
    for (const std::string_view name : mistakeNames)
        notes += (notes.empty() ? "" : " tai ") + std::string(name);
    // The order of these two cells must match the headings that gradeSheet writes: points first,
    // then notes.
    row.cells.push_back(std::to_string(row.right) + "/" + std::to_string(row.asked));
    row.cells.push_back(notes);
}

// Only the columns this exercise asks about are judged, since one sheet may mix exercises of
// different types. There is still one cell for each answer column, so all rows have the same
// width.
GradedRow gradeRow(const Exercise& exercise, const Record& record, const GradingColumns& columns,
    const GradingOptions& options)
{
    std::vector<exercises::Answer> answers;
    for (const AnswerColumn& column : columns.answers) {
        if (column.quantity && exercise.soughtValue(*column.quantity))
            answers.push_back({*column.quantity, std::string(cellOf(record, column.index))});
    }
    const Judgement judgement = judge(exercise, answers, options.method, options.followThrough);
    GradedRow row{{}, judgement.right, judgement.asked};
    for (const AnswerColumn& column : columns.answers) {
        // Verdicts are matched to columns by quantity, not by place. A column the exercise does
        // not seek finds none and stays blank, which differs from "puuttuu" for an answer left
        // out.
        const auto found = std::find_if(judgement.verdicts.begin(), judgement.verdicts.end(),
            [&](const Verdict& v) { return column.quantity && v.quantity == *column.quantity; });
        row.cells.push_back(found == judgement.verdicts.end() ? "" : verdictWord(found->kind));
    }
    std::vector<std::string_view> mistakeNames;
    for (const auto& mistake : judgement.mistakes)
        mistakeNames.push_back(mistakeInfo(mistake.pattern).name);
    addPointsAndNotes(row, mistakeNames);
    return row;
}

// A position exercise's values answered in the columns of their keys; where
// two columns head the same value, the first one.
GradedRow gradeRow(const PositionExercise& exercise, const Record& record, const GradingColumns& columns,
    const GradingOptions& options)
{
    std::vector<PositionAnswer> answers;
    std::vector<std::size_t> answering; // the column of each answer
    for (std::size_t i = 0; i < columns.answers.size(); ++i) {
        const AnswerColumn& column = columns.answers[i];
        if (!column.positionKey || !exercise.soughtKeyed(*column.positionKey))
            continue;
        // A second column for the same value is passed over, so each key is handed to the judging
        // once; its cell stays blank.
        const bool taken = std::any_of(answers.begin(), answers.end(),
            [&](const PositionAnswer& answer) { return answer.key == *column.positionKey; });
        if (!taken) {
            answers.push_back({*column.positionKey, std::string(cellOf(record, column.index))});
            answering.push_back(i);
        }
    }
    const PositionJudgement judgement = judgePositionAnswers(exercise, answers, options.method);
    // The points are out of all values sought, also those the sheet has no column for: with three
    // sought and one answered right, the row shows 1/3.
    GradedRow row{{}, judgement.right, static_cast<int>(exercise.sought.size())};
    for (std::size_t i = 0; i < columns.answers.size(); ++i) {
        // answering and answers grow together, so the place found in one is the index in the
        // other. With columns 0 and 2 answering, column 2 is at place 1 and its key is in
        // answers[1].
        const auto answer = std::find(answering.begin(), answering.end(), i);
        const PositionVerdict* verdict = nullptr;
        if (answer != answering.end()) {
            const std::string& key = answers[static_cast<std::size_t>(answer - answering.begin())].key;
            for (const PositionVerdict& each : judgement.verdicts) {
                if (each.key == key)
                    verdict = &each;
            }
        }
        row.cells.push_back(verdict ? verdictWord(verdict->kind) : "");
    }
    std::vector<std::string_view> mistakeNames;
    for (const auto& mistake : judgement.mistakes)
        mistakeNames.push_back(positionMistakeName(mistake.mistake));
    addPointsAndNotes(row, mistakeNames);
    return row;
}

// Each student's points over the rows, in the order first met.
class StudentTotals {
public:
    // Adds a row to its student, found by the exact name. The same name written in two ways makes
    // two students.
    void add(const std::string& name, int right, int asked)
    {
        auto found = std::find_if(totals_.begin(), totals_.end(), [&](const Total& t) { return t.name == name; });
        // insert returns the place of the new entry, so the additions below work for a new student
        // and a known one alike.
        if (found == totals_.end())
            found = totals_.insert(totals_.end(), {name, 0, 0});
        found->right += right;
        found->asked += asked;
    }

    bool empty() const { return totals_.empty(); }

    // writeLine must name its parameter type, because a braced list cannot be deduced by a generic
    // lambda.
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
    // A vector rather than a map keeps the students in the order of the sheet.
    std::vector<Total> totals_;
};

// An empty line end, as a last row without a break can have, becomes "\n", so whatever follows
// starts on its own line.
void writeLine(std::ostream& out, const std::vector<std::string>& fields, std::string_view lineEnd)
{
    out << joinRecord(fields) << (lineEnd.empty() ? "\n" : lineEnd);
    // Checked after each line, so a full disk or a closed pipe ends the work at once instead of
    // after the whole table.
    if (!out)
        throw WriteError();
}

} // namespace

// Builds the heading from the same prefix that gradingColumns looks for, so a sheet made with it
// can be graded.
std::string answerColumn(LegQuantity quantity)
{
    return std::string(AnswerPrefix) + valueName(quantity);
}

// The header is the union of all quantities over the exercises, so a mixed list shares one table.
// Each row then fills the same columns in the same order and leaves blank what its exercise lacks.
void writeExerciseSheet(const std::vector<Exercise>& exercises, std::ostream& out)
{
    const auto given = columnsOf(exercises, &Exercise::given);
    const auto sought = columnsOf(exercises, &Exercise::sought);
    // The card's column appears as soon as one exercise has a card; the others leave it empty. The
    // header and the rows must test the same flag, or the cells after it would shift.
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

// Returns true when every row that is not blank found its exercise, however good the answers were.
// An unusable header throws before anything is written to out.
bool gradeSheet(ByteSource& table, std::ostream& out, const GradingOptions& options)
{
    RecordReader reader(table);
    RawRecord raw;
    if (!reader.next(raw))
        throw SheetError("taulukko on tyhjä");
    const Record header = splitRecord(raw.text);
    const GradingColumns columns = gradingColumns(header.fields);
    // A number needs the worksheet's settings to mean an exercise, so a number column alone is not
    // enough. Without either way no row could be graded.
    if (!columns.code && !(columns.number && options.worksheet))
        throw SheetError("riveiltä puuttuu tehtävä: sarake koodi, tai numero ja --siemen");

    std::vector<std::string> outHeader;
    for (const std::size_t index : columns.kept)
        outHeader.push_back(header.fields[index]);
    for (const AnswerColumn& column : columns.answers)
        outHeader.push_back(std::string(VerdictPrefix) + column.heading);
    // emplace_back is used because a string_view converts to a string just explicitly.
    outHeader.emplace_back(PointsColumn);
    outHeader.emplace_back(NotesColumn);
    // Written before the loop, since the next read replaces raw and with it the header's line end.
    writeLine(out, outHeader, raw.lineEnd);

    ExerciseLookup lookup(options);
    StudentTotals totals;
    bool allGraded = true;
    Record record;
    while (reader.next(raw)) {
        // Blank lines are passed on unchanged and count neither as graded nor as failed.
        if (trimmed(raw.text).empty()) {
            out << raw.text << raw.lineEnd;
            continue;
        }
        splitRecord(raw.text, record);
        std::vector<std::string> fields;
        // Short rows are filled up with empty cells, so the verdicts land under their headings.
        for (const std::size_t index : columns.kept)
            fields.push_back(index < record.fields.size() ? record.fields[index] : "");
        const RowExercise* exercise = &NoExercise;
        // The code goes first, and the number is used just when the code cell is blank or lacking.
        // A code that leads to no exercise does not fall back to the number.
        if (columns.code && columns.code < record.fields.size() && !trimmed(record.fields[*columns.code]).empty())
            exercise = &lookup.byCode(record.fields[*columns.code]);
        else if (columns.number && *columns.number < record.fields.size())
            exercise = &lookup.byNumber(record.fields[*columns.number]);
        std::optional<GradedRow> graded;
        if (const auto* leg = std::get_if<Exercise>(exercise))
            graded = gradeRow(*leg, record, columns, options);
        else if (const auto* position = std::get_if<PositionExercise>(exercise))
            graded = gradeRow(*position, record, columns, options);
        if (graded) {
            const GradedRow& added = *graded;
            fields.insert(fields.end(), added.cells.begin(), added.cells.end());
            // Only graded rows count towards the totals. Names are trimmed first, so stray blanks
            // do not split a student in two.
            if (columns.name && *columns.name < record.fields.size())
                totals.add(std::string(trimmed(record.fields[*columns.name])), added.right, added.asked);
        } else {
            allGraded = false;
            // Fills the verdict and points cells with blanks before the note. With two answer
            // columns, three empty cells are added and the message lands under the notes.
            fields.resize(fields.size() + columns.answers.size() + 1);
            fields.emplace_back("tehtävää ei löydy");
        }
        writeLine(out, fields, raw.lineEnd);
    }
    if (!totals.empty()) {
        const std::string_view lineEnd = raw.lineEnd.empty() ? "\n" : raw.lineEnd;
        // A blank line parts the summary from the rows. Without a student's column there are no
        // totals, and the output ends with the last row.
        out << lineEnd;
        totals.write([&](const std::vector<std::string>& line) { writeLine(out, line, lineEnd); });
    }
    return allGraded;
}

} // namespace reittora::cli
