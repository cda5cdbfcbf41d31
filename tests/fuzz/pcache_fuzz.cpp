// The analysis cache file from hostile bytes: any input decodes to a map or to nothing, and what
// decodes encodes and decodes to the same number of records.
#include "core/photos/cachefile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const PCacheMap map = cachefile::decode(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!map.isEmpty() && cachefile::decode(cachefile::encode(map)).size() != map.size())
        std::abort();
    return 0;
}
