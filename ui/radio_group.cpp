/*
 * Keeps a column of radio buttons whose ids in a button group equal their positions in the list,
 * so the checked id serves as the item index. A check made by mouse, arrow key or setItemIndex
 * comes through the group's toggle signal, which is turned into clicked. Key presses on the items
 * pass through the event filter first, and rows are laid out again on a resize or font change.
 */
#include "radio_group.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QRadioButton>

RadioGroup::RadioGroup(QWidget* parent)
    : QGroupBox(parent)
    , group_(new QButtonGroup(this))
{
    // A change toggles two buttons, the old one off and the new one on; only the latter is passed
    // on, giving one click.
    connect(group_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            emit clicked();
    });
}

QStringList RadioGroup::items() const
{
    QStringList captions;
    for (const QRadioButton* item : items_)
        captions << item->text();
    return captions;
}

void RadioGroup::setItems(const QStringList& captions)
{
    // Read before the buttons are deleted, as the check goes with them; an index past the new end
    // leaves nothing checked.
    const int checked = itemIndex();
    qDeleteAll(items_);
    items_.clear();
    for (const QString& caption : captions) {
        // Items have no hint of their own: the group's shows over them too.
        auto* item = new QRadioButton(caption, this);
        item->installEventFilter(this);
        group_->addButton(item, int(items_.size()));
        items_.append(item);
    }
    setItemIndex(checked);
    arrangeItems();
}

int RadioGroup::itemIndex() const
{
    return group_->checkedId();
}

void RadioGroup::setItemIndex(int index)
{
    if (QRadioButton* checked = item(index))
        checked->setChecked(true);
}

QRadioButton* RadioGroup::item(int index) const
{
    return index >= 0 && index < items_.size() ? items_[index] : nullptr;
}

bool RadioGroup::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && items_.contains(watched)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
            switch (key->key()) {
            case Qt::Key_Up:
            case Qt::Key_Left: checkByArrow(-1); return true;
            case Qt::Key_Down:
            case Qt::Key_Right: checkByArrow(+1); return true;
            default: break;
            }
        }
    }
    return QGroupBox::eventFilter(watched, event);
}

void RadioGroup::checkByArrow(int step)
{
    const auto* focused = qobject_cast<QRadioButton*>(focusWidget());
    const int from = items_.indexOf(focused);
    if (from < 0)
        return;
    // Adding the size keeps the remainder from going negative: with three items, up from 0 gives
    // (0 - 1 + 3) % 3 = 2.
    QRadioButton* next = items_[(from + step + items_.size()) % items_.size()];
    next->setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    next->setChecked(true);
}

void RadioGroup::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    arrangeItems();
}

void RadioGroup::changeEvent(QEvent* event)
{
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        arrangeItems();
}

// The items share the area below the caption evenly, one row each, the spare
// pixels split above and below.
void RadioGroup::arrangeItems()
{
    if (items_.isEmpty())
        return;
    const int textHeight = fontMetrics().height();
    const int count = int(items_.size());
    const int free = height() - textHeight - 5;
    // With height 101, text height 16 and three items, 80 pixels are free: rows of 26 start at 18,
    // one of the two spare pixels going above.
    const int rowHeight = free / count;
    const int top = textHeight + 1 + (free % count) / 2;
    for (int i = 0; i < count; ++i)
        items_[i]->setGeometry(8, top + i * rowHeight, width() - 10, rowHeight);
}
