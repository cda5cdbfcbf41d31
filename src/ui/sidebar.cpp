/*
 * Lays the column out as one flat tree: headers, gaps, section rows and source rows are all
 * top-level items, told apart by a kind number in a user role. Section rows are plain data drawn
 * by the delegate, while source rows and the choose button are live widgets set over their items.
 * The section itself lives in Library: choosing a row writes it there, and sectionChanged brings
 * the selection back in line. Figures flow one way, from the engines' signals through the
 * coalescer into an item role that the delegate reads. The two headers around the source rows
 * serve as bounds, so they must stay in the tree for its whole life.
 */
#include "ui/sidebar.h"

#include "core/library/library.h"
#include "platform/l10n.h"
#include "platform/paths.h"
#include "ui/kit/elidedlabel.h"
#include "ui/kit/iconbadge.h"
#include "ui/kit/plaintext.h"
#include "ui/kit/refreshcoalescer.h"
#include "ui/kit/symbols.h"
#include "ui/kit/symbolmark.h"
#include "ui/kit/theme.h"
#include "ui/photosport.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <QStyle>
#include <QStyledItemDelegate>

#include <array>
#include <cmath>

namespace {

// Numbering starts at 1 because a missing role reads as 0 through toInt(), which then matches no
// kind.
enum Kind { kHeader = 1, kSectionRow, kSourceRow, kChooseRow, kGapRow };
constexpr int kKindRole = Qt::UserRole;
constexpr int kSectionRole = Qt::UserRole + 1;
// Holds an invalid QVariant when the row has no figure; paintSection() and shownCount() test for
// that and not for 0.
constexpr int kCountRole = Qt::UserRole + 2;

constexpr int kRowHeight = 28;
// Header text hangs from the row's bottom, so the 6 pixels that later headers have over this one
// become space above their text.
constexpr int kFirstHeaderHeight = 26;
constexpr int kHeaderHeight = 32;
constexpr int kGapHeight = 10;
constexpr int kInset = 6;       // the selection's inset from the column's edges
constexpr int kLead = 12;       // where badges, symbols and header texts begin
constexpr int kBadge = 20;
constexpr int kBadgeGap = 8;
constexpr int kSymbol = 16;
constexpr int kTrail = 12;

int kindOf(const QModelIndex& index)
{
    return index.data(kKindRole).toInt();
}

QFont headerFont()
{
    return Theme::font(11, QFont::DemiBold);
}

QFont rowFont()
{
    return Theme::font(13);
}

QFont countFont()
{
    return Theme::font(11, QFont::DemiBold);
}

// Header and section rows are painted here; source rows and the choose button are widgets over
// their rows.
class RowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Gives only heights. Row 0 is the "Kaynaklar" header, because build() adds it before anything
    // else.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        switch (kindOf(index)) {
        case kHeader: return {0, index.row() == 0 ? kFirstHeaderHeight : kHeaderHeight};
        case kGapRow: return {0, kGapHeight};
        default: return {0, kRowHeight};
        }
    }

    // The remaining kinds fall through and paint nothing: a gap stays empty and the widget rows
    // draw themselves.
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const int kind = kindOf(index);
        if (kind == kHeader)
            paintHeader(*p, option, index);
        else if (kind == kSectionRow)
            paintSection(*p, option, index);
    }

