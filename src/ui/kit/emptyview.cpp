#include "ui/kit/emptyview.h"

#include "ui/kit/plainlabel.h"
#include "ui/kit/symbolview.h"
#include "ui/kit/theme.h"

#include <QVBoxLayout>

namespace {

constexpr int kSymbolSize = 36;

}  // namespace

EmptyView::EmptyView(const QString& text, QWidget* parent) : QWidget(parent), text_(new PlainLabel(text))
{
    text_->setObjectName(QStringLiteral("emptyView.text"));
    text_->setFont(Theme::font(13));
    text_->setTone(Theme::Tone::secondary);
    text_->setWordWrap(true);
    text_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(22, 22, 22, 22);
    column->setSpacing(10);
    column->addStretch(1);
    auto* mark = new SymbolView(QStringLiteral("checkmark.circle"), kSymbolSize);
    mark->setColor(Theme::color(PaletteColor::green));
    column->addWidget(mark, 0, Qt::AlignHCenter);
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
