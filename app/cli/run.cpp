#include "run.h"

#include "arguments.h"
#include "box_texts.h"
#include "picture_output.h"
#include "quantities.h"
#include "sheet.h"

#include <fstream>
#include <istream>
#include <optional>
#include <ostream>
#include <variant>
#include <vector>

namespace reittora::cli {

namespace {

constexpr std::string_view ProgramName = "reittora-cli";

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
Otsikkorivillä on sarake laskenta (SPS-NPS, SVS-NPS tai NVS) ja suureiden
sarakkeet SPS, NPS, SVS, NVS, VS, VN missä järjestyksessä tahansa; muut
sarakkeet kulkevat läpi. Taulukko tulostetaan haetut sarakkeet täytettyinä,
viimeisenä sarake virhe. Lainausmerkkeihin ("...") pantu kenttä voi sisältää
puolipisteen; "" on sen sisällä lainausmerkki. --kuvat HAKEMISTO kirjoittaa
hakemistoon jokaisen lasketun rivin kolmion PNG-kuvaksi rivi-N.png, missä N on
rivin numero otsikkorivin jälkeen (ensimmäinen on 1).

Paluuarvo: 0 kaikki laskettiin, 1 lasku tai jokin taulukon rivi epäonnistui,
2 virheellinen komento tai taulukko.
)";

void reportCannotRun(std::ostream& err, std::string_view message)
{
    err << ProgramName << ": " << message << '\n';
}

struct NamedPicture {
    std::string path;
    SolvedTriangle triangle;
};

// Each picture under its name; the first that cannot be written ends the run.
int writePictures(const std::vector<NamedPicture>& pictures, std::ostream& err)
{
    const PictureWriter writer;
    for (const NamedPicture& picture : pictures) {
        if (!writer.write(picture.path, picture.triangle)) {
            reportCannotRun(err, picture.path + ": kuvaa ei voi kirjoittaa");
            return NotAnswered;
        }
    }
    return Answered;
}

int runCalculation(const CalculationRequest& request, std::ostream& out, std::ostream& err)
{
    if (request.picturePath && !isPictureName(*request.picturePath)) {
        reportCannotRun(err, std::string(PictureOption) + ": nimen pitää päättyä .svg tai .png");
        return CannotRun;
    }
    SolverState state = request.inputs;
    std::vector<Answer> answers;
    try {
        answers = solve(*request.calculation, state);
    } catch (const SolverError& error) {
        // The same text the window's error box shows.
        err << errorBoxText(error.what()) << '\n';
        return NotAnswered;
    }
    for (const Answer& answer : answers)
        out << abbreviation(answer.quantity) << ' ' << resultText(answer.quantity, answer.value) << '\n';
    if (request.picturePath)
        return writePictures({{*request.picturePath, {request.calculation->laskenta, state}}}, err);
    return Answered;
}

// One picture a row answered, in the directory, named by the row's number.
int writeRowPictures(const std::string& directory, const std::vector<AnsweredRow>& rows, std::ostream& err)
{
    if (!PictureWriter::makeDirectory(directory)) {
        reportCannotRun(err, directory + ": hakemistoa ei voi luoda");
        return NotAnswered;
    }
    std::vector<NamedPicture> pictures;
    for (const AnsweredRow& row : rows)
        pictures.push_back({rowPictureName(directory, row.number), row.triangle});
    return writePictures(pictures, err);
}

// Nothing when the stream fails while reading, a directory given as a file for one.
std::optional<std::string> readAll(std::istream& in)
{
    std::string text;
    char chunk[4096];
    while (in) {
        in.read(chunk, sizeof chunk);
        text.append(chunk, static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad())
        return std::nullopt;
    return text;
}

int runSheet(const SheetRequest& request, std::istream& in, std::ostream& out, std::ostream& err)
{
    const bool fromInput = request.path == StandardInputPath;
    const std::string source = fromInput ? "vakiosyöte" : request.path;
    std::ifstream file;
    if (!fromInput)
        file.open(request.path, std::ios::binary);
    std::istream& stream = fromInput ? in : file;

    const std::optional<std::string> table = stream ? readAll(stream) : std::nullopt;
    if (!table) {
        reportCannotRun(err, source + ": ei voi lukea");
        return CannotRun;
    }
    try {
        // Written only once all is solved: an unusable sheet leaves the output empty.
        const SolvedSheet solved = solveSheet(*table);
        out << solved.text;
        const int pictures = request.pictureDirectory
            ? writeRowPictures(*request.pictureDirectory, solved.answeredRows, err)
            : Answered;
        return solved.everyRowAnswered && pictures == Answered ? Answered : NotAnswered;
    } catch (const SheetError& error) {
        reportCannotRun(err, source + ": " + error.what());
        return CannotRun;
    }
}

} // namespace

int run(std::span<const std::string> arguments, std::istream& in, std::ostream& out, std::ostream& err)
{
    Request request;
    try {
        request = parseArguments(arguments);
    } catch (const UsageError& error) {
        reportCannotRun(err, error.what());
        return CannotRun;
    }

    if (const auto* calculation = std::get_if<CalculationRequest>(&request))
        return runCalculation(*calculation, out, err);
    if (const auto* sheet = std::get_if<SheetRequest>(&request))
        return runSheet(*sheet, in, out, err);
    out << UsageText;
    return Answered;
}

} // namespace reittora::cli
