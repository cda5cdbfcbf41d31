/*
 * Shows groups as a recycled list of cards, with the lasting state in the grid and only the group
 * on display in a card. New groups reset the row model, which carries just a count, while a
 * library change or a toggled card rebinds the cards in place. Each bind gets its group by row
 * from the grid, then reads the open id, the cover box and the hooks there and the known items
 * from the library. Clicks go the other way: to the grid's rename hook or open id, or into a call
 * queued on the library.
 */
#include "ui/folder/groupsgrid.h"

#include "core/library/library.h"
#include "platform/l10n.h"
#include "ui/folder/facecrop.h"
#include "ui/folder/fileactions.h"
#include "ui/kit/emptyview.h"
#include "ui/kit/fitlabel.h"
#include "ui/kit/header.h"
#include "ui/kit/plainlabel.h"
#include "ui/kit/recyclinglist.h"
#include "ui/kit/refreshcoalescer.h"
#include "ui/kit/symbols.h"
#include "ui/kit/theme.h"
#include "ui/tiles/foldertilemodel.h"
#include "ui/tiles/tilestripview.h"

#include <QAbstractListModel>
#include <QEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kPadding = 22;     // as the header's
constexpr int kCardGap = 12;     // between two cards
constexpr int kCardPadding = 12;
constexpr int kExportSymbol = 14;
constexpr int kChevronSymbol = 14;

// A push button whose fixed text reads in its own direction: in a right-to-left window the style
// would move the ellipsis of "Ad Ver…" to the front.
class TextButton : public QPushButton {
public:
    // Push buttons in a dialog are auto-default, so Enter could press one; that is turned off
    // here.
    explicit TextButton(const QString& text) : QPushButton(text) { setAutoDefault(false); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter p(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        // The style draws the button without its text; the text follows by hand in the contents
        // rectangle, with a direction taken from the text itself and not from the window.
        option.text.clear();
        p.drawControl(QStyle::CE_PushButton, option);
        const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        p.setLayoutDirection(text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
        p.drawText(contents, Qt::AlignCenter | Qt::TextSingleLine, text());
    }
};

// The object name of a part in the row it shows now: row 3 and "title" give
// "groupsGrid.card3.title".
QString cardName(int row, const char* part)
{
    return QStringLiteral("groupsGrid.card%1.%2").arg(row).arg(QLatin1String(part));
}

// A function-local static is made on first use, so an import can be installed before any grid
// exists. Setter and getter share it through the reference; it starts empty.
GroupsGrid::PhotosImport& importHook()
{
    static GroupsGrid::PhotosImport hook;
    return hook;
}

}  // namespace

// The rows of the list: one per group; the cards read the groups from the grid.
class GroupsGrid::Model : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;
    // Resets even when the count stays the same: the groups behind the rows may be others, and
    // this is the one signal the model gives of it.
    void reset(int count)
    {
        beginResetModel();
        count_ = count;
        endResetModel();
    }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : count_; }
    QVariant data(const QModelIndex&, int) const override { return {}; }

private:
    int count_ = 0;
};

