#pragma once

#include <QTimer>
#include <QWidget>

// The small indeterminate progress mark: a 16 px arc in the secondary style, turned by a timer that
// runs only while the spinner is shown.
class Spinner : public QWidget {
    Q_OBJECT
public:
    explicit Spinner(QWidget* parent = nullptr);
    int angle() const { return angle_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QTimer timer_;
    int angle_ = 0;
};
