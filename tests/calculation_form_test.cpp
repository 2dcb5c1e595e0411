// The main window's behaviour without a display: mode set-up, field checks and
// the calculate command, driven through the form's handlers.

#include "calculation_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace reittora {
namespace {

class RecordingMessages : public MessageSink {
public:
    void showMessage(std::string_view text) override { shown.emplace_back(text); }
    std::vector<std::string> shown;
};

class CalculationFormTest : public testing::Test {
protected:
    CalculationFormTest() { form.setDecimalSeparator(','); }

    void setUpMode(int mode) { form.Laskuryhma1Click(mode); }

    // Types the digits and commas of text into a field entered by Tab, then leaves it.
    void key(int number, std::string_view text)
    {
        MaskedField& field = form.maskEdit(number);
        field.enterByKeyboard();
        for (char c : text)
            field.typeCharacter(static_cast<unsigned char>(c));
        leave(number);
    }

    // Sets up a mode, keys the values into its visible fields in order, and calculates.
    void calculate(int mode, std::initializer_list<const char*> values)
    {
        setUpMode(mode);
        int number = form.row().npsFieldShown ? 1 : 2;
        for (const char* value : values)
            key(number++, value);
        form.LaskenappiClick();
    }

    void leave(int number)
    {
        switch (number) {
        case 1: form.MaskEdit1Exit(); break;
        case 2: form.MaskEdit2Exit(); break;
        case 3: form.MaskEdit3Exit(); break;
        case 4: form.MaskEdit4Exit(); break;
        case 5: form.MaskEdit5Exit(); break;
        }
    }

    SolverState state;
    RecordingMessages messages;
    CalculationForm form{state, messages};
};

TEST_F(CalculationFormTest, ModeSetUpAppliesTheModeTable)
{
    struct Row {
        int mode;
        bool npsShown;
        const char* label2;
        const char* label3;
        const char* label6;
        bool secondResult;
        int field2Length;
        const char* field2Empty;
    };
    const Row rows[] = {
        {0, false, "NVS", "SVS", "SPS", true, 4, "  , "},
        {1, false, "NVS", "SPS", "SVS", true, 4, "  , "},
        {2, true, "SPS", "SVS", "NVS", false, 3, "   "},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.mode);
        setUpMode(r.mode);
        EXPECT_EQ(state.Laskenta, r.mode);
        EXPECT_EQ(form.row().npsFieldShown, r.npsShown);
        EXPECT_EQ(form.row().label2, r.label2);
        EXPECT_EQ(form.row().label3, r.label3);
        EXPECT_EQ(form.row().label6, r.label6);
        EXPECT_EQ(form.row().secondResultShown, r.secondResult);
        EXPECT_EQ(form.maskEdit(2).length(), r.field2Length);
        EXPECT_EQ(form.maskEdit(2).text(), r.field2Empty);
        EXPECT_EQ(form.kayty(1), r.mode != 2);
        for (int n = 2; n <= 5; ++n)
            EXPECT_FALSE(form.kayty(n));
        EXPECT_FALSE(form.laskenappiEnabled());
    }
}

TEST_F(CalculationFormTest, ModeSetUpEmptiesFieldsAndResults)
{
    calculate(0, {"100", "90", "180", "20"});
    ASSERT_FALSE(form.edit6Text().empty());

    setUpMode(0);
    EXPECT_EQ(form.maskEdit(2).text(), "  , ");
    EXPECT_EQ(form.maskEdit(3).text(), "");
    EXPECT_EQ(form.maskEdit(5).text(), " , ");
    EXPECT_EQ(form.edit6Text(), "");
    EXPECT_EQ(form.edit7Text(), "");
    EXPECT_FALSE(form.laskenappiEnabled());
}

TEST_F(CalculationFormTest, IndexOutsideTheModesOnlyClearsFlagsAndSetsTheMode)
{
    setUpMode(2);
    key(1, "98");
    setUpMode(-1);
    EXPECT_EQ(state.Laskenta, -1);
    EXPECT_FALSE(form.kayty(1));
    EXPECT_EQ(form.maskEdit(1).text(), "98, ");
    EXPECT_TRUE(form.row().npsFieldShown);
}

