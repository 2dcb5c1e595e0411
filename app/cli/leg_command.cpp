/*
 * Turns a command line for one of the leg's calculations into printed answers. legCommandOf finds
 * the command word among the options, and runLegCommand then scans the arguments into texts by
 * quantity, has solveLeg read and solve them, and writes the result. Values stay as text until
 * solveLeg, so the scan judges only which options belong together with the calculation. Problems
 * on the way are thrown, and output starts only after the solving has succeeded.
 */
#include "leg_command.h"

#include "arguments.h"
#include "ascii_text.h"
#include "command_errors.h"
#include "leg_errors.h"
#include "leg_text.h"
#include "quantities.h"
#include "run.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <utility>

namespace reittora::cli {

// A raw string: the line break after the opening parenthesis is part of the text, so it begins
// with an empty line, and the quotation marks inside need no escapes.
const std::string_view LegUsageText = R"(
Reittiosuus:
  reittora-cli vs-vn --svs SUUNTA --nvs NOPEUS --sps SUUNTA --nps NOPEUS
  reittora-cli vs-vn --suunta SUUNTA --etaisyys MATKA
                     (--aika AIKA | --alku KELLO --havainto KELLO)
  reittora-cli ohjaus --sps SUUNTA [--nvs NOPEUS [--vs SUUNTA --vn NOPEUS]]
                      [--sorto ASTETTA --tuuli SUUNTA] [--eranto ERANTO
                      [--eksyma EKSYMÄ | --eksymataulukko TIEDOSTO]]
                      [--matka MATKA [--lahto KELLO]] [--selitys]
  reittora-cli pohja (--ks SUUNTA | --ms SUUNTA | --ts SUUNTA)
                     [--eksyma EKSYMÄ | --eksymataulukko TIEDOSTO] [--eranto ERANTO]
                     [--sorto ASTETTA --tuuli SUUNTA] [--nvs NOPEUS [--vs SUUNTA --vn NOPEUS]]
                     [--matka MATKA [--lahto KELLO] | --aika AIKA] [--selitys]

  vs-vn   virran suunta ja nopeus (VS, VN): vesivektorista ja pohjavektorista
          tai havaitun paikan etäisyydestä merkintäpaikasta
  ohjaus  kartalta haluttu suunta ohjattavaksi: SVS ja NPS virran kanssa,
          TS, MS, KS, ajoaika ja tuloaika, niin pitkälle kuin arvot riittävät
  pohja   ohjattu suunta kululle pohjan suhteen: MS, TS, SVS, virran kanssa
          SPS ja NPS, ajoaika ja tuloaika tai annetussa ajassa kuljettu MPS

  --ks, --ms, --ts  kompassisuunta, magneettinen suunta, tosisuunta, astetta
  --eranto          eranto: 8E tai 8I itäinen, 8W tai 8L läntinen, +8, -8 tai 0
  --eksyma          eksymä samoin; tai --eksymataulukko TIEDOSTO, jonka riveillä
                    on KS;eks tai KS;eks;MS ja # aloittaa huomautuksen
  --sorto           sorto, astetta, ja --tuuli, suunta josta tuulee
  --matka           matka meripeninkulmina (M), enintään yksi desimaali
  --lahto           lähtöaika, esim. 9.30 tai 09:30
  --aika            kulunut aika, esim. "1 h 30 min" tai "2 h"
  --suunta          havaitun paikan suunta merkintäpaikasta, --etaisyys sen
                    etäisyys (M); --alku ja --havainto edellisen ja havaitun
                    paikan kellonajat
  --selitys         kirjoittaa tulosten jälkeen ratkaisun vaiheet
Taulukossa (--csv) laskennat VS-VN, OHJAUS ja POHJA lukevat sarakkeet, joiden
nimet ovat valitsimet ilman viivoja (ERANTO, EKSYMA, MATKA, LAHTO, ...);
tyhjä solu tarkoittaa, että arvoa ei anneta. Eksymätaulukkoa taulukko ei käytä.
)";

