#include "ui/dropfilter.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

DropFilter::DropFilter(QWidget* window, QObject* parent) : QObject(parent), window_(window)
{
    // Qt offers a drag only to widgets that accept drops, or to one of their parents that does.
    window->setAcceptDrops(true);
    qApp->installEventFilter(this);
}

DropFilter::~DropFilter()
{
    qApp->removeEventFilter(this);
}

QStringList DropFilter::localPaths(const QList<QUrl>& urls)
{
    QStringList out;
    for (const QUrl& url : urls) {
        // A host names another machine: "file://host/home" is no local "/home".
        if (!url.isLocalFile())
            continue;
        const QString host = url.host();
        if (host.isEmpty())
            out << url.toLocalFile();
        else if (host == QLatin1String("localhost"))
            out << url.path(QUrl::FullyDecoded);
    }
    return out;
}

bool DropFilter::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !window_ || widget->window() != window_)
        return false;
    auto* drop = static_cast<QDropEvent*>(event);
    if (!drop->mimeData() || !drop->mimeData()->hasUrls())
        return false;
    // We only read where the folders are: a copy (or link) drop, never a move that could tell the
    // source to remove what it handed over.
    const Qt::DropActions possible = drop->possibleActions();
    if (possible & Qt::CopyAction)
        drop->setDropAction(Qt::CopyAction);
    else if (possible & Qt::LinkAction)
        drop->setDropAction(Qt::LinkAction);
    drop->accept();
    if (type == QEvent::Drop) {
        // After the drop has ended: adding may ask the user, which must not stall the drag's source.
        QMetaObject::invokeMethod(
            this, [this, paths = localPaths(drop->mimeData()->urls())] { Q_EMIT dropped(paths); },
            Qt::QueuedConnection);
    }
    return true;
}
