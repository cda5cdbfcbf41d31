/*
 * Composes a tile from a badge and two labels and paints the card background beneath them. The
 * setters only pass new text to the labels.
 */
#include "ui/kit/stat.h"

#include "ui/kit/card.h"
#include "ui/kit/fitlabel.h"
#include "ui/kit/iconbadge.h"
#include "ui/kit/theme.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

Stat::Stat(const QString& value, const QString& label, const QString& symbol, const QColor& color, QWidget* parent)
    : QWidget(parent), value_(new FitLabel(0.6)), label_(new FitLabel(0.8))
{
    // Digits of equal width come from the font itself (DejaVu's digits are tabular).
    value_->setFont(Theme::font(20, QFont::Bold));
    value_->setText(value);
    label_->setFont(Theme::font(11.5));
    label_->setTone(Theme::Tone::secondary);
    label_->setText(label);

    auto* texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(1);
    texts->addWidget(value_);
    texts->addWidget(label_);

    // The labels and the badge are made without a parent; this layout, installed on the tile,
    // makes them its children, so they are destroyed with it.
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(12);
    row->addWidget(new IconBadge(symbol, color, 34), 0, Qt::AlignVCenter);
    // Stretch 1 against the badge's 0 gives the texts all the spare width.
    row->addLayout(texts, 1);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void Stat::setValue(const QString& value)
{
    value_->setText(value);
}

void Stat::setLabel(const QString& label)
{
    label_->setText(label);
}

void Stat::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Qt paints a parent before its children, so the labels land on top.
    Card::paintBackground(p, QRectF(rect()), palette());
}
