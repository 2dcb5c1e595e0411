#pragma once
// The abbreviations and help dialog: what SPS, NPS, SVS, NVS, VS and VN mean,
// the triangle they form, and short input instructions. Shown without blocking
// the main window; one instance, hidden rather than closed.

#include "dialog_without_cancel.h"
#include "made_when_shown.h"

#include <memory>

namespace Ui {
class TPagesDlg;
}

class TPagesDlg : public MadeWhenShown<DialogWithoutCancel> {
    Q_OBJECT

public:
    explicit TPagesDlg(QWidget* parent = nullptr);
    ~TPagesDlg() override;

    // Shows the dialog, or brings it to the front when it is already shown.
    void showInFront();

protected:
    void makeControls() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void OKBtnClick();

    std::unique_ptr<Ui::TPagesDlg> ui;
    bool shownBefore_ = false;
};