// The menu and the tile model get the card as parent at once; the other parts start without one
// and are adopted when the head and the strip join the card's layout.
GroupsGridCard::GroupsGridCard(GroupsGrid& grid, QWidget* parent)
    : QWidget(parent), grid_(grid), cover_(new FaceCrop(grid.thumbs())), title_(new FitLabel(0.85)),
      count_(new FitLabel), rename_(new TextButton(l10n::t("Ad Ver…"))), export_(new QToolButton),
      menu_(new QMenu(this)), chevron_(new QToolButton), strip_(new TileStripView(kTileSide, 8)),
      tiles_(new FolderTileModel(grid.library(), grid.thumbs(), this))
{
    title_->setFont(Theme::font(13.5, QFont::DemiBold));
    count_->setFont(Theme::font(11.5));
    count_->setTone(Theme::Tone::secondary);

    QAction* copy = menu_->addAction(l10n::t("Klasöre Kopyala…"));
    QAction* move = menu_->addAction(l10n::t("Klasöre Taşı…"));
    menu_->addSeparator();
    photos_ = menu_->addAction(l10n::t("Fotoğraflar'a Aktar…"));
    menu_->setObjectName(QStringLiteral("groupsGrid.menu"));
    export_->setText(l10n::t("Dışa Al"));
    export_->setMenu(menu_);
    // The button has no action of its own, so a press opens the menu straight away.
    export_->setPopupMode(QToolButton::InstantPopup);
    export_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    export_->setIconSize(QSize(kExportSymbol, kExportSymbol));
    // As tall as "Ad Ver…" beside it; a tool button is lower than a push button in most styles.
    export_->setMinimumHeight(rename_->sizeHint().height());
    chevron_->setAutoRaise(true);
    chevron_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    chevron_->setIconSize(QSize(kChevronSymbol, kChevronSymbol));

    // The card shows through between the tiles.
    strip_->viewport()->setAutoFillBackground(false);
    strip_->setAutoFillBackground(false);
    strip_->setTileModel(tiles_);
    FileActions::attach(*strip_, *tiles_);

    auto* texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(1);
    // Equal stretches above and below keep the two lines centred in the height of the head.
    texts->addStretch(1);
    texts->addWidget(title_);
    texts->addWidget(count_);
    texts->addStretch(1);

    auto* head = new QHBoxLayout;
    head->setContentsMargins(0, 0, 0, 0);
    head->setSpacing(10);
    head->addWidget(cover_);
    head->addLayout(texts, 1);
    head->addWidget(rename_);
    head->addWidget(export_);
    head->addWidget(chevron_);

    auto* column = new QVBoxLayout(this);
    // The margins cover the space outside the painted card as well as its padding: 22 + 12 = 34 at
    // the sides, 12 / 2 + 12 = 18 above and below. They must stay in step with the rectangle in
    // paintEvent().
    column->setContentsMargins(kPadding + kCardPadding, kCardGap / 2 + kCardPadding, kPadding + kCardPadding,
                               kCardGap / 2 + kCardPadding);
    column->setSpacing(8);
    column->addLayout(head);
    column->addWidget(strip_);

    // Copies: a plan or a rename replaces the groups, and the list then binds this card anew.
    connect(rename_, &QPushButton::clicked, this, [this] {
        const MediaGroup group = group_;
        if (grid_.renameHook())
            grid_.renameHook()(group);
    });
    // Shared by copy and move. The queued call captures the group and the library but not the
    // card, which may show another group or be gone when it runs; with the library as context, Qt
    // drops the call if the library is destroyed first.
    const auto plan = [this](bool copying) {
        const MediaGroup group = group_;
        Library& lib = grid_.library();
        // The library asks where the folder goes: in a dialog loop of its own, after this handler.
        QMetaObject::invokeMethod(
            &lib,
            [&lib, group, copying] {
                // Hands over every member, not just the tiles on show: a closed card of 40 items
                // plans for 40.
                lib.makeMovePlanInto(group.items, group.title, copying,
                                     copying ? l10n::t("“%@” klasörüne kopyala", {group.title})
                                             : l10n::t("“%@” klasörüne taşı", {group.title}));
            },
            Qt::QueuedConnection);
    };
    connect(copy, &QAction::triggered, this, [plan] { plan(true); });
    connect(move, &QAction::triggered, this, [plan] { plan(false); });
    connect(photos_, &QAction::triggered, this, [this] {
        // The paths are fixed at the click, but the import is looked up when the queued call runs,
        // so one removed in between is not called.
        const QStringList paths = grid_.knownPaths(group_);
        QMetaObject::invokeMethod(
            &grid_.library(),
            [paths] {
                if (const GroupsGrid::PhotosImport& import = GroupsGrid::photosImport())
                    import(paths);
            },
            Qt::QueuedConnection);
    });
    connect(chevron_, &QToolButton::clicked, this, [this] {
        // A copy, because toggleOpen() takes a reference and rebinds the cards, which can assign
        // group_ before it returns.
        const QUuid id = group_.id;
        grid_.toggleOpen(id);
    });
    updateIcons();
}

