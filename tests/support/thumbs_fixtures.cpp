/*
 * Builds small picture files for tests, mostly as bytes in memory, and runs external tools for
 * videos. One EXIF block with a single tag serves JPEG, PNG and WebP: the picture is encoded by Qt
 * first, then the block is spliced in with the framing that format needs. HEIC goes through
 * libheif, TIFF through Qt, exiv2 or libtiff, and the DNG is assembled by hand with offsets noted
 * as its parts are appended. Encoders and writers that check for failure report it as an empty
 * array or false.
 */
#include "support/thumbs_fixtures.h"

#include "support/tiffwriter.h"

#include "platform/imagemeta.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>

#include <libheif/heif.h>
#include <tiffio.h>

#include <cstring>

#include <algorithm>
#include <vector>

namespace fovatest {
namespace {

// Overwrites four bytes in place, so the array must already reach past `at` + 3.
void putU32(QByteArray& out, int at, quint32 v)
{
    const QByteArray b = Tiff::u32(v);
    for (int i = 0; i < 4; ++i)
        out[at + i] = b[i];
}

}  // namespace

QImage markedImage(int width, int height, QColor fill)
{
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(fill);
    QPainter p(&img);
    // Halves are rounded down: a 5x5 image gets a 2x2 red corner. The corner shows which way a
    // reader turned the picture.
    p.fillRect(0, 0, width / 2, height / 2, Qt::red);
    return img;
}

QByteArray jpegWithOrientation(const QImage& image, int orientation, int quality)
{
    QByteArray jpeg;
    QBuffer buf(&jpeg);
    buf.open(QIODevice::WriteOnly);
    image.save(&buf, "JPEG", quality);

    // The explicit length keeps the two zero bytes, at which a plain C string would end.
    const QByteArray payload = QByteArray("Exif\0\0", 6) + exifWithOrientation(orientation);
    // The segment length counts its own two bytes but not the marker. A payload of 32 bytes gives
    // 34, stored high byte first as 00 22; the field's 16 bits limit the payload to 65533 bytes.
    const int len = int(payload.size()) + 2;
    QByteArray app1 = QByteArray("\xff\xe1", 2) + QByteArray(1, char(len >> 8)) + QByteArray(1, char(len & 0xff)) + payload;
    // The first two bytes are the start-of-image marker, so the EXIF segment comes right after it
    // and ahead of all that Qt wrote.
    return jpeg.left(2) + app1 + jpeg.mid(2);
}

// The result begins at the TIFF header. JPEG puts its "Exif" prefix in front, while the PNG and
// WebP chunks take the block as it is.
QByteArray exifWithOrientation(int orientation)
{
    return Tiff::withIfd({Tiff::shorts(0x0112, {quint16(orientation)})});
}

QByteArray pngWithOrientation(const QImage& image, int orientation)
{
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    image.save(&buf, "PNG");
    const QByteArray exif = exifWithOrientation(orientation);
    QByteArray chunk = QByteArray("eXIf") + exif;
    quint32 crc = 0xffffffffu;  // PNG's CRC-32 over the chunk type and data
    for (const char c : chunk) {
        crc ^= quint8(c);
        // One step for each bit, lowest first. The mask is all ones when the low bit is set and
        // zero otherwise, so the polynomial is applied only in the first case.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    crc ^= 0xffffffffu;
    auto be32 = [](quint32 v) {
        const char b[4] = {char(v >> 24), char((v >> 16) & 0xff), char((v >> 8) & 0xff), char(v & 0xff)};
        return QByteArray(b, 4);
    };
    // `chunk` still holds type and data here, as the checksum needs. The length in front counts
    // the data alone, without the type or the checksum.
    chunk = be32(quint32(exif.size())) + chunk + be32(crc);
    // After the signature (8 bytes) and IHDR (25).
    return png.left(33) + chunk + png.mid(33);
}

QByteArray webpWithOrientation(const QImage& image, int orientation, bool lossless)
{
    QByteArray simple;
    QBuffer buf(&simple);
    buf.open(QIODevice::WriteOnly);
    QImageWriter w(&buf, "webp");
    // Qt's WebP writer switches to lossless coding at quality 100.
    w.setQuality(lossless ? 100 : 90);
    if (!w.write(image) || !simple.startsWith("RIFF"))
        return {};
    // Three bytes, lowest first. The header stores each side less one, so a width of 160 is
    // written as 159, or 9f 00 00.
    auto le24 = [](quint32 v) { return QByteArray(1, char(v & 0xff)) + char((v >> 8) & 0xff) + char((v >> 16) & 0xff); };
    // The extended layout: a VP8X header whose flags announce EXIF, the picture, the EXIF chunk.
    QByteArray vp8x = QByteArray("VP8X") + Tiff::u32(10) + QByteArray("\x08\0\0\0", 4)
                      + le24(quint32(image.width() - 1)) + le24(quint32(image.height() - 1));
    QByteArray exif = exifWithOrientation(orientation);
    // The stored size leaves out the padding byte that is added to bring an odd chunk to an even
    // length.
    QByteArray exifChunk = QByteArray("EXIF") + Tiff::u32(quint32(exif.size())) + exif;
    if (exif.size() % 2)
        exifChunk += '\0';
    // Skipping 12 bytes drops the simple file's "RIFF", size and "WEBP", leaving its picture
    // chunk. The new RIFF size is that of `body`, which is the whole file less 8 bytes.
    const QByteArray body = QByteArray("WEBP") + vp8x + simple.mid(12) + exifChunk;
    return QByteArray("RIFF") + Tiff::u32(quint32(body.size())) + body;
}

bool writeTiffWithOrientation(const QString& path, const QImage& image, int orientation)
{
    // The order matters: the tag is written into the file that the save has just made, and a
    // failed save skips it.
    return image.save(path, "TIFF") && imagemeta::writeTags(path, {{QStringLiteral("Exif.Image.Orientation"),
                                                                    QString::number(orientation)}});
}

bool writeTiffOneStrip(const QString& path, const QImage& image, bool bilevel)
{
    TIFF* tif = TIFFOpen(QFile::encodeName(path).constData(), "w");
    if (!tif)
        return false;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const int w = rgb.width(), h = rgb.height();
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, uint32_t(w));
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, uint32_t(h));
    // As many rows per strip as the picture has puts it all into one strip.
    TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, uint32_t(h));
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, uint16_t(bilevel ? 1 : 8));
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, uint16_t(bilevel ? 1 : 3));
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, bilevel ? PHOTOMETRIC_MINISWHITE : PHOTOMETRIC_RGB);
    TIFFSetField(tif, TIFFTAG_COMPRESSION, bilevel ? COMPRESSION_CCITTFAX4 : COMPRESSION_ADOBE_DEFLATE);
    // Sized for an RGB row; a bilevel row uses only the first bytes, eight pixels to each.
    std::vector<uint8_t> line(size_t(w) * 3);
    bool ok = true;
    for (int y = 0; y < h && ok; ++y) {
        const uchar* px = rgb.constScanLine(y);
        if (bilevel) {
            // Zero is white under the photometric setting above, so each row starts white and only
            // dark pixels set bits. Pixel x = 10 sets 0x20 in byte 1.
            std::fill(line.begin(), line.end(), 0);
            for (int x = 0; x < w; ++x)
                if (qGray(px[x * 3], px[x * 3 + 1], px[x * 3 + 2]) < 128)
                    line[size_t(x) >> 3] |= uint8_t(0x80 >> (x & 7));  // a set bit is black
        } else {
            // Copies exactly three bytes per pixel, because QImage may pad its rows beyond that.
            std::memcpy(line.data(), px, line.size());
        }
        // The first failed row ends the loop; the file is still closed below.
        ok = TIFFWriteScanline(tif, line.data(), uint32_t(y), 0) >= 0;
    }
    TIFFClose(tif);
    return ok;
}

