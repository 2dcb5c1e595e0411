#pragma once
// The about box: the program's name, version and authors, shown modally.

#include "dialog_without_cancel.h"
#include "made_when_shown.h"

#include <memory>

namespace Ui {
class TAboutBox;
}

class TAboutBox : public MadeWhenShown<DialogWithoutCancel> {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);
    ~TAboutBox() override;

protected:
    void makeControls() override;
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::TAboutBox> ui;
};
