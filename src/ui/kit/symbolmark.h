#pragma once

#include "ui/kit/theme.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <optional>

// A symbol of the kit's table (symbols.h) in one colour, as a fixed size × size widget: the mark
// beside a note or over a placeholder text. Drawn in the widget's layout direction.
class SymbolMark : public QWidget {
    Q_OBJECT
public:
    SymbolMark(const QString& symbol, const QColor& color, int size, QWidget* parent = nullptr);
    // Tinted with a foreground tone of the widget's palette, followed when the palette changes.
    SymbolMark(const QString& symbol, Theme::Tone tone, int size, QWidget* parent = nullptr);

    QString symbol() const { return symbol_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString symbol_;
    std::optional<QColor> color_;
    Theme::Tone tone_ = Theme::Tone::primary;
};
