#pragma once

// Runs the built fova-dev beside the tests (build/tests/test_tools → build/tools/fova-dev) with the
// test's environment. Header only: the support library has no business with the tools.

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>

namespace fovatest {

struct DevRun {
    int code = -1;
    bool crashed = false;  // ended by a signal
    QByteArray out;
    QByteArray err;
    // The stdout lines that are JSON objects.
    QList<QJsonObject> lines() const
    {
        QList<QJsonObject> o;
        for (const QByteArray& l : out.split('\n'))
            if (const QJsonDocument d = QJsonDocument::fromJson(l); d.isObject())
                o << d.object();
        return o;
    }
};

inline QString devTool()
{
    const QString dir = qEnvironmentVariableIsEmpty("FOVA_BINARY_DIR")
                            ? QCoreApplication::applicationDirPath() + QStringLiteral("/..")
                            : qEnvironmentVariable("FOVA_BINARY_DIR");
    return QDir::cleanPath(dir + QStringLiteral("/tools/fova-dev"));
}

inline bool devToolBuilt()
{
    return QFileInfo(devTool()).isExecutable();
}

inline DevRun fovaDev(const QStringList& args, const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(devTool(), args);
    if (!p.waitForFinished(120000))
        return {};
    return {p.exitCode(), p.exitStatus() == QProcess::CrashExit, p.readAllStandardOutput(), p.readAllStandardError()};
}

}  // namespace fovatest
