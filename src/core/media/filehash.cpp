/*
 * Passes the path and optional byte limit to the platform's SHA-256 routine.
 */
#include "core/media/analyzer.h"

#include "platform/hash.h"

namespace Analyzer {

std::optional<QString> sha256(const QString& path, std::optional<qint64> limit)
{
    return hashing::sha256Hex(path, limit);
}

}  // namespace Analyzer
