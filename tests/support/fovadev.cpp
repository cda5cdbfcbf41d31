#include "support/fovadev.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QSignalSpy>

namespace fovatest {

namespace {

// A path under the build folder the tests run from (build/tests/… → build/…).
QString buildPath(const QString& relative)
{
    const QString dir = qEnvironmentVariableIsEmpty("FOVA_BINARY_DIR")
                            ? QCoreApplication::applicationDirPath() + QStringLiteral("/..")
                            : qEnvironmentVariable("FOVA_BINARY_DIR");
    return QDir::cleanPath(dir + QLatin1Char('/') + relative);
}

}  // namespace

QString fovaDevPath()
{
    return buildPath(QStringLiteral("tools/fova-dev"));
}

QString viewLabPath()
{
    return buildPath(QStringLiteral("tools/fova-viewlab/fova-viewlab"));
}

QString packageScriptPath()
{
    return qEnvironmentVariable("FOVA_SOURCE_DIR") + QStringLiteral("/scripts/package");
}

DevRun fovaDev(const QStringList& args, int timeoutMs)
{
    return runProgram(fovaDevPath(), args, timeoutMs);
}

DevRun viewLab(const QStringList& args, int timeoutMs)
{
    return runProgram(viewLabPath(), args, timeoutMs);
}

DevRun runProgram(const QString& program, const QStringList& args, int timeoutMs)
{
    QProcess p;
    // The event loop runs while it waits, so a server of the test itself can answer the tool.
    QSignalSpy finished(&p, &QProcess::finished);
    p.start(program, args);
    DevRun r;
    if (p.waitForStarted(timeoutMs) && (!finished.isEmpty() || finished.wait(timeoutMs)) &&
        p.exitStatus() == QProcess::NormalExit)
        r.code = p.exitCode();
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

}  // namespace fovatest
