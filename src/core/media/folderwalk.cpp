// The listing half of the scanner, apart from the metadata readers so that a program that only
// lists (the exact-copy benchmark) links none of them.
#include "core/media/scanner.h"

#include "platform/paths.h"

namespace Scanner {

namespace {

// Walks the roots as the scan lists them; the walker's file callbacks receive what is listed.
void walkRoots(fs::Walker& walker, const QStringList& roots, const std::function<bool()>& cancel)
{
    walker.enterFolder = [](const QString& path, const QString& name) {
        const QString lower = name.toLower();
        if (isInsidePhotosLibrary(path) || lower == u".trashes")
            return false;
        return !lower.endsWith(u".app");
    };
    walker.wantFile = [](const QString& name) { return mediakind::ofPath(name).has_value(); };
    walker.cancel = cancel;
    for (const QString& r : roots) {
        if (cancel && cancel())
            break;
        const QString root = paths::standardized(r);
        if (root.isEmpty() || isInsidePhotosLibrary(root))
            continue;
        walker.walk(root);
    }
}

}  // namespace

bool isInsidePhotosLibrary(const QString& path)
{
    const QStringList parts = paths::standardized(path).split(u'/', Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        const QString p = part.toLower();
        if (p.endsWith(u".photoslibrary") || p.endsWith(u".photolibrary") || p.endsWith(u".aplibrary"))
            return true;
    }
    return false;
}

QStringList files(const QStringList& roots, const std::function<bool()>& cancel)
{
    QStringList out;
    fs::Walker walker;
    walker.file = [&out](const QString& path) { out.append(path); };
    walkRoots(walker, roots, cancel);
    return out;
}

QList<ListedFile> listing(const QStringList& roots, const std::function<bool()>& cancel)
{
    QList<ListedFile> out;
    fs::Walker walker;
    walker.fileWithInfo = [&out](const QString& path, const fs::FileInfo& info) { out.append({path, info}); };
    walkRoots(walker, roots, cancel);
    return out;
}

}  // namespace Scanner
