// The position commands as a shell runs them: their answer lines, the worked
// steps, and the refusals with the value named and their exit codes.

#include "shell_command.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

using Outcome = reittora::testing::ShellOutcome;

// REITTORA_CLI must be a string literal, as it is joined to the quotes around it; those quotes
// keep a program path with blanks one shell word.
Outcome runProgram(const std::string& commandTail)
{
    return reittora::testing::runShellCommand("'" REITTORA_CLI "' " + commandTail);
}

// Answers on standard output, nothing else.
std::string answer(const std::string& commandTail)
{
    // Folding standard error into the captured text makes a stray warning break the exact
    // comparisons of the callers.
    const Outcome outcome = runProgram(commandTail + " 2>&1");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    return outcome.output;
}

// A file of transit observations in the test's scratch folder; its path.
std::string observationsFile(const std::string& name, const std::string& text)
{
    // The name is appended directly, so this relies on TempDir() ending in a separator.
    const std::string path = ::testing::TempDir() + name;
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the program opens the file.
    std::ofstream(path) << text;
    return path;
}

// The boat at 60°00,0'N 024°00,0'E sees A due north and B due east.
constexpr const char* ObjectA = "--kohde \"60°03,0'N 024°00,0'E\"";
// At 60°N a minute of longitude is about half a mile, so 6,0' puts B 3 M east, as far off as A is
// north. Blanks in place of the signs and a decimal point exercise a second notation.
constexpr const char* ObjectB = "--kohde \"60 00,0 N 024 06,0 E\"";

TEST(CliPosition, AnswersEachCommand)
{
    struct Case {
        std::string command;
        std::string expected;
    };
    // Some answers by hand: a 1 M drift east is 2,0' of longitude here. A hand compass takes no
    // deviation, so 96 − 6 = 90. Bow angles 30 and 60 over 2,0 M give 2,0 · sin 60° = 1,7 abeam.
    // Six knots for 20 min is 2,0 M, and with TS 90 an object abeam to port lies north, hence
    // 59°58,0'. For the transit MS = 312 + 6 = 318 and 318 − 315 = +3; seen from the other end,
    // 138 − 135 gives the same. KS 40 is then MS 43, and a second compass showing 41 is off by +2.
    const Case cases[] = {
        {"suunta-matka --alku \"60°00,0'N 024°00,0'E\" --loppu \"61°00,0'P 024°00,0'I\"", "Suunta 0,0°\nMatka 60,0 M\n"},
        {"suunta-matka --alku 60-00.0N 024-00.0E --loppu 60-00.0N 025-00.0E", "Suunta 90,0°\nMatka 30,0 M\n"},
        // 4,5 M through the water by the log in an hour, the current 1 kn east on top.
        {"merkinta --paikka \"60°00,0'N 024°00,0'E\" --svs 0 --nvs 4,5 --vs 90 --vn 1 --loki 23,4 --loki 27,9",
            "Merkintäpaikka 60°04,5'N 024°00,0'E\nArvioitu paikka 60°04,5'N 024°02,0'E\n"},
        {"merkinta --paikka \"60°00,0'N 024°00,0'E\" --sps 180 --nps 6 --alku 9.30 --loppu 10.00",
            "Arvioitu paikka 59°57,0'N 024°00,0'E\n"},
        {std::string("ristisuuntima ") + ObjectA + " --suuntima 0 " + ObjectB + " --suuntima 90",
            "Paikka 60°00,0'N 024°00,0'E\n"},
        // The steering compass on KS 090 with eks +2 and er −6: ts = ks − 4.
        {std::string("ristisuuntima ") + ObjectA + " --suuntima 4 " + ObjectB
                + " --suuntima 94 --ks 90 --eksyma 2E --eranto 6W",
            "Paikka 60°00,0'N 024°00,0'E\n"},
        {std::string("ristisuuntima ") + ObjectA + " --suuntima 6 " + ObjectB + " --suuntima 96 --kasikompassi --eranto 6W",
            "Paikka 60°00,0'N 024°00,0'E\n"},
        {std::string("ristisuuntima ") + ObjectA + " --suuntima 0 --etaisyys 3", "Paikka 60°00,0'N 024°00,0'E\n"},
        // North at 6 kn for half an hour: B's line moved 3 M north crosses the bearing of a mark further north.
        {std::string("siirretty ") + ObjectB
                + " --suuntima 90 --klo 12.00 --kohde \"60°06,0'N 024°00,0'E\" --suuntima 0 --klo 12.30 --sps 0 --nps 6",
            "Paikka 60°03,0'N 024°00,0'E (klo 12.30)\n"},
        {std::string("siirretty ") + ObjectB
                + " --suuntima 94 --klo 12.00 --kohde \"60°06,0'N 024°00,0'E\" --suuntima 4 --klo 12.30 --ks 4"
                  " --eksyma 2E --eranto 6W --nvs 6",
            "Paikka 60°03,0'N 024°00,0'E (klo 12.30)\n"},
        {"keulakulma --kulma 30 --kulma 60 --matka 2,0",
            "Etäisyys 2,0 M\nSivulla 1,7 M\nKeulakulma kaksinkertaistui: etäisyys on kuljettu matka\n"},
        {"keulakulma --kulma 45V --kulma 90V --nps 6 --klo 10.00 --klo 10.20 --kohde \"60°00,0'N 024°00,0'E\" --ts 90",
            "Etäisyys 2,0 M\nSivulla 2,0 M\nPaikka 59°58,0'N 024°00,0'E\n"
            "Keulakulma 45° → 90°: etäisyys sivulla on kuljettu matka\n"},
        {"linja --linja 312 --suuntima 315 --eranto 6W", "Eksymä +3° (itäinen), linjan MS 318°\n"},
        {"linja --linja 312 --suuntima 135 --ks 40 --eranto 6W --toinen-ks 41",
            "Eksymä +3° (itäinen), linjan MS 138°\nToisen kompassin eksymä +2° (itäinen)\n"},
    };
    // The whole output is compared, so rounding, decimal commas, line order and the closing
    // newline are all fixed by the table.
    for (const Case& c : cases)
        EXPECT_EQ(answer(c.command), c.expected) << c.command;
}

