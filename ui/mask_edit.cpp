#include "mask_edit.h"

#include "masked_field.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include <optional>

using reittora::MaskedField;

namespace {

std::optional<MaskedField::Key> editingKey(int key)
{
    switch (key) {
    case Qt::Key_Left: return MaskedField::Key::Left;
    case Qt::Key_Right: return MaskedField::Key::Right;
    case Qt::Key_Home: return MaskedField::Key::Home;
    case Qt::Key_End: return MaskedField::Key::End;
    case Qt::Key_Up: return MaskedField::Key::Up;
    case Qt::Key_Down: return MaskedField::Key::Down;
    case Qt::Key_Delete: return MaskedField::Key::Delete;
    case Qt::Key_Backspace: return MaskedField::Key::Backspace;
    case Qt::Key_Escape: return MaskedField::Key::Escape;
    default: return std::nullopt;
    }
}

} // namespace

MaskEdit::MaskEdit(QWidget* parent)
    : QLineEdit(parent)
{
    // Everything typed goes through the model; nothing may bypass it.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setContextMenuPolicy(Qt::NoContextMenu);
    setDragEnabled(false);
    setAcceptDrops(false);
}

void MaskEdit::setModel(MaskedField* model)
{
    model_ = model;
    refresh();
}

void MaskEdit::refresh()
{
    if (!model_)
        return;
    QLineEdit::setText(QString::fromStdString(model_->displayText()));
    // A field without the focus shows no selection; the model keeps it for
    // when the window gets the focus back.
    if (hasFocus() && model_->selectionLength() > 0)
        setSelection(model_->selectionStart(), model_->selectionLength());
    else
        setCursorPosition(model_->cursor());
}

int MaskEdit::positionAt(const QPoint& point)
{
    // cursorPositionAt() gives the nearest gap between characters; half a
    // character to the left turns that into the character under the point.
    const int halfCharacter = fontMetrics().averageCharWidth() / 2;
    return cursorPositionAt(point - QPoint(halfCharacter, 0));
}

void MaskEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::MouseFocusReason:
        entryReason_ = event->reason();
        enter();
        break;
    default:
        // The window got the focus back: the field is as it was left.
        refresh();
        break;
    }
}

void MaskEdit::reenter()
{
    enter();
}

// Keyboard entry selects the whole content; a click picks its character itself.
void MaskEdit::enter()
{
    if (!model_)
        return;
    enteringByMouse_ = entryReason_ == Qt::MouseFocusReason;
    if (!enteringByMouse_)
        model_->enterByKeyboard();
    refresh();
}

void MaskEdit::keyPressEvent(QKeyEvent* event)
{
    if (!model_ || !handleKey(*event)) {
        event->ignore();
        return;
    }
    refresh();
}

// True when the key was the field's, whether it changed anything or not.
bool MaskEdit::handleKey(const QKeyEvent& event)
{
    if (event.matches(QKeySequence::SelectAll)) {
        model_->selectAll();
        return true;
    }
    if (event.matches(QKeySequence::Paste)) {
        const std::u32string pasted = QApplication::clipboard()->text().toStdU32String();
        if (!model_->paste(pasted))
            QApplication::beep();
        return true;
    }
    const auto modifiers = event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (modifiers != Qt::NoModifier)
        return false;

    if (const auto key = editingKey(event.key())) {
        model_->pressKey(*key);
        return true;
    }
    const QString text = event.text();
    if (text.size() != 1 || !text.at(0).isPrint())
        return false;
    // Only a refused character beeps; an editing key that cannot move is quiet.
    if (!model_->typeCharacter(text.at(0).unicode()))
        QApplication::beep();
    return true;
}

// Whichever button brought the focus in, the field is entered there and then,
// so Escape comes back to what it held; only the left button moves the cursor
// of a field already entered.
void MaskEdit::mousePressEvent(QMouseEvent* event)
{
    if (!model_ || (!enteringByMouse_ && event->button() != Qt::LeftButton))
        return;
    const int position = positionAt(event->position().toPoint());
    if (enteringByMouse_)
        model_->enterByMouse(position);
    else
        model_->clickAt(position);
    enteringByMouse_ = false;
    refresh();
}

// A drag selects nothing and a double click is two clicks: the field's
// selection is always the model's.
void MaskEdit::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
}

void MaskEdit::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

void MaskEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event);
}
