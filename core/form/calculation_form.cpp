#include "calculation_form.h"

#include "conversions.h"
#include "number_format.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>

namespace reittora {

namespace {

// How each input field lays out its quantity's picture into a mask: MaskEdit2
// aligns to the right ("!"); MaskEdit3 and MaskEdit4 read their digits alone
// (save flag 0).
struct FieldStyle {
    bool alignedRight;
    bool withLiterals;
};

constexpr FieldStyle FieldStyles[CalculationForm::FieldCount] = {
    {false, true},
    {true, true},
    {false, false},
    {false, false},
    {false, true},
};

// A field that reads its digits alone brings a direction into 0..360 when it is
// left. MaskEdit2, showing SPS in NVS?, keeps its literal, and the calculation
// wraps that course instead (the calculation's DirectionWrap).
bool directionCheckedOnExit(int number, Quantity quantity)
{
    return isDirection(quantity) && !FieldStyles[number - 1].withLiterals;
}

// What an empty field becomes when it is left.
constexpr std::string_view SpeedReplacement = "00,0";
constexpr std::string_view DirectionReplacement = "360";

std::string fieldMask(int number, Quantity quantity)
{
    const FieldStyle& style = FieldStyles[number - 1];
    const QuantityInfo& info = quantityInfo(quantity);
    std::string mask = style.alignedRight ? "!" : "";
    mask += info.picture;
    mask += style.withLiterals ? ";1;" : ";0;";
    mask += info.blank;
    return mask;
}

// The text a field with this mask reads when no digit has been typed.
std::string emptyText(std::string_view mask)
{
    return MaskedField(mask).text();
}

// The window's fields start with the quantities of the calculation that shows
// them all; evaluated while compiling, so a table without one does not build.
constexpr std::array<Quantity, CalculationForm::FieldCount> initialFieldQuantities()
{
    for (const Calculation& calculation : Calculations) {
        const auto& fields = calculation.inputFields;
        if (std::all_of(fields.begin(), fields.end(), [](const auto& field) { return field.has_value(); })) {
            std::array<Quantity, CalculationForm::FieldCount> quantities{};
            std::transform(fields.begin(), fields.end(), quantities.begin(), [](const auto& field) { return *field; });
            return quantities;
        }
    }
    throw std::logic_error("no calculation shows every input field");
}

constexpr auto InitialFieldQuantities = initialFieldQuantities();

ModeRow modeRowOf(const Calculation& calculation)
{
    return {
        calculation.inputFields[0].has_value(),
        abbreviation(*calculation.inputFields[1]),
        abbreviation(*calculation.inputFields[2]),
        abbreviation(*calculation.resultFields[0]),
        calculation.resultFields[1].has_value(),
    };
}

constexpr char FieldSeparator = ',';

// "5 ,5" reads as 5,5, with the comma whatever the locale's separator: see
// docs/numerics.md.
std::string withoutBlanksBeforeComma(std::string_view text)
{
    const auto comma = text.find(FieldSeparator);
    if (comma == std::string_view::npos)
        return std::string(text);
    auto digitsEnd = comma;
    while (digitsEnd > 0 && text[digitsEnd - 1] == ' ')
        --digitsEnd;
    if (digitsEnd == 0 || digitsEnd == comma)
        return std::string(text);
    std::string joined(text.substr(0, digitsEnd));
    joined.append(text.substr(comma));
    return joined;
}

} // namespace

CalculationForm::CalculationForm(SolverState& state, MessageSink& messages)
    : state_(state)
    , messages_(messages)
    , fieldQuantities_(InitialFieldQuantities)
    , fields_{MaskedField(fieldMask(1, fieldQuantities_[0])), MaskedField(fieldMask(2, fieldQuantities_[1])),
          MaskedField(fieldMask(3, fieldQuantities_[2])), MaskedField(fieldMask(4, fieldQuantities_[3])),
          MaskedField(fieldMask(5, fieldQuantities_[4]))}
    , row_(modeRowOf(Calculations[0]))
{
}

MaskedField& CalculationForm::maskEdit(int number)
{
    assert(number >= 1 && number <= FieldCount);
    return fields_[number - 1];
}

const MaskedField& CalculationForm::maskEdit(int number) const
{
    assert(number >= 1 && number <= FieldCount);
    return fields_[number - 1];
}

bool CalculationForm::kayty(int number) const
{
    assert(number >= 1 && number <= FieldCount);
    return kayty_[number - 1];
}

void CalculationForm::Laskuryhma1Click(int itemIndex)
{
    kayty_.fill(false);
    laskenappiEnabled_ = false;
    state_.Laskenta = itemIndex;
    const Calculation* calculation = calculationOf(itemIndex);
    if (!calculation)
        return;

    row_ = modeRowOf(*calculation);
    for (int number = 1; number <= FieldCount; ++number) {
        if (const auto quantity = calculation->inputFields[number - 1]) {
            fieldQuantities_[number - 1] = *quantity;
            const std::string mask = fieldMask(number, *quantity);
            if (maskEdit(number).mask() != mask)
                maskEdit(number).setMask(mask);
        }
    }
    for (auto& field : fields_)
        field.setText("");
    edit6Text_.clear();
    edit7Text_.clear();
    lastSolution_.reset();
    // A hidden field needs no visit.
    for (int number = 1; number <= FieldCount; ++number)
        kayty_[number - 1] = !calculation->inputFields[number - 1].has_value();
}

void CalculationForm::MaskEdit1Exit()
{
    fieldExit(1);
}

void CalculationForm::MaskEdit2Exit()
{
    fieldExit(2);
}

void CalculationForm::MaskEdit3Exit()
{
    fieldExit(3);
}

void CalculationForm::MaskEdit4Exit()
{
    fieldExit(4);
}

void CalculationForm::MaskEdit5Exit()
{
    fieldExit(5);
}

void CalculationForm::fieldExit(int number)
{
    MaskedField& field = maskEdit(number);
    if (field.text() == emptyText(field.mask())) {
        field.setText(isDirection(fieldQuantities_[number - 1]) ? DirectionReplacement : SpeedReplacement);
        messages_.showMessage(ValueMissingMessage);
    }
    if (directionCheckedOnExit(number, fieldQuantities_[number - 1])) {
        std::int32_t direction = textToInt(field.text());
        if (direction > 360) {
            while (direction >= 360)
                direction -= 360;
            field.setText(formatInt(direction));
            messages_.showMessage(DirectionRangeMessage);
        }
    }
    markVisited(number);
}

void CalculationForm::markVisited(int number)
{
    kayty_[number - 1] = true;
    if (std::find(kayty_.begin(), kayty_.end(), false) == kayty_.end())
        laskenappiEnabled_ = true;
}

float CalculationForm::readField(int number) const
{
    const std::string text = maskEdit(number).text();
    try {
        return static_cast<float>(textToFloat(withoutBlanksBeforeComma(text), FieldSeparator));
    } catch (const ConversionError&) {
        // The message names the text as the field shows it, not as it was tidied.
        throw ConversionError::notFloat(text);
    }
}

// Whole turns off a direction above 360, each step stored as a single; the field
// then shows the value in general form.
void CalculationForm::wrapDirection(int number, Quantity quantity)
{
    float& direction = stateField(state_, quantity);
    if (direction <= 360)
        return;
    do
        direction = static_cast<float>(static_cast<long double>(direction) - 360);
    while (direction >= 360);
    maskEdit(number).setText(formatGeneral(direction, decimalSeparator_));
}

// Reads the given fields in their order, storing each value as it is read, so
// that a field that fails to convert leaves the earlier ones stored.
void CalculationForm::LaskenappiClick()
{
    const Calculation* calculation = calculationOf(state_.Laskenta);
    if (!calculation)
        return;
    for (int number = 1; number <= FieldCount; ++number) {
        if (const auto quantity = calculation->inputFields[number - 1])
            stateField(state_, *quantity) = readField(number);
        if (calculation->wrap && calculation->wrap->afterField == number)
            wrapDirection(calculation->wrap->field, *calculation->inputFields[calculation->wrap->field - 1]);
    }
    calculation->routine(state_);
    edit6Text_ = valueText(
        *calculation->resultFields[0], stateField(state_, *calculation->resultFields[0]), decimalSeparator_);
    if (const auto second = calculation->resultFields[1])
        edit7Text_ = valueText(*second, stateField(state_, *second), decimalSeparator_);
    lastSolution_ = SolvedTriangle{state_.Laskenta, state_};
}

} // namespace reittora
