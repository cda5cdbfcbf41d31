/*
 * Keeps the one view in the detail column in step with the library's section and source folders.
 * The library's signals, the first paint and a fallback timer only schedule the coalescer; its
 * callback follow() works out the destination, compares it with the one shown and swaps the view
 * through build(). While a visible host is still unpainted, follow() puts the swap off.
 */
#include "ui/detailhost.h"

#include "core/library/library.h"
#include "platform/l10n.h"
#include "ui/engines.h"
#include "ui/kit/plainlabel.h"
#include "ui/kit/refreshcoalescer.h"
#include "ui/kit/symbols.h"
#include "ui/kit/theme.h"
#include "ui/sectionviews.h"

#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kFirstPaintWaitMs = 1000;

// Until the welcome view registers: the icon and the welcome's title.
QWidget* welcomePlaceholder(QWidget* parent)
{
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("welcome.placeholder"));
    auto* icon = new QLabel;
    icon->setPixmap(Symbols::applicationIcon().pixmap(96, 96));
    auto* title = new PlainLabel(l10n::t("Fotoğraf arşivini düzene sok"));
    title->setFont(Theme::font(26, QFont::Bold));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(40, 40, 40, 40);
    column->setSpacing(18);
    column->addStretch(1);
    column->addWidget(icon, 0, Qt::AlignHCenter);
    column->addWidget(title, 0, Qt::AlignHCenter);
    column->addStretch(1);
    return page;
}

// The banner's slot takes room only while the banner shows.
class BannerSlot : public QWidget {
public:
    BannerSlot(QWidget* banner, QWidget* parent) : QWidget(parent), banner_(banner)
    {
        auto* row = new QVBoxLayout(this);
        row->setContentsMargins(14, 8, 14, 0);
        row->addWidget(banner);
        banner->installEventFilter(this);
        setVisible(!banner->isHidden());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // These two events tell of the banner's own show() and hide() even while the slot is
        // hidden. A plain Show event would not come inside a hidden slot, and the slot would never
        // open again.
        if (watched == banner_ && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
            setVisible(!banner_->isHidden());
        return QWidget::eventFilter(watched, event);
    }

private:
    QWidget* banner_;
};

}  // namespace

DetailHost::DetailHost(Library& lib, std::function<Engines()> engines, std::function<QWidget*(QWidget*)> banner,
                       QWidget* parent)
    : QWidget(parent), lib_(lib), engines_(std::move(engines)), views_(new QVBoxLayout),
      viewArea_(new QWidget(this)), swap_(new RefreshCoalescer([this] { follow(); }, this))
{
    setObjectName(QStringLiteral("detail"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (banner) {
        if (QWidget* b = banner(this))
            column->addWidget(new BannerSlot(b, this));
    }
    // The views live in an area of their own, so a new one never comes above the host's layers.
    views_->setContentsMargins(0, 0, 0, 0);
    viewArea_->setLayout(views_);
    column->addWidget(viewArea_, 1);

    connect(&lib_, &Library::sectionChanged, swap_, &RefreshCoalescer::schedule);
    connect(&lib_, &Library::sourcesChanged, swap_, &RefreshCoalescer::schedule);
    // The first view needs no signal from the library.
    swap_->schedule();
}

DetailHost::Destination DetailHost::destinationOf(const Library& lib)
{
    const Section s = lib.section();
    const bool welcome = lib.sources().isEmpty() && !section::isPhotos(s) && s != Section::history;
    // The welcome view carries a fixed section, so that moving between folder sections without a
    // source folder gives equal destinations and the welcome view is not rebuilt.
    return {welcome, welcome ? Section::overview : s};
}

bool DetailHost::event(QEvent* event)
{
    // Only the first paint counts. The swap is scheduled rather than made here, so no widgets are
    // exchanged in the middle of painting.
    if (event->type() == QEvent::Paint && !painted_) {
        painted_ = true;
        swap_->schedule();
    }
    return QWidget::event(event);
}

void DetailHost::follow()
{
    // A host that is not visible does not wait and gets its view at once.
    if (!painted_ && isVisible()) {
        // Should the first paint never come (a window shown minimised), the view comes anyway.
        if (!waitingForPaint_) {
            // Set once, so a single timer is armed however many signals arrive before the first
            // paint.
            waitingForPaint_ = true;
            QTimer::singleShot(kFirstPaintWaitMs, this, [this] {
                painted_ = true;
                swap_->schedule();
            });
        }
        return;
    }
    const Destination d = destinationOf(lib_);
    // shown_ is empty before the first view, and an empty optional equals no destination, so the
    // first pass always builds.
    if (shown_ == d)
        return;
    shown_ = d;
    if (view_) {
        // Taken out of the layout at once, because deleteLater() frees the view only later and
        // until then it would still hold a place beside the new one.
        views_->removeWidget(view_);
        view_->hide();
        view_->deleteLater();
    }
    view_ = build(d);
    views_->addWidget(view_);
    Q_EMIT viewChanged();
}

QWidget* DetailHost::build(const Destination& d)
{
    // The factory gets the library's real section, which differs from d.section when the welcome
    // view stands in for, say, the exact section.
    const Section current = lib_.section();
    const SectionViews::Factory factory = d.welcome ? SectionViews::welcome() : SectionViews::factory(d.section);
    if (factory) {
        // A factory may return null; the placeholder then takes its place, as it does for a
        // section without a factory, so follow() has a widget to add.
        if (QWidget* view = factory(engines_(), current, viewArea_))
            return view;
    }
    return d.welcome ? welcomePlaceholder(viewArea_) : SectionViews::placeholder(d.section, viewArea_);
}
