/*
 * Puts a fake file manager on the session bus that notes the ShowItems calls it accepts. start()
 * claims the service name before it exports the object, and the destructor withdraws both before
 * closing the connection.
 */
#include "support/fakefilemanager.h"

#include <QDBusError>

namespace fovatest {

namespace {
// A connection name of its own keeps this apart from QDBusConnection::sessionBus(), so closing it
// leaves the default connection open.
const QString kConnection = QStringLiteral("fova-fake-filemanager");
const QString kService = QStringLiteral("org.freedesktop.FileManager1");
}  // namespace

FakeFileManager::FakeFileManager() : bus_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, kConnection))
{
}

FakeFileManager::~FakeFileManager()
{
    if (bus_.isConnected()) {
        bus_.unregisterObject(QStringLiteral("/org/freedesktop/FileManager1"));
        bus_.unregisterService(kService);
    }
    QDBusConnection::disconnectFromBus(kConnection);
}

bool FakeFileManager::start()
{
    return bus_.isConnected() && bus_.registerService(kService)
           && bus_.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), this, QDBusConnection::ExportAllSlots);
}

void FakeFileManager::ShowItems(const QStringList& uris, const QString& startupId)
{
    // A refused call is answered with an error and leaves no trace in shown or startupIds.
    if (failing) {
        sendErrorReply(QDBusError::Failed, QStringLiteral("the fake file manager refuses"));
        return;
    }
    shown << uris;
    startupIds << startupId;
    if (silent)
        setDelayedReply(true);  // and no reply ever follows
}

}  // namespace fovatest
