#pragma once

#include <QFrame>

class QVBoxLayout;

// A rounded panel (radius 12, WindowText at 0.05) holding a vertical stack: margins 12, spacing 8,
// content at the leading edge, as wide as its place; its height is its content's. Add the content
// to content().
class Card : public QFrame {
    Q_OBJECT
public:
    explicit Card(QWidget* parent = nullptr);
    QVBoxLayout* content() const { return content_; }

    // The card background, for views that paint a card themselves (Stat, Action).
    static void paintBackground(QPainter& painter, const QRectF& rect, const QPalette& palette, qreal alpha = 0.05);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVBoxLayout* content_;
};
