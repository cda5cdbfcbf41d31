#include "platform/imagedecode.h"

#include "platform/bytebudget.h"
#include "platform/fs.h"
#include "platform/imagebands.h"
#include "platform/imageformat.h"
#include "platform/imagemeta.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QTransform>

#include <libheif/heif.h>
#include <libraw/libraw.h>

#include <algorithm>
#include <memory>
#include <mutex>

namespace imagedecode {
namespace {

// What a JPEG's frame header says: progressive files keep every coefficient of the picture while
// they decode, whatever size is asked for.
struct JpegFrame {
    bool found = false;
    bool progressive = false;
    int components = 3;
};

JpegFrame jpegFrameIn(const QByteArray& head)
{
    JpegFrame f;
    const qsizetype n = head.size();
    const auto* b = reinterpret_cast<const uchar*>(head.constData());
    qsizetype i = 2;
    while (i + 9 < n) {
        if (b[i] != 0xff) {
            ++i;
            continue;
        }
        const uchar m = b[i + 1];
        if (m == 0xff || m == 0x01 || (m >= 0xd0 && m <= 0xd8)) {
            ++i;  // fill byte or a marker without a length
            continue;
        }
        const int length = (b[i + 2] << 8) | b[i + 3];
        if (m >= 0xc0 && m <= 0xcf && m != 0xc4 && m != 0xc8 && m != 0xcc) {
            f.found = true;
            f.progressive = m == 0xc2 || m == 0xc6 || m == 0xca || m == 0xce;
            f.components = std::max(1, int(b[i + 9]));
            return f;
        }
        if (m == 0xda || length < 2)
            break;
        i += 2 + length;
    }
    return f;
}

JpegFrame jpegFrame(const QString& path)
{
    // The frame header follows the application segments (EXIF, ICC): mostly within the first
    // kilobytes, seldom beyond 256 KiB.
    const QByteArray head = fs::readHead(path, 16 * 1024);
    const JpegFrame f = jpegFrameIn(head);
    if (f.found || head.size() < 16 * 1024)
        return f;
    return jpegFrameIn(fs::readHead(path, 256 * 1024));
}

// The peak of a Qt decode of a picture of `stored` pixels fit into maxPixel: JPEG scales in the
// decoder (a progressive one keeps its coefficients, two bytes per sample); the other readers
// decode whole, and the conversion to our format copies that once.
qint64 qtDecodeBytes(const QString& path, const QByteArray& format, QSize stored, int maxPixel)
{
    const qint64 pixels = qint64(stored.width()) * stored.height();
    const QSize out = fitted(stored, maxPixel);
    const qint64 outBytes = qint64(out.width()) * out.height() * 4;
    if (format == "jpeg") {
        const JpegFrame f = jpegFrame(path);
        const qint64 coefficients = !f.found || f.progressive ? pixels * f.components * 2 : 0;
        // libjpeg scales by eighths: at worst twice the size asked for on each side.
        return coefficients + outBytes * 4 * 2;
    }
    return pixels * 4 * 2 + outBytes;
}

// Palettes and some writers declare alpha that no pixel uses.
bool fullyOpaque(const QImage& img)
{
    for (int y = 0; y < img.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(line[x]) != 255)
                return false;
    }
    return true;
}

bool tooLarge(qint64 w, qint64 h)
{
    return w <= 0 || h <= 0 || w * h > kMaxPixels;
}

void setUpOnce()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // Qt's own limit (128 MB) would refuse full decodes above about 33 MP; our pixel limit is the
        // guard, so let Qt allocate what it allows.
        const qint64 mb = kMaxPixels * 4 / (1024 * 1024) + 1;
        QImageReader::setAllocationLimit(int(std::max(QImageReader::allocationLimit(), int(mb))));
        heif_init(nullptr);
    });
}

