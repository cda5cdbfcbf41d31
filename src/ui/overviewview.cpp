/*
 * Builds the overview page once in the constructor and afterwards rewrites only its texts, its
 * bars and the visibility of the date card. Engine signals go to the coalescer, which leads to
 * refresh(); that takes the counts from figures() and spreads them over tiles, bars and cards. The
 * constructor fills the arrays and the action hash that refresh() and the accessors index, so it
 * calls refresh() last. Clicks run the other way: open() sets the engine's section and may start a
 * job.
 */
#include "ui/overviewview.h"

#include "platform/clock.h"
#include "platform/l10n.h"
#include "ui/engines.h"
#include "ui/kit/action.h"
#include "ui/kit/adaptivegrid.h"
#include "ui/kit/card.h"
#include "ui/kit/formatters.h"
#include "ui/kit/header.h"
#include "ui/kit/plainlabel.h"
#include "ui/kit/refreshcoalescer.h"
#include "ui/kit/stat.h"
#include "ui/kit/theme.h"
#include "ui/sectionviews.h"
#include "ui/sidebar.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace {

constexpr int kBarHeight = 6;

// A determinate bar: the share value / maximum of its width filled with its colour, on a faint track.
class ShareBar : public QWidget {
public:
    explicit ShareBar(const QColor& color) : color_(color)
    {
        setFixedHeight(kBarHeight);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    // Stores the pair and asks for a repaint; an unchanged pair returns early and costs none.
    void setShare(qint64 value, qint64 maximum)
    {
        if (value == value_ && maximum == maximum_)
            return;
        value_ = value;
        // Kept at 1 or more because paintEvent() divides by it: an empty library passes 0 of 0 and
        // gets an empty bar.
        maximum_ = std::max<qint64>(1, maximum);
        update();
    }
    qint64 value() const { return value_; }
    qint64 maximum() const { return maximum_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF track(rect());
        const qreal radius = track.height() / 2;
        QPainterPath back;
        back.addRoundedRect(track, radius, radius);
        p.fillPath(back, Theme::wash(palette(), 0.1));
        // 3 of 12 gives 0.25, so a bar 200 wide is filled for 50. The clamp keeps the fill inside
        // the track whatever the pair is.
        const qreal part = std::clamp(double(value_) / double(maximum_), 0.0, 1.0);
        if (part <= 0)
            return;
        QRectF fill(track.left(), track.top(), track.width() * part, track.height());
        // The layout direction does not mirror custom painting, so the fill is moved by hand: in
        // the example above it then covers 150 to 200 instead of 0 to 50.
        if (layoutDirection() == Qt::RightToLeft)
            fill.moveRight(track.right());
        QPainterPath bar;
        bar.addRoundedRect(fill, radius, radius);
        p.fillPath(bar, color_);
    }

private:
    QColor color_;
    qint64 value_ = 0;
    qint64 maximum_ = 1;
};

// Makes a label without a parent; the layout it is added to gives it one, and with it an owner.
PlainLabel* label(const QString& text, qreal size, QFont::Weight weight = QFont::Normal,
                  Theme::Tone tone = Theme::Tone::primary)
{
    auto* l = new PlainLabel(text);
    l->setFont(Theme::font(size, weight));
    l->setTone(tone);
    return l;
}

// The card's hairline between the range and the sources.
class Divider : public QWidget {
public:
    Divider() { setFixedHeight(1); }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Theme::wash(palette(), 0.1)); }
};

// A namespace-scope object, so the factory is registered during static initialisation and nothing
// has to name this view. The section argument is ignored because the factory is registered for
// this one section.
const SectionViews::Registration registration(Section::overview, [](const Engines& engines, Section, QWidget* parent) {
    return new OverviewView(engines.library, parent);
});

}  // namespace

