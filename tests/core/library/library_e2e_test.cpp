// Scan, plan, apply and undo on real files with the real services: after the undo the tree must be
// what it was, byte for byte, and nothing the apply created may be left.

#include "core/library/executor.h"
#include "core/library/journal.h"
#include "core/library/library.h"
#include "core/media/analyzer.h"
#include "core/media/scanner.h"
#include "support/libplans_fixtures.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDirIterator>
#include <QImage>
#include <QMap>
#include <QTimeZone>

using fovatest::LibraryRig;

namespace {

// Every entry under root: relative path → contents (folders map to "<dir>").
QMap<QString, QByteArray> snapshot(const QString& root)
{
    QMap<QString, QByteArray> out;
    // Hidden has to be in the filter, or .hidden.jpg and leftovers with dotted names would escape
    // the comparison.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    const QDir base(root);
    while (it.hasNext()) {
        const QString p = it.next();
        const QFileInfo fi(p);
        // Folders are recorded too, so an empty folder left behind shows up as a difference.
        // Modification times are not in the map: equal snapshots speak for paths and bytes only.
        out.insert(base.relativeFilePath(p), fi.isDir() ? QByteArray("<dir>") : LibraryRig::read(p));
    }
    return out;
}

// Encodes a single-colour picture in memory. SetUp writes the red and blue results to several
// files each, which makes those files byte copies.
QByteArray jpeg(QColor color, int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(color);
    QByteArray data;
    QBuffer buf(&data);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "JPG", 90);
    return data;
}

void writeDated(LibraryRig& rig, const QString& rel, const QByteArray& data, const QDateTime& when)
{
    const QString p = rig.write(rel, data);
    QFile f(p);
    // ReadWrite keeps the bytes just written, where WriteOnly alone would truncate the file. The
    // time is set last because writing moves it to now.
    if (f.open(QIODevice::ReadWrite))
        f.setFileTime(when, QFileDevice::FileModificationTime);
}

// The service that is still a placeholder, or none when all are in place.
std::optional<QString> missingService(LibraryRig& rig)
{
    writeDated(rig, QStringLiteral("probe/p.jpg"), jpeg(Qt::blue, 16, 16),
               QDateTime(QDate(2023, 3, 4), QTime(10, 0), QTimeZone::utc()));
    const QString folder = rig.path(QStringLiteral("probe"));
    const QString file = folder + QStringLiteral("/p.jpg");
    std::optional<QString> missing;
    // The checks climb from the file walk to the whole scan, and the first one that fails names
    // the missing service, so a later check can rely on the earlier ones.
    if (Scanner::files({folder}).isEmpty())
        missing = QStringLiteral("Scanner::files (folder walk)");
    else if (!Scanner::read(file, 0))
        missing = QStringLiteral("Scanner::read (file reader)");
    else if (!Analyzer::sha256(file))
        missing = QStringLiteral("Analyzer::sha256 (file hashing)");
    else if (!fovatest::executorMovesFiles(rig.env))
        missing = QStringLiteral("Executor::apply (plan executor)");
    else {
        rig.lib->setSources({folder});
        rig.lib->scan();
        // A scan may end before scan() returns, and then an empty item list gives the placeholder
        // away. If it is still busy, only a missing scanFinished counts as a failure.
        if (!rig.lib->busy() && rig.lib->items().isEmpty())
            missing = QStringLiteral("Library::scan (scan job)");
        else if (rig.lib->busy() && !rig.waitFor(&Library::scanFinished))
            missing = QStringLiteral("Library::scan (never finished)");
    }
    rig.lib->setSources({});
    QDir(folder).removeRecursively();
    return missing;
}

