#pragma once
// The leeway drawn beside the current triangle: the heading steered, the
// course through the water it gives, the angle between them and the wind that
// makes it, on the paper and in the ink of the triangle beside it; a short
// note while there is no leeway.

#include <QString>
#include <QWidget>

#include <optional>

struct LeewayMark {
    double heading;     // TS
    double waterCourse; // SVS
    double windFrom;    // where the wind blows from
    QString headingLabel;
    QString waterCourseLabel;
    QString angleLabel; // "s 3°"
};

class LeewayView : public QWidget {
    Q_OBJECT

public:
    explicit LeewayView(QWidget* parent = nullptr);

    void setMark(std::optional<LeewayMark> mark);
    const std::optional<LeewayMark>& mark() const { return mark_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<LeewayMark> mark_;
};
