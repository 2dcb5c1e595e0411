// The page's view of the core: the calculation form, its masked fields by number,
// the queued boxes and the triangle's geometry, as plain JavaScript values.

#include "ascii_text.h"
#include "box_texts.h"
#include "calculations.h"
#include "pasted_text.h"
#include "spoken_texts.h"
#include "triangle_drawing.h"
#include "triangle_value.h"
#include "web_calculator.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <string>

namespace reittora::web {
namespace {

using emscripten::val;

// The page's handle on one main window.
class Calculator {
public:
    explicit Calculator(const std::string& decimalSeparator)
        : calculator_(decimalSeparator.empty() ? '.' : decimalSeparator[0])
    {
    }

    // The mode group and the calculate command.
    void Laskuryhma1Click(int itemIndex) { calculator_.Laskuryhma1Click(itemIndex); }
    void LaskenappiClick() { calculator_.LaskenappiClick(); }
    int laskenta() const { return calculator_.state().Laskenta; }
    bool laskenappiEnabled() const { return form().laskenappiEnabled(); }
    std::string edit6Text() const { return form().edit6Text(); }
    std::string edit7Text() const { return form().edit7Text(); }

    // What the mode set-up applied: visible fields and captions.
    val modeRow() const
    {
        const ModeRow& row = form().row();
        val result = val::object();
        result.set("npsFieldShown", row.npsFieldShown);
        result.set("label2", std::string(row.label2));
        result.set("label3", std::string(row.label3));
        result.set("label6", std::string(row.label6));
        result.set("secondResultShown", row.secondResultShown);
        return result;
    }

    // MaskEdit1 ... MaskEdit5 by their number: the form's own fields.
    MaskedField* field(int number) { return &calculator_.form().maskEdit(number); }
    void exitField(int number) { calculator_.maskEditExit(number); }

    // The boxes the last handlers asked for, oldest first: [{error, text}, ...].
    val takeBoxes()
    {
        val result = val::array();
        for (const Box& box : calculator_.takeBoxes()) {
            val item = val::object();
            item.set("error", box.error);
            item.set("text", box.text);
            result.call<void>("push", item);
        }
        return result;
    }

    // The drawing of the last successful calculation, or null.
    val triangle() const
    {
        const auto geometry = calculator_.triangle();
        if (!geometry)
            return val::null();
        val result = triangleValue(*geometry);
        result.set("laskenta", form().lastSolution()->laskenta);
        return result;
    }

    // The drawing of the last successful calculation in a view of the given size,
    // with the label sizes the page measured (see triangleDrawing), or null.
    val drawing(const val& sizes, double width, double height) const
    {
        const auto geometry = calculator_.triangle();
        return geometry ? triangleDrawing(*geometry, sizes, width, height) : val::null();
    }

    // The results as a screen reader announces them after "Laske".
    std::string spokenResults() const { return reittora::spokenResults(form()); }

    // Whether the fields still hold what the drawn triangle was calculated from.
    bool fieldsShowLastSolution() const { return form().fieldsShowLastSolution(); }

    // The solver's quantities as last stored, for checks of the state a failure leaves.
    val solverState() const
    {
        const SolverState& s = calculator_.state();
        val result = val::object();
        result.set("Nps", s.Nps);
        result.set("Nvs", s.Nvs);
        result.set("Svs", s.Svs);
        result.set("Vs", s.Vs);
        result.set("Vn", s.Vn);
        result.set("Sps", s.Sps);
        return result;
    }

private:
    const CalculationForm& form() const { return calculator_.form(); }

    WebCalculator calculator_;
};

// Solves one triangle without a form, for comparisons with the desktop build:
// the sought values as the result fields show them, or the error box's text.
val solve(int laskenta, float first, float second, float third, float fourth, float fifth)
{
    SolverState s;
    s.Laskenta = laskenta;
    val result = val::object();
    const Calculation* calculation = calculationOf(laskenta);
    if (!calculation)
        return val::null();
    const float inputs[] = {first, second, third, fourth, fifth};
    std::size_t next = 0;
    for (Quantity q : calculation->inputs)
        stateField(s, q) = inputs[next++];
    try {
        calculation->routine(s);
    } catch (const std::exception& error) {
        result.set("error", errorBoxText(error));
        return result;
    }
    for (Quantity q : calculation->sought) {
        result.set(std::string(abbreviation(q)), valueText(q, stateField(s, q), ','));
    }
    return result;
}

// JavaScript strings come as UTF-32 text: wchar_t is 32 bits wide in WebAssembly.
std::u32string codePoints(const std::wstring& text)
{
    return {text.begin(), text.end()};
}

// What a screen reader says for the mode item of the calculation with this Laskenta.
std::string spokenMode(int laskenta, bool description)
{
    const Calculation* calculation = calculationOf(laskenta);
    if (!calculation)
        return {};
    return description ? spokenModeDescription(*calculation) : spokenModeName(*calculation);
}

} // namespace
} // namespace reittora::web

