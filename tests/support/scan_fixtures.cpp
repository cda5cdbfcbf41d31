#include "support/scan_fixtures.h"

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

bool run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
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
    QDir().mkpath(path.section(u'/', 0, -2));
    QFile f(path);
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
    const QString first = quarterTurn ? path + QStringLiteral(".plain.") + ext : path;
    QStringList args{QStringLiteral("-nostdin"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                     QStringLiteral("-y"), QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                     QStringLiteral("testsrc2=size=%1x%2:rate=10").arg(size.width()).arg(size.height()),
                     QStringLiteral("-t"), QStringLiteral("0.3"), QStringLiteral("-c:v"), QStringLiteral("mpeg4"),
                     QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p")};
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
    const bool ok = run(QStringLiteral("ffmpeg"), copy);
    QFile::remove(first);
    return ok;
}

bool setModified(const QString& path, const QDateTime& t)
{
    QFile f(path);
    return f.open(QIODevice::ReadWrite) && f.setFileTime(t, QFileDevice::FileModificationTime);
}

}  // namespace fovatest
