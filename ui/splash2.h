#pragma once
// The splash window: the triangle picture alone, floating on the screen for two
// seconds at start-up. Only the picture's unmasked pixels are ever painted.

#include <QDialog>
#include <QPixmap>
#include <QTimer>

#include <chrono>
#include <memory>

namespace Ui {
class TForm2;
}

class TForm2 : public QDialog {
    Q_OBJECT

public:
    // Start-up shows the picture for two seconds; tests pass a shorter time.
    explicit TForm2(QWidget* parent = nullptr, std::chrono::milliseconds displayTime = std::chrono::seconds(2));
    ~TForm2() override;

    // Shows the picture from its first paint on; counts from creation.
    const QTimer& timer() const { return Timer1; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // Only the timer closes the window: keys and the close command do nothing.
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormPaint();
    void Timer1Timer();

    std::unique_ptr<Ui::TForm2> ui;
    QPixmap picture_;
    QTimer Timer1;
    bool closingByTimer_ = false;
};
