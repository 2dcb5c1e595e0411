#pragma once
// The masked input field: a line edit that shows a MaskedField and forwards
// the keyboard and the mouse to it. The field always overwrites, with the
// character under the cursor selected.

#include <QLineEdit>

namespace reittora {
class MaskedField;
}

class MaskEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit MaskEdit(QWidget* parent = nullptr);

    // The model this field shows; owned elsewhere.
    void setModel(reittora::MaskedField* model);
    reittora::MaskedField* model() const { return model_; }

    // Shows the model's characters and selection again.
    void refresh();

    // The position of the character under a point of the widget.
    int positionAt(const QPoint& point);

    // Focus reaches this field before the exit handler of the control it left
    // has run; when that handler rewrites the field, the window calls this once
    // it is done, so the field is entered as the user entered it.
    void reenter();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void enter();
    bool handleKey(const QKeyEvent& event);

    reittora::MaskedField* model_ = nullptr;
    // How the focus last came in from another control.
    Qt::FocusReason entryReason_ = Qt::OtherFocusReason;
    // Focus came by a click: the click itself picks the character.
    bool enteringByMouse_ = false;
};
