#pragma once
// The whole leg in a window of its own ("Reittiosuus"): the plan from the course
// to make good to the compass course, the reverse from the heading steered to
// the course over ground, and the current found. The fields are read and the
// leg solved by the leg library; the window shows its values, its worked
// solution, the triangle and the leeway. Not modal; closing only hides it, so
// the values stay while the program runs.

#include "leg_chain.h"
#include "leg_quantities.h"
#include "made_when_shown.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class MessageBoxes;
class QLineEdit;

namespace reittora {
class DeviationCard;
struct LegResult;
} // namespace reittora

namespace Ui {
class LegWindow;
}

class LegWindow : public MadeWhenShown<QDialog> {
    Q_OBJECT

public:
    enum class CardFile { Open, Save };
    // Asks for a deviation card's file: the chosen name, empty when cancelled.
    using CardFileQuery = std::function<QString(CardFile)>;

    explicit LegWindow(MessageBoxes& boxes, QWidget* parent = nullptr);
    ~LegWindow() override;

    // Shows the window, or brings it to the front when it is already shown.
    void showInFront();

    // Stands in for the file dialogs, so that tests never wait on one.
    void setCardFileQuery(CardFileQuery query);

    // A card made elsewhere (from transits in Paikka) into the card's table,
    // the window brought to the front to show it.
    void takeCard(const reittora::DeviationCard& card);

protected:
    void makeControls() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void roadChosen();
    void startChosen();
    void currentSourceChosen();
    void calculateClicked();
    void loadCardClicked();
    void saveCardClicked();

    // The leg the fields give, solved; throws as the leg library does.
    reittora::LegResult solveFields() const;
    std::optional<reittora::DeviationCard> typedCard() const;
    void fillCard(const reittora::DeviationCard& card);
    void showResult(const reittora::LegResult& result);
    void clearResult();
    void nameForScreenReaders();
    bool handle(const std::function<void()>& handler);
    QString askCardFile(CardFile purpose);

    std::unique_ptr<Ui::LegWindow> ui;
    MessageBoxes& boxes_;
    CardFileQuery cardFileQuery_;
    QString lastCardPath_;
    // Each field of the leg and of the current found with the quantity it holds.
    std::vector<std::pair<QLineEdit*, reittora::LegQuantity>> legFields_;
    std::vector<std::pair<QLineEdit*, reittora::LegQuantity>> currentFields_;
    // The road whose heading the heading field shows, and the other road's heading.
    reittora::LegRoad headingRoad_ = reittora::LegRoad::Plan;
    QString otherHeading_;
};
