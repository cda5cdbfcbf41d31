/*
 * Arming builds one object that holds the window tracker, the command runner and the bus listener,
 * and publishes it only once listening has succeeded. From then on bus signals and direct calls
 * both end in the runner, and the engines' hook triggers its dump. A flag records that arming
 * happened, while a guarded pointer tells whether the object still lives.
 */
#include "ui/testmode/testmode.h"

#include "platform/buildinfo.h"
#include "platform/bus/sessionbus.h"
#include "platform/settings.h"
#include "platform/softassert.h"
#include "platform/work.h"
#include "ui/testmode/runner.h"
#include "ui/testmode/windowtracker.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>

#include <cstdio>

namespace TestHook {

namespace {

// What an armed test mode holds; a child of the application object.
class Armed : public QObject {
public:
    Armed(const Engines& engines, QObject* owner)
        : QObject(owner), runner(engines, tracker, stateFile()), listener(name(), member())
    {
    }
    // The guarded pointer clears only in the QObject destructor, after the runner member is gone,
    // so the hook must be emptied first.
    ~Armed() override { install({}); }

    // Declaration order matters: the runner keeps a reference to the tracker, so the tracker is
    // built before it and destroyed after it.
    testmode::WindowTracker tracker;
    testmode::Runner runner;
    sessionbus::Listener listener;
};

// Stays true after the armed object is gone, so the mode is not armed again in the same process.
bool armedFlag = false;
QPointer<Armed> armed;

void say(const QString& line)
{
    std::fprintf(stderr, "fova: %s\n", qPrintable(line));
}

}  // namespace

bool installIfEnabled(const Engines& engines, QObject* owner)
{
    FOVA_ASSERT(work::onUiThread(), return false);
    if (armedFlag)
        return true;
    if (!engines.store.boolValue(QStringLiteral("testModu")).value_or(false))
        return false;
    auto* mode = new Armed(engines, owner);
    if (const QString why = mode->listener.listen(); !why.isEmpty()) {
        delete mode;
        say(QStringLiteral("test mode not armed: %1").arg(why));
        return false;
    }
    armedFlag = true;
    armed = mode;
    QObject::connect(&mode->listener, &sessionbus::Listener::received, &mode->runner, &testmode::Runner::run);
    install([] {
        if (armed)
            armed->runner.dump();
    });
    say(QStringLiteral("test mode armed: commands are the signal %1.%2 on the session bus, the state is in %3")
            .arg(name(), member(), stateFile()));
    mode->runner.dump();
    return true;
}

void run(const QString& command)
{
    if (armed)
        armed->runner.run(command);
}

bool enabled()
{
    return armedFlag;
}

QString name()
{
    static const QString n = buildinfo::appId() + QStringLiteral(".deneme");
    return n;
}

QString member()
{
    return QStringLiteral("komut");
}

QString stateFile()
{
    static const QString f = QDir::tempPath() + QStringLiteral("/fova-durum-") +
                             QString::number(QCoreApplication::applicationPid()) + QStringLiteral(".json");
    return f;
}

}  // namespace TestHook