private:
    // Rectangles are worked out left to right and mirrored here at the last moment. In a row 200
    // wide starting at 0, a badge at x 12, 20 wide, moves to x 168 in a right-to-left layout,
    // again 12 from the leading edge.
    static QRect visual(const QStyleOptionViewItem& option, const QRect& r)
    {
        return QStyle::visualRect(option.direction, option.rect, r);
    }

    static void paintHeader(QPainter& p, const QStyleOptionViewItem& option, const QModelIndex& index)
    {
        const QRect& r = option.rect;
        const QFontMetricsF fm(headerFont());
        const int textHeight = int(std::ceil(fm.height()));
        // QRect::bottom() is the last pixel inside the row. For a row at 0, 32 high, with text 14
        // high, the top is 31 - 4 - 14 = 13, so the text covers 13 to 26 and five pixels stay free
        // below it.
        const QRect text(r.left() + kLead, r.bottom() - 4 - textHeight, r.width() - kLead - kTrail, textHeight);
        p.save();
        p.setFont(headerFont());
        p.setPen(Theme::secondary(option.palette));
        drawTextLine(p, QRectF(visual(option, text)),
                     fm.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, text.width()),
                     option.direction);
        p.restore();
    }

    static void paintSection(QPainter& p, const QStyleOptionViewItem& option, const QModelIndex& index)
    {
        const QRect& r = option.rect;
        // The flag is put in by drawRow(), which bypasses the base class that would otherwise set
        // it.
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette& pal = option.palette;
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        if (selected) {
            QPainterPath path;
            path.addRoundedRect(QRectF(r.adjusted(kInset, 1, -kInset, -1)), 6, 6);
            // The Active group is named outright, so the highlight keeps its colour when the
            // window is inactive; the text colours below do the same to stay readable on it.
            p.fillPath(path, pal.color(QPalette::Active, QPalette::Highlight));
        }
        const auto s = static_cast<Section>(index.data(kSectionRole).toInt());
        // In a row 28 high at 0 the middle is 14, so the badge runs from 4 to 24 with 4 pixels
        // above and below.
        const int mid = r.top() + r.height() / 2;
        const QRect badge(r.left() + kLead, mid - kBadge / 2, kBadge, kBadge);
        IconBadge::paint(p, QRectF(visual(option, badge)), section::symbol(s), Theme::color(section::color(s)));

        // The last pixel the text may reach, moved in when there is a count. In a row 200 wide at
        // 0 it is 199 - 12 = 187; a figure 14 wide then takes 174 to 187, and the title ends
        // before 174 - 8 = 166.
        int textRight = r.right() - kTrail;
        const QVariant count = index.data(kCountRole);
        if (count.isValid()) {
            const QString figure = QString::number(count.toLongLong());
            const QFontMetricsF fm(countFont());
            // Rounded up, so a fractional advance does not make the box narrower than its figure.
            const int w = int(std::ceil(fm.horizontalAdvance(figure)));
            const QRect box(textRight - w + 1, r.top(), w, r.height());
            QColor ink = selected ? pal.color(QPalette::Active, QPalette::HighlightedText) : Theme::secondary(pal);
            if (selected)
                ink.setAlphaF(0.8f);
            p.setFont(countFont());
            p.setPen(ink);
            p.drawText(visual(option, box), Qt::AlignCenter, figure);
            textRight = box.left() - kBadgeGap;
        }

        const int textLeft = badge.right() + 1 + kBadgeGap;
        // The title begins at 12 + 20 + 8 = 40 from the row's left. The lower bound of 0 keeps the
        // width from going negative in a column too narrow for badge and count together.
        const QRect text(textLeft, r.top(), std::max(0, textRight - textLeft), r.height());
        const QFontMetricsF fm(rowFont());
        p.setFont(rowFont());
        p.setPen(selected ? pal.color(QPalette::Active, QPalette::HighlightedText) : pal.color(QPalette::WindowText));
        drawTextLine(p, QRectF(visual(option, text)),
                     fm.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, text.width()),
                     option.direction);
        p.restore();
    }
};

// A borderless button of one symbol, and optionally a text after it, in a foreground tone: the
// tone darkens to the primary one while pressed.
class PlainButton : public QAbstractButton {
public:
    PlainButton(const QString& symbol, const QString& text, Theme::Tone tone, QWidget* parent = nullptr)
        : QAbstractButton(parent), symbol_(symbol), tone_(tone)
    {
        setText(text);
        setFont(rowFont());
        setCursor(Qt::PointingHandCursor);
        // Tab reaches the button, but a click on it does not take the focus.
        setFocusPolicy(Qt::TabFocus);
        // Empty for a button with a symbol alone; its creator has to set a name afterwards, as
        // sourceRowWidget() does.
        setAccessibleName(text);
    }

    QSize sizeHint() const override
    {
        if (text().isEmpty())
            return {kSymbol, kSymbol};
        const QFontMetricsF fm(font());
        // Symbol, a gap of 6, then the text: an advance of 60.2 gives 16 + 6 + 61 = 83.
        // paintEvent() takes the same 22 off the width, and rounding up keeps the label from being
        // elided at its own size hint.
        return {kSymbol + 6 + int(std::ceil(fm.horizontalAdvance(text()))), std::max(kSymbol, int(std::ceil(fm.height())))};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QColor ink = Theme::foreground(palette(), isDown() ? Theme::Tone::primary : tone_);
        const QRect symbol(0, (height() - kSymbol) / 2, kSymbol, kSymbol);
        Symbols::paint(p, QRectF(QStyle::visualRect(layoutDirection(), rect(), symbol)), symbol_, ink, layoutDirection());
        if (!text().isEmpty()) {
            const QRect label(kSymbol + 6, 0, width() - kSymbol - 6, height());
            p.setPen(ink);
            drawTextLine(p, QRectF(QStyle::visualRect(layoutDirection(), rect(), label)),
                         QFontMetricsF(font()).elidedText(text(), Qt::ElideRight, label.width()), layoutDirection());
        }
        if (hasFocus()) {
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(palette().color(QPalette::Highlight), 1.5));
            // Half of the 1.5 pen falls on either side of the path, so an inset of 0.75 keeps the
            // whole ring inside the widget.
            p.drawRoundedRect(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75), 4, 4);
        }
    }

