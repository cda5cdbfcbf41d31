/*
 * Takes a bus name for this process, or passes the start request on to whoever already holds it.
 * start() checks the address, opens its own connection, exports the object and only then asks for
 * the name; when the object or the name is not to be had, it calls the holder instead. Bus records
 * what was taken, so release() undoes just that. Incoming calls reach the adaptor, which emits
 * them as signals of its SingleInstance: connect those before events are processed, since a
 * request emitted to nobody is answered and lost.
 */
#include "platform/bus/singleinstance.h"

#include "platform/buildinfo.h"
#include "platform/bus/sessionbus.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>

#include <cstdio>

namespace {

// The call in start() uses this name while the adaptor repeats it in Q_CLASSINFO; if the two
// differ, a later start is turned away by the holder.
const QString kInterface = QStringLiteral("org.freedesktop.Application");

void say(const QString& line)
{
    std::fprintf(stderr, "fova: %s\n", qPrintable(line));
}

// The exported interface. Its public slots are the methods; they only hand the request to the
// owner's signals, so the caller has its answer before any work is done.
class ApplicationAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
public:
    explicit ApplicationAdaptor(SingleInstance* owner) : QDBusAbstractAdaptor(owner), owner_(owner) {}

public Q_SLOTS:
    void Activate(const QVariantMap& platform_data) { Q_EMIT owner_->activateRequested(platform_data); }
    void Open(const QStringList& uris, const QVariantMap& platform_data)
    {
        Q_EMIT owner_->openRequested(uris, platform_data);
    }
    // Without this slot QtDBus would answer the caller with an unknown-method error.
    void ActivateAction(const QString&, const QVariantList&, const QVariantMap&) {}

private:
    // Stays valid: the adaptor is the owner's child and is deleted with it.
    SingleInstance* owner_;
};

}  // namespace

struct SingleInstance::Bus {
    QString connectionName;
    QDBusConnection connection;
    bool exported = false;
    bool owned = false;

    explicit Bus(const QString& name)
        : connectionName(name), connection(QDBusConnection::connectToBus(QDBusConnection::SessionBus, name))
    {
    }
    // The member is only a handle. QtDBus keeps the connection under its name until told to drop
    // it, and the bus daemon frees the names it owned once it closes.
    ~Bus() { QDBusConnection::disconnectFromBus(connectionName); }
};

SingleInstance::SingleInstance(QString name, QObject* parent)
    : QObject(parent), name_(name.isEmpty() ? buildinfo::appId() : std::move(name))
{
    // Not stored, because registerObject() finds it among this object's children (ExportAdaptors)
    // and QObject deletes it.
    new ApplicationAdaptor(this);
}

// Defined here because unique_ptr needs the complete Bus to delete it.
SingleInstance::~SingleInstance() = default;

QString SingleInstance::objectPath(const QString& name)
{
    return QLatin1Char('/') + QString(name).replace(QLatin1Char('.'), QLatin1Char('/'));
}

QString SingleInstance::activationToken(const QVariantMap& platformData)
{
    for (const char* key : {"activation-token", "desktop-startup-id"}) {
        // A missing key gives an invalid QVariant and a number is not converted, so both move on
        // to the next key. An empty "activation-token" beside a "desktop-startup-id" of "abc"
        // gives "abc".
        const QVariant v = platformData.value(QLatin1String(key));
        if (v.metaType().id() == QMetaType::QString && !v.toString().isEmpty())
            return v.toString();
    }
    return {};
}

SingleInstance::Role SingleInstance::start(const QStringList& uris, const QVariantMap& platformData)
{
    if (const auto why = sessionbus::refusal()) {
        say(QStringLiteral("running alone: %1").arg(*why));
        return Role::alone;
    }
    // The object's address keeps the name unique within the process. Two instances sharing a name
    // would share one connection, and the first to go would close it for the other.
    bus_ = std::make_unique<Bus>(QStringLiteral("fova-single-instance-%1").arg(quintptr(this), 0, 16));
    QDBusConnection& bus = bus_->connection;
    if (!bus.isConnected()) {
        say(QStringLiteral("running alone: no session bus (%1)").arg(bus.lastError().message()));
        bus_.reset();
        return Role::alone;
    }

    // The object before the name: whoever sees the name owned finds the interface there.
    const QString path = objectPath(name_);
    // A failed export skips the name claim, as owning the name without the object would draw calls
    // that nothing here answers.
    bus_->exported = bus.registerObject(path, this, QDBusConnection::ExportAdaptors);
    if (bus_->exported) {
        const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply = bus.interface()->registerService(
            name_, QDBusConnectionInterface::DontQueueService, QDBusConnectionInterface::DontAllowReplacement);
        if (reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered) {
            bus_->owned = true;
            return Role::primary;
        }
        // The object goes, but the connection stays for the call below.
        bus.unregisterObject(path);
        bus_->exported = false;
    }

    // The arguments have to follow the adaptor's slots: Activate takes the map alone, Open the
    // list and then the map.
    QDBusMessage call = QDBusMessage::createMethodCall(name_, path, kInterface,
                                                       uris.isEmpty() ? QStringLiteral("Activate") : QStringLiteral("Open"));
    // Should the owner have left meanwhile, nothing is started in its place.
    call.setAutoStartService(false);
    if (!uris.isEmpty())
        call << uris;
    call << platformData;
    // With the event loop running: a caller in the owner's own thread (a test) gets its answer.
    const QDBusMessage answer = bus.call(call, QDBus::BlockWithGui, kCallTimeoutMs);
    // The reply's content does not matter. An error and a timeout both come back as another
    // message type and end in running alone.
    if (answer.type() == QDBusMessage::ReplyMessage) {
        bus_.reset();
        return Role::forwarded;
    }
    say(QStringLiteral("running alone: the program holding %1 did not take the request (%2)")
            .arg(name_, answer.errorMessage()));
    bus_.reset();
    return Role::alone;
}

void SingleInstance::release()
{
    if (!bus_)
        return;
    // The reverse of start(): the name goes before the object, so nobody finds the name owned with
    // nothing behind it.
    if (bus_->owned)
        bus_->connection.interface()->unregisterService(name_);
    if (bus_->exported)
        bus_->connection.unregisterObject(objectPath(name_));
    bus_.reset();
}

#include "singleinstance.moc"
