#pragma once

#include <QStringList>
#include <QTextStream>

class Library;

namespace devtool {

// The plan steps of `fova-dev library` (--organise, --dest D, --copy, --trash-exact, --rename,
// --apply, --undo-last), run after the scan and the analysis flags on an engine that is idle.
// Prints JSON lines; returns the exit code.
int runLibraryPlanSteps(Library& lib, const QStringList& args, QTextStream& out, QTextStream& err);

}  // namespace devtool
