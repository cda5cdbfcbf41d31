/*
 * Shows one group as a line of labels over a strip of tiles, in a widget that can be bound to
 * group after group. bind() sends the texts to the labels and the ids to the tile model, and
 * changes the model only where something differs, so binding the same group again leaves the strip
 * where it was scrolled. The strip compares its place with the card's parent to decide whether it
 * needs tiles, and moveEvent() makes it look again. The library is read at each bind(), for the
 * known ids and for the advice.
 */
#include "ui/folder/groupcard.h"

#include "core/library/library.h"
#include "platform/l10n.h"
#include "ui/folder/fileactions.h"
#include "ui/kit/fitlabel.h"
#include "ui/kit/theme.h"
#include "ui/tiles/foldertilemodel.h"
#include "ui/tiles/tilestripview.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QMoveEvent>
#include <QPainterPath>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kPadding = 10;
constexpr int kSpacing = 6;
constexpr int kTileSpacing = 8;
constexpr qreal kRadius = 12;

QFont titleFont()
{
    return Theme::font(12.5, QFont::DemiBold);
}

FitLabel* smallLabel()
{
    auto* label = new FitLabel;
    label->setFont(Theme::font(11));
    return label;
}

// The strip of a card in a list: a card bound just outside the list's viewport (kept so Tab can move
// into it) shows no tiles, so it asks for no thumbnails until it moves into view.
class CardStrip : public TileStripView {
public:
    CardStrip() : TileStripView(GroupCard::kTileSide, kTileSpacing) {}
    // Opens the base class's refresh to the card, which learns of its own moves.
    void recheck() { refreshWanted(); }

protected:
    Range visibleRows() const override
    {
        const QWidget* card = parentWidget();
        const QWidget* port = card ? card->parentWidget() : nullptr;
        // The strip's rectangle is compared in the coordinates of the card's parent, which is
        // taken to be the viewport. A card without a parent skips the test and behaves as a plain
        // strip.
        if (port && !QRect(mapTo(port, QPoint()), size()).intersects(port->rect()))
            return {};
        return TileStripView::visibleRows();
    }
};

}  // namespace

GroupCard::GroupCard(Library& lib, ThumbCache& cache, Badge badge, bool showBest, QWidget* parent)
    : QWidget(parent), lib_(lib), showBest_(showBest), title_(new FitLabel), detail_(smallLabel()),
      advice_(smallLabel()), strip_(new CardStrip), tiles_(new FolderTileModel(lib, cache, this))
{
    title_->setFont(titleFont());
    title_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    detail_->setTone(Theme::Tone::secondary);
    // Starts from the label's own palette, so only the text colour changes.
    QPalette green = advice_->palette();
    green.setColor(QPalette::WindowText, Theme::color(PaletteColor::green));
    advice_->setPalette(green);
    // Both labels stay hidden until bind() has a text for them.
    detail_->hide();
    advice_->hide();

    tiles_->setMarking(true);
    if (badge)
        tiles_->setBadge(std::move(badge));
    strip_->setTileModel(tiles_);
    // The tiles sit on the card's wash, not on a list's base colour.
    strip_->setFrameShape(QFrame::NoFrame);
    strip_->viewport()->setAutoFillBackground(false);
    FileActions::attach(*strip_, *tiles_);

    auto* line = new QHBoxLayout;
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(kSpacing);
    line->addWidget(title_, 0);
    line->addWidget(detail_, 0);
    line->addWidget(advice_, 0);
    line->addStretch(1);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kRowMarginH + kPadding, kRowMarginV + kPadding, kRowMarginH + kPadding,
                               kRowMarginV + kPadding);
    column->setSpacing(kSpacing);
    column->addLayout(line);
    // Being in the card's own layout makes the card the strip's parent, which visibleRows()
    // depends on to find the viewport.
    column->addWidget(strip_);
}

int GroupCard::rowHeight()
{
    // Measures a real label in the title's font, with a letter that rises and one that descends.
    // The sum repeats the margins and the spacing of the constructor's column, so a change there
    // must be made here too; padding and spacing alone come to 2 * 10 + 6 = 26.
    FitLabel probe;
    probe.setFont(titleFont());
    probe.setText(QStringLiteral("Ag"));
    return 2 * (kRowMarginV + kPadding) + probe.sizeHint().height() + kSpacing + kTileSide;
}

QString GroupCard::adviceText(const Library& lib, const MediaGroup& group, bool showBest)
{
    // The section is the library's current one, not a property of the group. Any empty result
    // makes bind() hide the label.
    if (!showBest || !group.best || lib.section() != Section::similar)
        return {};
    const QString why = lib.explainBest(*group.best);
    if (why.isEmpty())
        return {};
    return QStringLiteral("· ") + l10n::t("öneri:") + QLatin1Char(' ') + why;
}

void GroupCard::bind(const MediaGroup& group, int row, const QString& list)
{
    // Names follow the row, so a card bound to another row is renamed: list "exact.list" and row 2
    // give "exact.list.row2.title".
    const QString prefix = list + QStringLiteral(".row%1.").arg(row);
    title_->setObjectName(prefix + QStringLiteral("title"));
    detail_->setObjectName(prefix + QStringLiteral("detail"));
    advice_->setObjectName(prefix + QStringLiteral("advice"));
    strip_->setObjectName(prefix + QStringLiteral("strip"));

    title_->setText(oneLine(group.title));
    const bool withDetail = showBest_ && group.detail && !group.detail->isEmpty();
    // Emptied as well as hidden, so no text of the group bound before stays in the label.
    detail_->setText(withDetail ? oneLine(*group.detail) : QString());
    detail_->setVisible(withDetail);
    const QString advice = adviceText(lib_, group, showBest_);
    advice_->setText(advice);
    advice_->setVisible(!advice.isEmpty());

    // An id the library no longer knows (moved, trashed) gives no tile.
    QList<qint64> known;
    known.reserve(group.items.size());
    // Keeps the group's order: of 4, 7 and 9 with 7 gone, the tiles are 4 and 9. Comparing this
    // filtered list below also notices an item that vanished from an otherwise unchanged group.
    for (qint64 id : group.items)
        if (lib_.byID().contains(id))
            known << id;
    const QSet<qint64> best = showBest_ && group.best ? QSet<qint64>{*group.best} : QSet<qint64>{};
    // The set holds one id or none; an equal one is not set again, which spares the model a
    // needless change.
    if (best != tiles_->bestIds())
        tiles_->setBestIds(best);
    if (known != tiles_->ids()) {
        tiles_->setIds(known);
        // Another group starts at its first tile: lay it out now, so the range is this group's.
        strip_->doItemsLayout();
        strip_->horizontalScrollBar()->setValue(0);
    }
}

// The cast below holds because the constructor always makes the strip a CardStrip.
void GroupCard::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // The list moves its cards as it scrolls: the strip's share of the viewport changed.
    static_cast<CardStrip*>(strip_)->recheck();
}

void GroupCard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // Insets by the same row margins as the layout, so the wash ends where the padding begins and
    // the gap around the card stays unpainted.
    path.addRoundedRect(QRectF(rect()).adjusted(kRowMarginH, kRowMarginV, -kRowMarginH, -kRowMarginV), kRadius, kRadius);
    p.fillPath(path, Theme::wash(palette(), 0.04));
}