namespace {

// The options that take no value.
bool isFlag(std::string_view option)
{
    // legCommandOf relies on this to know that the word after such an option is not its value. An
    // option without a value that is missing here would swallow the command word in "--selitys
    // ohjaus".
    return option == HelpOption || option == ExplainOption;
}

// What was typed, unread: the texts by quantity, at most one each, and the card's path.
struct LegArguments {
    std::map<LegQuantity, std::string> values;
    std::optional<std::string> cardPath;
    bool explain = false;
};

// The reverse of the lookup in scanArguments, so messages name a quantity by the option that gives
// it.
std::string optionOf(LegQuantity quantity)
{
    return "--" + std::string(legQuantityInfo(quantity).word);
}

LegArguments scanArguments(const LegCalculation& calculation, std::span<const std::string> arguments)
{
    const std::string command = asciiLower(calculation.name);
    LegArguments scanned;
    bool wordSeen = false;
    // The header has no step, because a round takes one argument or, with a separate value, two.
    for (std::size_t next = 0; next < arguments.size();) {
        const std::string_view argument = arguments[next++];
        if (!argument.starts_with("--")) {
            // One bare word is the command and may stand anywhere among the options. It is not
            // compared with the calculation, which the caller has already chosen.
            if (wordSeen)
                throw UsageError("ylimääräinen argumentti '" + std::string(argument) + "'");
            wordSeen = true;
            continue;
        }
        // Without a '=' the position is npos, and substr then gives the whole argument.
        const std::size_t equals = argument.find('=');
        const std::string_view option = argument.substr(0, equals);
        if (option == ExplainOption) {
            scanned.explain = true;
            continue;
        }
        if (option == SheetOption)
            throw UsageError(command + " ei käy yhdessä " + std::string(SheetOption) + ":n kanssa");

        // The name must be exactly the quantity's own word, not just something the lookup accepts,
        // and the calculation must list the quantity among its given values.
        const std::optional<LegQuantity> quantity = legQuantityNamed(option.substr(2));
        const bool isQuantity = quantity && legQuantityInfo(*quantity).word == option.substr(2)
            && std::find(calculation.given.begin(), calculation.given.end(), *quantity) != calculation.given.end();
        const bool isCard = option == CardOption && calculation.takesCard;
        if (!isQuantity && !isCard) {
            // Separates an option that exists but has no place in this calculation from one that
            // is not known at all, for two different messages.
            const bool known = (quantity && legQuantityInfo(*quantity).word == option.substr(2)) || option == CardOption
                || option == PictureOption || option == PicturesOption;
            throw UsageError(known ? std::string(option) + " ei kuulu laskuun " + command
                                   : "tuntematon valitsin " + std::string(option));
        }
        std::string value;
        // An attached value is taken as it stands, even empty or beginning with dashes. A separate
        // one may not begin with "--", yet "--eranto -8" works, as a single dash is no option.
        if (equals != std::string_view::npos) {
            value = std::string(argument.substr(equals + 1));
        } else {
            if (next == arguments.size() || arguments[next].starts_with("--"))
                throw UsageError(std::string(option) + " tarvitsee arvon");
            value = arguments[next++];
        }
        // The quantity may be dereferenced when this is no card, since the check above let only a
        // listed quantity through.
        const bool twice = isCard ? scanned.cardPath.has_value() : scanned.values.contains(*quantity);
        if (twice)
            throw UsageError(std::string(option) + " annettu kahdesti");
        if (isCard)
            scanned.cardPath = std::move(value);
        else
            scanned.values.emplace(*quantity, std::move(value));
    }
    return scanned;
}

// Reads the file whole and parses it. Inserting a buffer that yields no characters sets the
// stream's failbit, so an empty file is reported as unreadable too.
DeviationCard readCard(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    if (!file || !(text << file.rdbuf()))
        throw UsageError(path + ": ei voi lukea");
    try {
        return DeviationCard::parse(text.str());
    } catch (const CardError& error) {
        throw UsageError(path + ": " + error.what());
    }
}

// Collects the text first and writes it in one go. Without the worked solution the steps are left
// out except the notes, which are still shown after the values.
void writeAnswers(const LegResult& result, bool explain, std::ostream& out)
{
    std::string text;
    for (const LegValue& value : result.values)
        text += resultLine(value) + '\n';
    if (explain) {
        text += '\n';
        for (const std::string& line : solutionLines(result))
            text += line + '\n';
    } else {
        for (const LegStep& step : result.steps) {
            if (step.kind == StepKind::Note)
                text += step.note + '\n';
        }
    }
    out << text;
}

} // namespace

// The entries stand in the order of LegWording's members, and the last two lambdas have the same
// signature, so swapping them would compile and give the wrong messages. They capture nothing, so
// the wording can outlive this call.
LegWording commandWording(QuantityNames names)
{
    return {
        std::move(names),
        [](std::string_view name) { return missingMessage(name); },
        [](std::string_view one, std::string_view other) {
            return std::string(one) + " tarvitsee myös " + std::string(other);
        },
        [](std::string_view one, std::string_view other) {
            return std::string(one) + " ja " + std::string(other) + " eivät käy yhdessä";
        },
    };
}

// Finds the first argument that is neither an option nor an option's value. In "--vn 1,5 ohjaus"
// the 1,5 is stepped over as the value of --vn, and ohjaus is looked up.
const LegCalculation* legCommandOf(std::span<const std::string> arguments)
{
    for (std::size_t next = 0; next < arguments.size(); ++next) {
        const std::string_view argument = arguments[next];
        if (!argument.starts_with("--"))
            return legCalculationNamed(argument);
        // An option's value is the next argument unless it is attached or another option.
        if (argument.find('=') == std::string_view::npos && !isFlag(argument) && next + 1 < arguments.size()
            && !arguments[next + 1].starts_with("--"))
            ++next;
    }
    return nullptr;
}

int runLegCommand(
    const LegCalculation& calculation, std::span<const std::string> arguments, std::ostream& out, std::ostream& err)
{
    // Filled inside the lambda but needed after it; they are used only when the code is Answered.
    LegResult result;
    bool explain = false;
    const int code = answeredOrReported(err, [&] {
        const LegArguments scanned = scanArguments(calculation, arguments);
        explain = scanned.explain;
        std::optional<GivenCard> card;
        if (scanned.cardPath)
            card = GivenCard{std::string(CardOption), [&path = *scanned.cardPath] { return readCard(path); }};
        // Hands out views into the scanned texts, so scanned must live until solveLeg returns. A
        // value typed as empty still counts as given; only an absent one gives nothing.
        const GivenTexts given = [&](LegQuantity quantity) -> std::optional<std::string_view> {
            const auto found = scanned.values.find(quantity);
            return found == scanned.values.end() ? std::nullopt : std::optional<std::string_view>(found->second);
        };
        // A second heading is refused, because options, unlike a sheet, cannot hold the answers of
        // an earlier run.
        result = solveLeg(calculation, given, card, commandWording(optionOf), LaterHeadings::Refused);
    });
    if (code != Answered)
        return code;
    writeAnswers(result, explain, out);
    return Answered;
}

} // namespace reittora::cli