TEST(CliPosition, LeewaySpoilsTheDoublingRule)
{
    // The same angles and run give 2,0 M without leeway. With it the track through the water no
    // longer lies along the bow, so 30 and 60 are not the angles to the track and the triangle is
    // not isosceles. The command still exits 0.
    const std::string output = answer("keulakulma --kulma 30 --kulma 60 --matka 2,0 --ts 90 --sorto 5 --tuuli 0");
    EXPECT_NE(output.find("ei anna etäisyyttä"), std::string::npos) << output;
    // The note must stand in place of the distance, not beside it.
    EXPECT_EQ(output.find("Etäisyys 2,0 M"), std::string::npos) << output;
}

TEST(CliPosition, ThreeBearingsMakeACockedHat)
{
    // From 60°00,0'N 024°00,0'E the three marks bear 0, 90 and 45; each bearing is one degree off,
    // so the lines cannot meet in one point.
    const std::string output = answer(std::string("ristisuuntima ") + ObjectA + " --suuntima 1 " + ObjectB
        + " --suuntima 89 --kohde \"60°03,0'N 024°06,0'E\" --suuntima 46");
    // Only the whole minute of latitude is fixed, as the tenths depend on how the point is chosen
    // inside the triangle. The error triangle's figure must stay below one.
    EXPECT_EQ(output.rfind("Paikka 60°00,", 0), 0u) << output;
    EXPECT_NE(output.find("\nVirhekolmio 0,"), std::string::npos) << output;
}

TEST(CliPosition, WorkedStepsFollowTheAnswer)
{
    // Deviation is taken for the heading, KS 90, not for the bearing: 4 + 2 − 6 = 0. An empty line
    // parts the answer from the steps, and the minus must be U+2212, since a plain hyphen would
    // not match.
    const std::string output = answer(std::string("ristisuuntima ") + ObjectA + " --suuntima 4 " + ObjectB
        + " --suuntima 94 --ks 90 --eksyma 2E --eranto 6W --selitys");
    EXPECT_NE(output.find("\n\nts = ks + eks(KS) + er: ks = 4°, KS = 90°, eks(KS) = +2°, er = \u22126°, ts = 0°\n"),
        std::string::npos)
        << output;
    const std::string reckoned
        = answer("suunta-matka --alku \"60°00,0'N 024°00,0'E\" --loppu \"60°10,0'N 024°20,0'E\" --selitys");
    // Δλ is 20' and the mean latitude 60°05', so the departure is 20 · 0,499 = 10,0'.
    EXPECT_NE(reckoned.find("lähtö = Δλ · cos φm: lähtö = 10,0'"), std::string::npos) << reckoned;
}

