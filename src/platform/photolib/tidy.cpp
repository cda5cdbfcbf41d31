/*
 * Lists files in the layer's folders that no resource row accounts for, and unlinks a given list.
 * orphanFiles picks the folders and scan filters their files by name, then by row, then by age.
 * unlinkAll repeats none of these checks and takes the paths as they come.
 */
#include "platform/photolib/tidy.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <sys/stat.h>
#include <unistd.h>

namespace photolib::detail {

namespace {

// Captures the UUID, the ordinal, the extension and the suffix of a partial copy: "<UUID>_3.jpg"
// gives "3" and "jpg" with no suffix. Nine digits at most keep the ordinal within an int, and
// barring leading zeros gives each ordinal a single spelling.
const QRegularExpression& layerName()
{
    static const QRegularExpression re(QStringLiteral(
        "^([0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12})_(0|[1-9][0-9]{0,8})(?:\\.([a-z0-9]{1,10}))?"
        "(\\.fova-[0-9a-f]{16}\\.tmp)?$"));
    return re;
}

// Seconds since the file's data or status last changed; negative when it cannot be read.
double age(const QString& path, double now)
{
    struct stat st {};
    // lstat does not follow links, so a symbolic link is not a regular file here and gets -1,
    // which fails any minimum age of zero or more.
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return -1;
    const double m = double(st.st_mtim.tv_sec) + double(st.st_mtim.tv_nsec) / 1e9;
    const double c = double(st.st_ctim.tv_sec) + double(st.st_ctim.tv_nsec) / 1e9;
    // The later of the two times counts: a copy that kept an old modification time is still young
    // by its status change.
    return now - std::max(m, c);
}

// Rows of trashed assets count too, since they stay in the catalogue until the purge.
bool hasRow(Connection& c, const QString& id, int ordinal, const QString& ext)
{
    Query q(c, "SELECT 1 FROM asset a JOIN resource r ON r.asset_pk = a.pk"
               " WHERE a.local_id = ?1 AND r.ordinal = ?2 AND r.file_ext = ?3");
    q.bind(1, id).bind(2, ordinal).bind(3, ext);
    return q.step();
}

void scan(const QString& root, const QString& relativeDir, Connection* c, double now, double minAge,
          QStringList* out)
{
    const QString dir = root + QLatin1Char('/') + relativeDir;
    const QStringList names = QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& name : names) {
        const QRegularExpressionMatch m = layerName().match(name);
        if (!m.hasMatch())
            continue;
        // A file of the originals folder belongs to a row only under its own two-letter folder.
        const bool partial = m.capturedLength(4) > 0;
        // A UUID starting with "AB" is looked up only when the folder ends in "/AB"; elsewhere the
        // file goes on to the age check even if a row exists. Partial copies, and calls without a
        // connection, skip the lookup.
        if (c && !partial && relativeDir.endsWith(QLatin1Char('/') + m.captured(1).left(2)) &&
            hasRow(*c, m.captured(1), m.captured(2).toInt(), m.captured(3)))
            continue;
        const double a = age(dir + QLatin1Char('/') + name, now);
        if (a >= minAge)
            out->append(relativeDir + QLatin1Char('/') + name);
    }
}

}  // namespace

QStringList orphanFiles(const Catalog& catalog, Connection& c, double now, double minAgeOriginals,
                        double minAgeStaging)
{
    static const QRegularExpression twoLetters(QStringLiteral("^[0-9A-F]{2}$"));
    QStringList out;
    const QString root = catalog.folder();
    const QString originals = QLatin1String(kOriginalsFolder);
    // Linked folders are passed over, so the scan does not follow them out of the library.
    for (const QString& sub : QDir(root + QLatin1Char('/') + originals).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        if (twoLetters.match(sub).hasMatch() && !QFileInfo(root + QLatin1Char('/') + originals + QLatin1Char('/') + sub).isSymLink())
            scan(root, originals + QLatin1Char('/') + sub, &c, now, minAgeOriginals, &out);
    // A staged file never has a row: its row is made as it leaves for the originals folder.
    scan(root, QLatin1String(kStagingFolder), nullptr, now, minAgeStaging, &out);
    return out;
}

// A file that cannot be unlinked is left out of the result and the rest are still tried.
QStringList unlinkAll(const Catalog& catalog, const QStringList& relativePaths)
{
    QStringList done;
    for (const QString& p : relativePaths)
        if (::unlink(QFile::encodeName(catalog.folder() + QLatin1Char('/') + p).constData()) == 0)
            done << p;
    return done;
}

}  // namespace photolib::detail
