/*
 * Compares the leading bytes with fixed signatures in turn, the first match winning, and asks
 * libheif only about what none of them claims.
 */
#include "platform/imageformat.h"

#include "platform/fs.h"

#include <libheif/heif.h>

namespace imageformat {

Format ofHead(const QByteArray& head)
{
    const auto starts = [&](const char* magic, qsizetype at = 0) {
        return head.mid(at).startsWith(QByteArray(magic));
    };
    // Twelve bytes just cover the WEBP mark (8 + 4) and the crx one (4 + 8).
    if (head.size() < 12)
        return Format::unknown;
    if (starts("\xff\xd8\xff"))
        return Format::jpeg;
    if (starts("\x89PNG\r\n\x1a\n"))
        return Format::png;
    // CIFF (CRW): a TIFF-like byte order mark, then the heap signature.
    if ((starts("II") || starts("MM")) && starts("HEAPCCDR", 6))
        return Format::ciff;
    if (starts("II*") || starts("MM\0*") || starts("II+") || starts("MM\0+"))
        return Format::tiff;
    if (starts("RIFF") && starts("WEBP", 8))
        return Format::webp;
    if (starts("GIF87a") || starts("GIF89a"))
        return Format::gif;
    if (starts("BM"))
        return Format::bmp;
    // Must come before the libheif check, because CR3 opens with the same kind of ftyp box as
    // HEIF.
    if (starts("ftypcrx ", 4))
        return Format::cr3;
    const auto r = heif_check_filetype(reinterpret_cast<const uint8_t*>(head.constData()), int(head.size()));
    // A HEIF type that libheif recognises but cannot decode falls through to unknown.
    if (r == heif_filetype_yes_supported || r == heif_filetype_maybe)
        return Format::heif;
    return Format::unknown;
}

Format ofFile(const QString& path)
{
    return ofHead(fs::readHead(path, 64));
}

}  // namespace imageformat
