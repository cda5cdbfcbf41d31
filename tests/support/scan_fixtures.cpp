/*
 * Produces small media files for scan tests. JPEGs are encoded in memory, HEIC and video come from
 * the heif-enc and ffmpeg programs, and the raw formats are assembled byte by byte with just the
 * structures that carry a date. The file writers return false on failure, while cr3() and crw()
 * return bytes for the caller to store. Both the HEIC writer and the AVI date writer start from a
 * file made by another writer here.
 */
#include "support/scan_fixtures.h"

#include "support/tiffwriter.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QProcess>

namespace fovatest {

namespace {

// True only for a normal exit with code 0. Output and errors are merged so the warning shows
// whatever the program printed.
bool run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    // Allows 10 seconds to start and 60 to finish; a program that is not installed fails at the
    // first wait.
    if (!p.waitForStarted(10000) || !p.waitForFinished(60000)) {
        qWarning("fixture: %s did not run", qPrintable(program));
        return false;
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning("fixture: %s failed: %s", qPrintable(program), p.readAll().constData());
        return false;
    }
    return true;
}

std::optional<QByteArray> jpeg(const QImage& img, const imagemeta::Tags& tags, int quality)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    QImageWriter w(&buf, "jpeg");
    w.setQuality(quality);
    if (!w.write(img))
        return std::nullopt;
    // Without tags the encoder's bytes are returned untouched.
    if (tags.isEmpty())
        return bytes;
    return imagemeta::withTags(bytes, tags);
}

QImage gradient(QSize size)
{
    QImage img(size, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, size.width(), size.height());
    g.setColorAt(0, QColor(40, 90, 160));
    g.setColorAt(1, QColor(220, 180, 60));
    p.fillRect(img.rect(), g);
    return img;
}

}  // namespace

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    // Everything before the last slash is the parent folder, created here because opening a file
    // does not create it.
    QDir().mkpath(path.section(u'/', 0, -2));
    QFile f(path);
    // A short write counts as failure.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

bool writeJpeg(const QString& path, QSize size, const imagemeta::Tags& tags)
{
    return writeJpeg(path, gradient(size), tags, 70);
}

bool writeJpeg(const QString& path, const QImage& image, const imagemeta::Tags& tags, int quality)
{
    const auto bytes = jpeg(image, tags, quality);
    return bytes && writeBytes(path, *bytes);
}

bool writeHeic(const QString& path, QSize size, const imagemeta::Tags& tags)
{
    // The tags are put into a temporary JPEG beside the target, which the converter reads as its
    // source. It is removed whether or not the conversion worked.
    const QString src = path + QStringLiteral(".src.jpg");
    if (!writeJpeg(src, size, tags))
        return false;
    const bool ok = run(QStringLiteral("heif-enc"), {QStringLiteral("-q"), QStringLiteral("40"), src,
                                                      QStringLiteral("-o"), path});
    QFile::remove(src);
    return ok;
}