// Reads from an open reader, scaled in the decoder where the format allows it, under the byte
// budget when `path` names the file (an in-memory preview is counted by its caller).
QImage readScaled(QImageReader& reader, int maxPixel, const QString& path = {})
{
    const QSize stored = reader.size();
    ByteBudget::Reservation reservation;
    if (stored.isValid()) {
        if (tooLarge(stored.width(), stored.height()))
            return {};
        if (std::max(stored.width(), stored.height()) > maxPixel)
            reader.setScaledSize(fitted(stored, maxPixel));
        if (!path.isEmpty())
            reservation = ByteBudget::shared().reserve(qtDecodeBytes(path, reader.format(), stored, maxPixel));
    }
    QImage img;
    if (!reader.read(&img))
        return {};
    return normalized(std::move(img), maxPixel);
}

// dcraw's flip code: 3 = 180°, 5 = 90° counter-clockwise, 6 = 90° clockwise.
QImage applyRawFlip(QImage img, int flip)
{
    switch (flip) {
    case 3: return img.transformed(QTransform().rotate(180));
    case 5: return img.transformed(QTransform().rotate(270));
    case 6: return img.transformed(QTransform().rotate(90));
    default: return img;
    }
}

struct ProcessedFree {
    void operator()(libraw_processed_image_t* p) const { LibRaw::dcraw_clear_mem(p); }
};

QImage fromProcessed(const libraw_processed_image_t* p)
{
    if (!p || p->type != LIBRAW_IMAGE_BITMAP || p->bits != 8 || (p->colors != 3 && p->colors != 1))
        return {};
    const qint64 need = qint64(p->width) * p->height * p->colors;
    if (tooLarge(p->width, p->height) || qint64(p->data_size) < need)
        return {};
    const QImage::Format fmt = p->colors == 3 ? QImage::Format_RGB888 : QImage::Format_Grayscale8;
    return QImage(p->data, p->width, p->height, int(p->width) * p->colors, fmt).copy();
}

QImage rawPreview(LibRaw& raw, int maxPixel, int* previewSide)
{
    *previewSide = 0;
    if (raw.unpack_thumb() != LIBRAW_SUCCESS)
        return {};
    const auto& t = raw.imgdata.thumbnail;
    if (!t.thumb || t.tlength == 0)
        return {};
    if (t.tformat == LIBRAW_THUMBNAIL_JPEG) {
        QByteArray bytes = QByteArray::fromRawData(t.thumb, int(std::min<unsigned>(t.tlength, INT32_MAX)));
        QBuffer buf(&bytes);
        if (!buf.open(QIODevice::ReadOnly))
            return {};
        QImageReader reader(&buf, "jpeg");
        reader.setAutoTransform(false);  // the raw's flip applies, not the preview's own tag
        const QSize s = reader.size();
        if (!s.isValid())
            return {};
        *previewSide = std::max(s.width(), s.height());
        return readScaled(reader, maxPixel);
    }
    if (t.tformat == LIBRAW_THUMBNAIL_BITMAP) {
        *previewSide = std::max<int>(t.twidth, t.theight);
        int err = 0;
        std::unique_ptr<libraw_processed_image_t, ProcessedFree> p(raw.dcraw_make_mem_thumb(&err));
        return normalized(fromProcessed(p.get()), maxPixel);
    }
    return {};
}

QImage rawDevelopHalf(LibRaw& raw, int maxPixel)
{
    raw.imgdata.params.half_size = 1;
    raw.imgdata.params.use_camera_wb = 1;
    raw.imgdata.params.output_bps = 8;
    if (raw.unpack() != LIBRAW_SUCCESS || raw.dcraw_process() != LIBRAW_SUCCESS)
        return {};
    int err = 0;
    std::unique_ptr<libraw_processed_image_t, ProcessedFree> p(raw.dcraw_make_mem_image(&err));
    return normalized(fromProcessed(p.get()), maxPixel);  // LibRaw has applied the flip already
}

}  // namespace

QSize fitted(QSize size, int maxPixel)
{
    if (size.isEmpty() || maxPixel <= 0)
        return {};
    if (std::max(size.width(), size.height()) <= maxPixel)
        return size;
    QSize s = size.scaled(maxPixel, maxPixel, Qt::KeepAspectRatio);
    return s.expandedTo(QSize(1, 1));
}

