#pragma once
// The plotting sheet on the screen: its layout painted by the sheet painter,
// zoomed with the wheel or Ctrl++ / Ctrl+-, moved by dragging or with the
// arrow keys. The layout comes from the core; the view only shows it.
// Pointing at a position, when it is on: a crosshair whose position is
// written in the corner, a click takes it; from the keyboard the arrow keys
// move a mark by 0,1' (with Shift 1'), Ctrl with the arrows moves the sheet,
// and Enter takes the mark's position.

#include "position.h"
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
    // The same sheet drawn again with more on it: the view stays as zoomed and moved.
    void redrawSheet(reittora::SheetLayout sheet);
    const std::optional<reittora::SheetLayout>& sheet() const { return sheet_; }

    // By a step of the keys or the wheel, about the view's centre or a point in it.
    void zoomIn();
    void zoomOut();
    void fitToView();
    double zoom() const { return zoom_; }

    // The whole sheet at its true size on the screen (96 units an inch).
    QImage image() const;

    void setPointing(bool pointing);
    bool pointing() const { return pointing_; }
    // The position under the pointer or the keyboard's mark, while on the sheet.
    const std::optional<reittora::Position>& pointed() const { return pointed_; }
    // Where a point of the view lies on the sheet; nothing without a sheet.
    std::optional<reittora::Position> positionAt(QPointF viewPoint) const;
    // Where a position is drawn in the view; with a sheet only.
    QPointF viewPointOf(const reittora::Position& position) const;

signals:
    // A click, or Enter on the keyboard's mark, while pointing.
    void positionTaken(const reittora::Position& position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void zoomAbout(double factor, QPointF fixedPoint);
    void keepOnView();
    void point(std::optional<reittora::Position> position);
    void moveMark(double north, double east);

    std::optional<reittora::SheetLayout> sheet_;
    double zoom_ = 1; // pixels a sheet unit
    QPointF offset_;  // where the sheet's top left corner is drawn
    std::optional<QPointF> dragFrom_;
    bool dragged_ = false; // moved past a click's tremble since the press
    bool fitted_ = true; // follows the view's size until zoomed or moved
    bool pointing_ = false;
    std::optional<reittora::Position> pointed_;
    bool marked_ = false; // the pointed position is the keyboard's mark, drawn as a cross
};
