/*
 * Shows the library's current message as a pill that slides and fades in over the bottom of its
 * parent. One number, shown_, drives it, from 0 for out to 1 for fully in: each animation step
 * stores it, sets the opacity and calls place() for size and position. A message change starts a
 * run in or out, and a resize of the parent places the pill again.
 */
#include "ui/messagecapsule.h"

#include "core/library/library.h"
#include "ui/kit/plainlabel.h"
#include "ui/kit/theme.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QPainter>

#include <cmath>

namespace {
constexpr int kPadX = 14;
constexpr int kPadY = 9;
}  // namespace

MessageCapsule::MessageCapsule(Library& lib, QWidget* parent)
    : QWidget(parent), lib_(lib), label_(new PlainLabel), opacity_(new QGraphicsOpacityEffect(this))
{
    setObjectName(QStringLiteral("capsule"));
    label_->setObjectName(QStringLiteral("capsule.text"));
    label_->setFont(Theme::font(12.5, QFont::Medium));
    label_->setWordWrap(true);
    label_->setAlignment(Qt::AlignHCenter);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kPadX, kPadY, kPadX, kPadY);
    row->addWidget(label_);
    opacity_->setOpacity(0);
    setGraphicsEffect(opacity_);
    // The message is news, not a control: clicks go to the view under it.
    setAttribute(Qt::WA_TransparentForMouseEvents);

    motion_.setDuration(kDurationMs);
    motion_.setEasingCurve(QEasingCurve::OutCubic);
    connect(&motion_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        shown_ = v.toReal();
        opacity_->setOpacity(shown_);
        place();
    });
    connect(&motion_, &QVariantAnimation::finished, this, [this] {
        // A run in finishes here too, and must leave the widget visible.
        if (shown_ <= 0)
            hide();
    });
    connect(&lib_, &Library::messageChanged, this, &MessageCapsule::handleMessageChanged);
    // The parent must not be null: it is used here and for every placement.
    parent->installEventFilter(this);
    // Hidden explicitly, so showing the parent does not show it as well; the next call then picks
    // up a message that was already set.
    hide();
    handleMessageChanged();
}

QString MessageCapsule::text() const
{
    return label_->text();
}

void MessageCapsule::handleMessageChanged()
{
    const std::optional<QString>& message = lib_.message();
    if (message) {
        label_->setText(*message);
        show();
        animateTo(1);
    } else if (!isHidden()) {
        // The text stays while it slides out.
        animateTo(0);
    }
    place();
}

// Runs from the present shown_, so a change of direction midway does not jump: a message arriving
// at 0.4 goes from 0.4 to 1. A run already heading for the same end is left alone, so a new text
// does not restart it.
void MessageCapsule::animateTo(qreal end)
{
    if (motion_.state() == QAbstractAnimation::Running && motion_.endValue().toReal() == end)
        return;
    motion_.stop();
    if (shown_ == end) {
        if (end <= 0)
            hide();
        return;
    }
    motion_.setStartValue(shown_);
    motion_.setEndValue(end);
    motion_.start();
}

void MessageCapsule::place()
{
    QWidget* p = parentWidget();
    // A long message wraps rather than run past the column's edges.
    label_->setMaximumWidth(std::max(40, p->width() - 2 * kBottom - 2 * kPadX));
    // The text or the width limit may just have changed, so cached sizes are dropped before
    // sizeHint() is read.
    layout()->invalidate();
    const QSize size = sizeHint();
    resize(size);
    const int width = size.width();
    // Fully in, it sits kBottom above the bottom edge; on the way, lower by what is still to come.
    const int rest = int(std::lround((1 - shown_) * (height() + kBottom)));
    // At shown_ 0 the top edge lies exactly on the parent's bottom edge, out of sight; at 1 rest
    // is 0.
    move((p->width() - width) / 2, p->height() - kBottom - height() + rest);
}

bool MessageCapsule::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        place();
    return QWidget::eventFilter(watched, event);
}

void MessageCapsule::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QColor fill = palette().color(QPalette::Window);
    fill.setAlphaF(0.92f);
    // The half-pixel inset keeps the 1 px outline sharp and inside the widget. A 36 px high
    // capsule gives r a height of 35 and a radius of 17.5, so the ends are half circles.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = r.height() / 2;
    p.setPen(QPen(Theme::wash(palette(), 0.08), 1));
    p.setBrush(fill);
    p.drawRoundedRect(r, radius, radius);
}