EMSCRIPTEN_BINDINGS(reittora)
{
    using namespace emscripten;
    using reittora::MaskedField;
    using reittora::web::Calculator;

    enum_<MaskedField::Key>("Key")
        .value("Left", MaskedField::Key::Left)
        .value("Right", MaskedField::Key::Right)
        .value("Home", MaskedField::Key::Home)
        .value("End", MaskedField::Key::End)
        .value("Up", MaskedField::Key::Up)
        .value("Down", MaskedField::Key::Down)
        .value("Delete", MaskedField::Key::Delete)
        .value("Backspace", MaskedField::Key::Backspace)
        .value("Escape", MaskedField::Key::Escape);

    class_<MaskedField>("MaskedField")
        .constructor<std::string>()
        .function("text", &MaskedField::text)
        .function("setText", optional_override([](MaskedField& f, const std::string& value) { f.setText(value); }))
        .function("displayText", &MaskedField::displayText)
        .function("length", &MaskedField::length)
        .function("isLiteral", &MaskedField::isLiteral)
        .function("selectionStart", &MaskedField::selectionStart)
        .function("selectionLength", &MaskedField::selectionLength)
        .function("enterByKeyboard", &MaskedField::enterByKeyboard)
        .function("enterByMouse", &MaskedField::enterByMouse)
        .function("clickAt", &MaskedField::clickAt)
        .function("typeCharacter", optional_override([](MaskedField& f, int codePoint) {
            return f.typeCharacter(static_cast<char32_t>(codePoint));
        }))
        .function("pressKey", &MaskedField::pressKey)
        .function("selectAll", &MaskedField::selectAll)
        // No digit yet: the page then shows the mask as a hint, not as a value read aloud.
        .function("isBlank", optional_override([](const MaskedField& f) {
            const std::string text = f.text();
            return std::none_of(text.begin(), text.end(), [](char c) { return reittora::isDigit(c); });
        }))
        .function("paste", optional_override([](MaskedField& f, const std::wstring& text) {
            return f.paste(reittora::web::codePoints(text));
        }))
        .function("pasteRefusal", optional_override([](const MaskedField& f, const std::wstring& text) {
            return reittora::web::pasteRefusal(f, reittora::web::codePoints(text));
        }));

    class_<Calculator>("Calculator")
        .constructor<std::string>()
        .function("Laskuryhma1Click", &Calculator::Laskuryhma1Click)
        .function("LaskenappiClick", &Calculator::LaskenappiClick)
        .function("laskenta", &Calculator::laskenta)
        .function("laskenappiEnabled", &Calculator::laskenappiEnabled)
        .function("edit6Text", &Calculator::edit6Text)
        .function("edit7Text", &Calculator::edit7Text)
        .function("modeRow", &Calculator::modeRow)
        .function("field", &Calculator::field, allow_raw_pointers())
        .function("exitField", &Calculator::exitField)
        .function("takeBoxes", &Calculator::takeBoxes)
        .function("triangle", &Calculator::triangle)
        .function("drawing", &Calculator::drawing)
        .function("spokenResults", &Calculator::spokenResults)
        .function("fieldsShowLastSolution", &Calculator::fieldsShowLastSolution)
        .function("solverState", &Calculator::solverState);

    function("solve", &reittora::web::solve);
    function("spokenName", optional_override([](const std::string& label) { return reittora::spokenName(label); }));
    function("spokenInputDescription",
        optional_override([](const std::string& label) { return reittora::spokenInputDescription(label); }));
    function("spokenResultDescription",
        optional_override([](const std::string& label) { return reittora::spokenResultDescription(label); }));
    function("spokenModeName", optional_override([](int laskenta) { return reittora::web::spokenMode(laskenta, false); }));
    function("spokenModeDescription",
        optional_override([](int laskenta) { return reittora::web::spokenMode(laskenta, true); }));
}
