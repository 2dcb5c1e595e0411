#pragma once
// The last calculation's triangle drawn to scale, for students who read a
// triangle better than three numbers; the picture can be printed, copied and
// saved as SVG or PNG. One instance, not modal; closing only hides it.

#include "calculations.h"
#include "made_when_shown.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class MessageBoxes;
class QPrinter;

namespace Ui {
class TriangleWindow;
}

class TriangleWindow : public MadeWhenShown<QWidget> {
    Q_OBJECT

public:
    // Asks where to save the picture: the chosen file name, empty when cancelled.
    // The filter shown first comes in, the one the user chose goes out.
    using SaveNameQuery = std::function<QString(QString& filter)>;
    // Lets the user set up the printer; false when cancelled.
    using PrintQuery = std::function<bool(QPrinter& printer)>;

    static inline const QString SvgFilter = QStringLiteral("SVG-kuva (*.svg)");
    static inline const QString PngFilter = QStringLiteral("PNG-kuva (*.png)");

    explicit TriangleWindow(MessageBoxes& boxes, QWidget* parent = nullptr);
    ~TriangleWindow() override;

    // The picture of the solution, or a note that there is none; called as the
    // solution changes. A picture equal to the last is not painted again.
    void showTriangle(const std::optional<reittora::SolvedTriangle>& solution, char decimalSeparator);

    // Shows the window, or brings it to the front when it is already shown.
    void showInFront();

    // Stand in for the file and print dialogs, so that tests never wait on one.
    void setSaveNameQuery(SaveNameQuery query);
    void setPrintQuery(PrintQuery query);

protected:
    // Placed beside the main window as it is first shown.
    void makeControls() override;

private:
    void drawSolution();
    void saveClicked();
    void printClicked();
    void copyPicture();
    bool writePicture(const QString& path) const;
    bool printPicture(QPrinter& printer) const;
    QString askSaveName(QString& filter);
    bool askPrinter(QPrinter& printer);
    void placeBesideParent();

    std::unique_ptr<Ui::TriangleWindow> ui;
    MessageBoxes& boxes_;
    SaveNameQuery saveNameQuery_;
    PrintQuery printQuery_;
    QString lastSavePath_;
    QString lastFilter_ = PngFilter;
    std::optional<reittora::SolvedTriangle> solution_;
    char decimalSeparator_ = ',';
};