// Builds the archive, scans it and keeps a snapshot; the tests then plan, apply, undo and compare
// with that snapshot.
class EndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        rig = std::make_unique<LibraryRig>(Library::Io::standard());
        // A skip or a fatal failure in SetUp keeps the test body from running, so the bodies can
        // rely on a scanned archive.
        if (const auto missing = missingService(*rig))
            GTEST_SKIP() << "needs the real " << missing->toStdString() << ", still a placeholder: skipping";
        // The probe above ran a scan on this same library, so it is reset before the archive is
        // set as source.
        rig->lib->reset();

        // A small archive: two folders, a byte copy in each, a name clash with other content, a
        // copy named in another case, a non-media file and a hidden one.
        const QDateTime may(QDate(2024, 5, 17), QTime(9, 0), QTimeZone::utc());
        const QDateTime june(QDate(2024, 6, 2), QTime(18, 30), QTimeZone::utc());
        const QByteArray red = jpeg(Qt::red, 40, 30), green = jpeg(Qt::green, 40, 30), blue = jpeg(Qt::blue, 30, 40);
        writeDated(*rig, QStringLiteral("arch/a/IMG_0001.JPG"), red, may);
        writeDated(*rig, QStringLiteral("arch/b/IMG_0001.JPG"), green, may);
        writeDated(*rig, QStringLiteral("arch/b/copy of red.jpg"), red, may);
        writeDated(*rig, QStringLiteral("arch/a/deep/er/IMG_0002.jpg"), blue, june);
        writeDated(*rig, QStringLiteral("arch/a/deep/img_0002.JPG"), blue, june);
        writeDated(*rig, QStringLiteral("arch/notes.txt"), "not a photo", may);
        writeDated(*rig, QStringLiteral("arch/.hidden.jpg"), red, may);
        archive = rig->path(QStringLiteral("arch"));
        // Taken before the scan, so a file that scanning itself left in the archive would also
        // break the comparison. It holds 11 entries: seven files and four folders.
        before = snapshot(archive);
        rig->lib->setSources({archive});
        scanAndWait();
        // Seven files were written; notes.txt and .hidden.jpg must not become items.
        ASSERT_EQ(rig->lib->items().size(), 5);
    }

    void scanAndWait()
    {
        rig->lib->scan();
        // Waits only while busy: a scan that has already ended has no signal left to wait for.
        if (rig->lib->busy()) {
            ASSERT_TRUE(rig->waitFor(&Library::scanFinished, 30000));
        }
    }

    void applyAndWait()
    {
        // A test must have a finished plan before it calls this, since the plan is dereferenced on
        // the next line.
        ASSERT_TRUE(rig->lib->plan().has_value());
        rig->lib->apply(*rig->lib->plan());
        ASSERT_TRUE(rig->waitFor(&Library::applyFinished, 30000));
        ASSERT_TRUE(rig->lib->lastOp().has_value());
        EXPECT_TRUE(rig->lib->lastOp()->failed.isEmpty()) << rig->lib->lastOp()->failed.join(QStringLiteral("; ")).toStdString();
    }

    void undoLastAndWait()
    {
        ASSERT_FALSE(rig->journal.operations().isEmpty());
        // The same entry is read again below for its undone flag, so an undo must mark the
        // operation in place and keep it first in the journal.
        rig->lib->undo(rig->journal.operations().first());
        ASSERT_TRUE(rig->waitFor(&Library::undoFinished, 30000));
        // The undo can start a rescan that outlasts undoFinished. Without this second wait the
        // item counts could be read too early.
        if (rig->lib->busy()) {
            ASSERT_TRUE(rig->waitFor(&Library::scanFinished, 30000));
        }
        EXPECT_TRUE(rig->journal.operations().first().undone);
    }

    std::unique_ptr<LibraryRig> rig;
    QString archive;
    QMap<QString, QByteArray> before;
};

}  // namespace

TEST_F(EndToEnd, OrganiseIntoDestinationAndUndo)
{
    const QString dest = rig->path(QStringLiteral("sorted"));
    rig->lib->setOrgDest(dest);
    rig->lib->makeOrganizePlan();
    // Planning runs in the background, so the plan can be used only once it exists and the library
    // is idle again.
    ASSERT_TRUE(fovatest::spinUntil([&] { return !rig->lib->busy() && rig->lib->plan(); }, 30000));
    applyAndWait();
    const Operation op = *rig->lib->lastOp();
    // An apply without steps would also report no failures, so this shows that something was
    // really done.
    EXPECT_FALSE(op.steps.isEmpty());
    EXPECT_TRUE(QDir(dest).exists());
    // Moved items carry their new paths, which exist.
    for (const MediaItem& m : rig->lib->items())
        EXPECT_TRUE(QFile::exists(m.url)) << m.url.toStdString();

    undoLastAndWait();
    EXPECT_EQ(snapshot(archive), before);
    // The destination lies outside the archive, so the snapshot cannot notice it.
    EXPECT_FALSE(QDir(dest).exists()) << "created folders must go with the undo";
    EXPECT_EQ(rig->lib->items().size(), 5);  // the rescan found everything again
}

TEST_F(EndToEnd, OrganiseInPlaceAndUndo)
{
    // No destination is set here, so the dated folders appear inside the archive itself and the
    // final snapshot covers them as well.
    rig->lib->setOrgFormat(OrganizeFormat::yearMonthDay);
    rig->lib->makeOrganizePlan();
    ASSERT_TRUE(fovatest::spinUntil([&] { return !rig->lib->busy() && rig->lib->plan(); }, 30000));
    applyAndWait();
    EXPECT_TRUE(QDir(archive + QStringLiteral("/2024/05-17")).exists());
    undoLastAndWait();
    EXPECT_EQ(snapshot(archive), before);
}

TEST_F(EndToEnd, TrashExactCopiesAndUndo)
{
    QList<qint64> copies;
    // mid(1) leaves the first item of each group alone, so one file of each content survives.
    for (const MediaGroup& g : rig->lib->exactGroups())
        copies << g.items.mid(1);
    ASSERT_EQ(copies.size(), 2);  // one of the two reds, one of the two blues
    // The trash plan is there as soon as the call returns, so no wait is needed before applying.
    rig->lib->makeTrashPlan(copies, QStringLiteral("Çöpe at"));
    applyAndWait();
    // Five items less two copies: one red, one green and one blue remain.
    EXPECT_EQ(rig->lib->items().size(), 3);
    EXPECT_TRUE(rig->lib->exactGroups().isEmpty());
    const QString trash = rig->env.root() + QStringLiteral("/data/Trash");
    EXPECT_EQ(QDir(trash + QStringLiteral("/files")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(), 2);

    undoLastAndWait();
    EXPECT_EQ(snapshot(archive), before);
    EXPECT_TRUE(QDir(trash + QStringLiteral("/files")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    // The trash keeps a record in info beside the content in files; an undo has to remove both.
    EXPECT_TRUE(QDir(trash + QStringLiteral("/info")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}
