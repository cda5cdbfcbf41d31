/*
 * Builds a status line with a clear and a trash button, and leaves counting, wording and actions
 * to virtual methods. refresh() pulls the current state through them, and scheduleRefresh()
 * reaches it by way of the coalescer. The constructor does not call refresh(), because the pure
 * virtual methods have no override to run until the subclass exists.
 */
#include "ui/kit/markbarbase.h"

#include "platform/l10n.h"
#include "ui/kit/fitlabel.h"
#include "ui/kit/prominentbutton.h"
#include "ui/kit/refreshcoalescer.h"
#include "ui/kit/theme.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>

MarkBarBase::MarkBarBase(const QString& trashText, QWidget* extra, QWidget* parent)
    : QWidget(parent), status_(new FitLabel), clear_(new QPushButton(l10n::t("İşaretleri Kaldır"))),
      trash_(new ProminentButton(trashText, PaletteColor::red)),
      coalescer_(new RefreshCoalescer([this] { refresh(); }, this))
{
    status_->setObjectName(QStringLiteral("markBar.status"));
    status_->setFont(Theme::font(12));
    status_->setTone(Theme::Tone::secondary);
    clear_->setObjectName(QStringLiteral("markBar.clear"));
    clear_->setFont(Theme::font(12.5));
    // Follows setFont() because the width is measured with the button's current font: the text
    // plus 24 pixels, and at least 24 high.
    clear_->setMinimumSize(clear_->fontMetrics().horizontalAdvance(clear_->text()) + 24, 24);
    trash_->setObjectName(QStringLiteral("markBar.trash"));
    trash_->setSymbol(QStringLiteral("trash"));

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(18, 10, 18, 10);
    row->setSpacing(10);
    // The only item with a stretch: it takes the spare width, which pushes the buttons to the
    // trailing edge.
    row->addWidget(status_, 1, Qt::AlignVCenter);
    if (extra)
        row->addWidget(extra, 0, Qt::AlignVCenter);
    row->addWidget(clear_, 0, Qt::AlignVCenter);
    row->addWidget(trash_, 0, Qt::AlignVCenter);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    connect(clear_, &QPushButton::clicked, this, [this] {
        clearMarks();
        refresh();
    });
    // No refresh() follows, unlike after clearing, as the bar may already be gone when
    // trashMarked() returns.
    connect(trash_, &QPushButton::clicked, this, [this] { trashMarked(); });
}

MarkBarBase::~MarkBarBase() = default;

void MarkBarBase::scheduleRefresh()
{
    coalescer_->schedule();
}

void MarkBarBase::refresh()
{
    const bool any = markedCount() > 0;
    // FitLabel ignores an unchanged text, so a refresh that alters nothing here causes no new
    // layout of the status line.
    status_->setText(statusText());
    clear_->setVisible(any);
    trash_->setEnabled(any);
}

void MarkBarBase::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Painted back to front: the window colour, the wash over it, then the one-pixel line at the
    // top, which an earlier turn would leave covered.
    p.fillRect(rect(), palette().color(QPalette::Window));
    p.fillRect(rect(), Theme::wash(palette(), 0.035));
    p.fillRect(QRect(0, 0, width(), 1), Theme::wash(palette(), 0.1));
}
