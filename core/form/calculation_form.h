#pragma once
// The main window's behaviour, free of any toolkit: the mode table and its set-up,
// the checks and repairs when a field is left, and the calculate command. The
// window draws what this holds and forwards its events here.

#include "calculations.h"
#include "masked_field.h"
#include "solver.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace reittora {

// What the mode set-up shows for a calculation, derived from its fields.
struct ModeRow {
    bool npsFieldShown; // Label1 and MaskEdit1
    std::string_view label2;
    std::string_view label3;
    std::string_view label6;
    bool secondResultShown; // Label7 and Edit7
};

// Shows a message and returns once the user has closed it.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void showMessage(std::string_view text) = 0;
};

inline constexpr std::string_view ValueMissingMessage = " Arvo pitää antaa!";
inline constexpr std::string_view DirectionRangeMessage = " Arvo pitää olla välillä 0-360!";

class CalculationForm {
public:
    static constexpr int FieldCount = static_cast<int>(InputFieldCount);

    CalculationForm(SolverState& state, MessageSink& messages);

    // MaskEdit1 ... MaskEdit5 by their number.
    MaskedField& maskEdit(int number);
    const MaskedField& maskEdit(int number) const;

    const ModeRow& row() const { return row_; }
    bool kayty(int number) const;
    bool laskenappiEnabled() const { return laskenappiEnabled_; }
    const std::string& edit6Text() const { return edit6Text_; }
    const std::string& edit7Text() const { return edit7Text_; }
    // Set by each successful calculation, cleared by the mode set-up; a failed
    // calculation leaves it as it was.
    const std::optional<SolvedTriangle>& lastSolution() const { return lastSolution_; }
    // Whether the fields still hold what the last solution was calculated from;
    // false without one.
    bool fieldsShowLastSolution() const;

    // The separator results are written with: the user's locale's.
    void setDecimalSeparator(char separator) { decimalSeparator_ = separator; }
    char decimalSeparator() const { return decimalSeparator_; }

    // The mode set-up for the mode group's selected item.
    void Laskuryhma1Click(int itemIndex);

    void MaskEdit1Exit();
    void MaskEdit2Exit();
    void MaskEdit3Exit();
    void MaskEdit4Exit();
    void MaskEdit5Exit();

    void LaskenappiClick();

private:
    void fieldExit(int number);
    void markVisited(int number);
    float readField(int number) const;
    void wrapDirection(int number, Quantity quantity);

    SolverState& state_;
    MessageSink& messages_;
    // What each field holds: its quantity in the current mode, or for a hidden
    // field the one it held when last shown.
    std::array<Quantity, FieldCount> fieldQuantities_;
    std::array<MaskedField, FieldCount> fields_;
    std::array<bool, FieldCount> kayty_{};
    ModeRow row_;
    bool laskenappiEnabled_ = false;
    std::string edit6Text_;
    std::string edit7Text_;
    std::optional<SolvedTriangle> lastSolution_;
    std::array<std::string, FieldCount> solvedTexts_; // the fields' texts when last solved
    char decimalSeparator_ = '.';
};

} // namespace reittora