private:
    QString symbol_;
    Theme::Tone tone_;
};

// A source folder's row: its symbol in teal, its name elided in the middle, and the remove button.
QWidget* sourceRowWidget(Library& lib, const QString& path)
{
    // Made without a parent: setItemWidget() in rebuildSources() hands it over to the tree.
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("sidebar.source"));
    row->setToolTip(plainTip(path));
    auto* symbol = new SymbolMark(Sidebar::symbolOf(path), Theme::color(PaletteColor::teal), kSymbol);
    symbol->setObjectName(QStringLiteral("sidebar.symbol"));
    auto* name = new ElidedLabel;
    name->setObjectName(QStringLiteral("sidebar.name"));
    name->setFont(rowFont());
    name->setText(Sidebar::displayName(path));
    // With the width hint ignored, a long name cannot push the remove button out; the label takes
    // what the layout leaves and elides.
    name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    auto* remove = new PlainButton(QStringLiteral("xmark.circle.fill"), QString(), Theme::Tone::tertiary);
    remove->setObjectName(QStringLiteral("sidebar.remove"));
    const QString tip = l10n::t("Listeden çıkar (dosyalara dokunulmaz)");
    remove->setToolTip(tip);
    // Replaces the empty name that the constructor took from the empty text.
    remove->setAccessibleName(tip);
    // Removing rebuilds the rows; the row's widgets go with deleteLater, so this handler may finish.
    QObject::connect(remove, &QAbstractButton::clicked, &lib, [&lib, path] { lib.removeSource(path); });

    auto* layout = new QHBoxLayout(row);
    // Centres the symbol under the badges of the section rows: 12 + (20 - 16) / 2 = 14, and 14 + 8
    // is the same axis as 12 + 10.
    layout->setContentsMargins(kLead + (kBadge - kSymbol) / 2, 0, kTrail, 0);
    layout->setSpacing(6);
    layout->addWidget(symbol, 0, Qt::AlignVCenter);
    layout->addWidget(name, 1, Qt::AlignVCenter);
    layout->addWidget(remove, 0, Qt::AlignVCenter);
    return row;
}

QWidget* chooseRowWidget(Library& lib)
{
    auto* row = new QWidget;
    auto* choose = new PlainButton(QStringLiteral("plus.circle"), l10n::t("Klasör seç…"), Theme::Tone::secondary);
    choose->setObjectName(QStringLiteral("sidebar.choose"));
    // The folder panel runs its own loop: queued, on the engine, so nothing of this row is touched after it.
    QObject::connect(choose, &QAbstractButton::clicked, &lib, [&lib] {
        QMetaObject::invokeMethod(&lib, [&lib] { lib.chooseSource(); }, Qt::QueuedConnection);
    });
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(kLead + (kBadge - kSymbol) / 2, 0, kTrail, 0);
    layout->addWidget(choose, 0, Qt::AlignVCenter);
    // Takes up the spare width, so the button keeps to its own size at the leading edge and a
    // click further along the row does not open the panel.
    layout->addStretch(1);
    return row;
}

}  // namespace

