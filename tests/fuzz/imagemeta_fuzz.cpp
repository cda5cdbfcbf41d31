// Image metadata from hostile bytes: exiv2 on memory, and the file path through libheif and LibRaw.
#include "platform/imagemeta.h"

#include <QByteArray>
#include <QFile>

#include <cstdint>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    (void)imagemeta::readBuffer(bytes);
    static const QString base = QStringLiteral("/tmp/fova-fuzz-") + QString::number(getpid());
    for (const char* ext : {".heic", ".dng", ".jpg"}) {
        const QString path = base + QString::fromLatin1(ext);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
            return 0;
        f.close();
        (void)imagemeta::read(path, path.endsWith(u".dng"));
        QFile::remove(path);
    }
    return 0;
}
