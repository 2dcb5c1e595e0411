// The main window's behaviour without a display: mode set-up, field checks and
// the calculate command, driven through the form's handlers.

#include "box_texts.h"
#include "calculation_form.h"
#include "calculations.h"
#include "case_table.h"
#include "spoken_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace reittora {
namespace {

// Stands in for the message box and keeps the texts in order. Each view is copied into a string,
// so the record does not depend on the caller's buffer.
class RecordingMessages : public MessageSink {
public:
    void showMessage(std::string_view text) override { shown.emplace_back(text); }
    std::vector<std::string> shown;
};

// Every test gets a new state, message record and form. The separator is fixed to the comma so
// that expected results do not depend on the machine's locale.
class CalculationFormTest : public testing::Test {
protected:
    CalculationFormTest() { form.setDecimalSeparator(','); }

    void setUpMode(int mode) { form.Laskuryhma1Click(mode); }

    // Types the digits and commas of text into a field entered by Tab, then leaves it.
    void key(int number, std::string_view text)
    {
        // The mask supplies the comma: "100" keyed into a "99,9" field reads as 10,0. Refused
        // characters are not reported here, so a test sees them only through the field's text or
        // the results.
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
        // Field 1 is in use only when the row shows NPS, so modes 0 and 1 take four values from
        // field 2 on and mode 2 takes five from field 1. The row must be read after the mode is
        // set.
        int number = form.row().npsFieldShown ? 1 : 2;
        for (const char* value : values)
            key(number++, value);
        form.LaskenappiClick();
    }

    // Runs the exit handler that belongs to the field; a number outside 1 to 5 does nothing.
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

    // One step of a row of form_sequences.tsv. The boxes it shows are added to
    // boxes in order; a failure ends the step with the error box's text.
    void runStep(const std::string& step, std::vector<std::string>& boxes)
    {
        // Cleared for each step, otherwise the messages of earlier steps would be added to boxes
        // again.
        messages.shown.clear();
        std::optional<std::string> error;
        try {
            if (step.starts_with("mode ")) {
                setUpMode(std::stoi(step.substr(5)));
            } else if (step.starts_with("key ")) {
                // The field number is one digit at position 4 and the keystrokes start at position
                // 6: "key 2 100" gives field 2 and "100". The size check lets "key 2" mean
                // entering and leaving without typing, where substr(6) would throw.
                const int number = std::stoi(step.substr(4, 1));
                form.maskEdit(number).enterByKeyboard();
                cases::sendKeystrokes(form.maskEdit(number), step.size() > 6 ? step.substr(6) : "");
                leave(number);
            } else if (step == "calc") {
                form.LaskenappiClick();
            } else {
                ADD_FAILURE() << "unknown step " << step;
            }
        } catch (const std::exception& failure) {
            error = errorBoxText(failure.what());
        }
        // A failure ends its handler: its box comes after the messages shown before it.
        for (const std::string& shown : messages.shown)
            boxes.push_back("message:" + shown);
        if (error)
            boxes.push_back("error:" + *error);
    }

    // The form is built from the state and the messages, so both must be declared before it; they
    // are then also destroyed after it.
    SolverState state;
    RecordingMessages messages;
    CalculationForm form{state, messages};
};

// The modes are set one after another on the same form, so each row also shows that the previous
// mode's labels, mask and flags were replaced.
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
        // Field 1 is hidden in modes 0 and 1 and has its flag set from the start; fields that are
        // shown start with theirs clear.
        EXPECT_EQ(form.kayty(1), r.mode != 2);
        for (int n = 2; n <= 5; ++n)
            EXPECT_FALSE(form.kayty(n));
        EXPECT_FALSE(form.laskenappiEnabled());
    }
}

