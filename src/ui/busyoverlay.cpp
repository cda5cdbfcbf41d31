/*
 * Lays a dimming layer with a centred panel over a parent widget and mirrors a running job in it.
 * Both public constructors wrap their engine in an Engine of closures and hand it to one shared
 * constructor, which builds the widgets. The engine's change signals carry no data that is used
 * here: they lead to refresh(), which pulls text and progress afresh. A resize of the parent
 * reaches the same refresh() through an event filter, so the panel stays centred.
 */
#include "ui/busyoverlay.h"

#include "core/library/library.h"
#include "platform/l10n.h"
#include "ui/kit/plainlabel.h"
#include "ui/kit/spinner.h"
#include "ui/kit/theme.h"
#include "ui/photosport.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int kPadding = 22;
constexpr int kSpacing = 12;
constexpr qreal kRadius = 14;
constexpr int kTextWidth = 420;

// The rounded panel: the Window colour at 0.92 with a hairline.
class Panel : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QColor fill = palette().color(QPalette::Window);
        fill.setAlphaF(0.92f);
        // Half a pixel in on each side puts the 1-wide pen on pixel centres: the hairline covers
        // pixel 0 exactly instead of straddling the edge, where half of it would be clipped.
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        p.setPen(QPen(Theme::wash(palette(), 0.1), 1));
        p.setBrush(fill);
        p.drawRoundedRect(r, kRadius, kRadius);
    }
};

}  // namespace

// The closures hold `lib` by reference, so the library must outlive the overlay. The shared
// constructor has already called refresh() once when the signals are connected, so the state at
// construction shows without a signal.
BusyOverlay::BusyOverlay(Library& lib, QWidget* parent)
    : BusyOverlay(Engine{[&lib] { return lib.busy(); }, [&lib] { return lib.progress(); },
                         [&lib] { lib.setCancelled(true); }, QString()},
                  parent)
{
    setObjectName(QStringLiteral("busy"));
    connect(&lib, &Library::busyChanged, this, &BusyOverlay::refresh);
    connect(&lib, &Library::progressChanged, this, &BusyOverlay::refresh);
}

BusyOverlay::BusyOverlay(Engine engine, QWidget* parent)
    : QWidget(parent), engine_(std::move(engine)), panel_(new Panel(this)), text_(new PlainLabel),
      bar_(new QProgressBar), spinner_(new Spinner), stop_(new QPushButton(l10n::t("Durdur")))
{
    text_->setObjectName(QStringLiteral("busy.text"));
    text_->setFont(Theme::font(13, QFont::DemiBold));
    text_->setAlignment(Qt::AlignHCenter);
    text_->setWordWrap(true);
    text_->setMaximumWidth(kTextWidth);
    bar_->setObjectName(QStringLiteral("busy.bar"));
    bar_->setRange(0, kBarSteps);
    bar_->setTextVisible(false);
    bar_->setFixedWidth(kBarWidth);
    spinner_->setObjectName(QStringLiteral("busy.spinner"));
    stop_->setObjectName(QStringLiteral("busy.stop"));
    stop_->setFont(Theme::font(11));
    // Keeps Enter from pressing the stop button when the overlay lies in a dialog.
    stop_->setAutoDefault(false);
    connect(stop_, &QPushButton::clicked, this, [this] { engine_.stop(); });

    auto* column = new QVBoxLayout(panel_);
    column->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    column->setSpacing(kSpacing);
    column->addWidget(text_, 0, Qt::AlignHCenter);
    column->addWidget(bar_, 0, Qt::AlignHCenter);
    column->addWidget(spinner_, 0, Qt::AlignHCenter);
    if (!engine_.note.isEmpty()) {
        auto* note = new PlainLabel(engine_.note);
        note->setObjectName(QStringLiteral("busy.note"));
        note->setFont(Theme::font(11));
        note->setTone(Theme::Tone::secondary);
        column->addWidget(note, 0, Qt::AlignHCenter);
    }
    column->addWidget(stop_, 0, Qt::AlignHCenter);

    if (parent) {
        parent->installEventFilter(this);
        setGeometry(parent->rect());
    }
    // Explicitly hidden, since a child widget otherwise appears along with its parent when that is
    // first shown.
    hide();
    refresh();
}

void BusyOverlay::refresh()
{
    // An engine without a job gives an empty text; the overlay itself stays as it is.
    text_->setText(engine_.busy().value_or(QString()));
    const double progress = engine_.progress();
    // A job that has not reported yet keeps the spinner: an empty bar would look stuck.
    const bool determinate = progress > 0;
    // Rounded to the nearest step: 0.4567 becomes 457 of 1000, and 1.2 is capped to 1000. Zero or
    // less leaves the bar hidden.
    bar_->setValue(int(std::lround(std::min(progress, 1.0) * kBarSteps)));
    bar_->setVisible(determinate);
    spinner_->setVisible(!determinate);
    // Comes after the text and the visible row are set, as both change the panel's size, and
    // before the move, which needs the new size: a panel 300 wide in an overlay 400 wide goes to x
    // = 50.
    panel_->adjustSize();
    panel_->move((width() - panel_->width()) / 2, (height() - panel_->height()) / 2);
}

bool BusyOverlay::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
        refresh();
    }
    return QWidget::eventFilter(watched, event);
}

void BusyOverlay::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // 0.12 * 255 is 30.6, so the alpha is 31.
    p.fillRect(rect(), QColor(0, 0, 0, int(std::lround(0.12 * 255))));
}

bool BusyOverlay::event(QEvent* event)
{
    // The dimmed view under the overlay takes no mouse input; the panel's button does.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
        // Accepting the event and returning true ends its way here; an ignored mouse event would
        // go on to the parent widget.
        event->accept();
        return true;
    default:
        return QWidget::event(event);
    }
}

PBusyOverlay::PBusyOverlay(PhotosPort& photos, QWidget* parent)
    : BusyOverlay(Engine{[&photos] { return photos.busy(); }, [&photos] { return photos.progress(); },
                         [&photos] { photos.cancel(); }, l10n::t("Kaldığı yerden devam eder; durdurabilirsin.")},
                  parent)
{
    setObjectName(QStringLiteral("pbusy"));
    // refresh() is protected in the base, so &BusyOverlay::refresh may not be named in this class;
    // the lambda calls it through `this`.
    connect(&photos, &PhotosPort::changed, this, [this] { refresh(); });
}