QByteArray heicWithOrientation(const QImage& image, int orientation)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    heif_context* ctx = heif_context_alloc();
    heif_encoder* encoder = nullptr;
    heif_image* img = nullptr;
    heif_encoding_options* options = heif_encoding_options_alloc();
    QByteArray out;
    // Covers the early returns as well. `img` and `encoder` stay null until they are created,
    // hence the checks.
    auto cleanup = qScopeGuard([&] {
        heif_encoding_options_free(options);
        if (img)
            heif_image_release(img);
        if (encoder)
            heif_encoder_release(encoder);
        heif_context_free(ctx);
    });
    if (heif_context_get_encoder_for_format(ctx, heif_compression_HEVC, &encoder).code != heif_error_Ok
        || heif_image_create(rgb.width(), rgb.height(), heif_colorspace_RGB, heif_chroma_interleaved_RGB, &img).code
               != heif_error_Ok
        || heif_image_add_plane(img, heif_channel_interleaved, rgb.width(), rgb.height(), 8).code != heif_error_Ok)
        return {};
    heif_encoder_set_lossy_quality(encoder, 90);
    int stride = 0;
    uint8_t* plane = heif_image_get_plane(img, heif_channel_interleaved, &stride);
    // Copied row by row because the plane's stride and QImage's can both be wider than the pixels.
    for (int y = 0; y < rgb.height(); ++y)
        memcpy(plane + y * stride, rgb.constScanLine(y), size_t(rgb.width()) * 3);
    // libheif stores the picture as given and records the turn as the container's irot/imir.
    options->image_orientation = heif_orientation(orientation);
    if (heif_context_encode_image(ctx, img, encoder, options, nullptr).code != heif_error_Ok)
        return {};
    heif_writer writer{};
    writer.writer_api_version = 1;
    // The callback is a plain function pointer and cannot capture, so the output array arrives
    // through `userdata`. Appending keeps the bytes in order if libheif hands them over in pieces.
    writer.write = [](heif_context*, const void* data, size_t size, void* userdata) {
        static_cast<QByteArray*>(userdata)->append(static_cast<const char*>(data), qsizetype(size));
        return heif_error{heif_error_Ok, heif_suberror_Unspecified, ""};
    };
    if (heif_context_write(ctx, &writer, &out).code != heif_error_Ok)
        return {};
    return out;
}