Sidebar::Sidebar(Library& lib, PhotosPort& photos, QWidget* parent)
    : QTreeWidget(parent), lib_(lib), photos_(photos), counts_(new RefreshCoalescer([this] { updateCounts(); }, this))
{
    setObjectName(QStringLiteral("sidebar"));
    setColumnCount(1);
    setHeaderHidden(true);
    setRootIsDecorated(false);
    // Every item is top-level, so there is no hierarchy to indent or expand.
    setIndentation(0);
    setItemsExpandable(false);
    // Row heights differ by kind; uniform heights would give them all the height of one row.
    setUniformRowHeights(false);
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Item views use the Base role by default; with Window, the fill in paintEvent() goes over the
    // window's colour.
    setBackgroundRole(QPalette::Window);
    viewport()->setBackgroundRole(QPalette::Window);
    setItemDelegate(new RowDelegate(this));
    setAccessibleName(QStringLiteral("Fova"));

    // Rows come before the connections, because the handlers look up rows_ and the two bounding
    // headers.
    build();
    connect(this, &QTreeWidget::itemSelectionChanged, this, &Sidebar::handleSelectionChanged);
    connect(&lib_, &Library::sectionChanged, this, &Sidebar::followSection);
    connect(&lib_, &Library::sourcesChanged, this, &Sidebar::rebuildSources);
    // The did… signals belong here as well as the lists, since count() withholds a figure until
    // its flag is set: a pass turning its flag on can reveal a number without a list signal.
    for (auto signal : {&Library::itemsChanged, &Library::exactGroupsChanged, &Library::similarGroupsChanged,
                        &Library::didSimilarChanged, &Library::blurryChanged, &Library::darkChanged,
                        &Library::screenshotsChanged, &Library::documentsChanged, &Library::didQualityChanged,
                        &Library::faceGroupsChanged, &Library::didFacesChanged, &Library::placeGroupsChanged})
        connect(&lib_, signal, counts_, &RefreshCoalescer::schedule);
    connect(&photos_, &PhotosPort::changed, counts_, &RefreshCoalescer::schedule);
}

QString Sidebar::displayName(const QString& path)
{
    // Must come before the volume lookup, where "/" would match as a volume's root and be shown
    // under the volume's name.
    if (path == QLatin1String("/"))
        return path;
    const QStorageInfo volume(path);
    // QStorageInfo describes the volume that contains the path, so a valid result alone does not
    // mean a mount point. With a volume mounted at /mnt/usb, /mnt/usb/Photos fails this comparison
    // and is shown as "Photos". Both sides are standardized so that spelling alone does not make
    // them differ.
    if (volume.isValid() && paths::standardized(volume.rootPath()) == paths::standardized(path)) {
        const QString name = volume.displayName();
        if (!name.isEmpty())
            return name;
    }
    return paths::lastComponent(path);
}

// Judges by the text of the path, without touching the disk. The closing slash in each prefix
// matters: "/mnt/usb" gets the drive, while "/mnt" itself and "/mnt2/usb" get the folder.
QString Sidebar::symbolOf(const QString& path)
{
    static const std::array<QLatin1String, 4> removable{QLatin1String("/media/"), QLatin1String("/run/media/"),
                                                        QLatin1String("/mnt/"), QLatin1String("/Volumes/")};
    for (const QLatin1String& prefix : removable)
        if (path.startsWith(prefix))
            return QStringLiteral("externaldrive");
    return QStringLiteral("folder");
}

std::optional<qint64> Sidebar::count(Section s, const Library& lib, const PhotosPort& photos)
{
    std::optional<qint64> n;
    switch (s) {
    // The overview, exact and places figures have no flag to wait for; until there are results,
    // the rule against figures below 1 keeps them hidden.
    case Section::overview: n = lib.items().size(); break;
    case Section::exact: n = lib.exactGroups().size(); break;
    case Section::similar:
        if (lib.didSimilar())
            n = lib.similarGroups().size();
        break;
    case Section::blurry:
    case Section::dark:
    case Section::screenshots:
    case Section::documents:
        // One quality flag covers all four lists, so these rows gain their figures together.
        if (lib.didQuality()) {
            const QList<qint64>& ids = s == Section::blurry ? lib.blurry()
                                       : s == Section::dark ? lib.dark()
                                       : s == Section::screenshots ? lib.screenshots()
                                                                   : lib.documents();
            n = ids.size();
        }
        break;
    case Section::faces:
        if (lib.didFaces())
            n = lib.faceGroups().size();
        break;
    case Section::places: n = lib.placeGroups().size(); break;
    case Section::pOverview:
        if (photos.scanned())
            n = photos.itemCount();
        break;
    case Section::pExact:
        if (photos.scanned())
            n = photos.exactGroups().size();
        break;
    case Section::pSimilar:
        if (photos.didSimilar())
            n = photos.similarGroups().size();
        break;
    case Section::pVideos:
        if (photos.didVideos())
            n = photos.videoGroupCount();
        break;
    case Section::pBlurry:
        // One row stands for four kinds of Photos findings: 3 blurry, 0 dark, 5 screenshots and 2
        // documents show as 10.
        if (photos.didQuality())
            n = photos.blurryCount() + photos.darkCount() + photos.screenshotCount() + photos.documentCount();
        break;
    default: break;
    }
    // An empty result and a pass not yet run look the same from here on: no figure, and no "0" in
    // the row.
    if (n && *n < 1)
        n.reset();
    return n;
}

