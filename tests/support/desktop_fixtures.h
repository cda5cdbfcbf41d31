#pragma once

#include "support/tempenv.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace fovatest {

// A program that only records how it was called: a /bin/sh script that appends the number of its
// arguments and then each argument, every one NUL-terminated, to its log. The log exists (empty)
// from the start.
struct Recorder {
    QString program;
    QString log;

    // The argument lists of the runs so far, in order; a run still being written is left out.
    QList<QStringList> runs() const;
    // Waits on changes of the log (events processed) until at least n runs are logged; false when
    // timeoutMs passed first.
    bool waitForRuns(qsizetype n, int timeoutMs = 10000) const;
};

// Writes a recorder at path (folders created).
Recorder writeRecorder(const QString& path);

struct FakeSibling {
    QString entryFile;  // the .desktop file
    Recorder recorder;  // what its Exec runs
};

// Writes `<id>.desktop` into appsDir (default: the applications folder of XDG_DATA_HOME) with
// Type=Application, Name=<the id's last dotted part> and Exec=<the quoted recorder> %u, then the
// keys given, each line as it stands in the file (escaped already). A key given replaces the
// default of that name; an empty value leaves the key out. The recorder lives in a folder of its
// own under the root whose name holds a blank.
FakeSibling fakeSibling(const TempEnv& env, const QString& id, const QList<QPair<QString, QString>>& keys = {},
                        const QString& appsDir = {});

// Puts a recorder named xdg-open first on PATH (for the life of env).
Recorder fakeXdgOpen(TempEnv& env);

// What desktop-file-validate says of the file: empty when it accepts it without a remark (a missing validator
// is a complaint too: scripts/setup installs it).
QString desktopFileProblems(const QString& path);

}  // namespace fovatest
