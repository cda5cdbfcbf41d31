#pragma once

#include "core/library/plan.h"

#include <QString>

#include <optional>

// The plain-text report of an applied operation, which "Ayrıntıları Göster" writes and opens.
// Reports are kept in a folder of the user's own ($XDG_CACHE_HOME/Fova/Raporlar, 0700), not in the
// shared temporary folder, where another local user could read the paths or plant a link in the
// report's place.
namespace OperationReport {

// Step lines a report holds at most.
constexpr qsizetype kMaxSteps = 400;

// The title, a blank line, then one line per step for the first kMaxSteps steps in stored order
// ("from  →  to", nothing after the arrow for a step without a target), then "! " and each failure
// text, the lines joined by line feeds.
QString text(const Operation& op);

// The reports' folder: $XDG_CACHE_HOME/Fova/Raporlar.
QString folder();
// "Fova-" + the first 8 characters of the upper-case id + ".txt".
QString fileName(const Operation& op);

// Writes the report (UTF-8, 0600, through storedfile: an earlier report of the operation is
// replaced whole, never left half written) into folder(), made 0700. The file's path, or nothing
// when it could not be written. Blocking; any thread.
std::optional<QString> write(const Operation& op);

}  // namespace OperationReport