TEST_F(CalculationFormTest, LeavingEmptyFieldsRepairsEachWithAMessage)
{
    setUpMode(0);
    const struct {
        int field;
        const char* repaired;
    } steps[] = {{2, "00,0"}, {3, "360"}, {4, "360"}, {5, "0,0"}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.field);
        EXPECT_FALSE(form.laskenappiEnabled());
        messages.shown.clear();
        leave(step.field);
        EXPECT_EQ(form.maskEdit(step.field).text(), step.repaired);
        EXPECT_EQ(messages.shown, std::vector<std::string>{" Arvo pitää antaa!"});
        EXPECT_TRUE(form.kayty(step.field));
    }
    EXPECT_TRUE(form.laskenappiEnabled());
}

TEST_F(CalculationFormTest, DirectionsAboveTheRangeWrap)
{
    const struct {
        const char* typed;
        const char* after;
        bool message;
    } cases[] = {
        {"400", "40", true},
        {"720", "0", true},
        {"361", "1", true},
        {"999", "279", true},
        {"360", "360", false},
        {"0", "0", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        setUpMode(0);
        messages.shown.clear();
        key(3, c.typed);
        EXPECT_EQ(form.maskEdit(3).text(), c.after);
        EXPECT_EQ(messages.shown.size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(messages.shown[0], " Arvo pitää olla välillä 0-360!");
        }
        EXPECT_TRUE(form.kayty(3));
    }
}

TEST_F(CalculationFormTest, DirectionThatIsNoWholeNumberFailsAndLeavesTheFlag)
{
    setUpMode(0);
    MaskedField& field = form.maskEdit(4);
    field.enterByKeyboard();
    field.typeCharacter('4');
    field.pressKey(MaskedField::Key::Right);
    field.typeCharacter('0');
    ASSERT_EQ(field.text(), "4 0");
    try {
        form.MaskEdit4Exit();
        FAIL() << "expected a conversion error";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "'4 0' is not a valid integer value");
    }
    EXPECT_FALSE(form.kayty(4));
}

TEST_F(CalculationFormTest, CalculateButtonWaitsForEveryVisibleField)
{
    setUpMode(2);
    for (int n : {2, 3, 4, 5})
        key(n, "1");
    EXPECT_FALSE(form.laskenappiEnabled());
    key(1, "1");
    EXPECT_TRUE(form.laskenappiEnabled());

    setUpMode(1);
    for (int n : {2, 3, 4, 5})
        key(n, "1");
    EXPECT_TRUE(form.laskenappiEnabled());
}

TEST_F(CalculationFormTest, CalculatesEachMode)
{
    calculate(0, {"100", "90", "180", "20"});
    EXPECT_EQ(form.edit6Text(), "101,3°");
    EXPECT_EQ(form.edit7Text(), "10,2 kn");

    calculate(1, {"100", "90", "0", "20"});
    EXPECT_EQ(form.edit6Text(), "101,5°");
    EXPECT_EQ(form.edit7Text(), "9,8 kn");

    calculate(2, {"098", "90", "102", "0", "20"});
    EXPECT_EQ(form.edit6Text(), "10,0 kn");
    EXPECT_EQ(form.edit7Text(), "");
}

TEST_F(CalculationFormTest, ResultsUseTheLocaleSeparatorWhileFieldsReadWithTheComma)
{
    form.setDecimalSeparator('.');
    calculate(0, {"100", "90", "180", "20"});
    EXPECT_EQ(form.edit6Text(), "101.3°");
    EXPECT_EQ(form.edit7Text(), "10.2 kn");
}

TEST_F(CalculationFormTest, SpeedKeyedWithABlankBeforeTheCommaReadsAsMeant)
{
    setUpMode(0);
    key(2, "5,5");
    ASSERT_EQ(form.maskEdit(2).text(), "5 ,5");
    key(3, "90");
    key(4, "0");
    key(5, ",5");
    ASSERT_EQ(form.maskEdit(5).text(), " ,5");
    form.LaskenappiClick();
    EXPECT_EQ(state.Nvs, 5.5f);
    EXPECT_EQ(state.Vn, 0.5f);
}

TEST_F(CalculationFormTest, Mode2WrapsTheCourseAndWritesItBack)
{
    setUpMode(2);
    key(1, "098");
    key(2, "400");
    EXPECT_EQ(form.maskEdit(2).text(), "400");
    key(3, "45");
    key(4, "0");
    key(5, "20");
    form.LaskenappiClick();
    EXPECT_EQ(state.Sps, 40.0f);
    EXPECT_EQ(form.maskEdit(2).text(), " 40");
}