// Puts a group on a card that may have shown another. It also runs for the same group after
// library changes, so the cover, the tile ids and the scroll offset are touched only when they
// have to be.
void GroupsGridCard::bind(const MediaGroup& group, int row)
{
    // Must be compared before group_ is overwritten; it decides below whether the strip goes back
    // to its start.
    const bool sameGroup = group.id == group_.id;
    group_ = group;
    setObjectName(QStringLiteral("groupsGrid.card%1").arg(row));
    title_->setObjectName(cardName(row, "title"));
    count_->setObjectName(cardName(row, "count"));
    cover_->setObjectName(cardName(row, "cover"));
    rename_->setObjectName(cardName(row, "rename"));
    export_->setObjectName(cardName(row, "export"));
    chevron_->setObjectName(cardName(row, "chevron"));
    strip_->setObjectName(cardName(row, "strip"));

    title_->setText(group.title);
    count_->setText(l10n::t("%lld fotoğraf", {qint64(group.items.size())}));
    rename_->setVisible(bool(grid_.renameHook()));
    photos_->setEnabled(bool(GroupsGrid::photosImport()));

    const Library& lib = grid_.library();
    // Empty both for a group without a best and for a best the library does not know; either way
    // the cover is hidden and left unbound.
    const std::optional<MediaItem> best = group.best ? lib.item(*group.best) : std::nullopt;
    cover_->setVisible(best.has_value());
    // A cover on its way for the same file and box is not asked for again.
    if (best && (cover_->path() != best->url || cover_->box() != grid_.coverBox(group)))
        cover_->bind(best->url, best->kind, grid_.coverBox(group));

    const bool open = grid_.openId() == group.id;
    // A closed card with 30 members takes the first 12, an open one all 30; with 12 or fewer both
    // take the whole list. Unknown ids are dropped after this cut, so a closed card with two of
    // them among its first 12 shows 10 tiles and does not draw in the 13th member.
    const QList<qint64> shown = open || group.items.size() <= kClosedTiles ? group.items : group.items.mid(0, kClosedTiles);
    QList<qint64> known;
    known.reserve(shown.size());
    for (qint64 id : shown)
        if (tiles_->item(id))
            known << id;
    // Library changes rebind often with the same members; the tile model is then left alone.
    if (known != tiles_->ids())
        tiles_->setIds(known);
    // The strip is reused, so without this a new group would open at the offset of the one before.
    // The same group keeps the place the user scrolled to.
    if (!sameGroup)
        strip_->horizontalScrollBar()->setValue(0);
    updateIcons();
}

void GroupsGridCard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Leaves half the gap, 6, free above and below, so two neighbouring cards stand 12 apart.
    const QRectF card = QRectF(rect()).adjusted(kPadding, kCardGap / 2, -kPadding, -kCardGap / 2);
    QPainterPath path;
    path.addRoundedRect(card, 12, 12);
    p.fillPath(path, Theme::wash(palette(), 0.04));
}

// The icons are made for one palette and one layout direction, so they have to be made again when
// either changes.
void GroupsGridCard::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::LayoutDirectionChange)
        updateIcons();
}

void GroupsGridCard::updateIcons()
{
    // With no card open the id is an empty optional, which equals no group id, so every chevron
    // points down. A null id does not count as open for the icon.
    const bool open = grid_.openId() == group_.id && !group_.id.isNull();
    export_->setIcon(Symbols::icon(QStringLiteral("square.and.arrow.up"), palette(), kExportSymbol, layoutDirection()));
    chevron_->setIcon(Symbols::icon(open ? QStringLiteral("chevron.up") : QStringLiteral("chevron.down"), palette(),
                                    kChevronSymbol, layoutDirection()));
}

