#pragma once
// The about box: the program's name, version and authors, shown modally.

#include "dialog_without_cancel.h"

#include <memory>

namespace Ui {
class TAboutBox;
}

class TAboutBox : public DialogWithoutCancel {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);
    ~TAboutBox() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::TAboutBox> ui;
};
