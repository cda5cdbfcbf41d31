#include "faces_overlay.h"

// Placeholder until the face detector lands.
namespace devtool {

int drawFaces(const QString&, const QString&, QTextStream& log)
{
    log << "face detection is not built yet\n";
    return 1;
}

}  // namespace devtool
