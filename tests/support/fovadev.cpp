#include "support/fovadev.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QSignalSpy>

namespace fovatest {

QString fovaDevPath()
{
    const QString dir = qEnvironmentVariableIsEmpty("FOVA_BINARY_DIR")
                            ? QCoreApplication::applicationDirPath() + QStringLiteral("/..")
                            : qEnvironmentVariable("FOVA_BINARY_DIR");
    return QDir::cleanPath(dir + QStringLiteral("/tools/fova-dev"));
}

QString packageScriptPath()
{
    return qEnvironmentVariable("FOVA_SOURCE_DIR") + QStringLiteral("/scripts/package");
}

DevRun fovaDev(const QStringList& args, int timeoutMs)
{
    return runProgram(fovaDevPath(), args, timeoutMs);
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
