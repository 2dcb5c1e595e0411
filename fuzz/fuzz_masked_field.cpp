// The masked field under random key sequences, on each mask the form uses.

#include "calculation_form.h"
#include "masked_field_invariants.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace {

using reittora::MaskedField;
using reittora::fuzz::check;

// Every mask the form gives its fields, in any mode.
std::vector<std::string> formMasks()
{
    // The form needs somewhere to send its messages; this sink drops them, as only the masks
    // matter here.
    struct Silent : reittora::MessageSink {
        void showMessage(std::string_view) override { }
    } silent;
    reittora::SolverState state;
    reittora::CalculationForm form(state, silent);
    std::set<std::string> masks;
    // Mode -1 reads the masks of the form as constructed, before any click; modes 0 to 2 are then
    // clicked in turn on the same form.
    for (int mode = -1; mode < 3; ++mode) {
        if (mode >= 0)
            form.Laskuryhma1Click(mode);
        for (int number = 1; number <= reittora::CalculationForm::FieldCount; ++number)
            masks.insert(form.maskEdit(number).mask());
    }
    // The set has dropped duplicates and sorted the masks, so a given first byte picks the same
    // mask in each run.
    return {masks.begin(), masks.end()};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Built on the first call only, since constructing the form for each input would be repeated
    // work.
    static const std::vector<std::string> masks = formMasks();
    if (size < 1)
        return 0;
    MaskedField field(masks[data[0] % masks.size()]);
    // What Escape is expected to bring back. It is taken again on each entry and after setText,
    // but not after typing.
    std::string restoreText = field.text();

    // Each step takes an operation byte and an argument byte; a lone last byte is ignored.
    for (std::size_t i = 1; i + 1 < size; i += 2) {
        const std::uint8_t operation = data[i];
        const std::uint8_t argument = data[i + 1];
        switch (operation % 8) {
        case 0:
            field.enterByKeyboard();
            restoreText = field.text();
            break;
        case 1:
            // Positions run from -1 to 6, so the one before the field's start is tried too.
            field.enterByMouse(argument % 8 - 1);
            restoreText = field.text();
            break;
        case 2: field.clickAt(argument % 8 - 1); break;
        // Bytes from 0xF0 up become 0x1F0 to 0x1FF, characters that do not fit in one byte.
        case 3: field.typeCharacter(static_cast<char32_t>(argument < 0xF0 ? argument : 0x100 + argument)); break;
        case 4: field.typeCharacter(static_cast<char32_t>('0' + argument % 10)); break;
        case 5: field.pressKey(static_cast<MaskedField::Key>(argument % 9)); break;
        case 6: {
            // Up to five raw bytes, starting with the argument itself and cut at the end of the
            // input. With argument 13 the text is one byte long. The loop still advances by two,
            // so later bytes of the text also serve as operations.
            const std::string value(
                reinterpret_cast<const char*>(data + i + 1), std::min<std::size_t>(argument % 6, size - i - 1));
            field.setText(value);
            restoreText = field.text();
            break;
        }
        case 7:
            field.pressKey(MaskedField::Key::Escape);
            check(field.text() == restoreText, "Escape brings back the text the field had on entry");
            break;
        }
        reittora::fuzz::checkMaskedField(field);
    }
    return 0;
}
