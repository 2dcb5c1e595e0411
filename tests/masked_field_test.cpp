#include "masked_field.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using reittora::MaskedField;
using Key = MaskedField::Key;

// One keystroke: a typed character or an editing key.
struct Input {
    Input(char32_t typed)
        : character(typed)
    {
    }
    Input(Key pressed)
        : key(pressed)
    {
    }
    std::optional<char32_t> character;
    Key key = Key::Up;
};

bool send(MaskedField& field, const Input& input)
{
    return input.character ? field.typeCharacter(*input.character) : field.pressKey(input.key);
}

struct WriteCase {
    const char* mask;
    const char* value;
    const char* text;
    const char* display;
};

TEST(MaskedFieldTest, WrittenTextIsFittedToThePositions)
{
    const WriteCase cases[] = {
        // Empty fields.
        {"99,9;1;_", "", "  , ", "__,_"},
        {"9,9;1;_", "", " , ", "_,_"},
        {"!999;1; ", "", "   ", "   "},
        {"999;0; ", "", "", "   "},
        // Missing mask parts: save flag 1, blank "_".
        {"99", "", "  ", "__"},
        {"99;0", "1", "1", "1_"},
        // Values the window writes.
        {"9,9;1;_", "00,0", "0,0", "0,0"},
        {"!99,9;1;_", "00,0", "00,0", "00,0"},
        {"99,9;1;_", "12,5", "12,5", "12,5"},
        {"!999;1; ", "40", " 40", " 40"},
        {"999;0; ", "40", "40", "40 "},
        {"999;0; ", "360", "360", "360"},
        // Short parts are padded, long ones cut, on the side "!" says.
        {"99,9;1;_", "5", "5 , ", "5_,_"},
        {"!99,9;1;_", "5", " 5, ", "_5,_"},
        {"99,9;1;_", "123,45", "12,4", "12,4"},
        {"!99,9;1;_", "123,45", "23,5", "23,5"},
        {"999;0; ", "12345", "123", "123"},
        // A picture without a comma has no room for a fraction.
        {"!999;1; ", "12,5", " 12", " 12"},
        // Spaces, and anything a digit position cannot hold, stay empty.
        {"99,9;1;_", " 1, ", " 1, ", "_1,_"},
        {"99,9;1;_", "a1,_", " 1, ", "_1,_"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mask) + " <- \"" + c.value + "\"");
        MaskedField field(c.mask);
        field.setText(c.value);
        EXPECT_EQ(field.text(), c.text);
        EXPECT_EQ(field.displayText(), c.display);
    }
}

TEST(MaskedFieldTest, WritingEmptyTextClearsTheField)
{
    MaskedField field("!99,9;1;_");
    field.setText("12,5");
    field.setText("");
    EXPECT_EQ(field.text(), "  , ");
    EXPECT_EQ(field.displayText(), "__,_");
}

TEST(MaskedFieldTest, LiteralPositions)
{
    const MaskedField field("!99,9;1;_");
    EXPECT_FALSE(field.isLiteral(0));
    EXPECT_TRUE(field.isLiteral(2));
    EXPECT_FALSE(field.isLiteral(3));
    EXPECT_FALSE(field.isLiteral(4));
}

struct EditCase {
    const char* about;
    const char* mask;
    const char* initial;
    std::vector<Input> inputs;
    const char* accepted; // one '+' (accepted) or '-' (refused) per input
    const char* text;
    const char* display;
    int selectionStart;
    int selectionLength;
};

