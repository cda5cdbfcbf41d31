#include "ui/kit/segmentedcontrol.h"

#include "ui/kit/theme.h"

#include <QAbstractButton>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

constexpr int kHeight = 24;
constexpr qreal kRadius = 6;

// The raised face of the current segment: the base colour on a light palette, a lighter shade of the
// window on a dark one (where the base is darker than the window).
QColor raised(const QPalette& palette)
{
    const QColor window = palette.color(QPalette::Window);
    return window.lightness() < 128 ? window.lighter(175) : palette.color(QPalette::Base);
}

class Segment : public QAbstractButton {
public:
    explicit Segment(const QString& text)
    {
        setText(text);
        setFont(Theme::font(12));
        setFixedHeight(kHeight);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setCursor(Qt::PointingHandCursor);
    }

    QSize sizeHint() const override { return {fontMetrics().horizontalAdvance(text()) + 24, kHeight}; }
    QSize minimumSizeHint() const override { return {fontMetrics().horizontalAdvance(text()) / 2 + 12, kHeight}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        if (isChecked()) {
            const QRectF face = QRectF(rect()).adjusted(2, 2, -2, -2);
            QPainterPath path;
            path.addRoundedRect(face, kRadius - 2, kRadius - 2);
            p.fillPath(path, raised(palette()));
            p.setPen(QPen(Theme::wash(palette(), 0.12), 1));
            p.drawPath(path);
        } else if (isDown()) {
            p.fillRect(rect().adjusted(2, 2, -2, -2), Theme::wash(palette(), 0.06));
        }
        p.setPen(isEnabled() ? palette().color(QPalette::WindowText) : Theme::tertiary(palette()));
        p.setLayoutDirection(text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
        p.drawText(rect().adjusted(6, 0, -6, 0), Qt::AlignCenter | Qt::TextSingleLine,
                   fontMetrics().elidedText(text(), Qt::ElideRight, width() - 12));
    }
};

}  // namespace

SegmentedControl::SegmentedControl(const QStringList& labels, QWidget* parent) : ChoiceRow(0, parent)
{
    for (const QString& label : labels)
        addChoice(new Segment(label), 1);
    setFixedHeight(kHeight);
}

void SegmentedControl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF track = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(track, kRadius, kRadius);
    p.fillPath(path, Theme::wash(palette(), 0.06));
    p.setPen(QPen(Theme::wash(palette(), 0.1), 1));
    p.drawPath(path);
    // Hairlines between two segments that are both not current.
    for (int i = 1; i < count(); ++i) {
        if (i == current() || i - 1 == current())
            continue;
        // The boundary is the left edge of whichever of the two lies to the right (right to left
        // included).
        const qreal x = std::max(choice(i - 1)->geometry().left(), choice(i)->geometry().left()) - 0.5;
        p.drawLine(QPointF(x, 6), QPointF(x, height() - 6));
    }
}