OverviewView::OverviewView(Library& lib, QWidget* parent)
    : QScrollArea(parent), lib_(lib), refresh_(new RefreshCoalescer([this] { refresh(); }, this)),
      header_(new Header(Section::overview)), dates_(new Card), range_(label({}, 13, QFont::Normal, Theme::Tone::secondary))
{
    setObjectName(QStringLiteral("overview"));
    setFrameShape(QFrame::NoFrame);
    // The page follows the viewport's width, which lets its contents adapt to it and goes with the
    // horizontal scroll bar being off.
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setBackgroundRole(QPalette::Window);
    viewport()->setBackgroundRole(QPalette::Window);

    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("overview.page"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(22, 22, 22, 22);
    column->setSpacing(18);
    header_->setObjectName(QStringLiteral("overview.header"));
    column->addWidget(header_);

    struct Tile {
        const char* label;
        const char* symbol;
        PaletteColor color;
    };
    // The order is fixed by refresh(), which writes the values by index, and by stat(). The loop
    // below runs over stats_, so there must be an entry for each of its four places.
    const Tile tiles[] = {
        {QT_TRANSLATE_NOOP("l10n", "fotoğraf"), "photo", PaletteColor::blue},
        {QT_TRANSLATE_NOOP("l10n", "video"), "video", PaletteColor::purple},
        {QT_TRANSLATE_NOOP("l10n", "toplam boyut"), "internaldrive", PaletteColor::teal},
        {QT_TRANSLATE_NOOP("l10n", "birebir kopya grubu"), "doc.on.doc", PaletteColor::orange},
    };
    auto* tileArea = new QWidget;
    auto* tileGrid = new AdaptiveGrid(150, 12, 12, tileArea);
    for (size_t i = 0; i < stats_.size(); ++i) {
        // The texts are only marked for translation in the table; l10n::t() looks them up here,
        // when the view is built.
        stats_[i] = new Stat(QStringLiteral("0"), l10n::t(tiles[i].label), QString::fromLatin1(tiles[i].symbol),
                             Theme::color(tiles[i].color));
        stats_[i]->setObjectName(QStringLiteral("overview.stat.%1").arg(i));
        tileGrid->addWidget(stats_[i]);
    }
    column->addWidget(tileArea);

    dates_->setObjectName(QStringLiteral("overview.dates"));
    range_->setObjectName(QStringLiteral("overview.range"));
    QVBoxLayout* card = dates_->content();
    card->addWidget(label(l10n::t("Tarih aralığı"), 13, QFont::DemiBold));
    card->addWidget(range_);
    card->addWidget(new Divider);
    card->addWidget(label(l10n::t("Tarih nereden alındı"), 13, QFont::DemiBold));
    // Rows appear in datesource::all order, but labels and bars are stored under the source's
    // numeric value, the same index figures() counts by. A new source needs the arrays in the
    // header to grow with it.
    for (const DateSource s : datesource::all) {
        auto* row = new QHBoxLayout;
        row->setSpacing(8);
        row->addWidget(label(datesource::title(s), 12));
        row->addStretch(1);
        auto* count = label(QStringLiteral("0"), 12, QFont::Normal, Theme::Tone::secondary);
        row->addWidget(count);
        auto* bar = new ShareBar(Theme::color(s == DateSource::file ? PaletteColor::orange : PaletteColor::green));
        bar->setObjectName(QStringLiteral("overview.bar.") + datesource::text(s));
        card->addLayout(row);
        card->addWidget(bar);
        counts_[size_t(s)] = count;
        bars_[size_t(s)] = bar;
    }
    auto* note = label(l10n::t("Önce EXIF çekim tarihine, yoksa dosya adındaki tarihe (IMG_20261202…, WhatsApp Image "
                               "2026-12-02…), o da yoksa dosya tarihine bakılır."),
                       11, QFont::Normal, Theme::Tone::secondary);
    note->setWordWrap(true);
    card->addWidget(note);
    column->addWidget(dates_);

    auto* ask = label(l10n::t("Ne yapmak istersin?"), 15, QFont::DemiBold);
    ask->setContentsMargins(0, 4, 0, 0);
    column->addWidget(ask);

    struct CardSpec {
        Section section;
        std::optional<Library::Job> job;
        const char* text;  // fixed, or null when refresh() writes it
    };
    const CardSpec cards[] = {
        {Section::organize, std::nullopt, QT_TRANSLATE_NOOP("l10n", "Yıl/Ay klasörlerine taşı ya da kopyala")},
        {Section::exact, std::nullopt, nullptr},
        {Section::similar, Library::Job::similar, QT_TRANSLATE_NOOP("l10n", "Seri çekimlerde en iyi kareyi seç")},
        {Section::blurry, Library::Job::quality, QT_TRANSLATE_NOOP("l10n", "Bulanık, karanlık, ekran görüntüsü, belge")},
        {Section::faces, Library::Job::faces, QT_TRANSLATE_NOOP("l10n", "Aynı kişinin fotoğraflarını topla")},
        {Section::places, std::nullopt, nullptr},
    };
    auto* actionArea = new QWidget;
    auto* actionGrid = new AdaptiveGrid(240, 12, 12, actionArea);
    // Each card carries its own section and job into the click handler by value, since the table
    // is gone once the constructor returns. The cards with a null text start with an empty detail.
    for (const CardSpec& c : cards) {
        auto* a = new Action(c.section, c.text ? l10n::t(c.text) : QString());
        a->setObjectName(QStringLiteral("overview.action.") + section::rawValue(c.section));
        connect(a, &QAbstractButton::clicked, this, [this, s = c.section, job = c.job] { open(s, job); });
        actionGrid->addWidget(a);
        actions_.insert(c.section, a);
    }
    column->addWidget(actionArea);
    // Takes up the spare height, so that the content stays at the top of a tall window.
    column->addStretch(1);
    setWidget(page);

    // These signals cover what refresh() reads: the sources, the items and both kinds of groups. A
    // figure added there that changes with another signal needs that signal here too, or it goes
    // stale.
    for (auto signal : {&Library::sourcesChanged, &Library::itemsChanged, &Library::byIDChanged,
                        &Library::exactGroupsChanged, &Library::placeGroupsChanged})
        connect(&lib_, signal, refresh_, &RefreshCoalescer::schedule);
    // Called directly rather than scheduled, so the page has its figures before it is first shown.
    refresh();
}

// Counts and sums over all items, while the range comes from those with a valid date. With moments
// 50, 20, 20 and 90, first ends at index 1 and last at 3: the strict comparisons keep the earlier
// item of equals.
OverviewView::Figures OverviewView::figures(const QList<MediaItem>& items)
{
    Figures f;
    f.items = items.size();
    // The ends are found on the moments as numbers; only the two chosen dates are copied.
    qint64 earliest = std::numeric_limits<qint64>::max(), latest = std::numeric_limits<qint64>::min();
    qsizetype first = -1, last = -1;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const MediaItem& m = items.at(i);
        if (m.kind == MediaKind::video)
            ++f.videos;
        else
            ++f.photos;
        f.bytes += m.size;
        ++f.bySource[size_t(m.dateSource)];
        // The item has already been counted under its kind, size and source; without a valid date
        // it just cannot be an end of the range.
        if (!m.date.isValid())
            continue;
        const qint64 t = m.date.toMSecsSinceEpoch();
        if (t < earliest) {
            earliest = t;
            first = i;
        }
        if (t > latest) {
            latest = t;
            last = i;
        }
    }
    // The first dated item sets both indices, so checking one is enough. A single dated item gives
    // a range with equal ends; none leaves it empty, which hides the date card.
    if (first >= 0)
        f.range.emplace(items.at(first).date, items.at(last).date);
    return f;
}

