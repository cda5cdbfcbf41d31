#pragma once

#include "ui/kit/theme.h"

#include <QLabel>

// A label that shows its text verbatim: plain text (never guessed to be rich text), no mnemonic, in
// one of the foreground tones. The tone is worked out from the inherited palette when painting, so a
// dark palette set later is followed. Wrapping and alignment as QLabel's.
class PlainLabel : public QLabel {
    Q_OBJECT
public:
    explicit PlainLabel(const QString& text = {}, QWidget* parent = nullptr);

    void setTone(Theme::Tone tone);
    Theme::Tone tone() const { return tone_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Theme::Tone tone_ = Theme::Tone::primary;
};
