/*
 * Checks the application title and the error box's texts. Two tests run tables of inputs and
 * expected strings, naming the input of a row that fails; the last passes exception objects to
 * errorBoxText instead of strings.
 */
#include "box_texts.h"
#include "conversions.h"
#include "solver.h"

#include <new>
#include <stdexcept>

#include <gtest/gtest.h>

namespace reittora {
namespace {

// The name starts after the last slash or backslash. Its first byte keeps its case and later ASCII
// letters become small, so "REITTORA.EXE" gives "Reittora" but "reittora" stays. A leading full
// stop leaves nothing.
TEST(ApplicationTitle, TakesTheFileNameUpToItsFirstFullStop)
{
    const struct {
        const char* path;
        const char* expected;
    } cases[] = {
        {"/usr/bin/reittora", "reittora"}, {"C:\\Ohjelmat\\REITTORA.EXE", "Reittora"},
        {"/opt/x/Reittora.v2.exe", "Reittora"}, {"reittora", "reittora"},
        {"C:\\dir.d/sub.e\\ReItToRa.EXE", "Reittora"}, // the last separator of either kind
        {"/opt/x.y/", ""}, {"/opt/.hidden", ""}, {"", ""},
        {"/opt/\xC3\x84LY\xC3\x84.exe", "\xC3\x84ly\xC3\x84"}, // "ÄLYÄ": bytes of Ä stay as they are
    };
    for (const auto& c : cases)
        EXPECT_EQ(applicationTitle(c.path), c.expected) << '"' << c.path << '"';
}

// The last byte decides: '0' (0x30) sorts after '.' (0x2E) and gets a full stop, while '!' (0x21)
// and ',' (0x2C) do not. "pää" ends in byte 0xA4, which must compare as unsigned to count as
// later. An empty message stays empty.
TEST(ErrorBoxText, AppendsAFullStopAfterCharactersThatSortAfterIt)
{
    const struct {
        const char* message;
        const char* expected;
    } cases[] = {
        {"Laskun tulos on liian suuri", "Laskun tulos on liian suuri."},
        {"'1 0' ei ole kelvollinen kokonaisluku", "'1 0' ei ole kelvollinen kokonaisluku."},
        {"Virta on liian voimakas: haluttuun suuntaan ei pääse!",
            "Virta on liian voimakas: haluttuun suuntaan ei pääse!"},
        {"Ends with a full stop.", "Ends with a full stop."},
        {"Ends with a digit 0", "Ends with a digit 0."},
        {"Ends with a comma,", "Ends with a comma,"},
        {"pää", "pää."},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorBoxText(c.message), c.expected) << '"' << c.message << '"';
}

} // namespace
// Our own failures keep their texts; the platform's, in English, never reach the box.
TEST(ErrorBoxText, EveryFailureIsShownInFinnish)
{
    EXPECT_EQ(errorBoxText(SolverError(std::string(CurrentTooStrongMessage))),
        CurrentTooStrongMessage);
    EXPECT_EQ(errorBoxText(ConversionError::notInteger("1 0")), "'1 0' ei ole kelvollinen kokonaisluku.");
    EXPECT_EQ(errorBoxText(ConversionError::notFloat("4 5")), "'4 5' ei ole kelvollinen desimaaliluku.");
    EXPECT_EQ(errorBoxText(std::bad_alloc()), "Muisti ei riitä.");
    // The exception's own text is dropped here in favour of a general message.
    EXPECT_EQ(errorBoxText(std::logic_error("vector::_M_range_check")), "Odottamaton virhe: laskua ei voitu tehdä.");
}

} // namespace reittora
