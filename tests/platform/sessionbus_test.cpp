/*
 * Checks which D-Bus addresses are accepted for the session bus, and then sends real signals
 * through the bus to a listener in the same process. The second test needs a local bus and is
 * skipped when the address rule refuses the current one.
 */
#include "platform/bus/sessionbus.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QEventLoop>
#include <QTimer>

TEST(SessionBus, OnlyLocalAddressesServe)
{
    const struct {
        const char* name;
        // No value stands for an address that is not set, which is a separate case from one set to
        // empty text.
        std::optional<QByteArray> address;
        bool refused;
    } cases[] = {
        {"unset", std::nullopt, true},
        {"empty", QByteArray(""), true},
        {"socket path", QByteArray("unix:path=/run/user/1000/bus"), false},
        {"abstract socket with guid", QByteArray("unix:abstract=/tmp/dbus-Xy,guid=0123abcd"), false},
        {"two local ones", QByteArray("unix:path=/a;unix:tmpdir=/tmp"), false},
        {"tcp", QByteArray("tcp:host=127.0.0.1,port=1234"), true},
        {"local then tcp", QByteArray("unix:path=/a;tcp:host=example.org,port=1"), true},
        {"nonce-tcp", QByteArray("nonce-tcp:host=localhost,port=1,noncefile=/tmp/n"), true},
        {"unixexec", QByteArray("unixexec:path=/bin/sh"), true},
        {"autolaunch", QByteArray("autolaunch:"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // refusal returns a value when the address is refused. One entry that is not local is
        // enough to refuse a whole list, as in the case of local then tcp.
        EXPECT_EQ(sessionbus::refusal(c.address).has_value(), c.refused);
    }
}

// On the session bus scripts/test runs the tests under: a text arrives, a signal whose first
// argument is no text arrives as "", a signal of another interface does not arrive.
TEST(SessionBus, ListenerReceivesTheFirstArgumentAsText)
{
    if (sessionbus::refusal())
        GTEST_SKIP() << "no local session bus (scripts/test runs the tests under dbus-run-session)";
    const QString iface = QStringLiteral("io.nuv.FovaTest.deneme");
    sessionbus::Listener listener(iface, QStringLiteral("komut"));
    // listen reports failure as text, so an empty string means that it is listening.
    ASSERT_EQ(listener.listen(), QString());
    QStringList got;
    QEventLoop loop;
    QObject::connect(&listener, &sessionbus::Listener::received, [&](const QString& t) {
        got << t;
        if (got.size() == 2)
            loop.quit();
    });

    // Sent ahead of the others: if it did get through, x would be likely to arrive before the loop
    // quits at two texts.
    ASSERT_TRUE(sessionbus::send(QStringLiteral("io.nuv.FovaTest.baska"), QStringLiteral("komut"), QStringLiteral("x")));
    ASSERT_TRUE(sessionbus::send(iface, QStringLiteral("komut"), QStringLiteral("kaynak:/a:b")));
    // The object path is arbitrary, because the listener is set up with an interface and a signal
    // name alone.
    QDBusMessage number = QDBusMessage::createSignal(QStringLiteral("/baska/yol"), iface, QStringLiteral("komut"));
    number << 42;
    ASSERT_TRUE(QDBusConnection::sessionBus().send(number));
    // A lost signal ends the wait after five seconds as a failed comparison instead of a hang.
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    // Sent and received in one process, the two may come in either order.
    got.sort();
    EXPECT_EQ(got, QStringList({"", "kaynak:/a:b"}));
}
