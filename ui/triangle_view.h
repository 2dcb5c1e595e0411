#pragma once
// Paints a triangle geometry to scale, north up, fitted to the widget with room
// left for the labels; a short note while there is no triangle.

#include "triangle_geometry.h"

#include <QTransform>
#include <QWidget>

#include <optional>

class TriangleView : public QWidget {
    Q_OBJECT

public:
    explicit TriangleView(QWidget* parent = nullptr);

    void setTriangle(std::optional<reittora::TriangleGeometry> triangle);
    const std::optional<reittora::TriangleGeometry>& triangle() const { return triangle_; }

    // Paints what the view shows, in its font, into a device of the given size.
    void drawTo(QPaintDevice& device, const QSize& size) const;

    // From knots (east, north) to the pixels of a picture of the given size.
    static QTransform fitTransform(const reittora::TriangleGeometry& triangle, const QSizeF& size);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paint(QPainter& painter, const QSize& size) const;

    std::optional<reittora::TriangleGeometry> triangle_;
};
