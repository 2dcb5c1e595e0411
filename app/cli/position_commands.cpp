/*
 * Finds a command word in a table, reads the options by that row's rules and calls the row's
 * answer function. runPositionCommand does this in two stages: checks and calculation run first
 * under answeredOrReported, and result lines, then a chart picture if asked for, are written once
 * an answer exists. The answer functions here read option texts into positions and quantities and
 * pass them on to the calculation. isPositionCommand has to be asked first, because
 * runPositionCommand takes for granted that the word is in the table.
 */
#include "position_commands.h"

#include "arguments.h"
#include "command_errors.h"
#include "compass_methods.h"
#include "reckoning_methods.h"
#include "run.h"
#include "sheet_picture.h"

#include <array>
#include <ostream>

namespace reittora::cli {

// The raw string begins with a line break, which gives a blank line after the usage text printed
// before it. The extern declaration in the header gives this constant external linkage; without it
// a const at namespace level would be private to this file and run.cpp could not link to it.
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

// Options that stand alone without a value, the second member of a row's option set. The hand
// compass is offered to ristisuuntima and siirretty alone.
constexpr std::array<std::string_view, 1> ExplainOnly{ExplainFlag};
constexpr std::array<std::string_view, 2> ExplainAndHandCompass{ExplainFlag, "--kasikompassi"};

// Options whose value is a position, the third member of a row's option set; their names are in
// the row's main list as well. The meaning depends on the command: --alku is a position for
// suunta-matka but a clock time for merkinta, so merkinta's row names just --paikka here.
constexpr std::array<std::string_view, 1> StartPosition{"--paikka"};
constexpr std::array<std::string_view, 2> EndPositions{"--alku", "--loppu"};
constexpr std::array<std::string_view, 1> ObjectPosition{"--kohde"};

// The array size has to follow the list when an option is added: too small a size does not
// compile, while too large a one leaves empty names at the end.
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
// The one list without --kuva and --arkki, as the deviation table has no chart construction to
// draw.
constexpr std::array<std::string_view, 2> CardOptions{"--havainnot", "--eranto"};

// One row of the table: the word typed, the options it is read with and the function that answers.
// The functions share one signature so that they can be called through the same pointer type.
struct PositionCommand {
    std::string_view word;
    OptionSet options;
    CommandFunction answer;
};

// Both the test for a command word and the running of it look here, so a new command becomes known
// by its row alone. The size must equal the number of rows: a spare one would have an empty word
// and a null function, and an empty first argument would match it.
const std::array<PositionCommand, 7> Commands{{
    {"merkinta", {ReckonOptions, ExplainOnly, StartPosition}, reckonCommand},
    {"suunta-matka", {CourseDistanceOptions, ExplainOnly, EndPositions}, courseDistanceCommand},
    {"ristisuuntima", {CrossBearingOptions, ExplainAndHandCompass, ObjectPosition}, crossBearingCommand},
    {"siirretty", {RunningFixOptions, ExplainAndHandCompass, ObjectPosition}, runningFixCommand},
    {"keulakulma", {BowAngleOptions, ExplainOnly, ObjectPosition}, bowAngleCommand},
    {"linja", {TransitOptions, ExplainOnly, {}}, transitCommand},
    {"eksymataulukko", {CardOptions, ExplainOnly, {}}, cardCommand},
}};

// The match is exact, case included, so "Merkinta" is not found. The pointer leads into the static
// table and stays valid for the whole run; an unknown word gives null.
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
    // Precondition: arguments is not empty and its first word is in the table. run tests both
    // before calling, which is why the pointer is followed without a test.
    const PositionCommand& command = *commandNamed(arguments.front());
    // These live outside the lambda because it fills them by reference and they are needed after
    // the guarded stage has ended.
    PositionAnswer answer;
    bool explain = false;
    std::optional<std::string> picture;
    bool a4 = false;
    const int code = answeredOrReported(err, [&] {
        // The command word is dropped here, so the reader sees the options alone, while the word
        // itself is passed separately.
        const PositionArguments given(arguments.subspan(1), command.word, command.options);
        explain = given.flag(ExplainFlag);
        picture = given.single(PictureOption);
        // The name is checked before the calculation, so a wrong ending stops the command before a
        // result line has been written.
        if (picture && !isSheetPictureName(*picture))
            throw UsageError(std::string(PictureOption) + ": nimen pitää päättyä .svg, .png tai .pdf");
        // Without --arkki the flag stays false, which means A3. The comparison is exact, so "a4"
        // is refused. Given without --kuva, the value is still checked but has no effect.
        if (const std::optional<std::string> paper = given.single(SheetPaperOption)) {
            if (*paper != "A3" && *paper != "A4")
                throw UsageError(std::string(SheetPaperOption) + ": arvo '" + *paper + "' ei kelpaa, pitää olla A3 tai A4");
            a4 = *paper == "A4";
        }
        answer = command.answer(given);
    });
    // After a failure the answer may be unfilled, so nothing of it is written and the code goes
    // back as it is.
    if (code != Answered)
        return code;
    // The result lines go out before the picture is tried. If the picture fails, they have already
    // been written and the exit code alone tells of the failure.
    writePositionAnswer(answer, explain, out);
    if (picture)
        return writePositionSheet(*picture, a4, answer.construction, err);
    return Answered;
}

// The track is read before the run length because readRunLength needs it to turn a time or two log
// readings into a run. The order also settles which problem is reported first: the position, then
// the track, then the time.
PositionAnswer reckonCommand(const PositionArguments& arguments)
{
    const Position start = readPositionOption("--paikka", arguments.required("--paikka"));
    const GroundTrack track = readTrack(arguments);
    return reckoningAnswer(start, track, readRunLength(arguments, track));
}

// Both positions are read as arguments of one call, and the language does not fix their order.
// When both are bad, either may be the one reported.
PositionAnswer courseDistanceCommand(const PositionArguments& arguments)
{
    return courseDistanceAnswer(readPositionOption("--alku", arguments.required("--alku")),
        readPositionOption("--loppu", arguments.required("--loppu")));
}

PositionAnswer transitCommand(const PositionArguments& arguments)
{
    TransitReading reading;
    // The line's direction is a true one from the chart, while the bearing below is read as a
    // compass direction. Swapping the two quantities would mix the two reference systems.
    reading.lineTrue = readQuantity(LegQuantity::Ts, "--linja", arguments.required("--linja"));
    reading.bearing = readQuantity(LegQuantity::Ks, "--suuntima", arguments.required("--suuntima"));
    reading.variation = readQuantity(LegQuantity::Variation, "--eranto", arguments.required("--eranto"));
    // The two headings are optional. When one is absent its field keeps the value TransitReading
    // starts with, so an absent heading is not confused with a heading of 0.
    if (const std::optional<std::string> heading = arguments.single("--ks"))
        reading.compassHeading = readQuantity(LegQuantity::Ks, "--ks", *heading);
    if (const std::optional<std::string> second = arguments.single("--toinen-ks"))
        reading.secondCompassHeading = readQuantity(LegQuantity::Ks, "--toinen-ks", *second);
    return transitAnswer(reading);
}

PositionAnswer cardCommand(const PositionArguments& arguments)
{
    // The file is read in a statement of its own, so a problem in it is reported before a missing
    // or bad --eranto.
    const std::vector<TransitObservation> observations
        = readObservationsFile("--havainnot", arguments.required("--havainnot"));
    return cardAnswer(observations, readQuantity(LegQuantity::Variation, "--eranto", arguments.required("--eranto")));
}

} // namespace reittora::cli
