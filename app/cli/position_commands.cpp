#include "position_commands.h"

#include "arguments.h"
#include "card_from_transits.h"
#include "dead_reckoning.h"
#include "fix.h"
#include "leg_errors.h"
#include "mid_latitude.h"
#include "number_format.h"
#include "position_text.h"
#include "run.h"
#include "sheet_picture.h"
#include "sailing.h"
#include "transit_deviation.h"
#include "worked_step_text.h"

#include <array>
#include <ostream>

namespace reittora::cli {

const std::string_view PositionUsageText = R"(
Paikanmääritys:
  reittora-cli merkinta --paikka PAIKKA
                        (--svs SUUNTA --nvs NOPEUS [--vs SUUNTA --vn NOPEUS] | --sps SUUNTA --nps NOPEUS)
                        (--aika AIKA | --alku KELLO --loppu KELLO | --loki LUKEMA --loki LUKEMA)
  reittora-cli suunta-matka --alku PAIKKA --loppu PAIKKA
  reittora-cli ristisuuntima --kohde PAIKKA (--suuntima SUUNTA | --etaisyys MATKA) ...
                             [--ks SUUNTA (--eksyma EKSYMÄ | --eksymataulukko TIEDOSTO) --eranto ERANTO
                              | --kasikompassi --eranto ERANTO]
  reittora-cli siirretty --kohde PAIKKA --suuntima SUUNTA --klo KELLO [--kohde PAIKKA]
                         --suuntima SUUNTA --klo KELLO
                         (--sps SUUNTA --nps NOPEUS | --svs SUUNTA --nvs NOPEUS [--vs SUUNTA --vn NOPEUS]
                          | --ks SUUNTA [--sorto ASTETTA --tuuli SUUNTA] (--eksyma EKSYMÄ
                            | --eksymataulukko TIEDOSTO) --eranto ERANTO --nvs NOPEUS [--vs SUUNTA --vn NOPEUS])
                         [--loki LUKEMA --loki LUKEMA] [--kasikompassi]
  reittora-cli keulakulma --kulma KULMA --kulma KULMA (--matka MATKA | --nps NOPEUS --klo KELLO --klo KELLO)
                          [--kohde PAIKKA] [--ks SUUNTA (--eksyma EKSYMÄ | --eksymataulukko TIEDOSTO)
                          --eranto ERANTO | --ts SUUNTA] [--sorto ASTETTA --tuuli SUUNTA]
  reittora-cli linja --linja SUUNTA --suuntima SUUNTA --eranto ERANTO [--ks SUUNTA] [--toinen-ks SUUNTA]
  reittora-cli eksymataulukko --havainnot TIEDOSTO --eranto ERANTO

  merkinta        merkintäpaikka (SVS, NVS) ja arvioitu paikka virran kanssa tai
                  pohjan suhteen (SPS, NPS): merkintälasku
  suunta-matka    suunta ja matka paikasta toiseen: merkintälasku
  ristisuuntima   ristisuuntima: paikka kahdesta tai kolmesta sijoittajasta
                  (suuntima, etäisyys); kolmesta suuntimasta virhekolmio
  siirretty       eriaikaiset havainnot yhdestä tai kahdesta kohteesta:
                  siirretty sijoittaja
  keulakulma      etäisyys kahdesta keulakulmasta (kaksinkertainen keulakulma)
  linja           eksymä linjasta: ohjaten linjaa pitkin tai suuntimalla linjaa
  eksymataulukko  eksymätaulukon laatiminen linjahavainnoista

  --paikka, --kohde  paikka, esim. 60°05,0'N 024°30,0'E, "60 05,0 N 024 30,0 E",
                     60-05.0N 024-30.0E tai 60°05,0'P 024°30,0'I (L läntinen)
  --suuntima      suuntima kohteeseen, kokonaisina asteina: tosisuuntima, tai
                  --ks:n kanssa ohjauskompassin ks (korjataan KS:n eksymällä),
                  --kasikompassi:n kanssa käsisuuntimakompassin ms
  --etaisyys      etäisyys kohteesta (M), esim. tutkalla
  --klo           havainnon kellonaika, esim. 12.24
  --loki          lokin lukema havaintohetkellä (M), kahdesti
  --kulma         keulakulma, esim. 30 tai 30O oikealle, 30V vasemmalle
  --linja         linjan tosisuunta kartalta; --toinen-ks toisen kompassin
                  suunta samalla hetkellä
  --havainnot     tiedosto, jonka riveillä linjan ts;KS (ohjaten linjaa
                  pitkin) tai linjan ts;KS;ks (suunnattu linja), # huomautus
  --selitys       kirjoittaa tulosten jälkeen ratkaisun vaiheet
  --kuva          kirjoittaa harjoituskartan rakennelmineen SVG-, PNG- tai
                  PDF-muotoon nimen päätteen mukaan; --arkki A3 (koko alue,
                  1:50 000, oletus) tai A4 (ikkuna rakennelman ympäriltä)
Eksymätaulukko tehdään 10 asteen välein interpoloimalla lineaarisesti
havaittujen suuntien välillä ympäri kehän.
)";