QString Sidebar::title(Section s)
{
    if (s == Section::pOverview)
        return l10n::t("Genel Bakış");
    // The broader title fits the figure, which also counts dark frames, screenshots and documents.
    if (s == Section::pBlurry)
        return l10n::t("Kötü Kareler");
    return section::title(s);
}

// Appends at the end of the tree, so the order of calls is the order on screen.
QTreeWidgetItem* Sidebar::addHeader(const QString& text)
{
    auto* item = new QTreeWidgetItem(this, {text});
    item->setData(0, kKindRole, kHeader);
    item->setFlags(Qt::NoItemFlags);
    return item;
}

void Sidebar::build()
{
    // The header is kept as untranslated source text, marked for the translation tools and
    // translated when the row is made; a null header asks for a gap row instead.
    struct Group {
        const char* header;
        std::initializer_list<Section> sections;
    };
    // The sources' group is filled by rebuildSources().
    sourcesHeader_ = addHeader(l10n::t("Kaynaklar"));
    const Group groups[] = {
        {QT_TRANSLATE_NOOP("l10n", "Düzenle"), {Section::overview, Section::organize, Section::rename}},
        {QT_TRANSLATE_NOOP("l10n", "Temizle"),
         {Section::exact, Section::similar, Section::blurry, Section::dark, Section::screenshots, Section::documents}},
        {QT_TRANSLATE_NOOP("l10n", "Keşfet"), {Section::faces, Section::places}},
        {QT_TRANSLATE_NOOP("l10n", "Fotoğraflar Arşivi"),
         {Section::pOverview, Section::pExact, Section::pSimilar, Section::pVideos, Section::pBlurry, Section::pAlbums}},
        {nullptr, {Section::history}},
    };
    for (const Group& g : groups) {
        QTreeWidgetItem* head = nullptr;
        if (g.header) {
            head = addHeader(l10n::t(g.header));
        } else {
            head = new QTreeWidgetItem(this);
            head->setData(0, kKindRole, kGapRow);
            head->setFlags(Qt::NoItemFlags);
        }
        // The first group's head marks where the source rows end, so whichever group stands first
        // in the table has to have its head stored here.
        if (!editHeader_)
            editHeader_ = head;
        for (const Section s : g.sections) {
            auto* item = new QTreeWidgetItem(this, {title(s)});
            item->setData(0, kKindRole, kSectionRow);
            item->setData(0, kSectionRole, int(s));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            // These pointers stay good because section items are not recreated: rebuildSources()
            // removes only what lies between the two bounding headers.
            rows_.insert(s, item);
        }
    }
    // Runs after the loop, since it needs editHeader_ as its lower bound; the counts and the
    // selection likewise need rows_ filled.
    rebuildSources();
    updateCounts();
    followSection();
}

void Sidebar::rebuildSources()
{
    const int first = indexOfTopLevelItem(sourcesHeader_) + 1;
    // Taking an item moves the next one up to the same index, so the index stays put. With headers
    // at 0 and 3 and sources at 1 and 2, two removals bring the lower header to 1 and end the
    // loop. That header is the only stop, so it must be in the tree.
    while (topLevelItem(first) != editHeader_)
        delete takeTopLevelItem(first);
    int at = first;
    const auto add = [&](int kind, QWidget* widget, const QString& tip) {
        auto* item = new QTreeWidgetItem;
        item->setData(0, kKindRole, kind);
        item->setFlags(Qt::NoItemFlags);
        item->setToolTip(0, tip);
        // The item has to be in the tree before it can carry a widget. Advancing the position
        // keeps the rows in the order of lib_.sources().
        insertTopLevelItem(at++, item);
        setItemWidget(item, 0, widget);
    };
    if (lib_.sources().isEmpty())
        add(kChooseRow, chooseRowWidget(lib_), QString());
    for (const QString& path : lib_.sources())
        add(kSourceRow, sourceRowWidget(lib_, path), plainTip(path));
}

