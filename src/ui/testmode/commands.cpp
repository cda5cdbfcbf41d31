/*
 * Hands one runner to each command group's registration in turn, and tests paths for a leading
 * slash.
 */
#include "ui/testmode/commands.h"

namespace testmode {

void addCommands(Runner& runner)
{
    addSourceCommands(runner);
    addPlanCommands(runner);
    addJobCommands(runner);
    addMarkCommands(runner);
    addPhotosCommands(runner);
}

bool isAbsolute(const QString& path)
{
    return path.startsWith(QLatin1Char('/'));
}

}  // namespace testmode
