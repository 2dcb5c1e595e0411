/*
 * Checks the mask logic of MaskedField directly, with no window or widget involved. A field is
 * built from a mask, given a text, entered by keyboard or mouse and then sent characters, keys,
 * clicks or pastes, after which its text, display and selection are read back. The order of calls
 * matters, because entering the field or writing its text sets the point that Escape goes back to.
 * Two tests take their rows from table files read through cases::readTable, while others keep
 * small tables in the code.
 */
#include "case_table.h"
#include "masked_field.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using reittora::MaskedField;
using Key = MaskedField::Key;
namespace cases = reittora::cases;

TEST(MaskedFieldTest, WrittenTextIsFittedToThePositions)
{
    for (const auto& c : cases::readTable("masked_field_writes.tsv")) {
        SCOPED_TRACE(c.at("mask") + " <- \"" + c.at("value") + "\": " + c.at("about"));
        MaskedField field(c.at("mask"));
        field.setText(c.at("value"));
        EXPECT_EQ(field.text(), c.at("text"));
        EXPECT_EQ(field.displayText(), c.at("display"));
    }
}

TEST(MaskedFieldTest, WritingEmptyTextClearsTheField)
{
    MaskedField field("!99,9;1;_");
    field.setText("12,5");
    field.setText("");
    // text() keeps the comma and gives a space for each empty position; displayText() puts the
    // mask's last character, "_", there.
    EXPECT_EQ(field.text(), "  , ");
    EXPECT_EQ(field.displayText(), "__,_");
}

TEST(MaskedFieldTest, LiteralPositions)
{
    const MaskedField field("!99,9;1;_");
    EXPECT_FALSE(field.isLiteral(0));
    // The "!" takes no position, so the comma is number 2. Position 4 is one past the end and
    // counts as no literal.
    EXPECT_TRUE(field.isLiteral(2));
    EXPECT_FALSE(field.isLiteral(3));
    EXPECT_FALSE(field.isLiteral(4));
}

// Every row writes the initial text, enters the field by keyboard (all
// selected) and then sends its inputs.
TEST(MaskedFieldTest, Editing)
{
    for (const auto& c : cases::readTable("masked_field_edits.tsv")) {
        SCOPED_TRACE(c.at("about"));
        MaskedField field(c.at("mask"));
        field.setText(c.at("initial"));
        field.enterByKeyboard();
        // Compares what was accepted as well as the outcome, so an input wrongly refused shows up
        // even when the text comes out right.
        EXPECT_EQ(cases::sendKeystrokes(field, c.at("inputs")), c.at("accepted"));
        EXPECT_EQ(field.text(), c.at("text"));
        EXPECT_EQ(field.displayText(), c.at("display"));
        EXPECT_EQ(field.selectionStart(), std::stoi(c.at("selection_start")));
        EXPECT_EQ(field.selectionLength(), std::stoi(c.at("selection_length")));
    }
}

TEST(MaskedFieldTest, MouseSelectsTheClickedCharacter)
{
    MaskedField field("99,9;1;_");
    field.setText("12,5");
    field.enterByMouse(1);
    EXPECT_EQ(field.selectionStart(), 1);
    EXPECT_EQ(field.selectionLength(), 1);

    // A click left of the text counts as one on the first character.
    field.clickAt(-1);
    EXPECT_EQ(field.selectionStart(), 0);
    EXPECT_EQ(field.selectionLength(), 1);
}