void Sidebar::updateCounts()
{
    for (auto it = rows_.constBegin(); it != rows_.constEnd(); ++it) {
        const std::optional<qint64> n = count(it.key(), lib_, photos_);
        // No figure becomes an invalid QVariant, equal to a role that was not set yet, so a row
        // that had no figure and still has none is left alone.
        const QVariant value = n ? QVariant(*n) : QVariant();
        // Only changed rows are told, so the others are not repainted.
        if (it.value()->data(0, kCountRole) != value)
            it.value()->setData(0, kCountRole, value);
    }
}

void Sidebar::followSection()
{
    // Without the blocker, selecting here would re-enter handleSelectionChanged(). The selection
    // model is a separate object and is not blocked, so the view still repaints the rows.
    const QSignalBlocker block(this);
    if (QTreeWidgetItem* row = rows_.value(lib_.section())) {
        setCurrentItem(row);
    } else {
        clearSelection();
        // Clearing the selection leaves the current item in place, so it is dropped separately;
        // NoUpdate keeps this call from changing the selection again.
        setCurrentItem(nullptr, 0, QItemSelectionModel::NoUpdate);
    }
}

void Sidebar::handleSelectionChanged()
{
    const QList<QTreeWidgetItem*> chosen = selectedItems();
    if (chosen.isEmpty()) {
        // A section always stays selected.
        followSection();
        return;
    }
    // Other kinds carry no section role, and the missing value would read as 0 and be cast to a
    // section.
    if (kindOf(indexFromItem(chosen.first())) != kSectionRow)
        return;
    const auto s = static_cast<Section>(chosen.first()->data(0, kSectionRole).toInt());
    // Writes only a real change, so choosing the row of the current section again does not reach
    // the engine.
    if (s != lib_.section())
        lib_.setSection(s);
}

QTreeWidgetItem* Sidebar::rowOf(Section s) const
{
    return rows_.value(s);
}

// Reads what is stored in the row, which can trail count() until the coalesced refresh has run.
std::optional<qint64> Sidebar::shownCount(Section s) const
{
    QTreeWidgetItem* row = rows_.value(s);
    const QVariant v = row ? row->data(0, kCountRole) : QVariant();
    return v.isValid() ? std::optional<qint64>(v.toLongLong()) : std::nullopt;
}

// Walks the tree from top to bottom, so the result is in display order. Source and choose items
// are deleted by the next rebuildSources(), so pointers to them must not be held across a change
// of sources.
QList<QTreeWidgetItem*> Sidebar::rowsOfKind(int kind) const
{
    QList<QTreeWidgetItem*> out;
    for (int i = 0; i < topLevelItemCount(); ++i)
        if (topLevelItem(i)->data(0, kKindRole).toInt() == kind)
            out << topLevelItem(i);
    return out;
}

QList<QTreeWidgetItem*> Sidebar::sourceRows() const
{
    return rowsOfKind(kSourceRow);
}

QTreeWidgetItem* Sidebar::chooseRow() const
{
    const QList<QTreeWidgetItem*> rows = rowsOfKind(kChooseRow);
    return rows.isEmpty() ? nullptr : rows.first();
}

// With one column and no indentation, the row's rectangle is also the cell's, so it can go to the
// delegate as it is.
void Sidebar::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The delegate paints the whole row: no style row background, no branch, no focus frame.
    QStyleOptionViewItem row = option;
    // The base class would add this flag in its own drawRow(), which is not called here; without
    // it no row would show as selected.
    if (selectionModel()->isSelected(index))
        row.state |= QStyle::State_Selected;
    itemDelegateForIndex(index)->paint(painter, row, index);
}

void Sidebar::paintEvent(QPaintEvent* event)
{
    {
        // A shade apart from the detail column, with a hairline at the trailing edge.
        QPainter p(viewport());
        // Goes down before the base class paints, so the rows and the highlight lie on top of it.
        p.fillRect(viewport()->rect(), Theme::wash(palette(), 0.035));
        // The trailing edge is on the right in a left-to-right layout, x 219 for a viewport 220
        // wide, and at x 0 in a right-to-left one.
        const int x = layoutDirection() == Qt::LeftToRight ? viewport()->width() - 1 : 0;
        p.fillRect(QRect(x, 0, 1, viewport()->height()), Theme::wash(palette(), 0.1));
    }
    // Called after the block above has ended its painter, because the base class opens its own on
    // the same viewport and two cannot be active at once.
    QTreeWidget::paintEvent(event);
}