// The masks the window's layout gives its fields, and those of each mode: only
// MaskEdit2's changes, with the kind of its quantity.
TEST_F(CalculationFormTest, FieldsCarryTheLayoutsMasksAndMaskEdit2FollowsTheMode)
{
    // Reads the masks afresh at each call, with fields numbered from 1.
    const auto masks = [this] {
        std::vector<std::string> all;
        for (int n = 1; n <= CalculationForm::FieldCount; ++n)
            all.push_back(form.maskEdit(n).mask());
        return all;
    };
    // Before any mode is set, field 2 already has the three-digit mask of mode 2, which is why the
    // last entry of expected is the layout itself.
    const std::vector<std::string> layout = {"99,9;1;_", "!999;1; ", "999;0; ", "999;0; ", "9,9;1;_"};
    EXPECT_EQ(masks(), layout);

    std::vector<std::string> speedInField2 = layout;
    speedInField2[1] = "!99,9;1;_";
    const std::vector<std::string> expected[] = {speedInField2, speedInField2, layout};
    // Mode 2 comes first and last: the second time shows that the direction mask returns after the
    // speed mask of modes 0 and 1.
    for (int mode : {2, 0, 1, 2}) {
        setUpMode(mode);
        EXPECT_EQ(masks(), expected[mode]) << "mode " << mode;
    }
}

TEST_F(CalculationFormTest, IndexOutsideTheModesOnlyClearsFlagsAndSetsTheMode)
{
    // Starts from mode 2 with a value in field 1, so that text and row left alone can be told from
    // text and row reset. The two digits of "98" leave the last place of the mask blank.
    setUpMode(2);
    key(1, "98");
    setUpMode(-1);
    EXPECT_EQ(state.Laskenta, -1);
    EXPECT_FALSE(form.kayty(1));
    EXPECT_EQ(form.maskEdit(1).text(), "98, ");
    EXPECT_TRUE(form.row().npsFieldShown);
}

// 10,0 kn towards 90° with a current of 2,0 kn towards 180° gives a speed of √104, about 10.2, and
// a direction of 90 + atan(0.2), about 101.3°. The keyed values still go through the comma of the
// masks.
TEST_F(CalculationFormTest, ResultsUseTheLocaleSeparatorWhileFieldsReadWithTheComma)
{
    form.setDecimalSeparator('.');
    calculate(0, {"100", "90", "180", "20"});
    EXPECT_EQ(form.edit6Text(), "101.3°");
    EXPECT_EQ(form.edit7Text(), "10.2 kn");
}

// Heading 101,5° comes from 90 + asin(2,0 / 10,0). With the speed cut to 1,0 kn the cross current
// of 2,0 kn cannot be countered, so the second calculation throws.
TEST_F(CalculationFormTest, FailedCalculationKeepsThePreviousResultsAndTheReadQuantities)
{
    calculate(1, {"100", "90", "0", "20"});
    ASSERT_EQ(form.edit6Text(), "101,5°");

    ASSERT_TRUE(form.lastSolution());
    EXPECT_EQ(form.lastSolution()->laskenta, 1);
    EXPECT_EQ(form.lastSolution()->state.Nvs, 10.0f);

    EXPECT_TRUE(form.fieldsShowLastSolution());
    key(2, "010");
    EXPECT_FALSE(form.fieldsShowLastSolution());
    EXPECT_THROW(form.LaskenappiClick(), SolverError);
    // The stale result stays beside the changed inputs; the triangle no longer matches them.
    EXPECT_FALSE(form.fieldsShowLastSolution());
    // The fields are read into the state before solving, so the state has the new speed although
    // the solution keeps its own copy with the old one.
    EXPECT_EQ(state.Nvs, 1.0f);
    EXPECT_EQ(form.edit6Text(), "101,5°");
    EXPECT_EQ(form.edit7Text(), "9,8 kn");
    ASSERT_TRUE(form.lastSolution());
    EXPECT_EQ(form.lastSolution()->state.Nvs, 10.0f);

    // The comparison is by value, not by whether a field was edited: keying the old speed back
    // makes the solution match again without a new calculation.
    key(2, "100");
    EXPECT_TRUE(form.fieldsShowLastSolution()) << "the same values again";

    // Setting up a mode drops the solution even when the mode is the same as before.
    setUpMode(1);
    EXPECT_FALSE(form.lastSolution());
    EXPECT_FALSE(form.fieldsShowLastSolution());
}