GroupsGrid::GroupsGrid(Section section, const QList<MediaGroup>& groups, const QString& emptyText, const QString& note,
                       RenameHook rename, Library& lib, ThumbCache& thumbs, QWidget* parent)
    : QWidget(parent), section_(section), groups_(groups), rename_(std::move(rename)), lib_(lib), thumbs_(thumbs),
      header_(new Header(section)), model_(new Model(this)), pages_(new QStackedWidget),
      empty_(new EmptyView(emptyText))
{
    setObjectName(QStringLiteral("groupsGrid"));
    empty_->setObjectName(QStringLiteral("groupsGrid.empty"));

    // The list has one height for all rows, measured on a temporary card bound to a group without
    // members. The probe is bound before list_ exists, so bind() may use only what the initialiser
    // list has set. An open card gets a longer strip, not a taller row.
    int cardHeight = 0;
    {
        GroupsGridCard probe(*this);
        MediaGroup group;
        group.title = QStringLiteral("Ag");
        probe.bind(group, 0);
        cardHeight = probe.sizeHint().height();
    }
    list_ = new RecyclingList(
        cardHeight, [this](QWidget* parent) { return new GroupsGridCard(*this, parent); },
        [this](QWidget* widget, const QModelIndex& index) {
            // Rows index straight into groups_, so the model's count must match its size.
            static_cast<GroupsGridCard*>(widget)->bind(groups_.at(index.row()), index.row());
        });
    list_->setObjectName(QStringLiteral("groupsGrid.list"));
    list_->setFrameShape(QFrame::NoFrame);
    list_->setModel(model_);

    auto* noteLabel = new PlainLabel(note);
    noteLabel->setObjectName(QStringLiteral("groupsGrid.note"));
    noteLabel->setFont(Theme::font(11.5));
    noteLabel->setTone(Theme::Tone::secondary);
    noteLabel->setWordWrap(true);

    auto* top = new QVBoxLayout;
    top->setContentsMargins(kPadding, 18, kPadding, 0);
    top->setSpacing(4);
    top->addWidget(header_);
    top->addWidget(noteLabel);
    top->addSpacing(8);

    pages_->addWidget(empty_);
    pages_->addWidget(list_);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(top);
    column->addWidget(pages_, 1);

    // What the cards show of the library beside the groups: the known items, their analysis, the covers.
    auto* coalescer = new RefreshCoalescer([this] { list_->rebindAll(); }, this);
    // These signals leave the groups as they are, so the rows stay and the cards are just bound
    // again.
    connect(&lib, &Library::itemsChanged, coalescer, &RefreshCoalescer::schedule);
    connect(&lib, &Library::byIDChanged, coalescer, &RefreshCoalescer::schedule);
    connect(&lib, &Library::analysisChanged, coalescer, &RefreshCoalescer::schedule);
    connect(&lib, &Library::faceCoversChanged, coalescer, &RefreshCoalescer::schedule);
    // Comes last because it needs the header, the model and both pages; it also gives the model
    // its first count, which is 0 until then.
    refresh();
}

GroupsGrid::~GroupsGrid() = default;

// The groups are replaced before refresh() resets the model, since cards bound from then on read
// them by row. The open id is kept: a group that returns with the same id is still open, and an id
// that is gone matches no card.
void GroupsGrid::setGroups(const QList<MediaGroup>& groups)
{
    groups_ = groups;
    refresh();
}

void GroupsGrid::toggleOpen(const QUuid& id)
{
    if (open_ == id)
        open_.reset();
    else
        open_ = id;
    // Two cards can change at once: with A open, toggling B stores B, and A has to close as B
    // opens.
    list_->rebindAll();
}

std::optional<QRectF> GroupsGrid::coverBox(const MediaGroup& group) const
{
    if (section_ != Section::faces || !group.best)
        return std::nullopt;
    // The person's own face: the first face of a group photo may be someone else's.
    const auto cover = lib_.faceCovers().constFind(group.id);
    // A box fits only the photo it was found in. If the person's cover is of item 7 but the best
    // is item 9, it is passed over and the first face found in item 9 is used.
    if (cover != lib_.faceCovers().cend() && cover->item == *group.best)
        return cover->box;
    const auto analysis = lib_.analysis().constFind(*group.best);
    if (analysis != lib_.analysis().cend() && !analysis->faces.isEmpty())
        return analysis->faces.first().box;
    return std::nullopt;
}

QStringList GroupsGrid::knownPaths(const MediaGroup& group) const
{
    QStringList paths;
    for (qint64 id : group.items) {
        const auto index = lib_.byID().constFind(id);
        // The map gives a position in items(). An id without an entry, or with a position outside
        // the list, is skipped, so the result can be shorter than the group or empty.
        if (index != lib_.byID().cend() && *index >= 0 && *index < lib_.items().size())
            paths << lib_.items().at(*index).url;
    }
    return paths;
}

// Calls already queued use the new import, but a card's menu entry is enabled or disabled only at
// its next bind.
void GroupsGrid::setPhotosImport(PhotosImport import)
{
    importHook() = std::move(import);
}

const GroupsGrid::PhotosImport& GroupsGrid::photosImport()
{
    return importHook();
}

// Brings the subtitle, the row count and the visible page in line with groups_; it has to follow
// every change to that list.
void GroupsGrid::refresh()
{
    header_->setSubtitle(l10n::t("%lld grup", {qint64(groups_.size())}));
    model_->reset(int(groups_.size()));
    // The cast gives both branches of the conditional a common type, as the two page classes do
    // not convert to each other.
    pages_->setCurrentWidget(groups_.isEmpty() ? static_cast<QWidget*>(empty_) : list_);
}
