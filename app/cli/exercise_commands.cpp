/*
 * Runs the practice commands: the words of the command line become one request, the request picks
 * a runner, and the runner's result becomes the exit code. The generating path makes its exercises
 * once and hands the same list to the printed text, the PDFs and the table, so their numbering
 * agrees. The checking path builds one exercise, judges the answers and prints the verdicts before
 * the solution, while the grading path passes a sheet to gradeSheet. Results go to out and
 * problems to err. The helpers for PDFs, tables and mistake lines also serve the position
 * exercises.
 */
#include "exercise_commands.h"

#include "arguments.h"
#include "byte_source.h"
#include "deviation_card.h"
#include "exercise_arguments.h"
#include "exercise_positions.h"
#include "exercise_sheets.h"
#include "leg_errors.h"
#include "picture_output.h"
#include "run.h"
#include "sheet.h"
#include "solution_text.h"
#include "solver.h"
#include "worksheet_layout.h"
#include "box_texts.h"
#include "practice_session.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <istream>
#include <ostream>

namespace reittora::cli {

namespace {

using namespace reittora::exercises;

// With no path in the request the exercises are printed as text and nothing more is done.
// Otherwise every requested output is tried even when an earlier one failed, and one failure is
// enough for CannotRun.
int runExercises(const ExercisesRequest& request, std::ostream& out, std::ostream& err)
{
    const std::vector<Exercise> exercises = generateExercises(request.exercises);
    if (!request.worksheetPath && !request.keyPath && !request.sheetPath) {
        out << worksheetText(exercises);
        return Answered;
    }
    const ExerciseRequest& sheet = request.exercises;
    // typeName is handed over as the naming function because the title template serves both kinds
    // of exercise types.
    const WorksheetTitle title = worksheetTitle(sheet.seed, sheet.level, sheet.types, typeName);
    // The lambda runs once for each path given, with answerKey false for the worksheet and true
    // for the key.
    int exitCode = writeWorksheetPdfs(request.worksheetPath, request.keyPath, err,
        [&](const PictureWriter& writer, const std::string& path, bool answerKey) {
            return writer.writeWorksheet(path, exercises, title, answerKey);
        });
    // The table is tried whatever happened to the PDFs. Success assigns nothing here, so a failed
    // PDF followed by a written table still ends in CannotRun.
    if (request.sheetPath
        && writeTableFile(*request.sheetPath, out, err, [&](std::ostream& to) { writeExerciseSheet(exercises, to); })
            != Answered)
        exitCode = CannotRun;
    return exitCode;
}

// Numbers the steps from 1 in the order workedSolution gives them. The heading starts with a line
// break, so a blank line parts it from the text above.
void writeSolution(const Exercise& exercise, Method method, std::ostream& out)
{
    out << "\nRatkaisu (" << methodTitle(method) << "):\n";
    int number = 1;
    for (const SolutionStep& step : workedSolution(exercise, method))
        out << number++ << ". " << solutionLine(step) << '\n';
}

// The order of the steps decides the result: build the exercise, judge it, deal with no answers,
// deal with unreadable ones, and then print the verdicts. One right and one wrong value print both
// verdicts and the solution and give NotAnswered.
int runCheck(const CheckRequest& request, std::ostream& out, std::ostream& err)
{
    // Declared outside the try so that judging and printing can use it; building it from given
    // values can end in an exception.
    Exercise exercise;
    try {
        exercise = request.coded ? *request.coded : exerciseFromGiven(request.type, request.given, request.card);
    } catch (const SolverError& error) {
        // A solver error is worded by errorBoxText, the other errors by their own text. All of
        // them end in the same exit code.
        err << errorBoxText(error.what()) << '\n';
        return CannotRun;
    } catch (const LegError& error) {
        reportCannotRun(err, error.what());
        return CannotRun;
    }
    Judgement judgement;
    try {
        judgement = judge(exercise, request.answers, request.method, request.followThrough);
    } catch (const AnswerError& error) {
        reportCannotRun(err, error.what());
        return CannotRun;
    }
    // An exercise taken by its code has its text printed, since the command line held just the
    // code. Values given on the command line are not repeated.
    if (request.coded)
        out << exercise.text << "\n\n";
    // Tested before the unreadable answers and ended with NotAnswered, so leaving out the answers
    // counts as unfinished, not as bad input.
    if (!judgement.answered()) {
        // No answer: nothing judged, and the values stay hidden unless the solution is asked for.
        out << NoAnswerText << '\n';
        if (request.showSolution)
            writeSolution(exercise, request.method, out);
        return NotAnswered;
    }
    // One unreadable answer stops the whole check: the texts of such verdicts go to err, and the
    // readable ones are not shown.
    if (judgement.unreadable()) {
        for (const Verdict& verdict : judgement.verdicts) {
            if (verdict.kind == VerdictKind::Unreadable)
                reportCannotRun(err, verdict.text);
        }
        return CannotRun;
    }
    for (const Verdict& verdict : judgement.verdicts)
        out << verdict.text << '\n';
    writeMistakeLines(judgement.mistakesText, out);
    // The solution follows the verdicts without a look at showSolution, which matters just in the
    // unanswered case above.
    writeSolution(exercise, request.method, out);
    return judgement.allRight() ? Answered : NotAnswered;
}

// The exit code tells whether every row could be graded, not whether the answers were right: a
// sheet of wrong answers still gives Answered.
int runGrading(const GradingRequest& request, std::istream& in, std::ostream& out, std::ostream& err)
{
    return runOnSheet(request.path, in, err, [&](ByteSource& table) {
        // The braces fill GradingOptions by position, so their order must follow the order of its
        // fields.
        return gradeSheet(table, out, {request.worksheet, request.positionTypes, request.method, request.followThrough})
            ? Answered
            : NotAnswered;
    });
}

} // namespace

const std::string_view ExerciseUsageText = R"(
Harjoitus:
  reittora-cli tehtavat --maara N --siemen S [--lajit LAJIT] [--taso TASO]
                        [--pdf TEHTÄVÄT.pdf] [--vastaukset AVAIN.pdf] [--csv TAULUKKO]
  reittora-cli tarkista LAJI ANNETUT ARVOT VASTAUKSET [--tarkkuus laskien|piirtaen]
                        [--jatkovirhe kylla|ei] [--ratkaisu kylla|ei]
  reittora-cli tarkista --koodi KOODI VASTAUKSET [--tarkkuus ...] [--jatkovirhe ...]
  reittora-cli tarkista --csv LUOKKA.csv [--siemen S [--lajit LAJIT|--tyyppi LAJIT]
                        [--taso TASO]] [--tarkkuus laskien|piirtaen] [--jatkovirhe kylla|ei]

tehtavat tekee N tehtävää siemenestä S (luonnollinen luku, jonka voi kirjoittaa
taululle): samat siemen, lajit ja taso antavat aina samat tehtävät. Lajit
pilkuin erotettuina: sps-nps, svs-nps, nvs, vs-vn, ohjaus, pohja (oletus
kaikki, vuorotellen). Taso: helppo (suunnat kymmenin asteina, virta
0,5–1,5 kn, ei sortoa, erantoa eikä eksymätaulukkoa), keskitaso (oletus:
virta 0,5–2 kn, sorto, itäinen eranto 6–12° ja eksymätaulukko) tai vaativa
(virta enintään 3 kn, suurempi sorto, eranto 6–12° itäinen tai läntinen
etumerkin harjoittelemiseksi; Suomen eranto on itäinen). Suomen vesillä
pintavirta on yleensä 0,1–0,2 kn ja vain kapeissa salmissa 2 kn tai enemmän;
tehtävien virrat ovat suurempia, jotta kolmio näkyy. Voimakkaammat virrat
kuuluvat vuorovesialueille. --pdf kirjoittaa tehtäväpaperin ja --vastaukset
vastausavaimen A4-kokoisina PDF-tiedostoina, --csv tehtävät taulukoksi
(- vakiotulosteeseen) sarakkeineen numero, koodi, laji, tehtävä, annetut arvot
ja oikeat vastaukset (oikea SVS, ...). Ilman niitä tehtävät tulostetaan
numeroituina.

tarkista laskee tehtävän annetuista arvoista ja arvioi vastaukset: valitsimet
ovat samat kuin laskuilla ja reittiosuudella (esim. svs-nps --sps --nvs --vs
--vn), vastaukset haettujen suureiden valitsimin (--svs 27,1 --nps 6,2;
--ks, --ajoaika "2 h 42 min", --tuloaika 12.12, --mps). Tulostaa arvion
jokaisesta arvosta, tunnistetut tavalliset virheet ja ratkaisun vaiheittain;
ilman vastauksia vain "Anna vastaus" (ratkaisu --ratkaisu kylla). --koodi
ottaa tehtävän koodistaan (esim. svs-nps.keskitaso.123), kuten ohjelman
Harjoittele näyttää sen. Oikein oppilaan omasta väärästä arvosta laskettu
arvo on jatkovirhe, esim. TS oikein SVS:n 294,5° mukaan (jatkovirhe), ja se
lasketaan oikeaksi; --jatkovirhe ei laskee sen vääräksi.
Tarkkuus laskien: suunta ±0,5° (reittiosuudella ±1°), ±0,1 kn, ±0,1 M,
±1 min; piirtaen: ±2°, ±0,2 kn, ±0,2 M, ±2 min. Paluuarvo 0 kaikki oikein,
1 jokin väärin tai puuttuu, 2 virheellinen syöte.

tarkista --csv arvioi luokan vastaukset taulukosta: rivin tehtävä sarakkeesta
koodi tai numero (tehtäväpaperin numero, silloin --siemen, --lajit tai
--tyyppi ja --taso kuten paperia tehtäessä), vastaukset sarakkeista
"vastaus SVS", ... Paikanmääritystehtävien vastaussarakkeet ovat
"vastaus paikka", "vastaus etaisyys", "vastaus suunta", "vastaus matka",
"vastaus KS", "vastaus MS", "vastaus eksyma" ja "vastaus eksyma1" ...
"vastaus eksyma8" (myös tehtävätaulukon otsikoin, esim. vastaus Suunta (TS));
samassa taulukossa voi olla kumpiakin tehtäviä. Taulukko
tulostetaan sarakkeineen "arvio SVS", ... (oikein, väärin, jatkovirhe,
puuttuu, ei luettavissa), pisteet ja huomiot, ja
rivien jälkeen yhteenveto oppilaittain sarakkeesta nimi tai oppilas (nimi,
pisteet, enintään). Paluuarvo 0 kaikki rivit arvioitiin, 1 jokin rivi ei,
2 käyttökelvoton taulukko.
)";

