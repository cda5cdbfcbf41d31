#include "core/media/analyzer.h"

// Placeholder until hashing lands.
namespace Analyzer {

std::optional<QString> sha256(const QString&, std::optional<qint64>)
{
    return std::nullopt;
}

}  // namespace Analyzer
