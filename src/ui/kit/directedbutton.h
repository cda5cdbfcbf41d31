#pragma once

#include <QPushButton>

// A push button whose fixed text reads in its own direction: in a right-to-left window the style
// would move the ellipsis of "Başka Klasör…" to the front. The style draws the frame and the
// focus; padding widens the button on both sides.
class DirectedButton : public QPushButton {
public:
    explicit DirectedButton(const QString& text, int padding = 0, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int padding_;
};
