#pragma once
// The dialog "Tehtäväpaperi": a teacher picks the seed, the number of
// exercises, their types and level and a folder, and gets two PDF files there,
// the worksheet and its answer key, laid out by the picture library.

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

    // The two files' paths for the current seed and folder, once shown.
    QString worksheetPath() const;
    QString answerKeyPath() const;

    // Writes both files; closes the dialog when they are written.
    void accept() override;

protected:
    void makeControls() override;

private:
    void browse();
    void showFileNames();
    bool writeFiles();

    std::unique_ptr<Ui::WorksheetDialog> ui;
    MessageBoxes& boxes_;
    FolderQuery folderQuery_;
    exercise_choices::TypeBoxes typeBoxes_;
};
