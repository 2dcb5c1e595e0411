#pragma once
// The dialog "Tehtäväpaperi": a teacher picks the seed, the number of
// exercises, their types and level and a folder, and gets two PDF files there,
// the worksheet and its answer key, laid out by the picture library. Position
// exercises on the practice area's chart make a worksheet and key of their
// own, as the command line makes them from the same seed, so that a class's
// answers are graded by the numbers on either sheet; choosing both kinds
// writes both pairs.

#include "exercise_choices.h"
#include "made_when_shown.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <vector>

class MessageBoxes;

namespace Ui {
class WorksheetDialog;
}

class WorksheetDialog : public MadeWhenShown<QDialog> {
    Q_OBJECT

public:
    // Asks for a folder, starting from the given one: empty when cancelled.
    using FolderQuery = std::function<QString(const QString& start)>;

    explicit WorksheetDialog(MessageBoxes& boxes, QWidget* parent = nullptr);
    ~WorksheetDialog() override;

    // Stands in for the folder dialog, so that tests never wait on one.
    void setFolderQuery(FolderQuery query);

    // The files' paths for the current seed and folder, once shown: the
    // triangle's and the leg's exercises, and the position exercises'.
    QString worksheetPath() const;
    QString answerKeyPath() const;
    QString positionWorksheetPath() const;
    QString positionAnswerKeyPath() const;
    // The paths the current choices write, each worksheet before its key.
    QStringList chosenPaths() const;

    // Writes both files; closes the dialog when they are written.
    void accept() override;

protected:
    void makeControls() override;

private:
    void browse();
    void showFileNames();
    bool writeFiles();
    QString pathOf(const QString& name) const;
    bool writeExercises();
    bool writePositionExercises();
    bool anyPositionChosen() const;
    bool exercisesChosen() const;

    std::unique_ptr<Ui::WorksheetDialog> ui;
    MessageBoxes& boxes_;
    FolderQuery folderQuery_;
    exercise_choices::TypeBoxes typeBoxes_;
    exercise_choices::PositionTypeBoxes positionBoxes_;
};
