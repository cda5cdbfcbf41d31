/*
 * Asks the file manager over D-Bus without blocking and falls back to opening a folder when the
 * bus is not connected or the call ends in an error, a timeout included. Each outcome goes through
 * one queued callback, so the caller's function does not run inside showItems() itself.
 */
#include "platform/desktop/filemanager.h"

#include "platform/desktop/desktop.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFileInfo>
#include <QUrl>

namespace filemanager {

namespace {

void openFolder(const QString& path, const std::function<void(Way)>& done)
{
    const QFileInfo info(path);
    const QString folder = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
    const bool opened = desktop::current().openUrl(QUrl::fromLocalFile(folder));
    if (done)
        done(opened ? Way::folderOpened : Way::failed);
}

}  // namespace

void showItems(const QStringList& paths, std::function<void(Way)> done, int replyTimeoutMs)
{
    auto* app = QCoreApplication::instance();
    // Also handed to openFolder() as its callback, so the fallback reports through the event loop
    // too.
    auto later = [app, done](Way way) {
        if (done && app)
            QMetaObject::invokeMethod(app, [done, way] { done(way); }, Qt::QueuedConnection);
    };
    if (paths.isEmpty()) {
        later(Way::failed);
        return;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The watcher below needs the application object as parent and context, so without one the
    // folder is opened directly.
    if (!bus.isConnected() || !app) {
        openFolder(paths.first(), later);
        return;
    }
    QStringList uris;
    for (const QString& p : paths)
        uris << QString::fromLatin1(QUrl::fromLocalFile(p).toEncoded());
    QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(kService), QString::fromLatin1(kPath),
                                                       QString::fromLatin1(kInterface), QStringLiteral("ShowItems"));
    call << uris << QString();
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, replyTimeoutMs), app);
    // The first path is captured by value because the caller's list may be gone when the reply
    // arrives.
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, app,
                     [watcher, first = paths.first(), later](QDBusPendingCallWatcher*) {
                         watcher->deleteLater();
                         if (watcher->isError())
                             openFolder(first, later);
                         else
                             later(Way::itemsShown);
                     });
}

}  // namespace filemanager
