/*
 * Turns a PNG, TIFF or WebP file into a reduced premultiplied picture without building the
 * full-size one in Qt. The PNG and TIFF paths open the file, check its size, reserve their
 * estimated memory, then convert each row to premultiplied ARGB and feed it to a Shrinker, whose
 * finish() hands over the averaged picture. The WebP path has no Shrinker: libwebp scales by
 * itself and writes into the QImage's own memory. A refusal by a library or a layout check ends in
 * a null image, while the TIFF path also reports the orientation it read and leaves the turning to
 * its caller.
 */
#include "platform/imagebands.h"

#include "platform/bytebudget.h"
#include "platform/fs.h"
#include "platform/imagedecode.h"
#include "platform/storedfile.h"

#include <png.h>
#include <tiffio.h>
#include <webp/decode.h>

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <memory>

#include <unistd.h>

static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "WebP's bgrA output is laid out as ARGB32 on little-endian only");

namespace imagebands {

namespace {

constexpr qint64 kMiB = 1024 * 1024;
// A band of rows (or a strip libtiff must decode whole) above this is not read band-wise.
constexpr qint64 kBandLimit = 64 * kMiB;
// WebP files are read whole; larger ones are not pictures a camera or a browser made.
constexpr qint64 kWebpFileLimit = 1024 * kMiB;

// The parameters are 64-bit so that the product is too: a header claiming 100000 × 100000 gives
// 10^10, which 32 bits could not hold. The decoders call this before they narrow the sides to int.
bool tooLarge(qint64 w, qint64 h)
{
    return w <= 0 || h <= 0 || w * h > imagedecode::kMaxPixels;
}

// Averaging needs premultiplied pixels: a fully transparent one then adds nothing to the colour
// sums, whatever colour it stores. For example, (200, 100, 0) at alpha 128 becomes (100, 50, 0).
QRgb premultiplied(uint r, uint g, uint b, uint a)
{
    // Opaque pixels would come out of the multiplication unchanged, so they skip it.
    if (a == 255)
        return qRgb(int(r), int(g), int(b));
    return qPremultiply(qRgba(int(r), int(g), int(b), int(a)));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Shrinker

int Shrinker::factorFor(QSize s, int maxPixel)
{
    // The division rounds down so that the result does not fall below the size asked for: 4000
    // pixels for 1500 give factor 2 and a side of 2000, where 3 would give 1334. A source smaller
    // than maxPixel divides to 0, which the clamp raises to 1.
    if (s.isEmpty() || maxPixel <= 0)
        return 1;
    // 4096² pixels of 255 still fit the 32-bit sums of the any-order mode.
    return std::clamp(std::max(s.width(), s.height()) / maxPixel, 1, 4096);
}

// The decoders reserve this amount before they construct a Shrinker, so it has to follow the
// constructor's allocations. For 4000 × 3000 at maxPixel 1500 the factor is 2 and the picture
// takes 12,000,000 bytes; the sums add 64,000 with rows in order, but 48,000,000 in any order.
qint64 Shrinker::bytesFor(QSize s, int maxPixel, bool rowsInOrder)
{
    const int k = factorFor(s, maxPixel);
    // Rounded up so that a partial block at the right or bottom edge keeps its own pixel: 4001
    // columns at factor 2 give 2001.
    const qint64 w = (qint64(s.width()) + k - 1) / k;
    const qint64 h = (qint64(s.height()) + k - 1) / k;
    qint64 sums = 0;
    if (k > 1)
        sums = rowsInOrder ? w * 4 * qint64(sizeof(uint64_t)) : w * h * 4 * qint64(sizeof(uint32_t));
    return w * h * 4 + sums;
}

// An empty source or a failed allocation leaves out_ null. That one state makes ok() false, add()
// do nothing and finish() return a null image, so nothing is thrown for lack of memory here.
Shrinker::Shrinker(QSize source, int maxPixel, bool rowsInOrder)
    : src_(source), k_(factorFor(source, maxPixel)), inOrder_(rowsInOrder)
{
    if (source.isEmpty())
        return;
    const int w = (source.width() + k_ - 1) / k_;
    const int h = (source.height() + k_ - 1) / k_;
    out_ = QImage(w, h, QImage::Format_ARGB32_Premultiplied);
    if (out_.isNull())
        return;
    // A new QImage holds undefined pixels; clearing them is what makes rows that are not added
    // transparent.
    out_.fill(Qt::transparent);
    // At factor 1 neither vector is filled, because add() writes pixels straight into the picture.
    try {
        if (k_ > 1 && inOrder_)
            rowSums_.assign(size_t(w) * 4, 0);
        else if (k_ > 1)
            allSums_.assign(size_t(w) * size_t(h) * 4, 0);
    } catch (const std::bad_alloc&) {
        out_ = QImage();
    }
}

// In the in-order mode the rows of one block row must arrive together, from the top block row
// down. Returning to an earlier one would start its sums at zero again and overwrite the pixels
// already written. The any-order mode has no such rule, but a source pixel added twice would count
// twice in both. Pixels beyond the right edge are dropped; x0 must not be negative.
void Shrinker::add(int y, const QRgb* px, int n, int x0, int step)
{
    if (out_.isNull() || y < 0 || y >= src_.height() || n <= 0 || step <= 0)
        return;
    const int W = src_.width();
    if (k_ == 1) {
        auto* line = reinterpret_cast<QRgb*>(out_.scanLine(y));
        for (int i = 0, x = x0; i < n && x < W; ++i, x += step)
            line[x] = px[i];
        return;
    }
    // At factor 3, source rows 0 to 2 share reduced row 0, rows 3 to 5 share row 1, and so on.
    const int oy = y / k_;
    uint64_t* rowSums = nullptr;
    uint32_t* sums = nullptr;
    if (inOrder_) {
        // A new block row means that the previous one is complete, so it is averaged and written
        // before its sums are cleared for reuse. On the first call currentRow_ is -1 and
        // flushRow() returns at once.
        if (oy != currentRow_) {
            flushRow();
            currentRow_ = oy;
            std::fill(rowSums_.begin(), rowSums_.end(), 0);
        }
        rowSums = rowSums_.data();
    } else {
        sums = allSums_.data() + size_t(oy) * size_t(out_.width()) * 4;
    }
    // Both kinds of sums keep the order alpha, red, green, blue; flushRow() and finish() rely on
    // index 0 being alpha.
    auto accumulate = [&](int ox, QRgb v) {
        if (rowSums) {
            uint64_t* p = rowSums + size_t(ox) * 4;
            p[0] += qAlpha(v), p[1] += qRed(v), p[2] += qGreen(v), p[3] += qBlue(v);
        } else {
            uint32_t* p = sums + size_t(ox) * 4;
            p[0] += uint32_t(qAlpha(v)), p[1] += uint32_t(qRed(v)), p[2] += uint32_t(qGreen(v)),
                p[3] += uint32_t(qBlue(v));
        }
    };
    if (step == 1 && x0 == 0) {
        // Whole rows: walk block by block instead of dividing per pixel.
        const int count = std::min(n, W);
        for (int x = 0, ox = 0; x < count; ++ox) {
            // The last block may be narrower: with 8 columns at factor 3 the blocks cover 0–2, 3–5
            // and 6–7.
            const int end = std::min(x + k_, count);
            for (; x < end; ++x)
                accumulate(ox, px[x]);
        }
        return;
    }
    // The sparse pixels of an interlaced pass land in blocks by their true column, so several
    // passes add to the same sums.
    for (int i = 0, x = x0; i < n && x < W; ++i, x += step)
        accumulate(x / k_, px[i]);
}

// Writes the averages of the current block row into the picture. The divisor counts all source
// rows of the block, so each must have been added by now; a missing one would count as
// transparent.
void Shrinker::flushRow()
{
    if (currentRow_ < 0)
        return;
    const int W = src_.width(), H = src_.height();
    // The bottom block row may be short: with 10 rows at factor 4, block row 2 starts at row 8 and
    // holds only 2.
    const uint64_t rows = uint64_t(std::min(k_, H - currentRow_ * k_));
    auto* line = reinterpret_cast<QRgb*>(out_.scanLine(currentRow_));
    for (int ox = 0; ox < out_.width(); ++ox) {
        // Dividing by the real pixel count, not factor squared, keeps edge blocks from fading.
        // Adding half the count rounds to nearest: a sum of 1019 over 4 pixels gives 255, where
        // plain division gives 254. All four channels round alike, so colours that did not exceed
        // alpha still do not.
        const uint64_t c = rows * uint64_t(std::min(k_, W - ox * k_));
        const uint64_t* p = rowSums_.data() + size_t(ox) * 4;
        line[ox] = qRgba(int((p[1] + c / 2) / c), int((p[2] + c / 2) / c), int((p[3] + c / 2) / c),
                         int((p[0] + c / 2) / c));
    }
    // Marks the sums as written, so a second flush does nothing.
    currentRow_ = -1;
}

// Can be used once: the picture is moved out, after which ok() is false and further rows are
// ignored.
QImage Shrinker::finish()
{
    if (out_.isNull())
        return {};
    // The last block row has no later row to trigger its flush in add(), so it is written here.
    if (k_ > 1 && inOrder_) {
        flushRow();
    } else if (k_ > 1) {
        // Here the averages wait until all passes are in, since each pass may touch any block. The
        // arithmetic is that of flushRow().
        const int W = src_.width(), H = src_.height();
        for (int oy = 0; oy < out_.height(); ++oy) {
            const uint32_t rows = uint32_t(std::min(k_, H - oy * k_));
            auto* line = reinterpret_cast<QRgb*>(out_.scanLine(oy));
            const uint32_t* row = allSums_.data() + size_t(oy) * size_t(out_.width()) * 4;
            for (int ox = 0; ox < out_.width(); ++ox) {
                const uint64_t c = uint64_t(rows) * uint64_t(std::min(k_, W - ox * k_));
                const uint32_t* p = row + size_t(ox) * 4;
                line[ox] = qRgba(int((p[1] + c / 2) / c), int((p[2] + c / 2) / c), int((p[3] + c / 2) / c),
                                 int((p[0] + c / 2) / c));
            }
        }
        allSums_ = {};
    }
    return std::move(out_);
}

// ---------------------------------------------------------------------------------------------
// PNG: libpng row by row; interlaced files come as their seven sub-images, each spread over the
// reduced picture as it arrives.

namespace {

// Owns everything a PNG decode acquires. It lives outside readPng(), so its destructor still runs
// after libpng has jumped out of a call, and it copes with a decode that stopped at any stage of
// setting up.
struct PngRead {
    int fd = -1;
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::vector<png_byte> row;
    std::vector<QRgb> argb;
    std::unique_ptr<Shrinker> shrink;
    ByteBudget::Reservation reservation;
    QImage result;

    ~PngRead()
    {
        if (png)
            png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        if (fd >= 0)
            ::close(fd);
    }
};

// libpng expects exactly `length` bytes or an error, while read() may return fewer, so this loops
// until the request is filled. The end of the file counts as an error too, because libpng asks
// only for bytes it needs.
void pngReadFn(png_structp png, png_bytep data, png_size_t length)
{
    auto* st = static_cast<PngRead*>(png_get_io_ptr(png));
    size_t done = 0;
    while (done < length) {
        const ssize_t n = ::read(st->fd, data + done, length - done);
        if (n < 0 && errno == EINTR)
            continue;
        // png_error does not return: it goes through pngErrorFn to the setjmp in readPng().
        if (n <= 0)
            png_error(png, "short read");
        done += size_t(n);
    }
}

// libpng requires that an error handler does not return. The message is dropped, and the 1 is what
// setjmp then yields in readPng().
[[noreturn]] void pngErrorFn(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

// A warning does not stop the decode; this empty handler replaces the default one, which prints to
// stderr.
void pngWarningFn(png_structp, png_const_charp) {}

// Everything that lives across a libpng call is in `st`: a longjmp out of libpng must not skip a
// destructor of this frame.
bool readPng(PngRead& st, int maxPixel)
{
    // This must come before the first libpng call that can fail, as the error handler needs a
    // place to jump to. setjmp gives 0 on the way in; a later error comes back here with 1 and
    // ends the decode, leaving the cleanup to PngRead.
    if (setjmp(png_jmpbuf(st.png)))
        return false;
    png_set_read_fn(st.png, &st, &pngReadFn);
    png_read_info(st.png, st.info);
    const png_uint_32 w = png_get_image_width(st.png, st.info);
    const png_uint_32 h = png_get_image_height(st.png, st.info);
    if (tooLarge(w, h))
        return false;
    const int colorType = png_get_color_type(st.png, st.info);
    const int depth = png_get_bit_depth(st.png, st.info);
    const bool interlaced = png_get_interlace_type(st.png, st.info) != PNG_INTERLACE_NONE;
    // The transforms from here on bring every colour type and depth to 8-bit red, green, blue,
    // alpha, the one layout the row loop reads.
    if (colorType == PNG_COLOR_TYPE_PALETTE)
        png_set_palette_to_rgb(st.png);
    if (colorType == PNG_COLOR_TYPE_GRAY && depth < 8)
        png_set_expand_gray_1_2_4_to_8(st.png);
    // Transparency stored beside the pixels, per palette entry or as one transparent colour,
    // becomes a normal alpha channel.
    if (png_get_valid(st.png, st.info, PNG_INFO_tRNS))
        png_set_tRNS_to_alpha(st.png);
    if (depth == 16)
        png_set_scale_16(st.png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(st.png);
    // Adds an opaque fourth byte to pixels that have no alpha; those with an alpha channel keep
    // theirs.
    png_set_filler(st.png, 0xff, PNG_FILLER_AFTER);
    // No png_set_interlace_handling: it would need the whole picture to put the passes together.
    png_read_update_info(st.png, st.info);
    // The row buffer below has room for 4 bytes per pixel and the loop steps by 4, so any other
    // row size must stop here, before png_read_row could write past the buffer.
    if (png_get_rowbytes(st.png, st.info) != size_t(w) * 4)
        return false;

    const QSize size{int(w), int(h)};
    const qint64 rowBytes = qint64(w) * (4 + 4 + 16);  // our row, its ARGB form, libpng's own rows
    // Interlaced files revisit the same blocks in later passes and so need the any-order sums,
    // which is why the flag is !interlaced both here and for the Shrinker.
    st.reservation = ByteBudget::shared().reserve(rowBytes + Shrinker::bytesFor(size, maxPixel, !interlaced));
    // Sized for the full width; the shorter rows of an interlaced pass use only the start of these
    // buffers.
    st.row.resize(size_t(w) * 4);
    st.argb.resize(w);
    st.shrink = std::make_unique<Shrinker>(size, maxPixel, !interlaced);
    if (!st.shrink->ok())
        return false;

    const int passes = interlaced ? 7 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        const png_uint_32 rows = interlaced ? PNG_PASS_ROWS(h, pass) : h;
        const png_uint_32 cols = interlaced ? PNG_PASS_COLS(w, pass) : w;
        // A picture 3 columns wide has nothing in pass 1, which starts at column 4. Reading a row
        // for it would take one that belongs to a later pass.
        if (rows == 0 || cols == 0)
            continue;  // libpng skips empty passes too
        for (png_uint_32 r = 0; r < rows; ++r) {
            png_read_row(st.png, st.row.data(), nullptr);
            const png_byte* p = st.row.data();
            for (png_uint_32 c = 0; c < cols; ++c, p += 4)
                st.argb[c] = premultiplied(p[0], p[1], p[2], p[3]);
            // Maps the pass's own row and column numbers back to the picture. In pass 1, row 2 is
            // picture row 16, and its pixels sit at columns 4, 12, 20: x0 is 4 and step is 8.
            const int y = int(interlaced ? PNG_ROW_FROM_PASS_ROW(r, pass) : r);
            const int x0 = int(interlaced ? PNG_COL_FROM_PASS_COL(0, pass) : 0);
            const int step = interlaced ? 1 << PNG_PASS_COL_SHIFT(pass) : 1;
            st.shrink->add(y, st.argb.data(), int(cols), x0, step);
        }
    }
    st.result = st.shrink->finish();
    return true;
}

}  // namespace

// Each early return gives a null image, with PngRead freeing whatever was acquired so far. The
// orientation stays 1, since none is read from the file here.
Result decodePng(const QString& path, int maxPixel)
{
    Result res;
    auto st = std::make_unique<PngRead>();
    st->fd = fs::openRegular(path);
    if (st->fd < 0)
        return res;
    // Returns null when the library does not match the header version this was built against, as
    // well as when memory runs out.
    st->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, &pngErrorFn, &pngWarningFn);
    if (!st->png)
        return res;
    st->info = png_create_info_struct(st->png);
    if (!st->info)
        return res;
    if (readPng(*st, maxPixel))
        res.image = std::move(st->result);
    return res;
}

// ---------------------------------------------------------------------------------------------
// TIFF: libtiff's RGBA reader over bands of whole strips or tile rows; strips too large for that
// are read scanline by scanline when their layout is a plain one.

namespace {

int tiffQuiet(TIFF*, void*, const char*, const char*, va_list)
{
    return 1;  // handled: nothing reaches stderr
}

// TIFFClose also closes the descriptor, so a TiffPtr owns both the handle and the file.
struct TiffClose {
    void operator()(TIFF* t) const { TIFFClose(t); }
};
using TiffPtr = std::unique_ptr<TIFF, TiffClose>;

// The descriptor belongs to this function until libtiff has opened it. Both failure paths after
// that point therefore close it here, and the successful one must not.
TiffPtr openTiff(const QString& path)
{
    const int fd = fs::openRegular(path);
    if (fd < 0)
        return {};
    TIFFOpenOptions* opts = TIFFOpenOptionsAlloc();
    if (!opts) {
        ::close(fd);
        return {};
    }
    TIFFOpenOptionsSetErrorHandlerExtR(opts, &tiffQuiet, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(opts, &tiffQuiet, nullptr);
    // One forged tag or strip size must not take more than this in one allocation.
    TIFFOpenOptionsSetMaxSingleMemAlloc(opts, 256 * kMiB);
    // "m": read, never map the file (mapped pages would count as ours).
    TIFF* t = TIFFFdOpenExt(fd, "tiff", "rm", opts);
    // libtiff takes over the settings while opening, so the options can go whether or not the open
    // succeeded.
    TIFFOpenOptionsFree(opts);
    if (!t)
        ::close(fd);
    return TiffPtr(t);
}

// TIFFRGBAImageEnd may only follow a successful begin, which `begun` records; the destructor then
// covers every return of the reader.
struct RgbaImage {
    TIFFRGBAImage img{};
    bool begun = false;
    ~RgbaImage()
    {
        if (begun)
            TIFFRGBAImageEnd(&img);
    }
};

// Bands of `band` rows through libtiff's colour conversion (every photometric it knows).
bool readRgbaBands(TIFF* tif, QSize size, int band, Shrinker& shrink)
{
    RgbaImage rgba;
    char emsg[1024] = {};
    // The 0 tells libtiff to carry on past data it cannot decode, so a damaged strip need not cost
    // the whole picture.
    if (!TIFFRGBAImageBegin(&rgba.img, tif, 0, emsg))
        return false;
    rgba.begun = true;
    // Rows in stored order; the orientation is applied once, on the reduced picture.
    rgba.img.req_orientation = ORIENTATION_TOPLEFT;
    // The begin call filled this in from the file's tag. With the stored and requested
    // orientations equal, libtiff flips nothing; otherwise it would flip each band within itself,
    // and the caller would then apply the tag again.
    rgba.img.orientation = ORIENTATION_TOPLEFT;
    std::vector<uint32_t> raster;
    std::vector<QRgb> argb;
    try {
        raster.resize(size_t(size.width()) * size_t(band));
        argb.resize(size_t(size.width()));
    } catch (const std::bad_alloc&) {
        return false;
    }
    // The caller chose `band` as whole strips or one row of tiles, so each step starts on such a
    // boundary. Only the last band can be shorter.
    for (int y0 = 0; y0 < size.height(); y0 += band) {
        const int rows = std::min(band, size.height() - y0);
        rgba.img.row_offset = y0;
        rgba.img.col_offset = 0;
        if (!TIFFRGBAImageGet(&rgba.img, raster.data(), uint32_t(size.width()), uint32_t(rows)))
            return false;
        for (int r = 0; r < rows; ++r) {
            const uint32_t* src = raster.data() + size_t(r) * size_t(size.width());
            for (int x = 0; x < size.width(); ++x) {
                // Red is in the lowest byte here but in the third for QRgb, so the channels are
                // repacked: 0xFF332211 becomes 0xFF112233.
                const uint32_t v = src[x];  // ABGR, already premultiplied
                argb[size_t(x)] = qRgba(int(TIFFGetR(v)), int(TIFFGetG(v)), int(TIFFGetB(v)), int(TIFFGetA(v)));
            }
            shrink.add(y0 + r, argb.data(), size.width());
        }
    }
    return true;
}

// Filled by plainLayout() and read by convertLine(). The palette pointers refer to memory of the
// open TIFF and are valid only while it stays open.
struct PlainLayout {
    uint16_t photometric = 0;
    uint16_t bits = 0;
    uint16_t samples = 0;
    int colours = 0;        // 1 grey or palette, 3 RGB
    bool alpha = false;
    bool associated = false;
    const uint16_t* map[3] = {};  // palette
    int mapShift = 0;
};

// Layouts the scanline reader converts itself: 1-bit, 8-bit and 16-bit grey, 8-bit palette, 8-bit
// and 16-bit RGB, each with an optional alpha, chunky, unsigned.
bool plainLayout(TIFF* tif, PlainLayout& l)
{
    uint16_t planar = PLANARCONFIG_CONTIG, format = SAMPLEFORMAT_UINT, compression = COMPRESSION_NONE;
    TIFFGetFieldDefaulted(tif, TIFFTAG_PLANARCONFIG, &planar);
    TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLEFORMAT, &format);
    TIFFGetFieldDefaulted(tif, TIFFTAG_BITSPERSAMPLE, &l.bits);
    TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLESPERPIXEL, &l.samples);
    TIFFGetFieldDefaulted(tif, TIFFTAG_COMPRESSION, &compression);
    if (!TIFFGetField(tif, TIFFTAG_PHOTOMETRIC, &l.photometric))
        return false;
    // With separate planes a scanline would hold one channel only, while convertLine() expects all
    // samples of a pixel side by side.
    if (planar != PLANARCONFIG_CONTIG || format != SAMPLEFORMAT_UINT || compression == COMPRESSION_JPEG
        || compression == COMPRESSION_OJPEG)
        return false;
    switch (l.photometric) {
    case PHOTOMETRIC_MINISBLACK:
    case PHOTOMETRIC_MINISWHITE:
        l.colours = 1;
        if (l.bits != 1 && l.bits != 8 && l.bits != 16)
            return false;
        break;
    case PHOTOMETRIC_PALETTE:
        l.colours = 1;
        if (l.bits != 8 || !TIFFGetField(tif, TIFFTAG_COLORMAP, &l.map[0], &l.map[1], &l.map[2]))
            return false;
        // Some writers store 8-bit entries in the 16-bit map.
        l.mapShift = 0;
        // One entry above 255 proves a 16-bit map, whose values need a shift by 8: 65280 becomes
        // 255. Shifting a map of 8-bit entries would turn every colour to 0.
        for (int i = 0; i < 256; ++i)
            if (l.map[0][i] > 255 || l.map[1][i] > 255 || l.map[2][i] > 255)
                l.mapShift = 8;
        break;
    case PHOTOMETRIC_RGB:
        l.colours = 3;
        if (l.bits != 8 && l.bits != 16)
            return false;
        break;
    default:
        return false;
    }
    // Fewer samples than colours would make convertLine() read into the next pixel, and its 1-bit
    // branch assumes one bit per pixel.
    if (l.samples < l.colours || (l.bits == 1 && l.samples != 1))
        return false;
    uint16_t extras = 0;
    uint16_t* types = nullptr;
    // Only the first extra sample can be alpha. One of any other type is ignored and the picture
    // counts as opaque, though its samples are still stepped over.
    if (l.samples > l.colours && TIFFGetField(tif, TIFFTAG_EXTRASAMPLES, &extras, &types) && extras > 0 && types) {
        l.alpha = types[0] == EXTRASAMPLE_ASSOCALPHA || types[0] == EXTRASAMPLE_UNASSALPHA;
        l.associated = types[0] == EXTRASAMPLE_ASSOCALPHA;
    }
    return true;
}

// Converts one scanline to premultiplied ARGB. It does no bounds checks of its own:
// readScanlines() has made sure that the line holds enough bytes for the width.
void convertLine(const PlainLayout& l, const uint8_t* in, int width, QRgb* out)
{
    // Finds sample s of pixel x in the interleaved line: with 4 samples per pixel, x = 2 and s = 1
    // give index 9. Of a 16-bit sample the high byte is kept, so 0xABCD becomes 0xAB.
    const auto sample = [&](int x, int s) -> uint {
        const size_t i = size_t(x) * l.samples + size_t(s);
        if (l.bits == 16)
            return uint(reinterpret_cast<const uint16_t*>(in)[i] >> 8);
        return uint(in[i]);
    };
    for (int x = 0; x < width; ++x) {
        uint r, g, b, a = 255;
        if (l.bits == 1) {
            // The leftmost pixel is the highest bit: x = 10 reads byte 1 shifted right by 5.
            r = (in[x >> 3] >> (7 - (x & 7))) & 1 ? 255 : 0;
            if (l.photometric == PHOTOMETRIC_MINISWHITE)
                r = 255 - r;
            out[x] = qRgb(int(r), int(r), int(r));
            continue;
        }
        if (l.photometric == PHOTOMETRIC_PALETTE) {
            const uint i = sample(x, 0);
            r = uint(l.map[0][i] >> l.mapShift), g = uint(l.map[1][i] >> l.mapShift), b = uint(l.map[2][i] >> l.mapShift);
        } else if (l.colours == 1) {
            r = g = b = l.photometric == PHOTOMETRIC_MINISWHITE ? 255 - sample(x, 0) : sample(x, 0);
        } else {
            r = sample(x, 0), g = sample(x, 1), b = sample(x, 2);
        }
        if (l.alpha)
            a = sample(x, l.colours);
        // Associated alpha is already multiplied into the colours, and doing it again would darken
        // them. Capping each colour at alpha keeps the pixel valid premultiplied ARGB even when
        // the file's values exceed it.
        if (l.alpha && l.associated)
            out[x] = qRgba(int(std::min(r, a)), int(std::min(g, a)), int(std::min(b, a)), int(a));
        else
            out[x] = premultiplied(r, g, b, a);
    }
}

// Holds one line at a time, whatever the strip size. Rows are asked for from top to bottom, which
// lets libtiff continue through a compressed strip and suits the Shrinker's in-order mode.
bool readScanlines(TIFF* tif, const PlainLayout& l, QSize size, Shrinker& shrink)
{
    const tmsize_t lineSize = TIFFScanlineSize(tif);
    // The bytes convertLine() will read: 10 pixels of 1 bit need 2, and 100 pixels of 16-bit RGB
    // with alpha need 800.
    const qint64 need = l.bits == 1 ? (qint64(size.width()) + 7) / 8 : qint64(size.width()) * l.samples * (l.bits / 8);
    if (lineSize < need)
        return false;
    std::vector<uint8_t> line;
    std::vector<QRgb> argb;
    try {
        line.resize(size_t(lineSize));
        argb.resize(size_t(size.width()));
    } catch (const std::bad_alloc&) {
        return false;
    }
    for (int y = 0; y < size.height(); ++y) {
        if (TIFFReadScanline(tif, line.data(), uint32_t(y), 0) < 0)
            return false;
        convertLine(l, line.data(), size.width(), argb.data());
        shrink.add(y, argb.data(), size.width());
    }
    return true;
}

}  // namespace

// Prefers libtiff's colour conversion over bands, falls back to scanlines for plain layouts, and
// otherwise returns a null image.
Result decodeTiff(const QString& path, int maxPixel)
{
    Result res;
    TiffPtr tif = openTiff(path);
    if (!tif)
        return res;
    uint32_t w = 0, h = 0;
    if (!TIFFGetField(tif.get(), TIFFTAG_IMAGEWIDTH, &w) || !TIFFGetField(tif.get(), TIFFTAG_IMAGELENGTH, &h)
        || tooLarge(w, h))
        return res;
    uint16_t orientation = ORIENTATION_TOPLEFT;
    TIFFGetFieldDefaulted(tif.get(), TIFFTAG_ORIENTATION, &orientation);
    // Values outside 1 to 8 count as upright. This is set before any pixel is read, so it can be
    // filled in even when the image is null.
    res.orientation = orientation >= 1 && orientation <= 8 ? orientation : 1;
    const QSize size{int(w), int(h)};

    char emsg[1024] = {};
    const bool rgbaOk = TIFFRGBAImageOK(tif.get(), emsg) != 0;
    int band = 0;
    qint64 decoderBytes = 0;
    PlainLayout plain;
    if (TIFFIsTiled(tif.get())) {
        uint32_t tw = 0, th = 0;
        TIFFGetField(tif.get(), TIFFTAG_TILEWIDTH, &tw);
        TIFFGetField(tif.get(), TIFFTAG_TILELENGTH, &th);
        // The band is one row of tiles, so each tile is decoded once. At 8000 pixels wide with
        // tiles 256 high it takes 8,192,000 bytes, well under the limit.
        if (th > 0 && qint64(w) * th * 4 <= kBandLimit) {
            band = int(std::min(th, h));
            decoderBytes = qint64(w) * band * 4 + TIFFTileSize64(tif.get());
        }
    } else {
        // A file without this tag is a single strip; the default libtiff reports is then far
        // larger than the picture, and the clamp brings it down to the height. The clamp also
        // lifts 0 to 1, which keeps the divisions below valid.
        uint32_t rps = h;
        TIFFGetFieldDefaulted(tif.get(), TIFFTAG_ROWSPERSTRIP, &rps);
        const qint64 stripRows = std::clamp<qint64>(rps, 1, h);
        if (qint64(w) * stripRows * 4 <= kBandLimit) {
            // Whole strips per band, so each strip is decoded once; a few of them when they are thin.
            const qint64 perBand = std::max<qint64>(1, std::min<qint64>(64 / stripRows, kBandLimit / (qint64(w) * 4 * stripRows)));
            // Strips of 8 rows at 4000 pixels wide are taken 8 at a time, a band of 64 rows. For
            // strips of 100 rows 64 / 100 is 0, which is raised to one strip.
            band = int(std::min<qint64>(stripRows * perBand, h));
            decoderBytes = qint64(w) * band * 4 + TIFFStripSize64(tif.get());
        }
    }
    const bool bands = band > 0 && rgbaOk;
    const bool lines = !bands && plainLayout(tif.get(), plain);
    if (!bands && !lines)
        return res;
    if (lines)
        decoderBytes = TIFFScanlineSize64(tif.get()) + qint64(w) * 4;

    // Declared before the Shrinker, so it is destroyed after it and the reservation covers the
    // sums and picture for as long as they are held here.
    ByteBudget::Reservation reservation
        = ByteBudget::shared().reserve(decoderBytes + Shrinker::bytesFor(size, maxPixel, true));
    Shrinker shrink(size, maxPixel, true);
    if (!shrink.ok())
        return res;
    const bool ok = bands ? readRgbaBands(tif.get(), size, band, shrink)
                          : readScanlines(tif.get(), plain, size, shrink);
    // If the reader gave up part-way, the rows gathered so far are dropped: the caller gets a null
    // image, not a partial one.
    if (ok)
        res.image = shrink.finish();
    return res;
}

// ---------------------------------------------------------------------------------------------
// WebP: libwebp decodes straight to the size asked for.

Result decodeWebp(const QString& path, int maxPixel)
{
    Result res;
    const auto info = fs::stat(path);
    // 12 bytes is the length of the RIFF header that every WebP file starts with.
    if (!info || info->size < 12 || info->size > kWebpFileLimit)
        return res;
    // The features sit in the first bytes, after any ICC profile of an extended file.
    const QByteArray head = fs::readHead(path, kMiB);
    WebPBitstreamFeatures features{};
    if (WebPGetFeatures(reinterpret_cast<const uint8_t*>(head.constData()), size_t(head.size()), &features)
            != VP8_STATUS_OK
        || tooLarge(features.width, features.height) || features.has_animation)
        return res;  // an animation's first frame: the Qt reader knows those
    // fitted() does not enlarge, so a picture already within maxPixel keeps its size and is
    // decoded unscaled.
    const QSize out = imagedecode::fitted(QSize(features.width, features.height), maxPixel);
    // Lossless pictures may be decoded whole before they are scaled; lossy ones a few rows at a time.
    const qint64 decoder = features.format == 2 ? qint64(features.width) * features.height * 4
                                                : qint64(features.width) * 64;
    // Counts the compressed file, the decoder's working memory and the output together, as all
    // three are held during WebPDecode. At 4000 × 3000 the decoder's share is 48,000,000 bytes for
    // lossless and 256,000 for lossy.
    const ByteBudget::Reservation reservation
        = ByteBudget::shared().reserve(info->size + decoder + qint64(out.width()) * out.height() * 4);
    // The size is checked again because the file may have changed or gone since fs::stat.
    const QByteArray data = storedfile::read(path, kWebpFileLimit).bytes;
    if (data.size() < 12)
        return res;

    QImage img(out, QImage::Format_ARGB32_Premultiplied);
    if (img.isNull())
        return res;
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config))
        return res;
    if (out != QSize(features.width, features.height)) {
        config.options.use_scaling = 1;
        config.options.scaled_width = out.width();
        config.options.scaled_height = out.height();
    }
    // Premultiplied output in the byte order blue, green, red, alpha, which matches the QImage's
    // format and needs no conversion pass.
    config.output.colorspace = MODE_bgrA;
    // libwebp writes straight into img, so its pixels must stay in place until the decode is over.
    // The stride comes from the QImage because its lines set their own length.
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = img.bits();
    config.output.u.RGBA.stride = int(img.bytesPerLine());
    config.output.u.RGBA.size = size_t(img.sizeInBytes());
    const VP8StatusCode status
        = WebPDecode(reinterpret_cast<const uint8_t*>(data.constData()), size_t(data.size()), &config);
    // With external memory this leaves img's pixels alone, so it is called on success and failure
    // alike.
    WebPFreeDecBuffer(&config.output);
    // Any other status, such as a truncated file, discards the partly written picture.
    if (status == VP8_STATUS_OK)
        res.image = std::move(img);
    return res;
}

}  // namespace imagebands
