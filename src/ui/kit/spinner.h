#pragma once

#include <QColor>
#include <QRectF>
#include <QTimer>
#include <QWidget>

class QPainter;

// The small indeterminate progress mark: a 16 px arc in the secondary style, turned by a timer that
// runs only while the spinner is shown.
class Spinner : public QWidget {
    Q_OBJECT
public:
    explicit Spinner(QWidget* parent = nullptr);
    int angle() const { return angle_; }

    // The mark itself, for views that paint their own: three quarters of a circle in `color`,
    // 2 px wide, inset 2 px in the square `edge`, turned `angle` degrees clockwise.
    static void paintArc(QPainter& painter, const QRectF& edge, const QColor& color, int angle);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QTimer timer_;
    int angle_ = 0;
};