namespace {

using CommandFunction = PositionAnswer (*)(const PositionArguments&);

constexpr std::array<std::string_view, 1> ExplainOnly{ExplainFlag};
constexpr std::array<std::string_view, 2> ExplainAndHandCompass{ExplainFlag, "--kasikompassi"};

constexpr std::array<std::string_view, 1> StartPosition{"--paikka"};
constexpr std::array<std::string_view, 2> EndPositions{"--alku", "--loppu"};
constexpr std::array<std::string_view, 1> ObjectPosition{"--kohde"};

constexpr std::array<std::string_view, 13> ReckonOptions{"--kuva", "--arkki", 
    "--paikka", "--svs", "--nvs", "--vs", "--vn", "--sps", "--nps", "--aika", "--alku", "--loppu", "--loki"};
constexpr std::array<std::string_view, 4> CourseDistanceOptions{"--kuva", "--arkki", "--alku", "--loppu"};
constexpr std::array<std::string_view, 9> CrossBearingOptions{"--kuva", "--arkki", 
    "--kohde", "--suuntima", "--etaisyys", "--ks", "--eksyma", "--eksymataulukko", "--eranto"};
constexpr std::array<std::string_view, 19> RunningFixOptions{"--kuva", "--arkki", "--kohde", "--suuntima", "--klo", "--sps", "--nps",
    "--svs", "--nvs", "--vs", "--vn", "--ks", "--sorto", "--tuuli", "--eksyma", "--eksymataulukko", "--eranto",
    "--loki", "--etaisyys"};
constexpr std::array<std::string_view, 14> BowAngleOptions{"--kuva", "--arkki", "--kulma", "--matka", "--nps", "--klo", "--kohde", "--ks",
    "--ts", "--eksyma", "--eksymataulukko", "--eranto", "--sorto", "--tuuli"};
constexpr std::array<std::string_view, 7> TransitOptions{"--kuva", "--arkki", "--linja", "--suuntima", "--eranto", "--ks", "--toinen-ks"};
constexpr std::array<std::string_view, 2> CardOptions{"--havainnot", "--eranto"};

struct PositionCommand {
    std::string_view word;
    OptionSet options;
    CommandFunction answer;
};

const std::array<PositionCommand, 7> Commands{{
    {"merkinta", {ReckonOptions, ExplainOnly, StartPosition}, reckonCommand},
    {"suunta-matka", {CourseDistanceOptions, ExplainOnly, EndPositions}, courseDistanceCommand},
    {"ristisuuntima", {CrossBearingOptions, ExplainAndHandCompass, ObjectPosition}, crossBearingCommand},
    {"siirretty", {RunningFixOptions, ExplainAndHandCompass, ObjectPosition}, runningFixCommand},
    {"keulakulma", {BowAngleOptions, ExplainOnly, ObjectPosition}, bowAngleCommand},
    {"linja", {TransitOptions, ExplainOnly, {}}, transitCommand},
    {"eksymataulukko", {CardOptions, ExplainOnly, {}}, cardCommand},
}};

const PositionCommand* commandNamed(std::string_view word)
{
    for (const PositionCommand& command : Commands) {
        if (command.word == word)
            return &command;
    }
    return nullptr;
}

} // namespace

bool isPositionCommand(std::string_view word)
{
    return commandNamed(word) != nullptr;
}

int runPositionCommand(std::span<const std::string> arguments, std::ostream& out, std::ostream& err)
{
    const PositionCommand& command = *commandNamed(arguments.front());
    PositionAnswer answer;
    bool explain = false;
    std::optional<std::string> picture;
    bool a4 = false;
    try {
        const PositionArguments given(arguments.subspan(1), command.word, command.options);
        explain = given.flag(ExplainFlag);
        picture = given.single(PictureOption);
        if (picture && !isSheetPictureName(*picture))
            throw UsageError(std::string(PictureOption) + ": nimen pitää päättyä .svg, .png tai .pdf");
        if (const std::optional<std::string> paper = given.single(SheetPaperOption)) {
            if (*paper != "A3" && *paper != "A4")
                throw UsageError(std::string(SheetPaperOption) + ": arvo '" + *paper + "' ei kelpaa, pitää olla A3 tai A4");
            a4 = *paper == "A4";
        }
        answer = command.answer(given);
    } catch (const UsageError& error) {
        reportCannotRun(err, error.what());
        return CannotRun;
    } catch (const LegRequestError& error) {
        reportCannotRun(err, error.what());
        return CannotRun;
    } catch (const LegError& error) {
        err << error.what() << '\n';
        return NotAnswered;
    } catch (const FixError& error) {
        err << error.what() << '\n';
        return NotAnswered;
    } catch (const PositionError& error) {
        err << error.what() << '\n';
        return NotAnswered;
    }
    writePositionAnswer(answer, explain, out);
    if (picture)
        return writePositionSheet(*picture, a4, answer.construction, err);
    return Answered;
}

