// Video container metadata from hostile bytes.
#include "platform/video/videometa.h"

#include <QByteArray>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    (void)videometa::readBuffer(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), 2000);
    return 0;
}
