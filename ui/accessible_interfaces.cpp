/*
 * Gives Qt's accessibility layer its objects for three widget classes, recognised by class name.
 * Qt calls ourInterface when it needs an object for a widget; a masked field gets a
 * MaskEditInterface, which asks the widget and its model afresh at each query and stores nothing
 * itself. Text, length and cursor are all measured on spoken(), so their offsets refer to one
 * string.
 */
#include "accessible_interfaces.h"

#include "announcement.h"
#include "mask_edit.h"
#include "masked_field.h"

#include <QAccessibleWidget>

#include <algorithm>

namespace {

// The masked field as an editable text whose characters are the model's spoken
// text: the same positions as shown, with spaces for the blanks.
class MaskEditInterface : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit MaskEditInterface(MaskEdit* edit)
        : QAccessibleWidget(edit, QAccessible::EditableText)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // QAccessibleWidget does not offer the text interface, so it has to be answered here. The
        // cast matters: the caller gets a void pointer and needs the address of the text base, not
        // of the whole object.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.focusable = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return spoken();
        return QAccessibleWidget::text(kind);
    }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        // There is one selection at most, with index 0; another index, or no selection, leaves
        // both offsets at 0.
        if (selectionIndex == 0 && edit()->hasSelectedText()) {
            *startOffset = edit()->selectionStart();
            *endOffset = edit()->selectionEnd();
        }
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    // The selection is the model's: a screen reader cannot move it.
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    // Held to the length of the spoken text: with 5 characters and the cursor at 7, the answer is
    // 5.
    int cursorPosition() const override { return std::min(edit()->cursorPosition(), characterCount()); }
    void setCursorPosition(int) override { }

    QString text(int startOffset, int endOffset) const override
    {
        // The end offset is exclusive while mid() takes a length: 2 and 5 give the three
        // characters 2, 3 and 4.
        return spoken().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(spoken().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint& point) const override
    {
        // The point comes in screen coordinates, the edit wants its own.
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int) override { }
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    MaskEdit* edit() const { return static_cast<MaskEdit*>(widget()); }
    QString spoken() const
    {
        const reittora::MaskedField* model = edit()->model();
        // Without a model the widget's own text stands in.
        return model ? QString::fromStdString(model->spokenText()) : edit()->text();
    }
};

QAccessibleInterface* ourInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String("MaskEdit"))
        return new MaskEditInterface(static_cast<MaskEdit*>(object));
    if (className == QLatin1String("TriangleView"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    if (className == QLatin1String("Announcement"))
        return new QAccessibleWidget(static_cast<Announcement*>(object), QAccessible::AlertMessage);
    // Null lets Qt go on to other factories and to the names of the base classes.
    return nullptr;
}

} // namespace

void installAccessibleInterfaces()
{
    // A static local is initialised once, so repeated calls register a single factory.
    static const bool installed = [] {
        QAccessible::installFactory(ourInterface);
        return true;
    }();
    (void)installed;
}
