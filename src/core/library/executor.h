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

Operation apply(const QString& title, const QList<Step>& steps, qint64 skipped,
                const std::function<void(double)>& progress = {});

struct UndoResult {
    qint64 ok = 0;
    QStringList failed;
};
UndoResult undo(const Operation& op);

// The path itself when free, else "stem (n).ext" with n from 2, skipping names that exist on disk
// or whose lower-cased path is in `taken`.
QString uniqueURL(const QString& path, const QSet<QString>& taken);

}  // namespace Executor
