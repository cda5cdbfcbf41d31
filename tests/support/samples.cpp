/*
 * Locates sample images on disk and answers with an empty string when they are absent, so callers
 * can skip. sample() and findSample() both start from samplesRoot(), which reads the environment
 * anew at each call.
 */
#include "support/samples.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

namespace fovatest {

QString samplesRoot()
{
    QString base = qEnvironmentVariable("FOVA_SAMPLES");
    if (base.isEmpty()) {
        // TempEnv moves HOME and XDG_CACHE_HOME; the real cache is found through the password
        // database's home as well.
        const QString cache = qEnvironmentVariable("FOVA_REAL_CACHE");
        // A remembered cache of /c leads to /c/fova-samples/root, while FOVA_SAMPLES names the
        // folder directly above root.
        base = !cache.isEmpty() ? cache + QStringLiteral("/fova-samples") : QString();
    }
    if (base.isEmpty()) {
        const QString xdg = qEnvironmentVariable("XDG_CACHE_HOME");
        base = (xdg.isEmpty() ? QDir::homePath() + QStringLiteral("/.cache") : xdg) + QStringLiteral("/fova-samples");
    }
    const QString root = base + QStringLiteral("/root");
    return QFileInfo(root).isDir() ? root : QString();
}

QString sample(const QString& relative)
{
    const QString r = samplesRoot();
    if (r.isEmpty())
        return {};
    const QString p = r + QLatin1Char('/') + relative;
    return QFileInfo::exists(p) ? p : QString();
}

QString findSample(const QString& fileName)
{
    static QMutex m;
    // Misses are stored too, so a file unpacked later is not noticed by the same process. The lock
    // covers the search as well, so threads do not repeat it.
    static QHash<QString, QString> cache;
    QMutexLocker lock(&m);
    if (auto it = cache.constFind(fileName); it != cache.constEnd())
        return *it;
    QString found;
    const QString r = samplesRoot();
    if (!r.isEmpty()) {
        QDirIterator it(r, {fileName}, QDir::Files, QDirIterator::Subdirectories);
        // With several files of the same name, the first one the iterator meets is taken.
        if (it.hasNext())
            found = it.next();
    }
    cache.insert(fileName, found);
    return found;
}

}  // namespace fovatest
