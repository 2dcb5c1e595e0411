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

// One row of the mode table: what the mode set-up applies for a calculation.
struct ModeRow {
    bool npsFieldShown; // Label1 and MaskEdit1
    std::string_view label2;
    std::string_view mask2; // MaskEdit2's mask
    std::string_view label3;
    std::string_view label6;
    bool secondResultShown; // Label7 and Edit7
    bool kayty1;            // Kayty1 after the set-up: preset where MaskEdit1 is hidden
};

// The row of mode 0, 1 or 2; nullptr for any other index.
const ModeRow* modeRow(int laskenta);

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
    static constexpr int FieldCount = 5;

    CalculationForm(SolverState& state, MessageSink& messages);

    // MaskEdit1 ... MaskEdit5 by their number.
    MaskedField& maskEdit(int number);
    const MaskedField& maskEdit(int number) const;

    const ModeRow& row() const { return *row_; }
    bool kayty(int number) const;
    bool laskenappiEnabled() const { return laskenappiEnabled_; }
    const std::string& edit6Text() const { return edit6Text_; }
    const std::string& edit7Text() const { return edit7Text_; }
    // Set by each successful calculation, cleared by the mode set-up; a failed
    // calculation leaves it as it was.
    const std::optional<SolvedTriangle>& lastSolution() const { return lastSolution_; }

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
    void repairEmpty(int number, std::string_view emptyText, std::string_view replacement);
    void checkDirection(int number);
    void markVisited(int number);
    float readField(int number) const;

    SolverState& state_;
    MessageSink& messages_;
    std::array<MaskedField, FieldCount> fields_;
    std::array<bool, FieldCount> kayty_{};
    const ModeRow* row_;
    bool laskenappiEnabled_ = false;
    std::string edit6Text_;
    std::string edit7Text_;
    std::optional<SolvedTriangle> lastSolution_;
    char decimalSeparator_ = '.';
};

} // namespace reittora
