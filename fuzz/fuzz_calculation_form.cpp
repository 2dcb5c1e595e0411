// The calculation form driven as a user drives it: modes, fields entered,
// typed in and left, and calculations.

#include "calculation_form.h"
#include "conversions.h"
#include "masked_field_invariants.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace {

using reittora::CalculationForm;
using reittora::MaskedField;
using reittora::fuzz::check;

// Drops the form's messages, so that a run needs no window and never waits for a user.
struct Silent : reittora::MessageSink {
    void showMessage(std::string_view) override { }
};

// Calls the exit handler that belongs to the field; the default stands for field 5.
void leave(CalculationForm& form, int number)
{
    switch (number) {
    case 1: form.MaskEdit1Exit(); break;
    case 2: form.MaskEdit2Exit(); break;
    case 3: form.MaskEdit3Exit(); break;
    case 4: form.MaskEdit4Exit(); break;
    default: form.MaskEdit5Exit(); break;
    }
}

bool everyFieldVisited(const CalculationForm& form)
{
    for (int number = 1; number <= CalculationForm::FieldCount; ++number) {
        if (!form.kayty(number))
            return false;
    }
    return true;
}

// The window reports these in a box; anything else escaping is a fault.
template <typename Action> bool reported(Action action)
{
    // True means that the action failed with one of the two expected errors. Another exception
    // passes through and ends the run.
    try {
        action();
        return false;
    } catch (const reittora::SolverError&) {
    } catch (const reittora::ConversionError&) {
    }
    return true;
}

} // namespace

// Input is read in pairs, an operation and its argument; an odd last byte is ignored. The form
// lives through the whole input, so later operations meet the state left by earlier ones.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Silent silent;
    reittora::SolverState state;
    CalculationForm form(state, silent);
    form.Laskuryhma1Click(0);
    // Starts at field 2, since field 1 is not shown in every mode.
    int current = 2;

    for (std::size_t i = 0; i + 1 < size; i += 2) {
        const std::uint8_t operation = data[i];
        const std::uint8_t argument = data[i + 1];
        MaskedField& field = form.maskEdit(current);
        switch (operation % 8) {
        case 0:
            form.Laskuryhma1Click(argument % 3);
            check(!form.lastSolution() && form.edit6Text().empty() && form.edit7Text().empty(),
                "a mode change clears the results");
            // The new mode may have hidden field 1, so focus goes back to a field that can be
            // entered.
            current = 2;
            break;
        case 1: {
            // Focus moves on: the field left is checked, the next one entered.
            reported([&] { leave(form, current); });
            // The remainder plus one gives 1 to FieldCount; a hidden field 1 is swapped for 2.
            const int next = argument % CalculationForm::FieldCount + 1;
            current = next == 1 && !form.row().npsFieldShown ? 2 : next;
            form.maskEdit(current).enterByKeyboard();
            break;
        }
        case 2: field.typeCharacter(static_cast<char32_t>('0' + argument % 10)); break;
        case 3: field.typeCharacter(static_cast<char32_t>(argument)); break;
        case 4: field.pressKey(static_cast<MaskedField::Key>(argument % 9)); break;
        case 5: field.enterByMouse(argument % 6); break;
        case 6: form.setDecimalSeparator(argument % 2 ? ',' : '.'); break;
        case 7: {
            // Leaves only the switch; the invariants after it are still checked.
            if (!form.laskenappiEnabled())
                break;
            // Copied before the click, to be compared with what a failed calculation leaves.
            const std::string edit6 = form.edit6Text();
            const std::string edit7 = form.edit7Text();
            const bool hadSolution = form.lastSolution().has_value();
            if (reported([&] { form.LaskenappiClick(); })) {
                check(form.edit6Text() == edit6 && form.edit7Text() == edit7
                        && form.lastSolution().has_value() == hadSolution,
                    "a failed calculation leaves the results as they were");
            } else {
                check(form.lastSolution().has_value() && !form.edit6Text().empty(),
                    "a successful calculation shows its results");
            }
            break;
        }
        }
        // Checked after each operation, so a broken rule is caught at the step that broke it.
        check(
            !form.laskenappiEnabled() || everyFieldVisited(form), "Laske is enabled only when every field was visited");
        check(form.edit6Text().empty() || form.lastSolution().has_value(),
            "results are shown only after a successful calculation");
        // Looks at all the fields, not just the current one, as a mode change or a new decimal
        // separator may reach others.
        for (int number = 1; number <= CalculationForm::FieldCount; ++number)
            reittora::fuzz::checkMaskedField(form.maskEdit(number));
    }
    return 0;
}
