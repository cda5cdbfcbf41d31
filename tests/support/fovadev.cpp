#include "support/fovadev.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

namespace fovatest {

QString fovaDevPath()
{
    const QString dir = qEnvironmentVariableIsEmpty("FOVA_BINARY_DIR")
                            ? QCoreApplication::applicationDirPath() + QStringLiteral("/..")
                            : qEnvironmentVariable("FOVA_BINARY_DIR");
    return QDir::cleanPath(dir + QStringLiteral("/tools/fova-dev"));
}

DevRun fovaDev(const QStringList& args, int timeoutMs)
{
    QProcess p;
    p.start(fovaDevPath(), args);
    DevRun r;
    if (p.waitForFinished(timeoutMs) && p.exitStatus() == QProcess::NormalExit)
        r.code = p.exitCode();
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

}  // namespace fovatest
