/*
 * Generates exercises on the practice chart and judges the answers to one of them. The generated
 * list goes either to out as text or to the PDFs and the table, through the same writers as the
 * triangle exercises. A check takes an exercise already made by the argument parser, judges it,
 * and refuses unreadable answers before anything reaches out. Both runners return the exit code
 * and keep no state between calls.
 */
#include "exercise_positions.h"

#include "arguments.h"
#include "exercise_commands.h"
#include "picture_output.h"
#include "position_generator.h"
#include "position_worksheet.h"
#include "practice_session.h"
#include "run.h"
#include "semicolon_table.h"
#include "worked_step_text.h"

#include <algorithm>
#include <ostream>

namespace reittora::cli {

namespace {

using namespace reittora::exercises;

// Columns: numero, koodi, laji, tehtävä, then "oikea X" for every value any
// exercise seeks, in the order first met.
void writePositionSheet(const std::vector<PositionExercise>& exercises, std::ostream& out)
{
    // The columns are collected in a pass of their own because the header goes out before the
    // first row. Exercises seeking A and B, then B and C, give the columns A, B, C.
    std::vector<std::string> names;
    for (const auto& exercise : exercises) {
        for (const auto& value : exercise.sought) {
            if (std::find(names.begin(), names.end(), value.name) == names.end())
                names.push_back(value.name);
        }
    }
    std::vector<std::string> header{"numero", "koodi", "laji", "tehtävä"};
    for (const auto& name : names)
        header.push_back("oikea " + name);
    out << joinRecord(header) << '\n';
    for (std::size_t n = 0; n < exercises.size(); ++n) {
        const PositionExercise& exercise = exercises[n];
        std::vector<std::string> row{std::to_string(n + 1), positionExerciseCode(exercise),
            std::string(positionTypeName(exercise.type)), exercise.text};
        for (const auto& name : names) {
            // A value this exercise does not seek becomes an empty cell, which keeps every row as
            // wide as the header.
            const auto found = std::find_if(exercise.sought.begin(), exercise.sought.end(),
                [&](const PositionSought& value) { return value.name == name; });
            row.push_back(found == exercise.sought.end() ? "" : soughtText(*found));
        }
        out << joinRecord(row) << '\n';
    }
}

// The steps come with the exercise, so nothing is solved again here; the method affects just the
// heading.
void writeSolution(const PositionExercise& exercise, Method method, std::ostream& out)
{
    out << "\nRatkaisu (" << methodTitle(method) << "):\n";
    int number = 1;
    for (const std::string& line : workedStepLines(exercise.steps))
        out << number++ << ". " << line << '\n';
}

} // namespace

const std::string_view PositionExerciseUsageText = R"(
Paikanmääritys harjoituskartalla:
  reittora-cli tehtavat --tyyppi LAJIT --maara N --siemen S [--taso TASO]
                        [--pdf TEHTÄVÄT.pdf] [--vastaukset AVAIN.pdf|-] [--csv TAULUKKO]
  reittora-cli tarkista LAJI --koodi KOODI VASTAUKSET [--tarkkuus laskien|piirtaen]
                        [--selitys]

Lajit pilkuin erotettuina: ristisuuntima, siirretty (eriaikaiset havainnot),
keulakulma, linja (eksymä linjasta), eksymataulukko (eksymät linjoista),
merkinta (merkintäpaikka) ja suunta-matka. Tehtävät ovat Louhiluodon
harjoitusalueella (harjoituskartta – ei navigointikäyttöön). --pdf kirjoittaa
tehtäväpaperin, jonka lopussa on harjoituskartta oikeassa mittakaavassa
(1:50 000, A3), --vastaukset vastausavaimen ratkaisuineen ja jokaisen tehtävän
piirroksen kartalle (A4); --vastaukset - tulostaa vastaukset tehtävien jälkeen,
--csv tehtävät taulukoksi.
Vastaukset: --paikka "60°05,0'N 024°30,0'E" (myös 60 05,0 N 024 30,0 E ja P/I/L),
--etaisyys ja --matka maileina, --suunta, --ks ja --ms asteina, --eksyma ja
--eksyma1 ... --eksyma8 etumerkkeineen (itäinen +). Tarkkuus laskien: paikka
0,1 M, suunta ja eksymä ±1°, matka ±0,1 M; piirtaen: 0,2 M, ±2°, ±0,2 M.
Tunnistetut virheet nimetään; --selitys kirjoittaa arvion jälkeen ratkaisun
vaiheet.
Suunni ensin kohteet keulan tai perän suunnassa, viimeiseksi sivulla oleva.
)";