PositionAnswer reckonCommand(const PositionArguments& arguments)
{
    const Position start = readPositionOption("--paikka", arguments.required("--paikka"));
    const GroundTrack track = readTrack(arguments);
    const DeadReckoning reckoning = deadReckoning(start, track, readRunLength(arguments, track));
    PositionAnswer answer{{}, reckoning.steps, {}};
    answer.construction.points.push_back({PointKind::Start, start, ""});
    if (reckoning.reckoned) {
        answer.lines.push_back("Merkintäpaikka " + positionText(*reckoning.reckoned));
        answer.construction.points.push_back({PointKind::Reckoned, *reckoning.reckoned, "merkintäpaikka"});
        answer.construction.runs.push_back({start, *reckoning.reckoned, false});
    }
    if (reckoning.estimated) {
        answer.lines.push_back("Arvioitu paikka " + positionText(*reckoning.estimated));
        answer.construction.points.push_back({PointKind::Estimated, *reckoning.estimated, "arvioitu paikka"});
        answer.construction.runs.push_back({start, *reckoning.estimated, true});
    }
    return answer;
}

PositionAnswer courseDistanceCommand(const PositionArguments& arguments)
{
    const Position from = readPositionOption("--alku", arguments.required("--alku"));
    const Position to = readPositionOption("--loppu", arguments.required("--loppu"));
    const CourseDistance line = rhumbLine(from, to);
    PositionAnswer answer{{"Suunta " + formatFixed(static_cast<float>(line.course), ',') + "°",
                              "Matka " + milesText(line.distance)},
        midLatitudeCourse(from, to).steps, {}};
    answer.construction.points = {{PointKind::Start, from, "alku"}, {PointKind::Start, to, "loppu"}};
    answer.construction.runs.push_back({from, to, true});
    answer.steps.push_back({WorkKind::Note, "Tulos Mercator-purjehduksella pallolla; merkintälasku poikkeaa siitä "
                                            "lyhyillä matkoilla alle 0,1 M.",
        {}});
    return answer;
}

PositionAnswer transitCommand(const PositionArguments& arguments)
{
    const double line = readQuantity(LegQuantity::Ts, "--linja", arguments.required("--linja"));
    const double bearing = readQuantity(LegQuantity::Ks, "--suuntima", arguments.required("--suuntima"));
    const double variation = readQuantity(LegQuantity::Variation, "--eranto", arguments.required("--eranto"));
    const std::optional<std::string> heading = arguments.single("--ks");
    // Steering along the line its compass bearing is the heading.
    const double compassHeading = heading ? readQuantity(LegQuantity::Ks, "--ks", *heading) : bearing;
    const TransitDeviation found = deviationFromTransit({line, compassHeading, bearing}, variation);
    PositionAnswer answer{{deviationLine(found.deviation) + ", linjan MS " + directionText(found.lineMagnetic)},
        found.steps, {}};
    if (const std::optional<std::string> second = arguments.single("--toinen-ks")) {
        const double secondHeading = readQuantity(LegQuantity::Ks, "--toinen-ks", *second);
        const double secondDeviation = secondCompassDeviation(compassHeading, found.deviation, secondHeading);
        answer.lines.push_back("Toisen kompassin eksymä " + correctionText(secondDeviation));
        answer.steps.push_back({WorkKind::Formula, "eks₂ = KS + eks − KS₂",
            {{"KS₂", secondHeading, WorkUnit::Direction}, {"eks₂", secondDeviation, WorkUnit::Correction}}});
    }
    answer.lines.insert(answer.lines.end(), found.notes.begin(), found.notes.end());
    return answer;
}

PositionAnswer cardCommand(const PositionArguments& arguments)
{
    const std::vector<TransitObservation> observations
        = readObservationsFile("--havainnot", arguments.required("--havainnot"));
    const double variation = readQuantity(LegQuantity::Variation, "--eranto", arguments.required("--eranto"));
    const CardFromTransits made = cardFromTransits(observations, variation);
    PositionAnswer answer;
    const std::string card = made.card.text();
    for (std::size_t start = 0; start < card.size();) {
        const std::size_t end = card.find('\n', start);
        answer.lines.push_back(card.substr(start, end - start));
        start = end == std::string::npos ? card.size() : end + 1;
    }
    for (const TransitDeviation& observed : made.observed)
        answer.steps.insert(answer.steps.end(), observed.steps.begin(), observed.steps.end());
    answer.steps.push_back({WorkKind::Note,
        "Taulukon KS-suunnat 10° välein: eksymä interpoloidaan lineaarisesti havaittujen suuntien välillä ympäri kehän "
        "ja pyöristetään kokonaisiksi asteiksi.",
        {}});
    return answer;
}

} // namespace reittora::cli