QImage normalized(QImage image, int maxPixel)
{
    if (image.isNull() || maxPixel <= 0)
        return {};
    const QImage::Format want = image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    const QSize target = fitted(image.size(), maxPixel);
    if (target != image.size()) {
        // Scale in a 32-bit format so the smooth filter works on 8-bit channels, not 16-bit or indexed.
        if (image.format() != want)
            image = image.convertToFormat(want);
        image = image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    if (image.format() != want)
        image = image.convertToFormat(want);
    if (want == QImage::Format_ARGB32_Premultiplied && fullyOpaque(image))
        image.reinterpretAsFormat(QImage::Format_RGB32);  // same layout; every alpha is already 0xff
    return image;
}

QImage decodeQt(const QString& path, int maxPixel)
{
    if (maxPixel <= 0 || !fs::isRegularFile(path))
        return {};
    setUpOnce();
    try {
        QImageReader reader(path);
        reader.setDecideFormatFromContent(true);
        reader.setAutoTransform(true);
        return readScaled(reader, maxPixel, path);
    } catch (...) {
        return {};
    }
}

QImage decodeHeif(const QString& path, int maxPixel)
{
    if (maxPixel <= 0 || !fs::isRegularFile(path))
        return {};
    setUpOnce();
    try {
        std::unique_ptr<heif_context, decltype(&heif_context_free)> ctx(heif_context_alloc(), &heif_context_free);
        if (!ctx)
            return {};
        if (heif_context_read_from_file(ctx.get(), QFile::encodeName(path).constData(), nullptr).code !=
            heif_error_Ok)
            return {};
        heif_image_handle* primaryRaw = nullptr;
        if (heif_context_get_primary_image_handle(ctx.get(), &primaryRaw).code != heif_error_Ok || !primaryRaw)
            return {};
        std::unique_ptr<heif_image_handle, decltype(&heif_image_handle_release)> primary(primaryRaw,
                                                                                        &heif_image_handle_release);
        if (tooLarge(heif_image_handle_get_width(primary.get()), heif_image_handle_get_height(primary.get())))
            return {};

        // An embedded thumbnail at least the size asked for saves the full decode (about a second
        // for 12 MP).
        std::unique_ptr<heif_image_handle, decltype(&heif_image_handle_release)> chosen(nullptr,
                                                                                       &heif_image_handle_release);
        const int n = heif_image_handle_get_number_of_thumbnails(primary.get());
        if (n > 0) {
            std::vector<heif_item_id> ids(static_cast<size_t>(n));
            const int got = heif_image_handle_get_list_of_thumbnail_IDs(primary.get(), ids.data(), n);
            int bestSide = 0;
            for (int i = 0; i < got; ++i) {
                heif_image_handle* th = nullptr;
                if (heif_image_handle_get_thumbnail(primary.get(), ids[size_t(i)], &th).code != heif_error_Ok || !th)
                    continue;
                const int side = std::max(heif_image_handle_get_width(th), heif_image_handle_get_height(th));
                if (side >= maxPixel && (bestSide == 0 || side < bestSide)) {
                    bestSide = side;
                    chosen.reset(th);
                } else {
                    heif_image_handle_release(th);
                }
            }
        }
        heif_image_handle* handle = chosen ? chosen.get() : primary.get();
        // libheif decodes whole: its planes, the interleaved copy, ours and the conversion.
        const ByteBudget::Reservation reservation = ByteBudget::shared().reserve(
            qint64(heif_image_handle_get_width(handle)) * heif_image_handle_get_height(handle) * 12);

        const bool alpha = heif_image_handle_has_alpha_channel(handle) != 0;
        heif_image* imgRaw = nullptr;
        if (heif_decode_image(handle, &imgRaw, heif_colorspace_RGB,
                              alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, nullptr)
                    .code != heif_error_Ok ||
            !imgRaw)
            return {};
        std::unique_ptr<heif_image, decltype(&heif_image_release)> img(imgRaw, &heif_image_release);
        const int w = heif_image_get_width(img.get(), heif_channel_interleaved);
        const int h = heif_image_get_height(img.get(), heif_channel_interleaved);
        int stride = 0;
        const uint8_t* data = heif_image_get_plane_readonly(img.get(), heif_channel_interleaved, &stride);
        if (!data || tooLarge(w, h) || stride < w * (alpha ? 4 : 3))
            return {};
        // libheif has applied the container's rotation and mirroring; no EXIF orientation on top.
        const QImage view(data, w, h, stride, alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
        return normalized(view.copy(), maxPixel);
    } catch (...) {
        return {};
    }
}

QImage decodeRaw(const QString& path, int maxPixel)
{
    if (maxPixel <= 0 || !fs::isRegularFile(path))
        return {};
    setUpOnce();
    try {
        auto raw = std::make_unique<LibRaw>(LIBRAW_OPTIONS_NONE);
        if (raw->open_file(QFile::encodeName(path).constData()) != LIBRAW_SUCCESS)
            return {};
        const auto& s = raw->imgdata.sizes;
        if (tooLarge(s.raw_width, s.raw_height))
            return {};
        const int flip = s.flip;
        int previewSide = 0;
        QImage preview = rawPreview(*raw, maxPixel, &previewSide);
        if (!preview.isNull() && previewSide * 2 >= maxPixel)
            return applyRawFlip(std::move(preview), flip);
        // No preview, or one below half the size asked for: analysis should not measure a postage
        // stamp, so develop at half size; the small preview stays the answer when that fails. The
        // develop holds the mosaic (2 bytes a pixel), then a quarter-size picture in 16 and in 8 bits.
        const ByteBudget::Reservation reservation
            = ByteBudget::shared().reserve(qint64(s.raw_width) * s.raw_height * 7);
        QImage developed = rawDevelopHalf(*raw, maxPixel);
        if (!developed.isNull())
            return developed;
        return preview.isNull() ? QImage() : applyRawFlip(std::move(preview), flip);
    } catch (...) {
        return {};
    }
}

QImage oriented(QImage image, int orientation)
{
    // The EXIF values as the JPEG reader turns them: mirror, flip and quarter turns clockwise.
    switch (orientation) {
    case 2: return image.mirrored(true, false);
    case 3: return image.transformed(QTransform().rotate(180));
    case 4: return image.mirrored(false, true);
    case 5: return image.mirrored(false, true).transformed(QTransform().rotate(90));
    case 6: return image.transformed(QTransform().rotate(90));
    case 7: return image.mirrored(true, false).transformed(QTransform().rotate(90));
    case 8: return image.transformed(QTransform().rotate(270));
    default: return image;
    }
}

QImage decode(const QString& path, int maxPixel, Source source)
{
    if (maxPixel <= 0 || !fs::isRegularFile(path))
        return {};
    if (source == Source::raw) {
        QImage img = decodeRaw(path, maxPixel);
        if (!img.isNull())
            return img;
    }
    setUpOnce();
    imagebands::Result r;
    // Qt's PNG and WebP readers leave the EXIF orientation alone, so it comes from the metadata
    // reader, as the scan's upright size does.
    auto exifOriented = [&](QImage img) {
        return img.isNull() ? img : oriented(std::move(img), imagemeta::orientation(path));
    };
    switch (imageformat::ofFile(path)) {
    case imageformat::Format::heif:
        return decodeHeif(path, maxPixel);  // libheif applies the container's transforms itself
    case imageformat::Format::png:
        // libpng is what the Qt reader would use too: a file it refuses has nothing more to give.
        r = imagebands::decodePng(path, maxPixel);
        return exifOriented(normalized(std::move(r.image), maxPixel));
    case imageformat::Format::webp:
        r = imagebands::decodeWebp(path, maxPixel);
        if (!r.image.isNull())
            return exifOriented(normalized(std::move(r.image), maxPixel));
        return exifOriented(decodeQt(path, maxPixel));  // animations: their first frame
    case imageformat::Format::tiff:
        r = imagebands::decodeTiff(path, maxPixel);
        if (!r.image.isNull())
            return oriented(normalized(std::move(r.image), maxPixel), r.orientation);
        break;  // layouts read only whole; the Qt reader turns TIFF files itself
    default:
        break;
    }
    return decodeQt(path, maxPixel);
}

}  // namespace imagedecode
