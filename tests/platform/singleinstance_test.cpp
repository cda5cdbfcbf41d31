#include "platform/bus/singleinstance.h"

#include "platform/bus/sessionbus.h"
#include "support/waits.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QProcess>
#include <QSignalSpy>

#include <cstdio>

#include <optional>

namespace {

constexpr char kHolderVariable[] = "FOVA_TEST_NAME_HOLDER";

// A name of this test process's own: ctest runs the tests side by side on one session bus.
QString testName()
{
    return QStringLiteral("io.nuv.FovaTest.Tek%1").arg(QCoreApplication::applicationPid());
}

// Sets or unsets an environment variable for the scope.
class ScopedVariable {
public:
    ScopedVariable(const char* name, std::optional<QByteArray> value) : name_(name)
    {
        if (qEnvironmentVariableIsSet(name))
            old_ = qgetenv(name);
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    ~ScopedVariable()
    {
        if (old_)
            qputenv(name_, *old_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    std::optional<QByteArray> old_;
};

#define SKIP_WITHOUT_BUS()                                                                                   \
    if (sessionbus::refusal())                                                                               \
    GTEST_SKIP() << "no local session bus (scripts/test runs the tests under dbus-run-session)"

}  // namespace

TEST(SingleInstance, NamesAndTokens)
{
    EXPECT_EQ(SingleInstance::objectPath(QStringLiteral("io.nuv.Fova")), "/io/nuv/Fova");
    const struct {
        const char* name;
        QVariantMap data;
        QString token;
    } cases[] = {
        {"none", {}, ""},
        {"activation token", {{"activation-token", "a1"}}, "a1"},
        {"startup id", {{"desktop-startup-id", "s1"}}, "s1"},
        {"both: the activation token", {{"desktop-startup-id", "s1"}, {"activation-token", "a1"}}, "a1"},
        {"empty token: the startup id", {{"activation-token", ""}, {"desktop-startup-id", "s1"}}, "s1"},
        {"no text", {{"activation-token", 5}}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SingleInstance::activationToken(c.data), c.token);
    }
}

// The first start owns the name; a later one with URIs hands them over with its platform data, one
// without asks for activation; both end as forwarded, and ActivateAction is answered and ignored.
TEST(SingleInstance, LaterStartsGoToTheFirst)
{
    SKIP_WITHOUT_BUS();
    SingleInstance first(testName());
    ASSERT_EQ(first.start({}, {}), SingleInstance::Role::primary);
    QSignalSpy opened(&first, &SingleInstance::openRequested);
    QSignalSpy activated(&first, &SingleInstance::activateRequested);

    const QStringList uris{"file:///T/b%20c", "fova://benzer?dosya=/x"};
    SingleInstance second(testName());
    EXPECT_EQ(second.start(uris, {{"activation-token", "tok"}}), SingleInstance::Role::forwarded);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.at(0).at(0).toStringList(), uris);
    EXPECT_EQ(opened.at(0).at(1).toMap(), (QVariantMap{{"activation-token", "tok"}}));
    EXPECT_EQ(activated.size(), 0);

    SingleInstance third(testName());
    EXPECT_EQ(third.start({}, {{"desktop-startup-id", "id"}}), SingleInstance::Role::forwarded);
    ASSERT_EQ(activated.size(), 1);
    EXPECT_EQ(activated.at(0).at(0).toMap(), (QVariantMap{{"desktop-startup-id", "id"}}));

    QDBusConnection caller = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("caller"));
    QDBusMessage action = QDBusMessage::createMethodCall(testName(), SingleInstance::objectPath(testName()),
                                                         QStringLiteral("org.freedesktop.Application"),
                                                         QStringLiteral("ActivateAction"));
    action << QStringLiteral("quit") << QVariantList() << QVariantMap();
    EXPECT_EQ(caller.call(action, QDBus::BlockWithGui, 5000).type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(opened.size(), 1);
    EXPECT_EQ(activated.size(), 1);
    QDBusConnection::disconnectFromBus(QStringLiteral("caller"));
}

TEST(SingleInstance, ReleasedNameGoesToTheNextStart)
{
    SKIP_WITHOUT_BUS();
    SingleInstance first(testName());
    ASSERT_EQ(first.start({}, {}), SingleInstance::Role::primary);
    first.release();
    first.release();
    SingleInstance next(testName());
    EXPECT_EQ(next.start({QStringLiteral("file:///x")}, {}), SingleInstance::Role::primary);
}

// A holder of the name that does not serve the interface: the start goes on alone. The holder is
// another process, as it would be in use; a holder on a second connection of this process has hung
// the test inside the bus library under load.
TEST(SingleInstance, AHolderThatDoesNotAnswerLeavesTheStartAlone)
{
    SKIP_WITHOUT_BUS();
    QProcess holder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kHolderVariable), testName());
    holder.setProcessEnvironment(environment);
    holder.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=SingleInstance.HolderChildKeepsTheName")});
    QByteArray said;
    while (!said.contains("holding\n")) {
        ASSERT_TRUE(holder.waitForReadyRead(20000)) << said.toStdString();
        said += holder.readAllStandardOutput();
    }
    SingleInstance start(testName());
    EXPECT_EQ(start.start({QStringLiteral("file:///x")}, {}), SingleInstance::Role::alone);
    holder.closeWriteChannel();
    EXPECT_TRUE(holder.waitForFinished(20000));
}

// The child of the test above: it owns the name, serves nothing, and keeps the name until its input
// closes.
TEST(SingleInstance, HolderChildKeepsTheName)
{
    const QString name = qEnvironmentVariable(kHolderVariable);
    if (name.isEmpty())
        GTEST_SKIP() << "run by SingleInstance.AHolderThatDoesNotAnswerLeavesTheStartAlone";
    QDBusConnection holder = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("holder"));
    ASSERT_TRUE(holder.registerService(name));
    std::printf("holding\n");
    std::fflush(stdout);
    char buffer[64];
    while (std::fread(buffer, 1, sizeof buffer, stdin) > 0) {
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("holder"));
}

TEST(SingleInstance, WithoutALocalBusEachStartRunsAlone)
{
    for (const std::optional<QByteArray>& address : {std::optional<QByteArray>(), std::optional<QByteArray>("tcp:host=127.0.0.1,port=9")}) {
        SCOPED_TRACE(address ? address->constData() : "unset");
        ScopedVariable bus("DBUS_SESSION_BUS_ADDRESS", address);
        SingleInstance start(testName());
        EXPECT_EQ(start.start({}, {}), SingleInstance::Role::alone);
        start.release();
    }
}
