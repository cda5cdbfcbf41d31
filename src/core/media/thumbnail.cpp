#include "core/media/analyzer.h"

// Placeholder until decoding lands.
namespace Analyzer {

QImage thumbnail(const QString&, MediaKind, int)
{
    return {};
}

QImage videoFrame(const QString&, int)
{
    return {};
}

}  // namespace Analyzer
