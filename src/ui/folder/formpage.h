#pragma once

#include "ui/kit/theme.h"

#include <QList>
#include <QScrollArea>

class Card;
class FitLabel;
class ProminentButton;
class QFrame;
class QPushButton;
class QVBoxLayout;
class SampleRow;

// The scrolling page of a form view (organise, rename): a vertical stack at the leading edge, padded
// 22 on every side with 16 between its parts, in a frameless scroll area that scrolls vertically
// only (its bar shows when the page is taller than the view). UI thread.
class FormPage : public QScrollArea {
    Q_OBJECT
public:
    explicit FormPage(QWidget* parent = nullptr);

    // Where the page's parts go, top to bottom.
    QVBoxLayout* column() const { return column_; }
    // The samples card: "Örnek" over count rows named "<prefix><i>" (SampleRow gives their parts),
    // hidden until the view gives them texts.
    QList<SampleRow*> addSamples(const QString& prefix, int count, const QString& targetPart, PaletteColor targetColor,
                                 Theme::Tone nameTone, bool withNote);
    // The last part: a flexible space and the large prominent "Önizle…" button with the "eye"
    // symbol, named objectName; the stretch under it keeps the parts at the top.
    ProminentButton* addPreviewRow(const QString& objectName);

    // A card of the page. Its stack fills the card: a part that is as high as its width asks (the
    // presets that wrap, the wrapped help) gets that height, not its one-line hint.
    static Card* card();
    // A card's title ("Örnek", "Şablon"): 13 px semibold.
    static FitLabel* cardTitle(const QString& text);
    // A hairline across a card between its groups.
    static QFrame* divider();
    // A push button that lays its text out in the text's own direction, not the application's: a
    // Turkish "Başka Klasör…" keeps its ellipsis at the end, a template its braces in order, in a
    // right-to-left window. padding: room beside the text beyond the style's own, on each side.
    static QPushButton* button(const QString& text, int padding = 6);
    // The platform's fixed-pitch face at px (96 dpi pixels, as Theme::font).
    static QFont monospaced(qreal px);

private:
    QVBoxLayout* column_;
};
