#include "support/thumbs_fixtures.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <vector>

namespace fovatest {
namespace {

// Little-endian TIFF writer, just enough for the two IFDs of a DNG.
class Tiff {
public:
    struct Field {
        quint16 tag;
        quint16 type;  // 1 BYTE, 2 ASCII, 3 SHORT, 4 LONG, 10 SRATIONAL
        quint32 count;
        QByteArray data;  // little-endian values, padded by the writer
    };

    static QByteArray u16(quint16 v)
    {
        const char b[2] = {char(v & 0xff), char(v >> 8)};
        return QByteArray(b, 2);
    }
    static QByteArray u32(quint32 v)
    {
        const char b[4] = {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff), char(v >> 24)};
        return QByteArray(b, 4);
    }
    static Field shorts(quint16 tag, std::initializer_list<quint16> v)
    {
        QByteArray d;
        for (quint16 x : v)
            d += u16(x);
        return {tag, 3, quint32(v.size()), d};
    }
    static Field longs(quint16 tag, std::initializer_list<quint32> v)
    {
        QByteArray d;
        for (quint32 x : v)
            d += u32(x);
        return {tag, 4, quint32(v.size()), d};
    }
    static Field bytes(quint16 tag, const QByteArray& v) { return {tag, 1, quint32(v.size()), v}; }
    static Field ascii(quint16 tag, const QByteArray& v) { return {tag, 2, quint32(v.size() + 1), v + '\0'}; }

    // Appends an IFD at the current end and returns its offset; `patch` offsets inside `out` are
    // filled with the IFD's offset afterwards by the caller.
    static quint32 appendIfd(QByteArray& out, std::vector<Field> fields)
    {
        std::sort(fields.begin(), fields.end(), [](const Field& a, const Field& b) { return a.tag < b.tag; });
        if (out.size() % 2)
            out += '\0';
        const quint32 at = quint32(out.size());
        const quint32 extraAt = at + 2 + quint32(fields.size()) * 12 + 4;
        QByteArray dir = u16(quint16(fields.size()));
        QByteArray extra;
        for (const Field& f : fields) {
            dir += u16(f.tag) + u16(f.type) + u32(f.count);
            if (f.data.size() <= 4) {
                QByteArray v = f.data;
                v.resize(4, '\0');
                dir += v;
            } else {
                dir += u32(extraAt + quint32(extra.size()));
                extra += f.data;
                if (extra.size() % 2)
                    extra += '\0';
            }
        }
        dir += u32(0);
        out += dir + extra;
        return at;
    }
};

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
    p.fillRect(0, 0, width / 2, height / 2, Qt::red);
    return img;
}

QByteArray jpegWithOrientation(const QImage& image, int orientation, int quality)
{
    QByteArray jpeg;
    QBuffer buf(&jpeg);
    buf.open(QIODevice::WriteOnly);
    image.save(&buf, "JPEG", quality);

    QByteArray tiff = QByteArray("II*\0", 4) + Tiff::u32(8);
    Tiff::appendIfd(tiff, {Tiff::shorts(0x0112, {quint16(orientation)})});
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    const int len = int(payload.size()) + 2;
    QByteArray app1 = QByteArray("\xff\xe1", 2) + QByteArray(1, char(len >> 8)) + QByteArray(1, char(len & 0xff)) + payload;
    return jpeg.left(2) + app1 + jpeg.mid(2);
}

QByteArray dngWithPreview(const QImage& preview, int rawWidth, int rawHeight, int orientation, bool jpegPreview)
{
    QByteArray jpeg;  // the preview's bytes, JPEG or plain RGB rows
    const QImage rgb = preview.convertToFormat(QImage::Format_RGB888);
    if (jpegPreview) {
        QBuffer buf(&jpeg);
        buf.open(QIODevice::WriteOnly);
        rgb.save(&buf, "JPEG", 90);
    } else {
        for (int y = 0; y < rgb.height(); ++y)
            jpeg += QByteArray(reinterpret_cast<const char*>(rgb.constScanLine(y)), rgb.width() * 3);
    }
    // Mosaic data: every site at a quarter of the white level, so development gives a neutral grey.
    QByteArray mosaic;
    mosaic.reserve(rawWidth * rawHeight * 2);
    const quint16 level = 1024;
    for (int i = 0; i < rawWidth * rawHeight; ++i)
        mosaic += Tiff::u16(level);

    QByteArray out = QByteArray("II*\0", 4) + Tiff::u32(0);  // IFD0 offset patched below
    const quint32 jpegAt = quint32(out.size());
    out += jpeg;
    if (out.size() % 2)
        out += '\0';
    const quint32 mosaicAt = quint32(out.size());
    out += mosaic;

    const quint32 rawIfd = Tiff::appendIfd(
        out, {Tiff::longs(254, {0}), Tiff::longs(256, {quint32(rawWidth)}), Tiff::longs(257, {quint32(rawHeight)}),
              Tiff::shorts(258, {16}), Tiff::shorts(259, {1}), Tiff::shorts(262, {32803}),
              Tiff::longs(273, {mosaicAt}), Tiff::shorts(277, {1}), Tiff::longs(278, {quint32(rawHeight)}),
              Tiff::longs(279, {quint32(mosaic.size())}), Tiff::shorts(33421, {2, 2}),
              Tiff::bytes(33422, QByteArray("\x00\x01\x01\x02", 4)), Tiff::longs(50717, {4095})});
    const quint32 ifd0 = Tiff::appendIfd(
        out, {Tiff::longs(254, {1}), Tiff::longs(256, {quint32(preview.width())}),
              Tiff::longs(257, {quint32(preview.height())}), Tiff::shorts(258, {8, 8, 8}),
              Tiff::shorts(259, {quint16(jpegPreview ? 7 : 1)}), Tiff::shorts(262, {quint16(jpegPreview ? 6 : 2)}), Tiff::ascii(271, "Fova"), Tiff::ascii(272, "Test Camera"),
              Tiff::longs(273, {jpegAt}), Tiff::shorts(274, {quint16(orientation)}), Tiff::shorts(277, {3}),
              Tiff::longs(278, {quint32(preview.height())}), Tiff::longs(279, {quint32(jpeg.size())}),
              Tiff::longs(330, {rawIfd}), Tiff::bytes(50706, QByteArray("\x01\x04\x00\x00", 4)),
              Tiff::ascii(50708, "Fova Test Camera")});
    putU32(out, 4, ifd0);
    return out;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

bool runTool(const QString& program, const QStringList& args, QString* log)
{
    const QString exe = QStandardPaths::findExecutable(program);
    if (exe.isEmpty())
        return false;
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(exe, args);
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return false;
    }
    if (log)
        *log = QString::fromUtf8(p.readAll());
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool makeVideo(const QString& path, const QString& filter, const QStringList& extraOutputArgs)
{
    QStringList args{QStringLiteral("-nostdin"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                     QStringLiteral("-y"),       QStringLiteral("-f"),        QStringLiteral("lavfi"),
                     QStringLiteral("-i"),       filter,                     QStringLiteral("-c:v"),
                     QStringLiteral("mpeg4"),    QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p")};
    args += extraOutputArgs;
    args << path;
    return runTool(QStringLiteral("ffmpeg"), args);
}

}  // namespace fovatest
