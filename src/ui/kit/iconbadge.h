#pragma once

#include <QColor>
#include <QWidget>

class QPainter;

// A white symbol on a rounded square filled top to bottom from color.lighter(112) to color; a
// fixed size × size widget. Views that paint many badges (rows, cards) call paint() directly.
class IconBadge : public QWidget {
    Q_OBJECT
public:
    struct Geometry {
        qreal fontSize;  // the symbol's size as a font size: 0.5 × size
        qreal radius;    // the corner radius: 0.28 × size
        qreal symbol;    // the edge of the square the symbol is drawn in
    };
    static Geometry geometry(qreal size);
    static void paint(QPainter& painter, const QRectF& rect, const QString& symbol, const QColor& color);

    IconBadge(const QString& symbol, const QColor& color, int size, QWidget* parent = nullptr);
    void setSymbol(const QString& symbol, const QColor& color);
    QString symbol() const { return symbol_; }
    QColor color() const { return color_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString symbol_;
    QColor color_;
};
