#pragma once

#include "core/library/plan.h"

#include <QSet>
#include <QString>

#include <functional>

// The file work of folder mode: carries out a plan's steps, plays an operation back, finds free
// numbered names. Never replaces a file; removals go to the Trash. Stateless; runs off the UI
// thread.
namespace Executor {

enum class Err { missing, occupied };
QString errText(Err e);  // localised reason

// Carries the steps out in order and returns what was done. Never fails as a whole: a failed step
// becomes a "name: reason" text. A taken target gets the next free number, also when the name is
// taken while the step runs. `progress` gets i/n before every 20th step and 1.0 at the end, on
// the thread that runs apply.
Operation apply(const QString& title, const QList<Step>& steps, qint64 skipped,
                const std::function<void(double)>& progress = {});

struct UndoResult {
    qint64 ok = 0;
    QStringList failed;
};
// Plays the steps back in reverse (a copy goes to the Trash, a trashed file comes back and its
// Trash record goes), then removes the created folders that hold nothing but ".DS_Store".
UndoResult undo(const Operation& op);

// The path itself when free, else "stem (n).ext" with n from 2, skipping names that exist on disk
// or whose lower-cased path (text::folded) is in `taken`.
QString uniqueURL(const QString& path, const QSet<QString>& taken);

}  // namespace Executor
