#pragma once
// Shows a triangle geometry, painted to fit the widget with its labels; a short
// note while there is no triangle.

#include "triangle_geometry.h"
#include "triangle_layout.h"
#include "triangle_painter.h"

#include <QImage>
#include <QWidget>

#include <optional>

class TriangleView : public QWidget {
    Q_OBJECT

public:
    explicit TriangleView(QWidget* parent = nullptr);

    void setTriangle(std::optional<reittora::TriangleGeometry> triangle);
    const std::optional<reittora::TriangleGeometry>& triangle() const { return triangle_; }

    // Paints what the view shows, in its font, into a device of the given size,
    // black on white as a file or a printout has it.
    void drawTo(QPaintDevice& device, const QSize& size) const;

    // The picture as a copy takes it, black on white, at the screen's pixel ratio.
    QImage image() const;

    // Where the triangle and its labels go in a picture of the given size; only
    // while there is a triangle.
    reittora::TriangleLayout layoutIn(const QSizeF& size) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paint(QPainter& painter, const QSize& size, const picture::PictureColours& colours) const;

    std::optional<reittora::TriangleGeometry> triangle_;
};
