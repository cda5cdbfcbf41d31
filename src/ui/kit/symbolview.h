#pragma once

#include "ui/kit/theme.h"

#include <QColor>
#include <QWidget>

#include <optional>

// One symbol of the kit's table in a fixed square, tinted with a fixed colour or with a foreground
// tone of the widget's palette (followed when the palette changes). Mirrored right to left where the
// symbol points along the reading direction.
class SymbolView : public QWidget {
    Q_OBJECT
public:
    SymbolView(const QString& symbol, int size, QWidget* parent = nullptr);

    void setSymbol(const QString& symbol);
    QString symbol() const { return symbol_; }
    void setColor(const QColor& color);
    void setTone(Theme::Tone tone);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString symbol_;
    std::optional<QColor> color_;
    Theme::Tone tone_ = Theme::Tone::primary;
};
