#include "support/fovadev.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

namespace fovatest {

namespace {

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

DevRun runProgram(const QString& program, const QStringList& args, int timeoutMs)
{
    QProcess p;
    p.start(program, args);
    DevRun r;
    if (p.waitForFinished(timeoutMs) && p.exitStatus() == QProcess::NormalExit)
        r.code = p.exitCode();
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

DevRun fovaDev(const QStringList& args, int timeoutMs)
{
    return runProgram(fovaDevPath(), args, timeoutMs);
}

DevRun viewLab(const QStringList& args, int timeoutMs)
{
    return runProgram(viewLabPath(), args, timeoutMs);
}

}  // namespace fovatest
