#pragma once

#include "core/library/section.h"

#include <QPushButton>

// The prominent button of a screen, for the action the screen is about (start an analysis, preview,
// move to the Trash, apply): white text, after an optional symbol, on a rounded fill of its tint; a
// shade darker while pressed, faded while disabled. The tint's name is also the dynamic property
// "tint" ("blue", "red", …), which tests and the view lab read. Regular buttons are 24 high with
// 12.5 px text, large ones 32 high with 13.5 px text; the width follows the text. Texts are fixed
// texts of the program, drawn without mnemonics.
class ProminentButton : public QPushButton {
    Q_OBJECT
public:
    enum class Size { regular, large };

    explicit ProminentButton(const QString& text, PaletteColor tint = PaletteColor::blue, Size size = Size::regular,
                             QWidget* parent = nullptr);

    void setTint(PaletteColor tint);
    PaletteColor tint() const { return tint_; }
    // A symbol of the kit's table before the text (at the leading edge); empty for none.
    void setSymbol(const QString& symbol);
    QString symbol() const { return symbol_; }

    // The property value of a tint: "blue", "red", "gray", ….
    static QString tintName(PaletteColor tint);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int padding() const;
    int symbolSize() const;

    PaletteColor tint_;
    Size size_;
    QString symbol_;
};