TEST_F(CalculationFormTest, Mode2DirectionKeyedShortReadsWithATrailingBlank)
{
    setUpMode(2);
    key(1, "098");
    key(2, "45");
    EXPECT_EQ(form.maskEdit(2).text(), "45 ");
    key(3, "45");
    key(4, "0");
    leave(5);
    EXPECT_EQ(form.maskEdit(5).text(), "0,0");
    form.LaskenappiClick();
    EXPECT_EQ(state.Sps, 45.0f);
    EXPECT_EQ(state.Vn, 0.0f);
}

TEST_F(CalculationFormTest, FailedCalculationKeepsThePreviousResultsAndTheReadQuantities)
{
    calculate(1, {"100", "90", "0", "20"});
    ASSERT_EQ(form.edit6Text(), "101,5°");

    ASSERT_TRUE(form.lastSolution());
    EXPECT_EQ(form.lastSolution()->laskenta, 1);
    EXPECT_EQ(form.lastSolution()->state.Nvs, 10.0f);

    key(2, "010");
    EXPECT_THROW(form.LaskenappiClick(), SolverError);
    EXPECT_EQ(state.Nvs, 1.0f);
    EXPECT_EQ(form.edit6Text(), "101,5°");
    EXPECT_EQ(form.edit7Text(), "9,8 kn");
    ASSERT_TRUE(form.lastSolution());
    EXPECT_EQ(form.lastSolution()->state.Nvs, 10.0f);

    setUpMode(1);
    EXPECT_FALSE(form.lastSolution());
}

TEST_F(CalculationFormTest, SquareHeadingsAndZeroMadeGoodAreAnswered)
{
    const struct {
        int mode;
        std::initializer_list<const char*> keys;
        const char* edit6;
        const char* edit7;
    } cases[] = {
        {1, {"010", "30", "0", "20"}, "120,0°", "1,7 kn"},
        {1, {"010", "330", "0", "20"}, "240,0°", "1,7 kn"},
        {1, {"050", "90", "270", "50"}, "90,0°", "0,0 kn"},
        {1, {"085", "125", "355", "85"}, "175,0°", "0,0 kn"},
        {1, {"037", "76", "312", "37"}, "132,0°", "0,0 kn"},
        {2, {"050", "0", "350", "90", "10"}, "5,1 kn", ""},
    };
    for (const auto& c : cases) {
        calculate(c.mode, c.keys);
        EXPECT_EQ(form.edit6Text(), c.edit6) << *c.keys.begin() << " " << c.keys.begin()[1];
        EXPECT_EQ(form.edit7Text(), c.edit7) << *c.keys.begin() << " " << c.keys.begin()[1];
    }
}

TEST_F(CalculationFormTest, ValuesThatCannotFormATriangleFailAndLeaveTheResults)
{
    const std::initializer_list<const char*> openTriangles[] = {
        {"100", "90", "0", "0", "00"},
        {"010", "90", "90", "90", "50"},
        {"050", "0", "350", "270", "50"},
    };
    for (const auto& keys : openTriangles) {
        calculate(2, {"098", "90", "102", "0", "20"});
        ASSERT_EQ(form.edit6Text(), "10,0 kn");
        const float solved = state.Nvs;

        int number = 1;
        for (const char* value : keys)
            key(number++, value);
        try {
            form.LaskenappiClick();
            ADD_FAILURE() << "expected a failure for NPS " << *keys.begin();
        } catch (const SolverError& e) {
            EXPECT_STREQ(e.what(), "Annetut arvot eivät muodosta virtakolmiota!");
        }
        EXPECT_EQ(form.edit6Text(), "10,0 kn");
        EXPECT_EQ(state.Nvs, solved);
        ASSERT_TRUE(form.lastSolution());
        EXPECT_EQ(form.lastSolution()->state.Nps, 9.8f);
        EXPECT_NE(state.Nps, 9.8f); // the quantities read stay in the state
    }
}

TEST_F(CalculationFormTest, FieldThatDoesNotConvertNamesItsText)
{
    setUpMode(2);
    key(1, "098");
    MaskedField& field = form.maskEdit(2);
    field.enterByKeyboard();
    field.typeCharacter('4');
    field.pressKey(MaskedField::Key::Right);
    field.typeCharacter('5');
    form.MaskEdit2Exit();
    key(3, "45");
    key(4, "0");
    key(5, "20");
    try {
        form.LaskenappiClick();
        FAIL() << "expected a conversion error";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "'4 5' is not a valid floating point value");
    }
    EXPECT_EQ(state.Nps, 9.8f);
}

} // namespace
} // namespace reittora
