#pragma once

#include "core/library/plan.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <functional>

class WriteAhead;

// The file work of folder mode: carries out a plan's steps, plays an operation back, finds free
// numbered names. Never replaces a file; removals go to the Trash. Stateless; runs off the UI
// thread.
namespace Executor {

enum class Err { missing, occupied, changed };
// Localised reason: "dosya artık yerinde değil", "eski yerinde aynı adlı başka bir dosya var",
// "dosya plandan sonra değişti".
QString errText(Err e);

struct Options {
    // Gets i/n before every 20th step and 1.0 at the end, on the thread that runs apply.
    std::function<void(double)> progress;
    // By step id: a step whose file no longer has the planned size and modification time (or, for
    // a trash of an exact copy, its twin's SHA-256) is skipped with Err::changed.
    QHash<QUuid, FileCheck> checks;
    // The run's journal record, written ahead. When its begin() fails no step runs and the
    // operation comes back without steps.
    WriteAhead* record = nullptr;
};

// Carries the steps out in order and returns what was done. Never fails as a whole: a failed step
// becomes a "name: reason" text. A taken target gets the next free number, also when the name is
// taken while the step runs. A step whose file turns out to be a folder is refused.
Operation apply(const QString& title, const QList<Step>& steps, qint64 skipped, const Options& options);
Operation apply(const QString& title, const QList<Step>& steps, qint64 skipped,
                const std::function<void(double)>& progress = {});

struct UndoResult {
    qint64 ok = 0;
    QStringList failed;
    QList<Step> left;  // the steps that were not reversed, in the operation's order
};
// Plays the steps back in reverse (a copy goes to the Trash, a trashed file comes back and its
// Trash record goes), then removes the created folders that hold nothing but ".DS_Store". A step
// whose file is a folder by now is refused.
UndoResult undo(const Operation& op);

// The journal record an undo leaves: none when nothing could be reversed and something failed (the
// record stays as it was and can be undone again); the operation marked undone when nothing
// failed; else the operation with only the steps that were not reversed, still not undone, so a
// retry tries those alone.
std::optional<Operation> afterUndo(const Operation& op, const UndoResult& result);

// The path itself when free, else "stem (n).ext" with n from 2, skipping names that exist on disk
// or whose lower-cased path (text::folded) is in `taken`.
QString uniqueURL(const QString& path, const QSet<QString>& taken);
// The n-th clash name of a path: "stem (n).ext", or "stem (n)" without an extension.
QString numberedURL(const QString& path, qint64 n);

namespace testing {
// Called with each step's index before it runs (tests stop a run there). Empty: none.
void setBeforeStep(std::function<void(qsizetype index)> hook);
}  // namespace testing

}  // namespace Executor
