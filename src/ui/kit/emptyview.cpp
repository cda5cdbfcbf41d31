#include "ui/kit/emptyview.h"

#include "ui/kit/plainlabel.h"
#include "ui/kit/symbolmark.h"
#include "ui/kit/theme.h"

#include <QVBoxLayout>

namespace {

constexpr int kSymbolSize = 36;
constexpr int kTextWidth = 460;

}  // namespace

EmptyView::EmptyView(const QString& text, QWidget* parent) : QWidget(parent), text_(new PlainLabel(text))
{
    text_->setObjectName(QStringLiteral("emptyView.text"));
    text_->setFont(Theme::font(13));
    text_->setTone(Theme::Tone::secondary);
    text_->setWordWrap(true);
    text_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // A measure for wrapping: without one a wrapped label asks for a quarter of its guess and a
    // short text breaks in two (and a layout that centres it may give it one line's height).
    text_->setMaximumWidth(kTextWidth);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(22, 22, 22, 22);
    column->setSpacing(10);
    column->addStretch(1);
    column->addWidget(new SymbolMark(QStringLiteral("checkmark.circle"), Theme::color(PaletteColor::green), kSymbolSize),
                      0, Qt::AlignHCenter);
    column->addWidget(text_, 0, Qt::AlignHCenter);
    column->addStretch(1);
}

void EmptyView::setText(const QString& text)
{
    text_->setText(text);
}

QString EmptyView::text() const
{
    return text_->text();
}
