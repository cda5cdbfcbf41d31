/*
 * Provides fakes for testing how programs are started: scripts that log their arguments, desktop
 * entries that run such a script, and an xdg-open found first on PATH. writeRecorder() is the base
 * of both fakes, and a test reads the calls back through Recorder::runs() or waits for them with
 * waitForRuns(). Script and parser share one log format, so a change to one needs the same change
 * in the other. A failed write is reported as a test failure and not returned to the caller.
 */
#include "support/desktop_fixtures.h"

#include "platform/desktop/execline.h"
#include "support/fileops_fixtures.h"
#include "support/thumbs_fixtures.h"
#include "support/waits.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace fovatest {

namespace {

// Within single quotes the shell takes everything literally except the quote itself, so each one
// closes the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
QString shellSingleQuoted(const QString& s)
{
    QString q = s;
    q.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + q + QLatin1Char('\'');
}

void writeText(const QString& path, const QByteArray& text, QFileDevice::Permissions perms)
{
    if (!putFile(path, text) || !QFile::setPermissions(path, perms))
        ADD_FAILURE() << "could not write " << path.toStdString();
}

}  // namespace

QList<QStringList> Recorder::runs() const
{
    QFile f(log);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    // An empty log still splits into one empty field, so there is something for removeLast() to
    // take.
    QList<QByteArray> fields = bytes.split('\0');
    fields.removeLast();  // what follows the last NUL: empty, or a field being written
    QList<QStringList> runs;
    qsizetype i = 0;
    while (i < fields.size()) {
        bool ok = false;
        const qsizetype n = fields[i].toLongLong(&ok);
        // A run counts only when its number and all its arguments are there. The fields 2, a, b,
        // 1, c give two runs; without c, i + 1 + n = 3 + 1 + 1 = 5 exceeds the 4 fields and the
        // loop stops after the first.
        if (!ok || n < 0 || i + 1 + n > fields.size())
            break;
        QStringList args;
        for (qsizetype k = 0; k < n; ++k)
            args << QString::fromUtf8(fields[i + 1 + k]);
        runs << args;
        i += 1 + n;
    }
    return runs;
}

bool Recorder::waitForRuns(qsizetype n, int timeoutMs) const
{
    return waitUntil([&] { return runs().size() >= n; }, {log}, timeoutMs);
}

Recorder writeRecorder(const QString& path)
{
    Recorder r{path, path + QStringLiteral(".log")};
    // printf repeats its format for each operand, so one call writes the count and all arguments
    // with a NUL after each. Appending keeps the earlier runs.
    const QByteArray script = "#!/bin/sh\n"
                              "printf '%s\\0' \"$#\" \"$@\" >> " +
                              shellSingleQuoted(r.log).toUtf8() + "\n";
    writeText(path, script, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    writeText(r.log, {}, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return r;
}

FakeSibling fakeSibling(const TempEnv& env, const QString& id, const QList<QPair<QString, QString>>& keys,
                        const QString& appsDir)
{
    FakeSibling s;
    s.recorder = writeRecorder(env.path(QStringLiteral("programs/") + id + QStringLiteral(" bin/recorder")));
    const QString dir = appsDir.isEmpty() ? env.dataHome() + QStringLiteral("/applications") : appsDir;
    s.entryFile = dir + QLatin1Char('/') + id + QStringLiteral(".desktop");

    // The recorder's path holds no backslash, so the Exec form needs no key-file escape.
    QList<QPair<QString, QString>> lines{
        {QStringLiteral("Type"), QStringLiteral("Application")},
        {QStringLiteral("Name"), id.section(QLatin1Char('.'), -1)},
        {QStringLiteral("Exec"), desktop::quoteArgument(s.recorder.program) + QStringLiteral(" %u")},
    };
    // A default is replaced in its place and a new key goes to the end; when a key is given twice,
    // the later value wins. Empty values are dropped only when the text is put together.
    for (const auto& [key, value] : keys) {
        const auto it = std::find_if(lines.begin(), lines.end(), [&key](const auto& l) { return l.first == key; });
        if (it != lines.end())
            it->second = value;
        else
            lines.append({key, value});
    }
    QString text = QStringLiteral("[Desktop Entry]\n");
    for (const auto& [key, value] : lines) {
        if (!value.isEmpty())
            text += key + QLatin1Char('=') + value + QLatin1Char('\n');
    }
    writeText(s.entryFile, text.toUtf8(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return s;
}

Recorder fakeXdgOpen(TempEnv& env)
{
    const Recorder r = writeRecorder(env.path(QStringLiteral("xdg-bin/xdg-open")));
    // The previous PATH stays behind the new folder, so other programs are still found.
    env.set("PATH", QFileInfo(r.program).absolutePath() + QLatin1Char(':') + qEnvironmentVariable("PATH"));
    return r;
}

QString desktopFileProblems(const QString& path)
{
    // Tests narrow PATH to their own fakes; the validator is the system's.
    QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (validator.isEmpty())
        validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"),
                                                   {QStringLiteral("/usr/bin"), QStringLiteral("/bin")});
    if (validator.isEmpty())
        return QStringLiteral("desktop-file-validate is missing: scripts/setup installs it");
    QString log;
    // Success alone is not enough, because the validator can accept a file and still print a
    // warning or hint.
    if (runTool(validator, {path}, &log) && log.trimmed().isEmpty())
        return {};
    return QStringLiteral("desktop-file-validate: ") + log;
}

}  // namespace fovatest
