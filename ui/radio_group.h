#pragma once
// A captioned group of radio items, one of them checked. It reports a click
// only when a different item becomes checked, by the mouse or by the arrow
// keys, which move through the items and wrap around.

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

class RadioGroup : public QGroupBox {
    Q_OBJECT
    Q_PROPERTY(QStringList items READ items WRITE setItems)
    Q_PROPERTY(int itemIndex READ itemIndex WRITE setItemIndex)

public:
    explicit RadioGroup(QWidget* parent = nullptr);

    QStringList items() const;
    void setItems(const QStringList& items);

    // The checked item, or -1 when none is.
    int itemIndex() const;
    void setItemIndex(int index);

    QRadioButton* item(int index) const;

signals:
    void clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void arrangeItems();
    void checkByArrow(int step);

    QButtonGroup* group_;
    QList<QRadioButton*> items_;
};
