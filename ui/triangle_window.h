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

#include "picture_export.h"
#include "picture_file.h"

class MessageBoxes;
class QPrinter;

namespace Ui {
class TriangleWindow;
}

class TriangleWindow : public MadeWhenShown<QWidget> {
    Q_OBJECT

public:
    explicit TriangleWindow(MessageBoxes& boxes, QWidget* parent = nullptr);
    ~TriangleWindow() override;

    // The picture of the solution, or a note that there is none; called as the
    // solution changes. A picture equal to the last is not painted again.
    void showTriangle(const std::optional<reittora::SolvedTriangle>& solution, char decimalSeparator);

    // Shows the window, or brings it to the front when it is already shown.
    void showInFront();

    // Whether the main window's fields still hold what the triangle was
    // calculated from; the window says so when they do not.
    void setFieldsMatch(bool match);

    // Saving and printing, whose dialogs tests stand in for.
    PictureExport& pictureExport() { return export_; }

protected:
    void makeControls() override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void drawSolution();
    void saveClicked();
    void printClicked();
    void copyPicture();
    bool writePicture(const QString& path, picture::WriteFailure& failure) const;
    bool printPicture(QPrinter& printer) const;
    void showSavedNote();
    void showStaleNote();

    std::unique_ptr<Ui::TriangleWindow> ui;
    PictureExport export_;
    QString savedPath_; // shown in the note until the picture changes
    std::optional<reittora::SolvedTriangle> solution_;
    char decimalSeparator_ = ',';
    bool fieldsMatch_ = true;
    bool activatedBefore_ = false;
};
