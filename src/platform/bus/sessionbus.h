#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <optional>

class QDBusMessage;

// The user's session bus as a local channel for short text commands: one signal (an interface and
// a member) whose first argument is the text. Qt's D-Bus types stay in the .cpp.
namespace sessionbus {

// Why a DBUS_SESSION_BUS_ADDRESS value cannot serve as a local channel, or nothing when it is set
// and every address in it (";"-separated) is a "unix:" one. Any other transport (tcp, nonce-tcp, a
// launcher) could bring commands from elsewhere than this machine's own user. The text is English,
// for a log line.
std::optional<QString> refusal(const std::optional<QByteArray>& address);
// The same for this process's environment.
std::optional<QString> refusal();

// Listens on the session bus for the signal `member` of `interface` from any sender and any object
// path, and emits received() with its argument 0 when that is a string, else with "". The bus
// daemon admits only connections of the user who started it, and that is the sender check: a
// lookup of the sender's uid per message would fail for a sender that has already left. UI thread;
// signals arrive through the event loop.
class Listener : public QObject {
    Q_OBJECT
public:
    Listener(QString interface, QString member, QObject* parent = nullptr);

    // Refuses an address that is not local (refusal()), else connects to the bus and subscribes.
    // Returns once the bus has taken the subscription, so a signal sent after this returned is
    // received. Empty on success, else why not (English). Listening twice does nothing more.
    QString listen();
    bool listening() const { return listening_; }

Q_SIGNALS:
    void received(const QString& text);

private Q_SLOTS:
    // QtDBus delivers to a slot named as text; this is the only such connection.
    void handleMessage(const QDBusMessage& message);

private:
    QString interface_;
    QString member_;
    bool listening_ = false;
};

// Emits the signal on the bus (the session bus when `address` is empty, else the bus at that
// address, whose connection is kept for later sends) with `text` as its one argument, and returns
// once the bus daemon has routed it to its listeners. False when the bus cannot be reached. For
// tests and scripts.
bool send(const QString& interface, const QString& member, const QString& text, const QString& address = {});

}  // namespace sessionbus
