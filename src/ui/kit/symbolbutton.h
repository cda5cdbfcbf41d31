#pragma once

#include <QPushButton>

// A push button of the platform's look with a kit symbol before its text: the symbol at the
// leading edge (the right one, mirrored where it points, right to left), tinted in the button text
// colour of the button's state, the text after it reading in its own direction, both centred as
// one block. The style's own icon-and-text label puts a right-to-left text against the frame. Texts
// are fixed texts of the program, drawn without mnemonics.
class SymbolButton : public QPushButton {
    Q_OBJECT
public:
    SymbolButton(const QString& symbol, const QString& text, int symbolSize = 14, QWidget* parent = nullptr);

    QString symbol() const { return symbol_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString symbol_;
};