QString OverviewView::rangeText(const std::pair<QDateTime, QDateTime>& range, const QLocale& locale)
{
    // The day depends on the zone, so the conversion comes before date(): 22:30 UTC on 31 December
    // is already 1 January at UTC+3.
    const QTimeZone zone = sysclock::timeZone();
    return formatters::longDateText(range.first.toTimeZone(zone).date(), locale) + QStringLiteral(" – ") +
           formatters::longDateText(range.second.toTimeZone(zone).date(), locale);
}

// The waste is ignored when there is no group.
QString OverviewView::exactText(qint64 groups, qint64 waste)
{
    if (groups < 1)
        return l10n::t("Birebir kopya yok");
    return l10n::t("%lld grup · %@ boşa yer", {groups, formatters::fileSizeText(waste)});
}

QString OverviewView::placesText(qint64 groups)
{
    if (groups < 1)
        return l10n::t("Konum bilgisi olan fotoğraf yok");
    return l10n::t("%lld yer", {groups});
}

// Rereads everything from the engine and keeps no figures of its own, so it can run at any time
// after construction and any number of times.
void OverviewView::refresh()
{
    QStringList names;
    for (const QString& path : lib_.sources())
        names << Sidebar::displayName(path);
    header_->setSubtitle(names.join(QStringLiteral(", ")));

    const Figures f = figures(lib_.items());
    const qint64 exactGroups = lib_.exactGroups().size();
    stats_[0]->setValue(QString::number(f.photos));
    stats_[1]->setValue(QString::number(f.videos));
    stats_[2]->setValue(formatters::fileSizeText(f.bytes));
    stats_[3]->setValue(QString::number(exactGroups));

    dates_->setVisible(f.range.has_value());
    // Without a range the label keeps its former text, unseen because the card is hidden.
    if (f.range)
        range_->setText(rangeText(*f.range));
    for (const DateSource s : datesource::all) {
        const qint64 n = f.bySource[size_t(s)];
        counts_[size_t(s)]->setText(QString::number(n));
        // The header knows the bars only as QWidget because ShareBar is local to this file; the
        // cast holds since the constructor puts nothing else in the array. Each bar is measured
        // against all items: 30 of 120 fills a quarter.
        static_cast<ShareBar*>(bars_[size_t(s)])->setShare(n, f.items);
    }

    // The hash gives null for a section without a card, so the exact and places cards must stay in
    // the constructor's table. The waste is asked for only when there are groups.
    actions_.value(Section::exact)->setDetail(exactText(exactGroups, exactGroups ? lib_.exactWaste() : 0));
    actions_.value(Section::places)->setDetail(placesText(lib_.placeGroups().size()));
}

void OverviewView::open(Section s, std::optional<Library::Job> job)
{
    // Setting the section replaces this view (later): from here on only the engine is used.
    Library& lib = lib_;
    if (lib.section() != s)
        lib.setSection(s);
    if (!job)
        return;
    // Any job other than similar and quality is taken for faces here; a card with a further job
    // needs its own branch.
    const bool done = *job == Library::Job::similar   ? lib.didSimilar()
                      : *job == Library::Job::quality ? lib.didQuality()
                                                      : lib.didFaces();
    if (!done)
        lib.run(*job);
}

// Reads back what the bar holds, not the engine: between a change and the coalesced refresh these
// are still the former figures.
OverviewView::Share OverviewView::share(DateSource s) const
{
    const auto* bar = static_cast<const ShareBar*>(bars_[size_t(s)]);
    return {bar->value(), bar->maximum()};
}

// Null for a section that has no card on this page.
Action* OverviewView::action(Section s) const
{
    return actions_.value(s);
}

Stat* OverviewView::stat(int index) const
{
    return stats_.at(size_t(index));
}

QWidget* OverviewView::dateCard() const
{
    return dates_;
}
