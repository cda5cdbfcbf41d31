/*
 * Exercises ziparchive::extract() on archives that are put together in memory, written to a
 * temporary folder and unpacked with the prefix Fova. The Unpacking fixture holds the paths and
 * runs the extraction, and its outside() lists files that turned up beyond the destination. The
 * tests cover a regular tree with its modes and links, a table of entries that must be refused,
 * and the two limits. Each archive gets a fixture of its own, apart from the malformed one at the
 * end of the refusal test, which is written by hand.
 */
#include "platform/ziparchive.h"

#include "support/fileops_fixtures.h"
#include "support/tempenv.h"
#include "support/zip_fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using fovatest::ZipEntry;
using fovatest::ZipItem;
using Failure = ziparchive::Failure;

namespace {

// Members are initialised in the order of their declaration, and zip and dest are both derived
// from env, so env has to stay first.
struct Unpacking {
    fovatest::TempEnv env;
    QString zip = env.path(QStringLiteral("arsiv/Fova.zip"));
    QString dest = env.root() + QStringLiteral("/hedef/agac");

    Unpacking() { EXPECT_TRUE(QDir().mkpath(dest)); }

    // EXPECT_ is used because ASSERT_ returns without a value and does not compile in a function
    // that returns one. A failed step is therefore recorded and the extraction still runs.
    ziparchive::Result extract(const QList<ZipItem>& items, const ziparchive::Limits& limits = {})
    {
        const QByteArray bytes = fovatest::makeZip({}, items);
        EXPECT_FALSE(bytes.isEmpty());
        EXPECT_TRUE(fovatest::putFile(zip, bytes));
        return ziparchive::extract(zip, dest, QStringLiteral("Fova"), limits);
    }
    // Everything written below the test's root, the archive aside: only the destination may hold any.
    QStringList outside() const
    {
        QStringList found;
        for (const QString& f : fovatest::treeDigests(env.root()).keys()) {
            // The keys are relative to the root, and both prefixes end in a slash, so a file in a
            // sibling folder such as hedef/agac2 would still be reported.
            if (!f.startsWith(QStringLiteral("hedef/agac/")) && !f.startsWith(QStringLiteral("arsiv/")))
                found << f;
        }
        return found;
    }
};

// The name is a byte array instead of a QString, which lets a test pass a NUL or bytes that are
// not UTF-8.
ZipItem zipFile(const QByteArray& name, const QByteArray& bytes = "x", unsigned perm = 0644)
{
    ZipItem i;
    i.name = name;
    i.bytes = bytes;
    i.perm = perm;
    return i;
}

ZipItem zipFolder(const QByteArray& name, unsigned perm = 0755)
{
    ZipItem i;
    i.name = name;
    i.type = ZipEntry::Type::folder;
    i.perm = perm;
    return i;
}

ZipItem zipLink(const QByteArray& name, const QByteArray& target)
{
    ZipItem i;
    i.name = name;
    i.type = ZipEntry::Type::link;
    i.linkTarget = target;
    i.perm = 0777;
    return i;
}

unsigned modeOf(const QString& path)
{
    struct stat st {};
    // lstat() describes a link itself and not its target. The mask 07777 keeps the set-id and
    // sticky bits next to the nine permission bits, so a set-id bit left on a file makes the
    // comparison fail.
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    return st.st_mode & 07777;
}

}  // namespace

// What lies under "Fova/" is written without the prefix, with its modes narrowed and its links kept;
// everything else is only read.
TEST(ZipArchive, WritesThePrefixTreeOnly)
{
    Unpacking u;
    // The file Fova/bin/fova comes before the entry of its folder Fova/bin/, so the extraction
    // must manage a folder entry that follows its contents.
    const auto r = u.extract({zipFolder("Fova/"), zipFile("Fova/bin/fova", "#!/bin/sh\n", 04755), zipFolder("Fova/bin/"),
                              zipFile("Fova/paket.json", "{}", 0664), zipFolder("Fova/share/dar/", 0500),
                              zipFile("Fova/share/dar/ş ı \"q\".txt", "tr", 06777), zipLink("Fova/bin/kisa", "fova"),
                              zipLink("Fova/share/geri", "../bin/fova"), zipFile("OKUBENI", "dışarıda"),
                              zipFile("Diger/x")});
    ASSERT_TRUE(r.ok()) << r.entry.toStdString() << " " << r.detail.toStdString();

    EXPECT_EQ(fovatest::names(u.dest), QStringList({QStringLiteral("bin"), QStringLiteral("paket.json"),
                                                     QStringLiteral("share")}));
    EXPECT_EQ(fovatest::readFile(u.dest + QStringLiteral("/bin/fova")), QByteArray("#!/bin/sh\n"));
    EXPECT_EQ(modeOf(u.dest + QStringLiteral("/bin/fova")), 0755u);  // no set-id bit
    // 0664 loses the write bit of the group and becomes 0644.
    EXPECT_EQ(modeOf(u.dest + QStringLiteral("/paket.json")), 0644u);
    EXPECT_EQ(modeOf(u.dest + QStringLiteral("/share/dar")), 0700u);  // the owner may still remove it
    // 06777 loses both set-id bits and the write bits of group and others, which leaves 0755.
    EXPECT_EQ(modeOf(u.dest + QStringLiteral("/share/dar/ş ı \"q\".txt")), 0755u);
    // symLinkTarget() returns an absolute path, so the relative target fova shows up here joined
    // to the folder of the link.
    EXPECT_EQ(QFileInfo(u.dest + QStringLiteral("/bin/kisa")).symLinkTarget(), u.dest + QStringLiteral("/bin/fova"));
    EXPECT_EQ(fovatest::readFile(u.dest + QStringLiteral("/share/geri")), QByteArray("#!/bin/sh\n"));
    EXPECT_TRUE(u.outside().isEmpty()) << u.outside().join(' ').toStdString();
}