TEST(CliPosition, MakesADeviationCardFromTransits)
{
    // Steered along eight transits with er +6: deviation +1 on north, −1 on south.
    const std::string output = answer("eksymataulukko --havainnot " + observationsFile("havainnot.txt",
        "linjan ts;KS;ks\n7;0\n51;45\n96;90\n141;135\n185;180\n230;225\n276;270\n321;315\n") + " --eranto 6E");
    // The card is read on either side of north, at 10 and at 350, so the deviation of +1 must
    // carry over the join at 360. Unlike the worked steps, the card writes its minus as a plain
    // hyphen.
    EXPECT_NE(output.find("\nKS;eks;MS\n0;+1;1\n10;+1;11\n"), std::string::npos) << output;
    EXPECT_NE(output.find("\n180;-1;179\n"), std::string::npos) << output;
    EXPECT_NE(output.find("\n350;+1;351\n"), std::string::npos) << output;
}

TEST(CliPosition, RefusesNamingTheValue)
{
    struct Case {
        std::string command;
        // 2 means the command could not be used as given; 1 means its values were sound but the
        // calculation has no answer, as when two lines cross at only 10°.
        int exitCode;
        std::string message; // a part of standard error
    };
    // The short observation file has headings 0, 135, 180, 225, 270 and 315, so north-east and
    // east, KO and I, are named as missing. E in place of the latitude's letter is refused because
    // it may be read as etelä, south, as well as east.
    const Case cases[] = {
        {"ristisuuntima --kohde \"91°N 024°30,0'E\" --suuntima 10 " + std::string(ObjectB) + " --suuntima 90", 2,
            "reittora-cli: --kohde: '91°N 024°30,0'E': leveys 91° on yli 90°"},
        {"suunta-matka --alku \"60°65,0'N 024°30,0'E\" --loppu \"60°00,0'N 024°30,0'E\"", 2,
            "minuutit 65,0 eivät kelpaa"},
        {"suunta-matka --alku \"60°05,0'E 024°30,0'E\" --loppu \"60°00,0'N 024°30,0'E\"", 2, "E on epäselvä"},
        {std::string("ristisuuntima ") + ObjectA + " --suuntima 0 " + ObjectB + " --suuntima 10", 1,
            "Sijoittajat leikkaavat liian loivasti"},
        {std::string("ristisuuntima ") + ObjectA + " --suuntima 0", 2, "kaksi tai kolme sijoittajaa"},
        {std::string("ristisuuntima ") + ObjectA + " --suuntima 4 " + ObjectB + " --suuntima 94 --ks 90 --eranto 6W", 2,
            "puuttuu --eksyma"},
        {std::string("ristisuuntima ") + ObjectA + " --suuntima 400 " + ObjectB + " --suuntima 94", 2,
            "--suuntima"},
        {"eksymataulukko --havainnot " + observationsFile("vajaat.txt", "7;0\n141;135\n185;180\n230;225\n276;270\n321;315\n")
                + " --eranto 6E",
            1, "puuttuu: KO, I"},
        {"keulakulma --kulma 60 --kulma 30 --matka 2", 1, "suurempi"},
        {"keulakulma --kulma 30X --kulma 60 --matka 2", 2, "--kulma: arvo '30X'"},
        {"merkinta --paikka \"60°00,0'N 024°00,0'E\" --svs 0 --nvs 5 --loki 27,9 --loki 23,4", 2, "--loki 27,9 → 23,4"},
        {"merkinta --paikka \"60°00,0'N 024°00,0'E\" --svs 0 --nvs 5", 2, "anna aika"},
        {"linja --linja 312 --suuntima 315", 2, "puuttuu --eranto"},
        {"linja --linja 312 --suuntima 315 --eranto 6W --sps 3", 2, "--sps ei kuulu laskuun linja"},
    };
    for (const Case& c : cases) {
        // The order matters: standard error is first pointed at the captured stream, and only then
        // is standard output dropped. Swapped, both would be lost.
        const Outcome outcome = runProgram(c.command + " 2>&1 >/dev/null");
        EXPECT_EQ(outcome.exitCode, c.exitCode) << c.command;
        EXPECT_NE(outcome.output.find(c.message), std::string::npos) << c.command << "\n" << outcome.output;
    }
}

TEST(CliPosition, HelpNamesEachMethod)
{
    const std::string help = answer("--help");
    // These are the methods' Finnish names with their umlauts, not the plain command words, so the
    // help must spell out both.
    for (const char* name : {"merkintäpaikka", "ristisuuntima", "virhekolmio", "eriaikaiset havainnot",
             "siirretty sijoittaja", "keulakulma", "eksymä linjasta", "eksymätaulukon laatiminen"})
        EXPECT_NE(help.find(name), std::string::npos) << name;
}

} // namespace
