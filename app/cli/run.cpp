/*
 * Decides from the arguments which kind of work is wanted, runs it and turns the outcome into an
 * exit code. run tries the exercise and position commands by their first word, then the leg
 * commands, and parses what is left into a calculation, a sheet or a request for help. Results go
 * to out, while problems go to err, mostly through reportCannotRun, which keeps a message on one
 * line. A picture that cannot be written lowers the exit code but does not take back results
 * already printed.
 */
#include "run.h"

#include "arguments.h"
#include "box_texts.h"
#include "byte_source.h"
#include "exercise_commands.h"
#include "exercise_positions.h"
#include "leg_command.h"
#include "picture_output.h"
#include "position_commands.h"
#include "quantities.h"
#include "sheet.h"

#include <algorithm>
#include <fstream>
#include <istream>
#include <ostream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace reittora::cli {

namespace {

constexpr std::string_view ProgramName = "reittora-cli";

// A closing bracket directly followed by a double quote would end this raw string early. The
// quotation marks shown in brackets below work because there the quote comes before the bracket.
constexpr std::string_view UsageText = R"(Käyttö:
  reittora-cli sps-nps --svs SUUNTA --nvs NOPEUS --vs SUUNTA --vn NOPEUS
  reittora-cli svs-nps --sps SUUNTA --nvs NOPEUS --vs SUUNTA --vn NOPEUS
  reittora-cli nvs --nps NOPEUS --sps SUUNTA --svs SUUNTA --vs SUUNTA --vn NOPEUS
  reittora-cli --csv TIEDOSTO [--kuvat HAKEMISTO]
  reittora-cli --help

Laskut:
  sps-nps  suunta ja nopeus pohjan suhteen (SPS, NPS)
  svs-nps  ohjattava suunta ja nopeus pohjan suhteen (SVS, NPS)
  nvs      nopeus veden suhteen (NVS)

Suureet:
  --sps  suunta pohjan suhteen, astetta
  --nps  nopeus pohjan suhteen, solmua
  --svs  suunta veden suhteen, astetta
  --nvs  nopeus veden suhteen, solmua
  --vs   virran suunta (jonne virta vie), astetta
  --vn   virran nopeus, solmua
Suunnat ovat kokonaislukuja 0-360, nopeudet 0-99,9 ja virran nopeus 0-9,9
enintään yhdellä desimaalilla; desimaalierotin on pilkku tai piste. Arvon voi
antaa myös muodossa --svs=90.

--kuva KUVA kirjoittaa laskun vektorikolmion kuvaksi, SVG- tai PNG-muodossa
nimen päätteen (.svg, .png) mukaan.

--csv lukee puolipisteillä erotellun taulukon tiedostosta, - vakiosyötteestä.
Otsikkorivillä on sarake laskenta (SPS-NPS, SVS-NPS tai NVS, ks. myös
reittiosuuden laskennat alla) ja suureiden
sarakkeet SPS, NPS, SVS, NVS, VS, VN missä järjestyksessä tahansa; muut
sarakkeet kulkevat läpi. Taulukko tulostetaan haetut sarakkeet täytettyinä,
viimeisenä sarake virhe. Lainausmerkkeihin ("...") pantu kenttä voi sisältää
puolipisteen ja rivinvaihdon; "" on sen sisällä lainausmerkki. Taulukon on
oltava UTF-8-muodossa. --kuvat HAKEMISTO kirjoittaa hakemistoon jokaisen
lasketun rivin kolmion PNG-kuvaksi rivi-N.png, missä N on rivin numero
otsikkorivin jälkeen (ensimmäinen on 1, tyhjätkin rivit lasketaan).

Paluuarvo: 0 kaikki laskettiin, 1 lasku tai jokin taulukon rivi epäonnistui,
2 virheellinen komento tai taulukko tai tulostetta ei voitu kirjoittaa.
)";

