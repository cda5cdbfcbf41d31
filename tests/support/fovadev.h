#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace fovatest {

// The fova-dev beside the tests' build folder (build/tests/… → build/tools/fova-dev).
QString fovaDevPath();

struct DevRun {
    int code = -1;  // -1 when it did not finish in time or crashed
    QByteArray out;
    QByteArray err;
};

// Runs a program with the arguments in this process's environment and waits for it, running this
// thread's event loop meanwhile (a server in the test can answer it).
DevRun runProgram(const QString& program, const QStringList& args, int timeoutMs = 60000);
// The same for fova-dev.
DevRun fovaDev(const QStringList& args, int timeoutMs = 60000);

// The view lab beside the tests' build folder (build/tools/fova-viewlab/fova-viewlab), and a run of it.
QString viewLabPath();
DevRun viewLab(const QStringList& args, int timeoutMs = 60000);

// scripts/package of the source tree (FOVA_SOURCE_DIR).
QString packageScriptPath();

}  // namespace fovatest