// Unsafe entries the installer's own table does not show, each named with the failure it gives.
TEST(ZipArchive, RefusesWhatNoReleaseHolds)
{
    struct Case {
        const char* name;
        QList<ZipItem> items;
        Failure expected;
    };
    ZipItem device = zipFile("Fova/aygit");
    device.unixType = S_IFCHR;
    ZipItem socket = zipFile("Fova/soket");
    socket.unixType = S_IFSOCK;
    // Names with a NUL are given with their length, because a QByteArray made from a plain literal
    // ends at the first NUL: the first name is 8 bytes long. In the link cases alt/d/.. reads as
    // alt when taken as text, but alt/d points to the top of the destination, so the last step
    // leaves it. Both orders of the two links are listed, since a check made while entries arrive
    // would see only one of them. In the last case the entry for Fova/ itself does not count as
    // content.
    const Case cases[] = {
        {"a NUL in a name", {zipFile(QByteArray("Fova/a\0b", 8))}, Failure::name},
        {"a name that is no UTF-8", {zipFile("Fova/\xff\xfe.txt")}, Failure::name},
        {"a dot component", {zipFile("Fova/./paket.json")}, Failure::name},
        {"an empty component", {zipFile("Fova//paket.json")}, Failure::name},
        {"a NUL in a skipped entry", {zipFile("Fova/a"), zipFile(QByteArray("Diger\0x", 7))}, Failure::name},
        {"a character device", {device}, Failure::type},
        {"a socket", {socket}, Failure::type},
        // Each link alone stays inside; followed through the other, the second climbs out.
        {"a link through a link", {zipLink("Fova/alt/d", ".."), zipLink("Fova/e", "alt/d/..")}, Failure::link},
        {"a link through a later link", {zipLink("Fova/e", "alt/d/.."), zipLink("Fova/alt/d", "..")}, Failure::link},
        {"a file and a folder of one name", {zipFile("Fova/a"), zipFolder("Fova/a/")}, Failure::twice},
        {"nothing under the prefix", {zipFile("Diger/paket.json"), zipFolder("Fova/")}, Failure::empty},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Unpacking u;
        EXPECT_EQ(u.extract(c.items).failure, c.expected);
        EXPECT_TRUE(u.outside().isEmpty()) << u.outside().join(' ').toStdString();
    }

    Unpacking u;
    // Written directly because u.extract() would build a well-formed archive. The text starts with
    // the signature of a zip entry, so the first four bytes alone do not give it away.
    ASSERT_TRUE(fovatest::putFile(u.zip, "PK\3\4 no zip at all"));
    EXPECT_EQ(ziparchive::extract(u.zip, u.dest, QStringLiteral("Fova")).failure, Failure::unreadable);
}

// The limits count what is read and written, not what the archive claims; up to them is fine.
TEST(ZipArchive, LimitsAreCountedWhileWriting)
{
    // The archive has four entries, with 600 + 400 = 1000 bytes under the prefix. The first case
    // shows that the 5000 bytes of Diger/c are not charged to the size limit; the second shows
    // that its entry does count, as only three lie under Fova/. The third is one byte short.
    const QList<ZipItem> items{zipFolder("Fova/"), zipFile("Fova/a", QByteArray(600, 'a')), zipFile("Fova/b", QByteArray(400, 'b')),
                               zipFile("Diger/c", QByteArray(5000, 'c'))};
    {
        Unpacking u;
        EXPECT_TRUE(u.extract(items, {4, 1000}).ok());
    }
    {
        Unpacking u;
        EXPECT_EQ(u.extract(items, {3, 1000}).failure, Failure::tooMany);
    }
    {
        Unpacking u;
        EXPECT_EQ(u.extract(items, {4, 999}).failure, Failure::tooLarge);
    }
}
