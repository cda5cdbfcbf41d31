#include "library_steps.h"

// Placeholder until the plan steps land.
namespace devtool {

int runLibraryPlanSteps(Library&, const QStringList&, QTextStream&, QTextStream&)
{
    return 0;
}

}  // namespace devtool