// The exercises are generated once, so worksheet, key and table describe the same list under the
// same numbers. A failed output does not stop the next one.
int runPositionExercises(const PositionExercisesRequest& request, std::ostream& out, std::ostream& err)
{
    const std::vector<PositionExercise> exercises
        = generatePositionExercises(request.seed, request.types, request.level, request.count);
    // An absent key path compares unequal to "-", so no separate test for it is needed.
    const bool keyAsText = request.keyPath == StandardInputPath;
    // Keeps "-" away from the PDF writer, which would otherwise get it as a file name.
    const std::optional<std::string> keyPdf = keyAsText ? std::nullopt : request.keyPath;
    // Without any file to write, the exercises go to out, followed by their answers when the key
    // was asked for as text.
    if (!request.sheetPath && !request.worksheetPath && !keyPdf) {
        out << positionWorksheetText(exercises);
        if (keyAsText)
            out << "Vastaukset\n\n" << positionKeyText(exercises);
        return Answered;
    }
    const WorksheetTitle title = worksheetTitle(request.seed, request.level, request.types, positionTypeName);
    // keyPdf is passed instead of request.keyPath. With neither PDF asked for, the call returns
    // Answered at once and the table alone decides the result.
    int exitCode = writeWorksheetPdfs(request.worksheetPath, keyPdf, err,
        [&](const PictureWriter& writer, const std::string& path, bool answerKey) {
            return writer.writePositionWorksheet(path, exercises, title, answerKey);
        });
    // Only a failure changes exitCode, so a PDF problem reported above survives a table that
    // succeeds.
    if (request.sheetPath
        && writeTableFile(*request.sheetPath, out, err, [&](std::ostream& to) { writePositionSheet(exercises, to); })
            != Answered)
        exitCode = CannotRun;
    return exitCode;
}

// Differs from the triangle's check in two ways: unreadable answers are handled before missing
// ones, and the solution is printed just on request, even after verdicts.
int runPositionCheck(const PositionCheckRequest& request, std::ostream& out, std::ostream& err)
{
    PositionJudgement judgement;
    try {
        // Kept in a try because an answer can be refused by an exception, apart from those marked
        // unreadable in the verdicts.
        judgement = judgePositionAnswers(request.exercise, request.answers, request.method);
    } catch (const AnswerError& error) {
        reportCannotRun(err, error.what());
        return CannotRun;
    }
    // Comes before the exercise text is printed, so a run that ends in CannotRun leaves out empty.
    // Every unreadable answer is reported, not just the first, so the user can correct them
    // together.
    if (judgement.unreadable()) {
        for (const PositionVerdict& verdict : judgement.verdicts) {
            if (verdict.kind == VerdictKind::Unreadable)
                reportCannotRun(err, verdict.text);
        }
        return CannotRun;
    }
    out << request.exercise.text << "\n\n";
    // No verdicts are printed without an answer. The result is NotAnswered even when the solution
    // was asked for and shown.
    if (!judgement.answered()) {
        out << NoAnswerText << '\n';
        if (request.showSolution)
            writeSolution(request.exercise, request.method, out);
        return NotAnswered;
    }
    for (const PositionVerdict& verdict : judgement.verdicts)
        out << verdict.text << '\n';
    writeMistakeLines(judgement.mistakesText, out);
    if (request.showSolution)
        writeSolution(request.exercise, request.method, out);
    // One wrong or missing value is enough for NotAnswered: two right out of three does not count
    // as a success.
    return judgement.allRight() ? Answered : NotAnswered;
}

} // namespace reittora::cli