// The two paths are independent: a worksheet that fails does not keep the key from being tried.
int writeWorksheetPdfs(const std::optional<std::string>& worksheetPath, const std::optional<std::string>& keyPath,
    std::ostream& err, const WorksheetWrite& write)
{
    // Returns before the writer is made, so a run that needs no PDF does not depend on the picture
    // plugin.
    if (!worksheetPath && !keyPath)
        return Answered;
    const PictureWriter writer;
    // Asked once for both paths, so an unusable writer gives one message instead of one for each
    // file.
    if (!writer.problem().empty()) {
        reportCannotRun(err, writer.problem());
        return CannotRun;
    }
    int exitCode = Answered;
    // write returns nothing on success and the reason on failure. exitCode is captured by
    // reference and set just on failure, so a later success cannot hide an earlier problem.
    const auto written = [&](const std::string& path, bool answerKey, const std::string& what) {
        if (const auto failure = write(writer, path, answerKey)) {
            reportCannotRun(err, path + ": " + what + " ei voi kirjoittaa (" + *failure + ")");
            exitCode = CannotRun;
        }
    };
    if (worksheetPath)
        written(*worksheetPath, false, "tehtäväpaperia");
    if (keyPath)
        written(*keyPath, true, "vastauksia");
    return exitCode;
}

