#pragma once
// Paikanmääritys: every position method of the position library, chosen from
// a list (ristisuuntima, eriaikaiset havainnot, keulakulma, linja,
// merkintäpaikka, suunta ja matka, eksymätaulukon laatiminen), each method's
// fields made from the library's table, objects chosen from the practice area
// by name or typed; the answer with its worked steps as the library gives it,
// and the plotting sheet with the construction, to zoom, move, copy, save and
// print. A card made goes to Reittiosuus. One instance, not modal; closing only hides it.

#include "deviation_card.h"
#include "made_when_shown.h"
#include "method_fields.h"
#include "picture_export.h"

#include <QWidget>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class MessageBoxes;
class QPlainTextEdit;
class QPushButton;
class QComboBox;
class QStackedWidget;
class SheetView;

class PositionWindow : public MadeWhenShown<QWidget> {
    Q_OBJECT

public:
    explicit PositionWindow(MessageBoxes& boxes, QWidget* parent = nullptr);
    ~PositionWindow() override;

    // Shows the window, or brings it to the front when it is already shown.
    void showInFront();

    // Saving and printing the sheet, whose dialogs tests stand in for.
    PictureExport& pictureExport() { return export_; }

signals:
    // The deviation card made from transits, sent for the leg to use.
    void cardSent(const reittora::DeviationCard& card);

protected:
    void makeControls() override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // One method's page: its controls by the table's keys.
    struct MethodPage {
        reittora::PositionMethod method;
        std::vector<std::pair<std::string_view, QWidget*>> controls;
    };

    QWidget* makePage(const reittora::MethodInfo& info, MethodPage& page);
    const MethodPage& currentPage() const;
    std::string typed(const MethodPage& page, std::string_view key) const;
    void choicesChanged(const MethodPage& page);
    void calculateClicked();
    void showAnswer(const reittora::PositionAnswer& answer);
    void sendCard();
    void copyPicture();
    void saveClicked();
    void printClicked();

    MessageBoxes& boxes_;
    PictureExport export_;
    std::vector<MethodPage> pages_;
    QComboBox* methodChooser_ = nullptr;
    QStackedWidget* methods_ = nullptr;
    QPushButton* calculateButton_ = nullptr;
    QPushButton* sendCardButton_ = nullptr;
    QPlainTextEdit* answer_ = nullptr;
    SheetView* view_ = nullptr;
    std::optional<reittora::DeviationCard> card_;
    bool activatedBefore_ = false;
};