// Failures here give NotAnswered, not CannotRun, because the calculation has succeeded and its
// results are already on out. The writer's own problem is asked first, before a file is attempted.
int writePicture(const std::string& path, const SolvedTriangle& triangle, std::ostream& err)
{
    const PictureWriter writer;
    if (!writer.problem().empty()) {
        reportCannotRun(err, writer.problem());
        return NotAnswered;
    }
    const std::optional<std::string> failure = writer.write(path, triangle);
    if (!failure)
        return Answered;
    reportCannotRun(err, path + ": kuvaa ei voi kirjoittaa (" + *failure + ")");
    return NotAnswered;
}

int runCalculation(const CalculationRequest& request, std::ostream& out, std::ostream& err)
{
    // Checked before solving, so an unusable name gives exit code 2 with no results printed.
    if (request.picturePath && !isPictureName(*request.picturePath)) {
        reportCannotRun(err, std::string(PictureOption) + ": nimen pitää päättyä .svg tai .png");
        return CannotRun;
    }
    // A copy, since the request is const and solve works on the state. The same state is used
    // afterwards to draw the triangle.
    SolverState state = request.inputs;
    std::vector<Answer> answers;
    try {
        // The answers are collected first and printed after the try block, so an error in solving
        // leaves out without a partial result.
        answers = solve(*request.calculation, state);
    } catch (const SolverError& error) {
        // The same text the window's error box shows.
        err << errorBoxText(error.what()) << '\n';
        return NotAnswered;
    }
    // One line for each answer, the abbreviation, a blank and the value with its unit, such as
    // "NPS 10,2 kn".
    for (const Answer& answer : answers)
        out << abbreviation(answer.quantity) << ' ' << resultText(answer.quantity, answer.value) << '\n';
    if (request.picturePath)
        return writePicture(*request.picturePath, {request.calculation->laskenta, state}, err);
    return Answered;
}

// Each answered row's picture, written into the directory as the sheet is
// solved. After the first that cannot be written no more are tried.
class RowPictures {
public:
    // A problem is reported and remembered, not thrown, so the sheet is still solved and its table
    // written without pictures. The else keeps it to one message, and no directory is made when
    // the writer itself cannot work.
    RowPictures(std::string directory, std::ostream& err)
        : directory_(std::move(directory))
        , err_(err)
    {
        if (!writer_.problem().empty()) {
            reportCannotRun(err_, writer_.problem());
            failed_ = true;
        } else if (!PictureWriter::makeDirectory(directory_)) {
            reportCannotRun(err_, directory_ + ": hakemistoa ei voi luoda");
            failed_ = true;
        }
    }

    void write(std::size_t rowNumber, const SolvedTriangle& triangle)
    {
        // Stays silent after the first failure; otherwise a full disk would repeat the message for
        // each remaining row.
        if (failed_)
            return;
        const std::string path = rowPictureName(directory_, rowNumber);
        if (const std::optional<std::string> failure = writer_.write(path, triangle)) {
            reportCannotRun(err_, path + ": kuvaa ei voi kirjoittaa (" + *failure + ")");
            failed_ = true;
        }
    }

    // Once true it stays true, so one lost picture is enough to change the sheet's exit code.
    bool failed() const { return failed_; }

private:
    const PictureWriter writer_;
    const std::string directory_;
    // The stream is borrowed and has to outlive this object; runSheet keeps the object inside one
    // call, where that holds.
    std::ostream& err_;
    bool failed_ = false;
};

int runSheet(const SheetRequest& request, std::istream& in, std::ostream& out, std::ostream& err)
{
    return runOnSheet(request.path, in, err, [&](ByteSource& table) {
        // Without a picture directory the sheet is solved with no callback, and neither a writer
        // nor a directory is created.
        if (!request.pictureDirectory)
            return solveSheet(table, out) ? Answered : NotAnswered;
        RowPictures pictures(*request.pictureDirectory, err);
        const bool answered = solveSheet(table, out,
            [&pictures](std::size_t rowNumber, const SolvedTriangle& triangle) { pictures.write(rowNumber, triangle); });
        // The picture state is asked after solveSheet has returned, when no more rows can fail. A
        // complete table with one missing picture therefore still gives NotAnswered.
        return answered && !pictures.failed() ? Answered : NotAnswered;
    });
}