// Pixel data goes in first, then the directory of the mosaic, then IFD0, so that each offset is
// known before an entry has to name it.
QByteArray dngWithPreview(const QImage& preview, int rawWidth, int rawHeight, int orientation, bool jpegPreview)
{
    QByteArray jpeg;  // the preview's bytes, JPEG or plain RGB rows
    const QImage rgb = preview.convertToFormat(QImage::Format_RGB888);
    if (jpegPreview) {
        QBuffer buf(&jpeg);
        buf.open(QIODevice::WriteOnly);
        rgb.save(&buf, "JPEG", 90);
    } else {
        // Takes width * 3 bytes of each row, leaving QImage's row padding out of the strip.
        for (int y = 0; y < rgb.height(); ++y)
            jpeg += QByteArray(reinterpret_cast<const char*>(rgb.constScanLine(y)), rgb.width() * 3);
    }
    // Mosaic data: every site at a quarter of the white level, so development gives a neutral grey.
    QByteArray mosaic;
    // Two bytes per site: a 4x4 mosaic takes 32.
    mosaic.reserve(rawWidth * rawHeight * 2);
    const quint16 level = 1024;
    for (int i = 0; i < rawWidth * rawHeight; ++i)
        mosaic += Tiff::u16(level);

    QByteArray out = QByteArray("II*\0", 4) + Tiff::u32(0);  // IFD0 offset patched below
    const quint32 jpegAt = quint32(out.size());
    out += jpeg;
    // Keeps the mosaic at an even offset. With 101 preview bytes after the 8-byte header the end
    // is 109, so one zero moves the mosaic to 110; the strip size stays 101.
    if (out.size() % 2)
        out += '\0';
    const quint32 mosaicAt = quint32(out.size());
    out += mosaic;

    // The entries are in ascending tag order, as TIFF requires, so a new one must go in its sorted
    // place. The rows per strip equal the raw height, which makes the mosaic a single strip.
    const quint32 rawIfd = Tiff::appendIfd(
        out, {Tiff::longs(254, {0}), Tiff::longs(256, {quint32(rawWidth)}), Tiff::longs(257, {quint32(rawHeight)}),
              Tiff::shorts(258, {16}), Tiff::shorts(259, {1}), Tiff::shorts(262, {32803}),
              Tiff::longs(273, {mosaicAt}), Tiff::shorts(277, {1}), Tiff::longs(278, {quint32(rawHeight)}),
              Tiff::longs(279, {quint32(mosaic.size())}), Tiff::shorts(33421, {2, 2}),
              Tiff::bytes(33422, QByteArray("\x00\x01\x01\x02", 4)), Tiff::longs(50717, {4095})});
    // The compression and colour entries follow `jpegPreview`, so they must change together with
    // the way the preview bytes are made. Entry 330 links to the mosaic's directory appended
    // above.
    const quint32 ifd0 = Tiff::appendIfd(
        out, {Tiff::longs(254, {1}), Tiff::longs(256, {quint32(preview.width())}),
              Tiff::longs(257, {quint32(preview.height())}), Tiff::shorts(258, {8, 8, 8}),
              Tiff::shorts(259, {quint16(jpegPreview ? 7 : 1)}), Tiff::shorts(262, {quint16(jpegPreview ? 6 : 2)}), Tiff::ascii(271, "Fova"), Tiff::ascii(272, "Test Camera"),
              Tiff::longs(273, {jpegAt}), Tiff::shorts(274, {quint16(orientation)}), Tiff::shorts(277, {3}),
              Tiff::longs(278, {quint32(preview.height())}), Tiff::longs(279, {quint32(jpeg.size())}),
              Tiff::longs(330, {rawIfd}), Tiff::bytes(50706, QByteArray("\x01\x04\x00\x00", 4)),
              Tiff::ascii(50708, "Fova Test Camera")});
    // Bytes 4 to 7 of the header were left as zero until the position of IFD0 was known.
    putU32(out, 4, ifd0);
    return out;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // A short write counts as failure. Empty input succeeds and leaves an empty file.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

bool runTool(const QString& program, const QStringList& args, QString* log)
{
    // A tool that is not on PATH gives false and leaves `log` untouched, as a timeout does.
    const QString exe = QStandardPaths::findExecutable(program);
    if (exe.isEmpty())
        return false;
    QProcess p;
    // Error output is merged in, so `log` holds the tool's messages as well.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(exe, args);
    if (!p.waitForFinished(60000)) {
        p.kill();
        // Waits for the killed process to end, so that the QProcess is not destroyed while it is
        // still running.
        p.waitForFinished();
        return false;
    }
    if (log)
        *log = QString::fromUtf8(p.readAll());
    // The exit code means something only after a normal exit, so a crash is ruled out first.
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool makeVideo(const QString& path, const QString& filter, const QStringList& extraOutputArgs)
{
    QStringList args{QStringLiteral("-nostdin"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                     QStringLiteral("-y"),       QStringLiteral("-f"),        QStringLiteral("lavfi"),
                     QStringLiteral("-i"),       filter,                     QStringLiteral("-c:v"),
                     QStringLiteral("mpeg4"),    QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p")};
    // ffmpeg applies options to the next file named, so the extra ones must come after the input
    // and before the path.
    args += extraOutputArgs;
    args << path;
    return runTool(QStringLiteral("ffmpeg"), args);
}

}  // namespace fovatest
