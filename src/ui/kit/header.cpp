/*
 * Puts a section's badge beside a column of title and subtitle. The title is fixed at
 * construction, while setSubtitle() changes the second line and its visibility together, so the
 * header's height follows whether there is a subtitle.
 */
#include "ui/kit/header.h"

#include "ui/kit/fitlabel.h"
#include "ui/kit/iconbadge.h"
#include "ui/kit/theme.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

Header::Header(Section section, const QString& subtitle, QWidget* parent)
    : QWidget(parent), subtitle_(new FitLabel), texts_(new QVBoxLayout)
{
    auto* title = new FitLabel;
    title->setFont(Theme::font(20, QFont::Bold));
    title->setText(section::title(section));
    subtitle_->setFont(Theme::font(12));
    subtitle_->setTone(Theme::Tone::secondary);

    texts_->setContentsMargins(0, 0, 0, 0);
    texts_->setSpacing(2);
    texts_->addWidget(title);
    texts_->addWidget(subtitle_);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    row->addWidget(new IconBadge(section::symbol(section), Theme::color(section::color(section)), 36), 0,
                   Qt::AlignVCenter);
    // The stretch gives the texts all the width the badge leaves; both labels have the default
    // scale of 1.0, so they are elided rather than shrunk.
    row->addLayout(texts_, 1);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    subtitle_->setText(subtitle);
    // Done after the layouts have given the label a parent: showing a widget that has none would
    // open it as a separate window.
    subtitle_->setVisible(!subtitle.isEmpty());
}

void Header::setSubtitle(const QString& subtitle)
{
    subtitle_->setText(subtitle);
    // A hidden line takes no room, so "" and no subtitle give the same header.
    subtitle_->setVisible(!subtitle.isEmpty());
    // The inner column and the row around it each cache sizes, so both are dropped for the next
    // layout to count the subtitle line correctly.
    texts_->invalidate();
    layout()->invalidate();
}
