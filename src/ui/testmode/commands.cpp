#include "ui/testmode/commands.h"

namespace testmode {

void addCommands(Runner& runner)
{
    addSourceCommands(runner);
}

bool isAbsolute(const QString& path)
{
    return path.startsWith(QLatin1Char('/'));
}

}  // namespace testmode
