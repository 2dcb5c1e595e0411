#pragma once
// A dialog with a caption bar that holds a close button only, and no cancel
// button: Escape does nothing, while the close button still closes it. It
// cannot be minimised.

#include <QDialog>

class DialogWithoutCancel : public QDialog {
    Q_OBJECT

public:
    explicit DialogWithoutCancel(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
