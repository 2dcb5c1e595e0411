#include "calculation_form.h"

#include "conversions.h"
#include "number_format.h"
#include "result_text.h"

#include <algorithm>
#include <cassert>

namespace reittora {

namespace {

constexpr std::string_view SpeedMask = "!99,9;1;_";
constexpr std::string_view DirectionMask = "!999;1; ";

constexpr ModeRow ModeTable[] = {
    {false, "NVS", SpeedMask, "SVS", "SPS", true, true},      // 0: SPS? - NPS?
    {false, "NVS", SpeedMask, "SPS", "SVS", true, true},      // 1: SVS? - NPS?
    {true, "SPS", DirectionMask, "SVS", "NVS", false, false}, // 2: NVS?
};

// The texts a field reads with no digit typed, and what an empty field becomes.
constexpr std::string_view EmptySpeed = "  , ";
constexpr std::string_view EmptyCurrentSpeed = " , ";
constexpr std::string_view EmptyDirection3 = "   ";
constexpr std::string_view EmptyDirection = "";
constexpr std::string_view SpeedReplacement = "00,0";
constexpr std::string_view DirectionReplacement = "360";

constexpr std::string_view InitialMasks[CalculationForm::FieldCount] = {
    "99,9;1;_",
    "!999;1; ",
    "999;0; ",
    "999;0; ",
    "9,9;1;_",
};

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

const ModeRow* modeRow(int laskenta)
{
    if (laskenta < 0 || laskenta >= static_cast<int>(std::size(ModeTable)))
        return nullptr;
    return &ModeTable[laskenta];
}

CalculationForm::CalculationForm(SolverState& state, MessageSink& messages)
    : state_(state)
    , messages_(messages)
    , fields_{MaskedField(InitialMasks[0]), MaskedField(InitialMasks[1]), MaskedField(InitialMasks[2]),
          MaskedField(InitialMasks[3]), MaskedField(InitialMasks[4])}
    , row_(&ModeTable[0])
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
    const ModeRow* row = modeRow(itemIndex);
    if (!row)
        return;

    row_ = row;
    maskEdit(2).setMask(row->mask2);
    for (auto& field : fields_)
        field.setText("");
    edit6Text_.clear();
    edit7Text_.clear();
    lastSolution_.reset();
    kayty_[0] = row->kayty1;
}

void CalculationForm::MaskEdit1Exit()
{
    repairEmpty(1, EmptySpeed, SpeedReplacement);
    markVisited(1);
}

void CalculationForm::MaskEdit2Exit()
{
    repairEmpty(2, EmptySpeed, SpeedReplacement);
    repairEmpty(2, EmptyDirection3, DirectionReplacement);
    markVisited(2);
}

void CalculationForm::MaskEdit3Exit()
{
    checkDirection(3);
}

void CalculationForm::MaskEdit4Exit()
{
    checkDirection(4);
}

void CalculationForm::MaskEdit5Exit()
{
    repairEmpty(5, EmptyCurrentSpeed, SpeedReplacement);
    markVisited(5);
}

void CalculationForm::repairEmpty(int number, std::string_view emptyText, std::string_view replacement)
{
    if (maskEdit(number).text() != emptyText)
        return;
    maskEdit(number).setText(replacement);
    messages_.showMessage(ValueMissingMessage);
}

void CalculationForm::checkDirection(int number)
{
    repairEmpty(number, EmptyDirection, DirectionReplacement);
    std::int32_t direction = textToInt(maskEdit(number).text());
    if (direction > 360) {
        while (direction >= 360)
            direction -= 360;
        maskEdit(number).setText(formatInt(direction));
        messages_.showMessage(DirectionRangeMessage);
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

void CalculationForm::LaskenappiClick()
{
    switch (state_.Laskenta) {
    case 0:
        state_.Nvs = readField(2);
        state_.Svs = readField(3);
        state_.Vs = readField(4);
        state_.Vn = readField(5);
        LaskeSpsNps(state_);
        edit6Text_ = degreesText(state_.Sps, decimalSeparator_);
        edit7Text_ = knotsText(state_.Nps, decimalSeparator_);
        break;
    case 1:
        state_.Nvs = readField(2);
        state_.Sps = readField(3);
        state_.Vs = readField(4);
        state_.Vn = readField(5);
        LaskeSvsNps(state_);
        edit6Text_ = degreesText(state_.Svs, decimalSeparator_);
        edit7Text_ = knotsText(state_.Nps, decimalSeparator_);
        break;
    case 2:
        state_.Nps = readField(1);
        state_.Sps = readField(2);
        state_.Svs = readField(3);
        if (state_.Sps > 360) {
            do
                state_.Sps = static_cast<float>(static_cast<long double>(state_.Sps) - 360);
            while (state_.Sps >= 360);
            maskEdit(2).setText(formatGeneral(state_.Sps, decimalSeparator_));
        }
        state_.Vs = readField(4);
        state_.Vn = readField(5);
        LaskeNvs(state_);
        edit6Text_ = knotsText(state_.Nvs, decimalSeparator_);
        break;
    default: return;
    }
    lastSolution_ = SolvedTriangle{state_.Laskenta, state_};
}

} // namespace reittora