// Every row writes the initial text, enters the field by keyboard (all
// selected) and then sends its inputs.
TEST(MaskedFieldTest, Editing)
{
    const EditCase cases[] = {
        {"comma jumps to the fraction", "!99,9;1;_", "", {'5', ',', '5'}, "+++", "5 ,5", "5_,5", 4, 0},
        {"comma first", "!99,9;1;_", "", {',', '5'}, "++", "  ,5", "__,5", 4, 0},
        {"comma past the comma", "!99,9;1;_", "", {'0', '5', ',', '5'}, "++-+", "05,5", "05,5", 4, 0},
        {"digits skip the comma", "!99,9;1;_", "", {'1', '2', '5', '7'}, "+++-", "12,5", "12,5", 4, 0},
        {"short comma picture", "9,9;1;_", "", {'1', '2'}, "++", "1,2", "1,2", 3, 0},
        {"\"!\" fills from the left", "!999;1; ", "", {'4', '5'}, "++", "45 ", "45 ", 2, 1},
        {"save flag 0 full", "999;0; ", "", {'4', '0', '0'}, "+++", "400", "400", 3, 0},
        {"save flag 0 short", "999;0; ", "", {'4'}, "+", "4", "4  ", 1, 1},
        {"no comma to jump to", "!999;1; ", "", {','}, "-", "   ", "   ", 0, 3},
        // U+012C ends in the byte of a comma.
        {"non-digits refused", "!99,9;1;_", "12,5", {'a', '.', ' ', '-', U'\u012c'}, "-----", "12,5", "12,5", 0, 4},
        {"digit replaces the selection", "!99,9;1;_", "12,5", {'7'}, "+", "7 , ", "7_,_", 1, 1},
        {"Delete the selection", "99,9;1;_", "12,5", {Key::Delete}, "+", "  , ", "__,_", 0, 1},
        {"Delete one", "99,9;1;_", "12,5", {Key::Right, Key::Delete}, "++", "1 ,5", "1_,5", 1, 1},
        {"Delete at the end", "99,9;1;_", "12,5", {Key::End, Key::Delete}, "+-", "12,5", "12,5", 4, 0},
        {"Backspace skips the comma", "99,9;1;_", "12,5", {Key::End, Key::Backspace, Key::Backspace}, "+++", "1 , ",
            "1_,_", 1, 1},
        {"Backspace at the start", "99,9;1;_", "12,5", {Key::Home, Key::Backspace}, "+-", "12,5", "12,5", 0, 1},
        {"Backspace the selection", "99,9;1;_", "12,5", {Key::Backspace}, "+", "  , ", "__,_", 0, 1},
        {"Left from the end", "99,9;1;_", "12,5", {Key::End, Key::Left, '7'}, "+++", "12,7", "12,7", 4, 0},
        {"Right skips the comma", "99,9;1;_", "12,5", {Key::Home, Key::Right, Key::Right, '7'}, "++++", "12,7", "12,7",
            4, 0},
        {"Left stops at the start", "99,9;1;_", "12,5", {Key::Home, Key::Left, '7'}, "+++", "72,5", "72,5", 1, 1},
        {"Left stays off a leading literal", "$99;1;_", "12", {Key::Right, Key::Left}, "++", "$12", "$12", 1, 1},
        {"Right to the end", "99,9;1;_", "12,5", {Key::Home, Key::Right, Key::Right, Key::Right, '7'}, "++++-", "12,5",
            "12,5", 4, 0},
        {"Up and Down ignored", "99,9;1;_", "12,5", {Key::Up, Key::Down, '7'}, "--+", "7 , ", "7_,_", 1, 1},
        {"Escape restores", "99,9;1;_", "12,5", {'7', '8', Key::Escape}, "+++", "12,5", "12,5", 3, 1},
        {"Escape unchanged", "99,9;1;_", "12,5", {Key::Escape}, "-", "12,5", "12,5", 0, 4},
        {"Escape twice", "99,9;1;_", "12,5", {'7', Key::Escape, Key::Escape}, "++-", "12,5", "12,5", 1, 1},
        {"Escape after retyping the same", "99,9;1;_", "12,5", {'1', '2', '5', Key::Escape}, "+++-", "12,5", "12,5", 4,
            0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.about);
        MaskedField field(c.mask);
        field.setText(c.initial);
        field.enterByKeyboard();
        std::string accepted;
        for (const auto& input : c.inputs)
            accepted += send(field, input) ? '+' : '-';
        EXPECT_EQ(accepted, c.accepted);
        EXPECT_EQ(field.text(), c.text);
        EXPECT_EQ(field.displayText(), c.display);
        EXPECT_EQ(field.selectionStart(), c.selectionStart);
        EXPECT_EQ(field.selectionLength(), c.selectionLength);
    }
}

TEST(MaskedFieldTest, MouseSelectsTheClickedCharacter)
{
    MaskedField field("99,9;1;_");
    field.setText("12,5");
    field.enterByMouse(1);
    EXPECT_EQ(field.selectionStart(), 1);
    EXPECT_EQ(field.selectionLength(), 1);

    field.clickAt(-1);
    EXPECT_EQ(field.selectionStart(), 0);
    EXPECT_EQ(field.selectionLength(), 1);
}

TEST(MaskedFieldTest, ClickPastTheCharactersLandsWhereTypingGoesOn)
{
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

TEST(MaskedFieldTest, CursorOnTheComma)
{
    MaskedField field("99,9;1;_");
    field.setText("12,5");
    field.enterByMouse(2);
    EXPECT_EQ(field.selectionStart(), 2);
    EXPECT_EQ(field.selectionLength(), 1);

    EXPECT_FALSE(field.typeCharacter(','));
    EXPECT_TRUE(field.pressKey(Key::Delete));
    EXPECT_EQ(field.displayText(), "12,5");
    EXPECT_EQ(field.selectionStart(), 2);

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
    field.clickAt(3);
    field.typeCharacter('9');
    ASSERT_EQ(field.text(), "72,9");
    EXPECT_TRUE(field.pressKey(Key::Escape));
    EXPECT_EQ(field.text(), "12,5");

    // Leaving and entering again moves the restore point.
    field.enterByKeyboard();
    field.typeCharacter('7');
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
    EXPECT_EQ(field.text(), " 12");
    EXPECT_FALSE(field.pressKey(Key::Escape));
    EXPECT_EQ(field.text(), " 12");

    field.setMask("!99,9;1;_");
    EXPECT_EQ(field.length(), 4);
    EXPECT_EQ(field.text(), "12, ");
    EXPECT_EQ(field.displayText(), "12,_");

    field.setMask("999;0; ");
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
    EXPECT_FALSE(field.typeCharacter('4'));
    EXPECT_EQ(field.text(), "123");
}

} // namespace