// The path "-" sends the table to out, and any other path is opened as a file whose old content is
// replaced. The same callback serves both, so it must not assume which stream it gets.
int writeTableFile(
    const std::string& path, std::ostream& out, std::ostream& err, const std::function<void(std::ostream&)>& write)
{
    if (path == StandardInputPath) {
        write(out);
        return Answered;
    }
    // Binary mode keeps the line ends exactly as the callback writes them.
    std::ofstream file(path, std::ios::binary);
    if (file)
        write(file);
    // The flush pushes buffered bytes out while a failure can still be reported; the destructor
    // would swallow it. A file that did not open ends here too, since its stream has already
    // failed.
    if (!file || !file.flush()) {
        reportCannotRun(err, path + ": taulukkoa ei voi kirjoittaa");
        return CannotRun;
    }
    return Answered;
}

void writeMistakeLines(std::string_view text, std::ostream& out)
{
    // Each round cuts one line off the front. For "a\nb" the first round writes "  a" and drops
    // two characters, the second finds no break and takes the rest. Both min calls keep that last
    // round inside the text, and a closing line break adds no empty line.
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        out << "  " << text.substr(0, end) << '\n';
        text.remove_prefix(std::min(end + 1, text.size()));
    }
}

std::string today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills the caller's own struct, so no static buffer is shared between threads.
    localtime_r(&now, &local);
    // tm_mon counts from 0 and tm_year from 1900, hence the additions: month 11 is printed as 12.
    // Day and month get no leading zero.
    return std::to_string(local.tm_mday) + "." + std::to_string(local.tm_mon + 1) + "."
        + std::to_string(local.tm_year + 1900);
}

bool isExerciseCommand(std::string_view word)
{
    return word == ExercisesCommand || word == CheckCommand;
}

// Needs at least the command's word, because subspan(1) and front() are undefined on an empty
// span.
int runExerciseCommand(std::span<const std::string> arguments, std::istream& in, std::ostream& out, std::ostream& err)
{
    const std::span<const std::string> rest = arguments.subspan(1);
    ExerciseCommand command;
    try {
        // Any word other than ExercisesCommand goes to the check parser, so the caller has to ask
        // isExerciseCommand first.
        command = arguments.front() == ExercisesCommand ? parseExercisesArguments(rest) : parseCheckArguments(rest);
    } catch (const UsageError& error) {
        reportCannotRun(err, error.what());
        return CannotRun;
    } catch (const CardError& error) {
        // The option's name is put before the card's message to show which argument it concerns.
        reportCannotRun(err, std::string("--eksymataulukko: ") + error.what());
        return CannotRun;
    }
    if (const auto* exercises = std::get_if<ExercisesRequest>(&command))
        return runExercises(*exercises, out, err);
    if (const auto* check = std::get_if<CheckRequest>(&command))
        return runCheck(*check, out, err);
    if (const auto* positions = std::get_if<PositionExercisesRequest>(&command))
        return runPositionExercises(*positions, out, err);
    if (const auto* position = std::get_if<PositionCheckRequest>(&command))
        return runPositionCheck(*position, out, err);
    // Grading is the alternative left over. If a new kind of request gets no branch above,
    // std::get throws std::bad_variant_access here.
    return runGrading(std::get<GradingRequest>(command), in, out, err);
}

} // namespace reittora::cli
