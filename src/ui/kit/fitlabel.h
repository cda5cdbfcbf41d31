#pragma once

#include "ui/kit/theme.h"

#include <QWidget>

class QPainter;

// One line of plain text in the widget's font. When the text is wider than the widget the font
// shrinks in steps of 5 % down to minScale × its size; what still does not fit is elided. The
// height stays that of the full font, so a shrinking text never moves its neighbours.
// Draws one line of text at the leading edge of rect for the layout direction, vertically centred,
// in the text's own direction: a Latin file name reads left to right in a right-to-left window.
void drawTextLine(QPainter& painter, const QRectF& rect, const QString& text, Qt::LayoutDirection layout);
// Text passed in as data may hold line breaks; one line shows them as blanks.
QString oneLine(QString text);

class FitLabel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
public:
    explicit FitLabel(qreal minScale = 1.0, QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const { return text_; }
    void setTone(Theme::Tone tone);
    void setElideMode(Qt::TextElideMode mode);

    // What the last layout chose: the factor the font is drawn at and the text shown.
    qreal scale() const;
    QString shownText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Chooses scale and shown text for the current width; cheap when nothing changed.
    void fit() const;
    void refit();
    QFont scaledFont(qreal scale) const;
    // The text's advance at the full font, measured once per text and font (measuring shapes it).
    qreal fullAdvance() const;

    QString text_;
    qreal minScale_;
    mutable QString shown_;
    mutable qreal scale_ = 1.0;
    mutable int fittedWidth_ = -1;
    mutable qreal fullAdvance_ = -1;
    Theme::Tone tone_ = Theme::Tone::primary;
    Qt::TextElideMode elide_ = Qt::ElideRight;
};
