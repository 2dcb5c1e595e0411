#pragma once
// Paikanmääritys: the observations of a ristisuuntima (two or three objects
// from the practice area or typed positions, their bearings and the compass
// they were taken with), the position with its notes and worked steps as the
// position library gives them, and the plotting sheet with the construction,
// to zoom, move, copy, save and print. One instance, not modal; closing only hides it.

#include "made_when_shown.h"
#include "sheet_construction.h"

#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <string>
#include <vector>

class MessageBoxes;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPrinter;
class QPushButton;
class SheetView;

class PositionWindow : public MadeWhenShown<QWidget> {
    Q_OBJECT

public:
    // Asks where to save the sheet: the chosen file name, empty when cancelled.
    // The filter shown first comes in, the one the user chose goes out.
    using SaveNameQuery = std::function<QString(QString& filter)>;
    // Lets the user set up the printer; false when cancelled.
    using PrintQuery = std::function<bool(QPrinter& printer)>;

    static inline const QString SvgFilter = QStringLiteral("SVG-kuva (*.svg)");
    static inline const QString PngFilter = QStringLiteral("PNG-kuva (*.png)");
    static inline const QString PdfFilter = QStringLiteral("PDF-tiedosto (*.pdf)");

    explicit PositionWindow(MessageBoxes& boxes, QWidget* parent = nullptr);
    ~PositionWindow() override;

    // Shows the window, or brings it to the front when it is already shown.
    void showInFront();

    // Stand in for the file and print dialogs, so that tests never wait on one.
    void setSaveNameQuery(SaveNameQuery query);
    void setPrintQuery(PrintQuery query);

protected:
    void makeControls() override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // One observed object: chosen by name or typed, with its bearing.
    struct ObservationRow {
        QComboBox* object = nullptr;
        QLineEdit* bearing = nullptr;
    };

    void compassChosen();
    void calculateClicked();
    void calculate();
    void showAnswer(const std::vector<std::string>& lines, const reittora::SheetConstruction& construction);
    void copyPicture();
    void saveClicked();
    void printClicked();
    QString askSaveName(QString& filter);
    bool askPrinter(QPrinter& printer);
    void comeBack();

    MessageBoxes& boxes_;
    SaveNameQuery saveNameQuery_;
    PrintQuery printQuery_;
    std::array<ObservationRow, 3> rows_{};
    QComboBox* compass_ = nullptr;
    QLineEdit* heading_ = nullptr;
    QLineEdit* deviation_ = nullptr;
    QLineEdit* variation_ = nullptr;
    QPushButton* calculateButton_ = nullptr;
    QPlainTextEdit* answer_ = nullptr;
    SheetView* view_ = nullptr;
    QPushButton* copyButton_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* printButton_ = nullptr;
    QString lastSavePath_;
    QString lastFilter_ = PdfFilter;
    bool activatedBefore_ = false;
};