bool writeVideo(const QString& path, const QStringList& options, QSize size, bool quarterTurn)
{
    QDir().mkpath(path.section(u'/', 0, -2));
    const QString ext = path.section(u'.', -1);
    // The extension is repeated at the end because ffmpeg picks the container from it: clip.mov
    // goes through clip.mov.plain.mov.
    const QString first = quarterTurn ? path + QStringLiteral(".plain.") + ext : path;
    // Ten frames a second for 0.3 seconds gives three frames, enough for a valid clip that encodes
    // quickly.
    QStringList args{QStringLiteral("-nostdin"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                     QStringLiteral("-y"), QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                     QStringLiteral("testsrc2=size=%1x%2:rate=10").arg(size.width()).arg(size.height()),
                     QStringLiteral("-t"), QStringLiteral("0.3"), QStringLiteral("-c:v"), QStringLiteral("mpeg4"),
                     QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p")};
    // The caller's options stand after the input and before the output name, so ffmpeg applies
    // them to the output.
    args << options << first;
    if (!run(QStringLiteral("ffmpeg"), args))
        return false;
    if (!quarterTurn)
        return true;
    // The encoder drops a rotation; a stream copy stores it as the display matrix.
    QStringList copy{QStringLiteral("-nostdin"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                     QStringLiteral("-y"), QStringLiteral("-i"), first, QStringLiteral("-c"), QStringLiteral("copy"),
                     QStringLiteral("-map_metadata"), QStringLiteral("0"), QStringLiteral("-movflags"),
                     QStringLiteral("use_metadata_tags"), QStringLiteral("-metadata:s:v:0"), QStringLiteral("rotate=90"),
                     path};
    // The second pass copies the metadata across too, so tags set through the options are meant to
    // survive the turn.
    const bool ok = run(QStringLiteral("ffmpeg"), copy);
    QFile::remove(first);
    return ok;
}

namespace {

QByteArray be32(quint32 v)
{
    const char b[4] = {char(v >> 24), char((v >> 16) & 0xff), char((v >> 8) & 0xff), char(v & 0xff)};
    return QByteArray(b, 4);
}

// The size field counts its own 4 bytes and the 4 of the type: a 64-byte payload gives 72. The
// type must have four characters.
QByteArray box(const char* type, const QByteArray& payload)
{
    return be32(quint32(8 + payload.size())) + QByteArray(type, 4) + payload;
}

}  // namespace

// Nests the date in a TIFF block inside CMT2, inside a uuid box, inside moov. An empty offset
// leaves its tag out altogether, giving a capture time without a zone.
QByteArray cr3(const QByteArray& dateTimeOriginal, const QByteArray& offset, bool brokenTail)
{
    const QByteArray cmt1 = Tiff::withIfd({Tiff::ascii(0x010f, "Canon"), Tiff::ascii(0x0110, "Canon EOS R5")});
    std::vector<Tiff::Field> exif{Tiff::ascii(0x9003, dateTimeOriginal)};
    if (!offset.isEmpty())
        exif.push_back(Tiff::ascii(0x9011, offset));
    // A uuid box begins with its 16-byte identifier; the child boxes follow directly.
    const QByteArray canon = QByteArray::fromHex("85c0b687820f11e08111f4ce462b6a48")
                             + box("CNCV", "CanonCR3_001/00.09.00/00.00.00") + box("CMT1", cmt1)
                             + box("CMT2", Tiff::withIfd(exif));
    QByteArray moov = box("uuid", canon);
    // The extra bytes are added before moov is wrapped, so moov's own size stays right and only
    // the inner box overstates its length. The date comes before it.
    if (brokenTail)
        moov += be32(0x7ffffff0) + QByteArray("free") + QByteArray(16, '\0');  // claims more than the file
    return box("ftyp", QByteArray("crx ") + be32(1) + QByteArray("crx isom")) + box("moov", moov)
           + box("mdat", QByteArray(64, '\0'));
}

// Stores the wall-clock reading as if it were UTC, so the clock's own zone does not shift it. A
// zone of 0 seconds differs from no zone, because the flag in the third word is set only when a
// zone is given.
QByteArray crw(const QDateTime& wallClock, std::optional<int> zoneSeconds)
{
    // The capture time record (0x180e) in the image properties heap (0x300a) in the root heap.
    const qint64 seconds = QDateTime(wallClock.date(), wallClock.time(), Qt::UTC).toSecsSinceEpoch();
    QByteArray props = Tiff::u32(quint32(seconds)) + Tiff::u32(quint32(zoneSeconds.value_or(0)))
                       + Tiff::u32(zoneSeconds ? 0x80000000u : 0);
    // A heap is its data, then an entry count, the entries, and last the offset of that count.
    // Here 12 data bytes come first, so the record has size 12 at offset 0 and the directory
    // starts at 12.
    props += Tiff::u16(1) + Tiff::u16(0x180e) + Tiff::u32(12) + Tiff::u32(0) + Tiff::u32(12);
    QByteArray root = props;
    // The properties heap is 28 bytes (12 + 2 + 12... of data, count and entry, plus a 4-byte
    // tail), so the root's directory starts at 28.
    root += Tiff::u16(1) + Tiff::u16(0x300a) + Tiff::u32(quint32(props.size())) + Tiff::u32(0);
    root += Tiff::u32(quint32(props.size()));
    // The 26 is the length of this header (2 + 4 + 8 + 4 + 8), where the root heap begins.
    return QByteArray("II") + Tiff::u32(26) + QByteArray("HEAPCCDR") + Tiff::u32(0x00010002) + QByteArray(8, '\0')
           + root;
}

bool writeAviWithIdit(const QString& path, const QByteArray& idit)
{
    if (!writeVideo(path))
        return false;
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite))
        return false;
    QByteArray avi = f.readAll();
    // ffmpeg leaves a JUNK chunk after the header lists: the date takes its first bytes, so no
    // offset in the file moves.
    QByteArray chunk = QByteArray("IDIT") + Tiff::u32(quint32(idit.size())) + idit;
    // RIFF chunks start at even offsets; the padding byte is not counted in the chunk's size
    // field.
    if (chunk.size() % 2)
        chunk += '\0';
    // Starts after the 12-byte RIFF header and walks top-level chunks only, stepping over each
    // list as a whole.
    for (qsizetype at = 12; at + 8 <= avi.size();) {
        const quint32 size = quint32(quint8(avi[at + 4])) | quint32(quint8(avi[at + 5])) << 8
                             | quint32(quint8(avi[at + 6])) << 16 | quint32(quint8(avi[at + 7])) << 24;
        // The space must hold the date chunk and a new 8-byte JUNK header.
        if (avi.mid(at, 4) == "JUNK" && size >= quint32(chunk.size()) + 8) {
            // With a 28-byte date chunk in a JUNK of size 1000, the new JUNK gets size 972, and 28
            // + 8 + 972 equals the old 1008 bytes.
            chunk += QByteArray("JUNK") + Tiff::u32(size - quint32(chunk.size())) ;
            chunk += QByteArray(qsizetype(8 + size) - chunk.size(), '\0');
            avi.replace(at, chunk.size(), chunk);
            return f.seek(0) && f.write(avi) == avi.size();
        }
        // No usable space before the frame data means failure; the file is left as ffmpeg wrote
        // it.
        if (avi.mid(at, 4) == "LIST" && avi.mid(at + 8, 4) == "movi")
            break;
        // Skips the 8-byte header, the data and the padding byte that follows an odd size.
        at += 8 + size + (size & 1);
    }
    return false;
}

bool setModified(const QString& path, const QDateTime& t)
{
    QFile f(path);
    // Qt sets file times only on an open file, and ReadWrite opens it without truncating the
    // content.
    return f.open(QIODevice::ReadWrite) && f.setFileTime(t, QFileDevice::FileModificationTime);
}

}  // namespace fovatest
