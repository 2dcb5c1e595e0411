#pragma once
// The last calculation's triangle drawn to scale, for students who read a
// triangle better than three numbers; the picture can be saved as SVG or PNG.
// One instance, not modal; closing only hides it.

#include "calculations.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class MessageBoxes;

namespace Ui {
class TriangleWindow;
}

class TriangleWindow : public QWidget {
    Q_OBJECT

public:
    // Asks where to save the picture: the chosen file name, empty when cancelled.
    // The filter shown first comes in, the one the user chose goes out.
    using SaveNameQuery = std::function<QString(QString& filter)>;

    static inline const QString SvgFilter = QStringLiteral("SVG-kuva (*.svg)");
    static inline const QString PngFilter = QStringLiteral("PNG-kuva (*.png)");

    explicit TriangleWindow(MessageBoxes& boxes, QWidget* parent = nullptr);
    ~TriangleWindow() override;

    // The picture of the solution, or a note that there is none. Cheap to call
    // often: an unchanged picture is not painted again.
    void showTriangle(const std::optional<reittora::SolvedTriangle>& solution, char decimalSeparator);

    // Shows the window, or brings it to the front when it is already shown.
    void showInFront();

    // Stands in for the file dialog, so that tests never wait on one.
    void setSaveNameQuery(SaveNameQuery query);

private:
    void saveClicked();
    bool writePicture(const QString& path) const;
    QString askSaveName(QString& filter);
    void placeBesideParent();

    std::unique_ptr<Ui::TriangleWindow> ui;
    MessageBoxes& boxes_;
    SaveNameQuery saveNameQuery_;
    QString lastSavePath_;
    QString lastFilter_ = PngFilter;
    bool placed_ = false;
};
