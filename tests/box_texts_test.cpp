#include "box_texts.h"

#include <gtest/gtest.h>

namespace reittora {
namespace {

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

TEST(ErrorBoxText, AppendsAFullStopAfterCharactersThatSortAfterIt)
{
    const struct {
        const char* message;
        const char* expected;
    } cases[] = {
        {"Invalid floating point operation", "Invalid floating point operation."},
        {"'5 ,5' is not a valid floating point value", "'5 ,5' is not a valid floating point value."},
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
} // namespace reittora
