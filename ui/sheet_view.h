#pragma once
// The plotting sheet on the screen: its layout painted by the sheet painter,
// zoomed with the wheel or Ctrl++ / Ctrl+-, moved by dragging or with the
// arrow keys. The layout comes from the core; the view only shows it.

#include "sheet_layout.h"

#include <QImage>
#include <QPointF>
#include <QWidget>

#include <optional>

class SheetView : public QWidget {
    Q_OBJECT

public:
    explicit SheetView(QWidget* parent = nullptr);

    // The whole sheet fitted to the view; nothing shows a note instead.
    void setSheet(std::optional<reittora::SheetLayout> sheet);
    const std::optional<reittora::SheetLayout>& sheet() const { return sheet_; }

    // By a step of the keys or the wheel, about the view's centre or a point in it.
    void zoomIn();
    void zoomOut();
    void fitToView();
    double zoom() const { return zoom_; }

    // The whole sheet at its true size on the screen (96 units an inch).
    QImage image() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void zoomAbout(double factor, QPointF fixedPoint);
    void keepOnView();

    std::optional<reittora::SheetLayout> sheet_;
    double zoom_ = 1; // pixels a sheet unit
    QPointF offset_;  // where the sheet's top left corner is drawn
    std::optional<QPointF> dragFrom_;
    bool fitted_ = true; // follows the view's size until zoomed or moved
};
