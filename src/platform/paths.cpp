#include "platform/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <sys/stat.h>

namespace paths {

QString lastComponent(const QString& path)
{
    if (path == QLatin1String("/"))
        return path;
    QString p = path;
    while (p.size() > 1 && p.endsWith(QLatin1Char('/')))
        p.chop(1);
    const qsizetype i = p.lastIndexOf(QLatin1Char('/'));
    return i < 0 ? p : p.mid(i + 1);
}

QString extension(const QString& path)
{
    const QString name = lastComponent(path);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0 || dot == name.size() - 1)
        return {};
    return name.mid(dot + 1);
}

QString stem(const QString& path)
{
    const QString name = lastComponent(path);
    const QString ext = extension(name);
    return ext.isEmpty() ? name : name.left(name.size() - ext.size() - 1);
}

QString deletingExtension(const QString& path)
{
    const QString ext = extension(path);
    if (ext.isEmpty())
        return path;
    QString p = path;
    while (p.size() > 1 && p.endsWith(QLatin1Char('/')))
        p.chop(1);
    return p.left(p.size() - ext.size() - 1);
}

QString parent(const QString& path)
{
    QString p = path;
    while (p.size() > 1 && p.endsWith(QLatin1Char('/')))
        p.chop(1);
    const qsizetype i = p.lastIndexOf(QLatin1Char('/'));
    if (i <= 0)
        return QStringLiteral("/");
    return p.left(i);
}

QString appending(const QString& dir, const QString& component)
{
    if (dir.endsWith(QLatin1Char('/')))
        return dir + component;
    return dir + QLatin1Char('/') + component;
}

QString standardized(const QString& path)
{
    if (path.isEmpty())
        return path;
    return QDir::cleanPath(path);
}

QString resolved(const QString& path)
{
    const QString clean = standardized(path);
    // Resolve the longest existing prefix, keep the missing tail as written.
    QString head = clean;
    QString tail;
    while (!head.isEmpty()) {
        const QString canon = QFileInfo(head).canonicalFilePath();
        if (!canon.isEmpty())
            return tail.isEmpty() ? canon : standardized(canon + QLatin1Char('/') + tail);
        if (head == QLatin1String("/"))
            break;
        const QString last = lastComponent(head);
        tail = tail.isEmpty() ? last : last + QLatin1Char('/') + tail;
        head = parent(head);
    }
    return clean;
}

QString toUrlText(const QString& path, bool isDir)
{
    QString p = path;
    if (isDir && !p.endsWith(QLatin1Char('/')))
        p += QLatin1Char('/');
    return QString::fromUtf8(QUrl::fromLocalFile(p).toEncoded());
}

QString fromUrlText(const QString& url)
{
    const QUrl u(url, QUrl::StrictMode);
    if (!u.isValid() || !u.isLocalFile())
        return {};
    QString p = u.toLocalFile();
    // "%00" would cut the path short at the first system call.
    if (p.contains(QChar(0)))
        return {};
    while (p.size() > 1 && p.endsWith(QLatin1Char('/')))
        p.chop(1);
    return p;
}

bool exists(const QString& path)
{
    struct stat st {};
    const QByteArray p = QFile::encodeName(path);
    return ::stat(p.constData(), &st) == 0 || ::lstat(p.constData(), &st) == 0;
}

bool isDirectory(const QString& path)
{
    struct stat st {};
    const QByteArray p = QFile::encodeName(path);
    return ::stat(p.constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace paths
