#pragma once

#include "ui/kit/theme.h"

#include <QLabel>

// A label that shows its text verbatim: plain text (never guessed to be rich text), no mnemonic, in
// one of the foreground tones. The tone is worked out from the inherited palette when painting, so a
// dark palette set later is followed. Wrapping as QLabel's; the alignment is mirrored by the layout
// direction while the text reads in its own direction (a Turkish text in a right-to-left window sits
// at the right and reads left to right). A wrapped label with a maximum width asks for that width
// and measures its height there, so a layout that places it with an alignment gives it every line.
class PlainLabel : public QLabel {
    Q_OBJECT
public:
    explicit PlainLabel(const QString& text = {}, QWidget* parent = nullptr);

    void setTone(Theme::Tone tone);
    Theme::Tone tone() const { return tone_; }

    QSize sizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Theme::Tone tone_ = Theme::Tone::primary;
};
