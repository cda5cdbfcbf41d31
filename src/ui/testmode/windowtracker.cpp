/*
 * An application-wide event filter records window activations in a list of guarded pointers,
 * latest first. The queries combine that list with Qt's current top-level widgets and filter by
 * visibility, so hidden or destroyed windows drop out when asked. Nothing is cached beyond the
 * activation order.
 */
#include "ui/testmode/windowtracker.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace testmode {

WindowTracker::WindowTracker(QObject* parent) : QObject(parent)
{
    qApp->installEventFilter(this);
    // A window activated before the filter was installed sends no further event, so it is seeded
    // here.
    if (QWidget* active = QApplication::activeWindow())
        recent_ << active;
}

WindowTracker::~WindowTracker()
{
    qApp->removeEventFilter(this);
}

bool WindowTracker::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        if (w->isWindow()) {
            // Removing the window before prepending it keeps each window listed once; destroyed
            // ones are dropped in the same pass.
            recent_.removeIf([w](const QPointer<QWidget>& p) { return !p || p == w; });
            recent_.prepend(w);
        }
    }
    return QObject::eventFilter(watched, event);
}

QList<QWidget*> WindowTracker::byActivation() const
{
    QList<QWidget*> out;
    for (const QPointer<QWidget>& p : recent_)
        if (p && p->isVisible())
            out << p.data();
    // With A and B activated in that order and C never, the result is B, A, C.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !out.contains(w))
            out << w;
    return out;
}

QWidget* WindowTracker::mainWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == QLatin1String("Fova"))
            return w;
    return nullptr;
}

QWidget* WindowTracker::front() const
{
    for (QWidget* w : byActivation()) {
        // Menus and tips are windows of their own here, but no window a user works in.
        const Qt::WindowType type = w->windowType();
        if (type != Qt::Popup && type != Qt::ToolTip && w->frameGeometry().height() > kFrontMinHeight)
            return w;
    }
    return nullptr;
}

QWidget* WindowTracker::pictureTarget() const
{
    QWidget* main = mainWindow();
    if (!main)
        return nullptr;
    for (QWidget* w : byActivation()) {
        // The parent's window is compared, so a dialog whose parent is a widget inside the main
        // window counts too.
        if (w != main && w->windowModality() == Qt::WindowModal && w->parentWidget() &&
            w->parentWidget()->window() == main)
            return w;
    }
    return main;
}

WindowIds WindowTracker::ids() const
{
    WindowIds ids;
    if (QWidget* m = mainWindow())
        ids.main = qint64(m->winId());
    if (QWidget* f = front())
        ids.front = qint64(f->winId());
    return ids;
}

}  // namespace testmode