TEST_F(CalculationFormTest, ResultsAreSpokenAsTheyAreShown)
{
    calculate(0, {"100", "90", "180", "20"});
    EXPECT_EQ(spokenResults(form), "SPS 101,3°, NPS 10,2 kn");
    calculate(1, {"100", "90", "0", "20"});
    EXPECT_EQ(spokenResults(form), "SVS 101,5°, NPS 9,8 kn");
    // Mode 2 has a single result, so nothing is spoken after the speed.
    calculate(2, {"098", "90", "102", "0", "20"});
    EXPECT_EQ(spokenResults(form), "NVS 10,0 kn");
}

// These cases lie on the limit of what can be solved. In the first, the current's cross part is
// 2,0 · sin 30° = 1,0 kn, exactly the boat's speed, so the heading is square to the track, 30 + 90
// = 120°, and 2,0 · cos 30° = 1,7 kn is made good. In the third, equal and opposite speeds leave
// 0,0 kn. A small rounding error must not turn these into failures.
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
    // In each set the water vector implied by ground and current disagrees with the heading. In
    // the first there is no current, yet the heading is 0° and the track 90°. In the second, 1,0
    // kn made good in a 5,0 kn current the same way needs 4,0 kn towards 270°, not 90°.
    const std::initializer_list<const char*> openTriangles[] = {
        {"100", "90", "0", "0", "00"},
        {"010", "90", "90", "90", "50"},
        {"050", "0", "350", "270", "50"},
    };
    for (const auto& keys : openTriangles) {
        // Solved anew in each round, so there is a known result for the failure to leave in place.
        calculate(2, {"098", "90", "102", "0", "20"});
        ASSERT_EQ(form.edit6Text(), "10,0 kn");
        const float solved = state.Nvs;

        // The fields are keyed without setting up the mode again, because that would discard the
        // last solution checked below.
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

// All rows run on one form and state, so a row begins with whatever the row before it left unless
// its steps set that up.
TEST_F(CalculationFormTest, SharedSequences)
{
    for (const auto& c : cases::readTable("form_sequences.tsv")) {
        SCOPED_TRACE(c.at("about"));
        std::vector<std::string> boxes;
        for (const std::string& step : cases::splitList(c.at("steps")))
            runStep(step, boxes);
        EXPECT_EQ(boxes, cases::splitList(c.at("boxes")));
        // An asterisk leaves the result unchecked; an empty cell demands an empty result.
        if (c.at("edit6") != "*") {
            EXPECT_EQ(form.edit6Text(), c.at("edit6"));
        }
        if (c.at("edit7") != "*") {
            EXPECT_EQ(form.edit7Text(), c.at("edit7"));
        }
        EXPECT_EQ(form.laskenappiEnabled(), c.at("laskenappi") == "on");
        for (const std::string& field : cases::splitList(c.at("fields"))) {
            // An item such as "2=10,0" names the field before the equals sign and its whole text
            // after it, blanks included.
            const int number = std::stoi(field.substr(0, field.find('=')));
            EXPECT_EQ(form.maskEdit(number).text(), field.substr(field.find('=') + 1)) << "MaskEdit" << number;
        }
        for (const std::string& stored : cases::splitList(c.at("state"))) {
            const std::string name = stored.substr(0, stored.find('='));
            const auto quantity = std::find_if(
                AllQuantities.begin(), AllQuantities.end(), [&](Quantity q) { return abbreviation(q) == name; });
            // Must end the test here, since an unknown name leaves the end iterator, which the
            // next line would dereference.
            ASSERT_NE(quantity, AllQuantities.end()) << name;
            EXPECT_EQ(stateField(state, *quantity), std::stof(stored.substr(stored.find('=') + 1))) << name;
        }
    }
}

} // namespace
} // namespace reittora
