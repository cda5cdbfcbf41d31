#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

// A symbol of the kit's table (symbols.h) in one colour, as a fixed size × size widget: the mark
// beside a note or over a placeholder text. Drawn in the widget's layout direction.
class SymbolMark : public QWidget {
    Q_OBJECT
public:
    SymbolMark(const QString& symbol, const QColor& color, int size, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString symbol_;
    QColor color_;
};
