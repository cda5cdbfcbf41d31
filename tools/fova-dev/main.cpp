// fova-dev: runs one engine step headless and prints what it found, so the engines can be tried on
// real folders. Each subcommand lives in a file of its own.
#include "command.h"

#include "core/library/executor.h"
#include "core/photos/assetfacts.h"
#include "platform/settings.h"

#include <QGuiApplication>
#include <QMap>

#include <csignal>
#include <cstdio>

namespace devtool {

namespace {
struct Entry {
    QString usage;
    Handler handler;
};
QMap<QString, Entry>& registry()
{
    static QMap<QString, Entry> r;
    return r;
}
}  // namespace

Command::Command(const char* name, const char* usage, Handler handler)
{
    registry().insert(QString::fromUtf8(name), {QString::fromUtf8(usage), std::move(handler)});
}

}  // namespace devtool

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Fova"));
    // As the program's: what it adds to the photo library carries the facts the folder reader finds.
    photolib::PhotoLibrary::setApplicationSetup(AssetFacts::configure);
    // Tests of what a kill leaves behind: the process dies by SIGKILL before that step runs.
    bool killAt = false;
    const qsizetype killStep = qEnvironmentVariableIntValue("FOVA_DEV_KILL_AT_STEP", &killAt);
    if (killAt)
        Executor::testing::setBeforeStep([killStep](qsizetype i) {
            if (i == killStep)
                ::raise(SIGKILL);
        });
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList args = app.arguments().mid(1);
    auto& reg = devtool::registry();
    if (args.isEmpty() || !reg.contains(args.first())) {
        err << "usage: fova-dev COMMAND …\n";
        for (auto it = reg.cbegin(); it != reg.cend(); ++it)
            err << "  fova-dev " << it->usage << "\n";
        return 2;
    }
    const QString name = args.takeFirst();
    const int rc = reg.value(name).handler(args, out, err);
    out.flush();
    err.flush();
    return rc;
}