int runRequest(const Request& request, std::istream& in, std::ostream& out, std::ostream& err)
{
    if (const auto* calculation = std::get_if<CalculationRequest>(&request))
        return runCalculation(*calculation, out, err);
    if (const auto* sheet = std::get_if<SheetRequest>(&request))
        return runSheet(*sheet, in, out, err);
    // Reached when the request is neither a calculation nor a sheet, which means help. A new kind
    // of request needs its own branch above, or it would print the usage and count as answered.
    out << UsageText << LegUsageText << PositionUsageText << ExerciseUsageText << PositionExerciseUsageText;
    return Answered;
}

} // namespace

// The message in one line: control characters of a quoted argument or cell,
// a line break or a terminal's escape, are shown as '?'.
int runOnSheet(const std::string& path, std::istream& in, std::ostream& err,
    const std::function<int(ByteSource& table)>& work)
{
    // The path is compared as text, so a file whose name is the same as the standard input sign
    // can be reached by writing its directory in front.
    const bool fromInput = path == StandardInputPath;
    const std::string source = fromInput ? "vakiosyöte" : path;
    std::ifstream file;
    // Binary mode hands the bytes over unchanged, also on platforms that would otherwise translate
    // line ends.
    if (!fromInput)
        file.open(path, std::ios::binary);
    // The file object is declared outside the condition because this reference may point to it
    // until the work is done.
    std::istream& stream = fromInput ? in : file;
    // This one test covers a file that did not open and a given input stream that had already
    // failed.
    if (!stream) {
        reportCannotRun(err, source + ": ei voi lukea");
        return CannotRun;
    }
    try {
        StreamSource table(stream);
        // The work's own exit code is passed on. Sheet and read errors are caught here and share
        // the return below, while a WriteError is left for run to handle.
        return work(table);
    } catch (const SheetError& error) {
        reportCannotRun(err, source + ": " + error.what());
    } catch (const ReadError& error) {
        reportCannotRun(err, source + ": " + error.what());
    }
    return CannotRun;
}

void reportCannotRun(std::ostream& err, std::string_view message)
{
    std::string line(message);
    // The bytes of letters such as ä are negative where char is signed, and without the test for c
    // >= 0 they would count as less than a blank and turn into '?'. A message "a", line break, "b"
    // is shown as "a?b".
    std::replace_if(
        line.begin(), line.end(), [](char c) { return (c >= 0 && c < ' ') || c == '\x7F'; }, '?');
    err << ProgramName << ": " << line << '\n';
}

int run(std::span<const std::string> arguments, std::istream& in, std::ostream& out, std::ostream& err)
{
    // The whole leg's commands have options of their own; asking for help still wins.
    const bool asksForHelp = std::find(arguments.begin(), arguments.end(), HelpOption) != arguments.end();
    // The first word is looked at just after making sure there is one. This test also meets the
    // precondition of runPositionCommand below, which relies on a known command word.
    if (!asksForHelp && !arguments.empty() && isExerciseCommand(arguments.front()))
        return runExerciseCommand(arguments, in, out, err);
    if (!asksForHelp && !arguments.empty() && isPositionCommand(arguments.front()))
        return runPositionCommand(arguments, out, err);
    // With help asked for, the leg stays null so that the arguments go to parseArguments, even
    // when they begin with a leg command.
    const LegCalculation* leg = asksForHelp ? nullptr : legCommandOf(arguments);

    Request request;
    try {
        // A leg command reads its own options, so the request is left in its default state then
        // and is not used below.
        if (!leg)
            request = parseArguments(arguments);
    } catch (const UsageError& error) {
        reportCannotRun(err, error.what());
        return CannotRun;
    }

    try {
        // The exit code is held back until the flush has succeeded. A stream keeps its failed
        // state, so an earlier write that failed shows up here too and replaces the code with
        // CannotRun.
        const int exitCode = leg ? runLegCommand(*leg, arguments, out, err) : runRequest(request, in, out, err);
        // What was written must have reached its destination, a full disk being no success.
        if (!out.flush())
            throw WriteError();
        return exitCode;
    } catch (const WriteError& error) {
        reportCannotRun(err, error.what());
        return CannotRun;
    }
}

} // namespace reittora::cli
