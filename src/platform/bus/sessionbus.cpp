/*
 * Sends and receives one-string signals on the D-Bus session bus. A Listener checks the address
 * with refusal(), subscribes, then emits received() for each matching signal; send() is the other
 * end. Both finish with a round trip, so success means the daemon has handled what was sent.
 */
#include "platform/bus/sessionbus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QVariant>

namespace sessionbus {

namespace {

// A round trip to the daemon: it handles one connection's messages in order, so everything this
// connection sent before has been handled when the answer comes.
bool roundTrip(QDBusConnection& bus)
{
    const QDBusMessage ping = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping"));
    // Blocks for up to 5000 ms; an error or a timeout is not a ReplyMessage and counts as failure.
    return bus.call(ping, QDBus::Block, 5000).type() == QDBusMessage::ReplyMessage;
}

}  // namespace

std::optional<QString> refusal(const std::optional<QByteArray>& address)
{
    if (!address || address->trimmed().isEmpty())
        return QStringLiteral("DBUS_SESSION_BUS_ADDRESS is not set");
    // Every alternative in the list must be local: "unix:path=/a;tcp:host=b" is refused for its
    // second entry. Empty entries, as after a trailing ";", are skipped.
    for (const QByteArray& one : address->split(';')) {
        if (one.isEmpty())
            continue;
        if (!one.startsWith("unix:"))
            return QStringLiteral("the session bus address %1 is not a local (unix:) one").arg(QString::fromUtf8(one));
    }
    return std::nullopt;
}

std::optional<QString> refusal()
{
    if (!qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
        return refusal(std::nullopt);
    return refusal(qgetenv("DBUS_SESSION_BUS_ADDRESS"));
}

Listener::Listener(QString interface, QString member, QObject* parent)
    : QObject(parent), interface_(std::move(interface)), member_(std::move(member))
{
}

// Returns an empty string on success, otherwise the reason. A call after success changes nothing;
// after a failure it tries again.
QString Listener::listen()
{
    if (listening_)
        return {};
    if (const auto why = refusal())
        return *why;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return QStringLiteral("no session bus: %1").arg(bus.lastError().message());
    // Empty service and path: any sender, any object path.
    if (!bus.connect(QString(), QString(), interface_, member_, this, SLOT(handleMessage(QDBusMessage))))
        return QStringLiteral("the session bus refused the subscription: %1").arg(bus.lastError().message());
    // Once this is answered the subscription is in force, so signals sent after listen() returns
    // are not missed.
    if (!roundTrip(bus))
        return QStringLiteral("the session bus does not answer");
    listening_ = true;
    return {};
}

void Listener::handleMessage(const QDBusMessage& message)
{
    const QVariant first = message.arguments().value(0);
    // A signal with no argument, or a first one that is not a string, is still reported, with
    // empty text.
    Q_EMIT received(first.metaType().id() == QMetaType::QString ? first.toString() : QString());
}

bool send(const QString& interface, const QString& member, const QString& text, const QString& address)
{
    // One named connection per address: connectToBus gives the open one back.
    QDBusConnection bus = address.isEmpty() ? QDBusConnection::sessionBus()
                                            : QDBusConnection::connectToBus(address, QStringLiteral("fova-send ") + address);
    if (!bus.isConnected())
        return false;
    QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/"), interface, member);
    signal << text;
    // send() only queues the message; the round trip keeps a caller about to exit from losing it.
    // True does not mean that anyone was listening.
    return bus.send(signal) && roundTrip(bus);
}

}  // namespace sessionbus