TEST(MaskedFieldTest, ClickPastTheCharactersLandsWhereTypingGoesOn)
{
    // "12" fills positions 0 and 1, the comma at 2 is stepped over and the 7 lands on 3. "!999;1;
    // " holds "40" to the right, so its gap is position 0 and 740 results; "999;0; " holds it to
    // the left and gives 407.
    const struct {
        const char* mask;
        const char* value;
        int position;
        const char* afterTyping7;
    } cases[] = {
        {"99,9;1;_", "", 0, "7 , "},
        {"99,9;1;_", "1", 1, "17, "},
        {"99,9;1;_", "12", 3, "12,7"},
        {"99,9;1;_", "1,5", 1, "17,5"},
        {"99,9;1;_", "12,5", 3, "12,7"}, // full: the last position
        {"9,9;1;_", "3", 2, "3,7"},
        {"!999;1; ", "40", 0, "740"},
        {"999;0; ", "40", 2, "407"},
        {"999;0; ", "360", 2, "367"},
    };
    for (const auto& c : cases) {
        for (const bool entering : {true, false}) {
            SCOPED_TRACE(std::string(c.mask) + " \"" + c.value + (entering ? "\" entered" : "\" clicked"));
            MaskedField field(c.mask);
            field.setText(c.value);
            if (entering)
                field.enterByMouse(field.length() + 5);
            else
                field.clickAt(field.length());
            EXPECT_EQ(field.selectionStart(), c.position);
            EXPECT_EQ(field.selectionLength(), 1);
            EXPECT_TRUE(field.typeCharacter('7'));
            EXPECT_EQ(field.text(), c.afterTyping7);
        }
    }
}

// A click in the middle of an empty field would lose the first digits of a
// number to the positions before it: "100" would read "__,1".
TEST(MaskedFieldTest, ClickIntoAnEmptyFieldStartsAtTheFirstPosition)
{
    for (const char* mask : {"!99,9;1;_", "99,9;1;_", "!999;1; ", "$99;1;_"}) {
        for (const bool entering : {true, false}) {
            SCOPED_TRACE(std::string(mask) + (entering ? " entered" : " clicked"));
            MaskedField field(mask);
            if (entering)
                field.enterByMouse(2);
            else
                field.clickAt(2);
            // The "$" stands at position 0 as a literal, so the first position that takes a digit
            // is 1.
            EXPECT_EQ(field.selectionStart(), mask[0] == '$' ? 1 : 0);
            EXPECT_EQ(field.selectionLength(), 1);
        }
    }
    MaskedField speed("!99,9;1;_");
    // The entry lands on 0 instead of 3, so 1 and 0 fill the whole part and the last 0 steps over
    // the comma.
    speed.enterByMouse(3);
    for (const char digit : {'1', '0', '0'})
        speed.typeCharacter(digit);
    EXPECT_EQ(speed.displayText(), "10,0");

    // A field with a digit keeps the clicked position.
    speed.setText(" 5, ");
    speed.clickAt(3);
    EXPECT_EQ(speed.selectionStart(), 3);
}

TEST(MaskedFieldTest, SelectAllKeepsTheRestorePoint)
{
    MaskedField field("!99,9;1;_");
    field.setText("12,5");
    field.enterByMouse(3);
    field.typeCharacter('7');
    // Selecting all within a visit is no new entry: Escape goes past the "12,7" typed before it,
    // back to the "12,5" that the mouse entry found.
    field.selectAll();
    EXPECT_EQ(field.selectionStart(), 0);
    EXPECT_EQ(field.selectionLength(), 4);
    EXPECT_TRUE(field.typeCharacter('3'));
    EXPECT_EQ(field.text(), "3 , ");
    EXPECT_TRUE(field.pressKey(Key::Escape));
    EXPECT_EQ(field.text(), "12,5");
}

TEST(MaskedFieldTest, PasteTypesWhatTheMaskTakes)
{
    // taken is true when some characters found a place, even if others were dropped as in " 7 kn",
    // and false when none did.
    const struct {
        const char* mask;
        std::u32string pasted;
        bool taken;
        const char* text;
    } cases[] = {
        {"!99,9;1;_", U"12,5", true, "12,5"},
        {"!99,9;1;_", U"12.5", true, "12,5"},
        {"!99,9;1;_", U" 7 kn", true, "7 , "},
        {"!99,9;1;_", U"123,4", true, "12,3"}, // the third digit fills the fraction
        {"!99,9;1;_", U"abc", false, "  , "},
        {"!999;1; ", U"0\u00b0 36", true, "036"},
        {"!999;1; ", U"3.6", true, "36 "}, // no comma in a direction: the point is dropped
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mask) + " <- " + c.text);
        MaskedField field(c.mask);
        field.enterByKeyboard();
        EXPECT_EQ(field.paste(c.pasted), c.taken);
        EXPECT_EQ(field.text(), c.text);
    }
}

TEST(MaskedFieldTest, CursorOnTheComma)
{
    MaskedField field("99,9;1;_");
    field.setText("12,5");
    field.enterByMouse(2);
    EXPECT_EQ(field.selectionStart(), 2);
    EXPECT_EQ(field.selectionLength(), 1);

    EXPECT_FALSE(field.typeCharacter(','));
    // Delete is accepted as a key here, though the comma stays and the selection doesn't move.
    EXPECT_TRUE(field.pressKey(Key::Delete));
    EXPECT_EQ(field.displayText(), "12,5");
    EXPECT_EQ(field.selectionStart(), 2);

    // A digit typed on the comma goes to the position after it. That is the last one, so the
    // cursor ends at 4, past the text.
    EXPECT_TRUE(field.typeCharacter('7'));
    EXPECT_EQ(field.text(), "12,7");
    EXPECT_EQ(field.selectionStart(), 4);
}

TEST(MaskedFieldTest, EscapeGoesBackToWhereTheFieldWasEnteredOrWritten)
{
    MaskedField field("99,9;1;_");
    field.setText("12,5");
    field.enterByMouse(0);
    field.typeCharacter('7');
    // A click within the same visit sets no restore point, so one Escape undoes both the 7 and the
    // 9.
    field.clickAt(3);
    field.typeCharacter('9');
    ASSERT_EQ(field.text(), "72,9");
    EXPECT_TRUE(field.pressKey(Key::Escape));
    EXPECT_EQ(field.text(), "12,5");

    // Leaving and entering again moves the restore point.
    field.enterByKeyboard();
    field.typeCharacter('7');
    // Makes "7 , " the restore point. With nothing typed since, Escape has nothing to undo and
    // returns false.
    field.enterByMouse(0);
    EXPECT_FALSE(field.pressKey(Key::Escape));
    field.typeCharacter('8');
    EXPECT_TRUE(field.pressKey(Key::Escape));
    EXPECT_EQ(field.text(), "7 , ");

    // So does the program writing the field.
    field.typeCharacter('8');
    field.setText("34,5");
    EXPECT_FALSE(field.pressKey(Key::Escape));
    EXPECT_EQ(field.text(), "34,5");
}

TEST(MaskedFieldTest, ChangingTheMaskRelaysTheText)
{
    MaskedField field("!99,9;1;_");
    field.setText("12,5");
    ASSERT_EQ(field.length(), 4);

    field.setMask("!999;1; ");
    EXPECT_EQ(field.mask(), "!999;1; ");
    EXPECT_EQ(field.length(), 3);
    // The digits before the comma are kept and set to the right; the 5 is lost. Escape doesn't
    // bring the old text back, so changing the mask moves the restore point too.
    EXPECT_EQ(field.text(), " 12");
    EXPECT_FALSE(field.pressKey(Key::Escape));
    EXPECT_EQ(field.text(), " 12");

    field.setMask("!99,9;1;_");
    EXPECT_EQ(field.length(), 4);
    EXPECT_EQ(field.text(), "12, ");
    EXPECT_EQ(field.displayText(), "12,_");

    field.setMask("999;0; ");
    // With 0 in the mask's middle part, text() leaves out the empty position.
    EXPECT_EQ(field.text(), "12");
    field.setText("");
    EXPECT_EQ(field.displayText(), "   ");
}

TEST(MaskedFieldTest, TypingFollowsTheNewMasksLength)
{
    MaskedField field("!99,9;1;_");
    field.setMask("!999;1; ");
    field.setText("");
    field.enterByKeyboard();
    EXPECT_EQ(field.selectionLength(), 3);
    for (const char digit : {'1', '2', '3'})
        EXPECT_TRUE(field.typeCharacter(digit));
    // All three positions are full, so the digit is refused and doesn't overwrite the last one.
    EXPECT_FALSE(field.typeCharacter('4'));
    EXPECT_EQ(field.text(), "123");
}

} // namespace
