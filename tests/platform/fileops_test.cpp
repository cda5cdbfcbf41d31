/*
 * Runs move, copy, trash, put-back, folder exchange and clean-up on real files and checks both the
 * errno they return and what is left on disk. Two hooks let a test act inside a running operation:
 * one just before the commit, the other once a placeholder holds the target name. With them a
 * rival file can appear, or the process can die, at a chosen moment. Further volumes stand for
 * another device, for a disk that ignores letter case and for one with a Trash of its own; tests
 * that cannot get theirs are skipped. Time comes from a replaceable clock.
 */
#include "platform/fileops.h"

#include "platform/clock.h"
#include "platform/fs.h"
#include "platform/storedfile.h"
#include "support/fileops_fixtures.h"
#include "support/tempenv.h"

#include <QDir>
#include <QFile>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace fovatest;

namespace {

// Times no copy would get by accident: years back, odd nanoseconds.
constexpr FileTimes kOld{1262304000LL * 1000000000 + 123456789, 1104537600LL * 1000000000 + 987654321};

// Gives a test its own temporary environment and resets the global hooks and the clock afterwards.
class FileOps : public ::testing::Test {
protected:
    void TearDown() override
    {
        // Hooks and clock are global and outlive the test object. The lambdas installed by tests
        // capture locals by reference, so one left behind after a failed ASSERT would touch dead
        // variables in the next test.
        fileops::testing::setBeforeCommit({});
        fileops::testing::setPlaceholderTaken({});
        sysclock::setNow({});
        sysclock::setTimeZone(std::nullopt);
    }
    QString at(const QString& rel) const { return env.path(rel); }
    TempEnv env;
};

// No temporary, holding name or placeholder of ours may stay behind in a folder, whatever happened.
void expectNoTemporaries(const QString& dir)
{
    // The marker is looked for anywhere in the name, because a holding name such as
    // Photo.fova-case-….jpg carries it in the middle.
    for (const QString& n : names(dir))
        EXPECT_FALSE(n.contains(QLatin1String(".fova-"))) << qPrintable(dir + QLatin1Char('/') + n);
}

enum class Op { move, copy, trash, putBack };

// A file with `data` to act on at `path`; for a put-back it is trashed first and its place in the
// Trash comes back.
QString sourceFor(Op op, const QString& path, const QByteArray& data)
{
    // EXPECT rather than ASSERT, since ASSERT returns without a value and cannot stand in a
    // function that has to return one.
    EXPECT_TRUE(putFile(path, data));
    if (op != Op::putBack)
        return path;
    const fileops::TrashResult t = fileops::trash(path);
    EXPECT_EQ(t.error, 0);
    return t.path;
}

// Runs one operation; `path` is where the file went (a trash picks its own place).
fileops::TrashResult run(Op op, const QString& from, const QString& to)
{
    // Move, copy and put-back report a bare errno, so the requested target is added to give one
    // result type. Trash ignores the target and reports the place it chose.
    switch (op) {
    case Op::move: return {fileops::move(from, to), to};
    case Op::copy: return {fileops::copy(from, to), to};
    case Op::putBack: return {fileops::putBack(from, to), to};
    case Op::trash: return fileops::trash(from);
    }
    return {};
}

TEST_F(FileOps, MoveRenamesWithinOneVolume)
{
    const QString a = at(QStringLiteral("src/a.jpg"));
    const QString b = at(QStringLiteral("dst/b.jpg"));
    ASSERT_TRUE(putFile(a, "photo"));
    // Taken before the move, as there is nothing left at this path afterwards.
    const auto id = fileops::identity(a);
    ASSERT_EQ(fileops::move(a, b), 0);
    EXPECT_FALSE(QFile::exists(a));
    EXPECT_EQ(readFile(b), "photo");
    EXPECT_EQ(fileops::identity(b), id);  // a rename, not a copy
}

// No operation may replace what is at its target, be it there before the call or put there while
// the call runs; a trash takes the next free name in the Trash instead.
TEST_F(FileOps, NeverReplacesTheTarget)
{
    OtherVolume other(env.root());
    struct Case {
        const char* name;
        Op op;
        bool crossDevice;
        bool raceDuringCall;
    };
    const Case cases[] = {
        {"move, target there before", Op::move, false, false},
        {"copy, target there before", Op::copy, false, false},
        {"move, target appears", Op::move, false, true},
        {"copy, target appears", Op::copy, false, true},
        {"cross-device move, target there before", Op::move, true, false},
        {"cross-device move, target appears", Op::move, true, true},
        {"trash, name in the Trash appears", Op::trash, false, true},
        {"put back, target there before", Op::putBack, false, false},
        {"put back, target appears", Op::putBack, false, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A machine without a second device loses these rows alone: the note is printed and the
        // loop goes on, where GTEST_SKIP would drop the rest of the table too.
        if (c.crossDevice && other.path().isEmpty()) {
            std::printf("note: case \"%s\" left out: no tmpfs /dev/shm on another device\n", c.name);
            continue;
        }
        const QString base = c.crossDevice ? other.path() : env.root();
        // Both paths of a row share one number, which goes up in the next line: row 0 uses
        // race0/a0.jpg and dst0/a0.jpg. Rows therefore cannot meet each other's files. For a
        // put-back the returned source already lies in the Trash.
        const QString from = sourceFor(c.op, at(QStringLiteral("race%1/a%1.jpg").arg(n)), "mine");
        const QString to = base + QStringLiteral("/dst%1/a%1.jpg").arg(n++);
        // With the folder in place, a missing parent cannot be the reason for a failure.
        QDir().mkpath(QFileInfo(to).absolutePath());
        QString rivalAt;
        if (c.raceDuringCall) {
            // Installed after sourceFor(), because a put-back starts with a trash of its own, and
            // that one must not use up the rival.
            fileops::testing::setBeforeCommit([&](const QString& target) {
                if (!rivalAt.isEmpty())
                    return;  // one rival: the trash's next name goes through
                // The hook is told the name about to be committed. For a trash that is a name
                // inside the Trash and not the path in the table's target, so it has to be noted
                // here for the checks below.
                rivalAt = target;
                putFile(target, "theirs");
            });
        } else {
            ASSERT_TRUE(putFile(to, "theirs"));
            rivalAt = to;
        }
        const fileops::TrashResult r = run(c.op, from, to);
        fileops::testing::setBeforeCommit({});
        EXPECT_EQ(readFile(rivalAt), "theirs");
        if (c.op == Op::trash) {
            EXPECT_EQ(r.error, 0);
            // The rival took the first name, so the trash must have moved on to another and still
            // delivered the file.
            EXPECT_NE(r.path, rivalAt);
            EXPECT_EQ(readFile(r.path), "mine");
        } else {
            EXPECT_EQ(r.error, EEXIST);
            // A refused operation leaves its source in full; for the put-back that source is the
            // file in the Trash.
            EXPECT_EQ(readFile(from), "mine");
            expectNoTemporaries(QFileInfo(to).absolutePath());
        }
    }
}

// On a volume without an atomic no-replace rename, the placeholder holds the name from the check
// on: another program that writes the target in the gap before our rename keeps its file, for
// every kind of operation.
TEST_F(FileOps, PlaceholderKeepsTheNameOnAVolumeWithoutAtomicRename)
{
    CaseInsensitiveVolume vol(at(QStringLiteral("card")));
    if (!vol.mounted())
        GTEST_SKIP() << "no FUSE exFAT volume: " << vol.why().toStdString() << ": skipping";
    struct Case {
        const char* name;
        Op op;
        bool caseOnly;  // a rename within the folder that changes letter case only
    };
    const Case cases[] = {
        {"move", Op::move, false}, {"copy", Op::copy, false}, {"trash", Op::trash, false},
        {"put back", Op::putBack, false}, {"case-only rename", Op::move, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The number fills every %1: row 0 works on in0/IMG_0.JPG, and a case-only rename would
        // aim at img_0.jpg in that same folder.
        const QString from = sourceFor(c.op, vol.path() + QStringLiteral("/in%1/IMG_%1.JPG").arg(n), "mine");
        const QString to = c.caseOnly ? vol.path() + QStringLiteral("/in%1/img_%1.jpg").arg(n)
                                      : vol.path() + QStringLiteral("/out%1/IMG_%1.JPG").arg(n);
        // Built from the row number and not from the source path, which for a put-back points into
        // the Trash. The number goes up here, after its last use in the row.
        const QString folder = QFileInfo(vol.path() + QStringLiteral("/in%1/x").arg(n++)).absolutePath();
        QDir().mkpath(QFileInfo(to).absolutePath());
        QString gapAt;
        fileops::testing::setPlaceholderTaken([&](const QString& target) {
            if (!gapAt.isEmpty())
                return;  // the trash's next try goes through
            // Noting the name first makes the hook act once; a trash that tries its next name then
            // meets no second rival.
            gapAt = target;
            QFile f(target);  // writes into what it finds there, as a careless program would
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("theirs");
        });
        const fileops::TrashResult r = run(c.op, from, to);
        fileops::testing::setPlaceholderTaken({});
        // If the hook did not fire, no rival was written and the checks below would say nothing
        // about the gap.
        ASSERT_FALSE(gapAt.isEmpty()) << "the placeholder path was not taken";
        EXPECT_EQ(readFile(gapAt), "theirs");
        if (c.op == Op::trash) {
            EXPECT_EQ(r.error, 0);
            EXPECT_EQ(readFile(r.path), "mine");
        } else if (c.caseOnly) {
            // The old spelling is the rival's name too where case is ignored: ours stays, visible,
            // under its holding name.
            EXPECT_EQ(r.error, EEXIST);
            // Two names are expected: the rival's file under one spelling and ours under the
            // holding name. Their order in the listing is not relied on.
            const QStringList left = names(folder);
            ASSERT_EQ(left.size(), 2) << qPrintable(left.join(QLatin1Char(' ')));
            const QString held = left.at(0).contains(QLatin1String(".fova-case-")) ? left.at(0) : left.at(1);
            // The holding name ends in the new extension and does not start with a dot, so it
            // still shows up as an ordinary picture.
            EXPECT_TRUE(held.endsWith(QLatin1String(".jpg")) && !held.startsWith(QLatin1Char('.'))) << qPrintable(held);
            EXPECT_EQ(readFile(folder + QLatin1Char('/') + held), "mine");
            // The holding name contains the marker that expectNoTemporaries() looks for, so this
            // row must not reach the checks below.
            continue;
        } else {
            EXPECT_EQ(r.error, EEXIST);
            EXPECT_EQ(readFile(from), "mine");
        }
        // Source and target folder are both searched, since a leftover could lie on either side.
        expectNoTemporaries(folder);
        expectNoTemporaries(QFileInfo(to).absolutePath());
    }
}

// A case-only rename killed between its two steps leaves the file under a visible holding name
// that the folder walk lists; tidy() gives it its final name.
TEST_F(FileOps, InterruptedCaseOnlyRenameIsFinishedByTidy)
{
    CaseInsensitiveVolume vol(at(QStringLiteral("card")));
    if (!vol.mounted())
        GTEST_SKIP() << "no FUSE exFAT volume: " << vol.why().toStdString() << ": skipping";
    const QString upper = vol.path() + QStringLiteral("/DCIM/Photo.JPG");
    const QString lower = vol.path() + QStringLiteral("/DCIM/Photo.jpg");
    ASSERT_TRUE(putFile(upper, "only copy"));
    // The rename has to die half-way, so it runs in a child process. The hook is set in the
    // child's memory alone and the test itself survives the kill.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        fileops::testing::setBeforeCommit([](const QString&) { ::raise(SIGKILL); });
        fileops::move(upper, lower);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // An ordinary exit with 0 would mean that the hook was not reached and the rename ran to its
    // end.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    const QStringList left = names(vol.path() + QStringLiteral("/DCIM"));
    ASSERT_EQ(left.size(), 1);
    // The old base name comes first, then the marker and something that varies, then the new
    // extension; that is why just the two ends are compared.
    EXPECT_TRUE(left.at(0).startsWith(QLatin1String("Photo.fova-case-")) && left.at(0).endsWith(QLatin1String(".jpg")))
        << qPrintable(left.at(0));

    fs::Walker walker;
    QStringList listed;
    walker.file = [&](const QString& p) { listed << p; };
    walker.walk(vol.path());
    EXPECT_EQ(listed, QStringList{vol.path() + QStringLiteral("/DCIM/") + left.at(0)});

    const fileops::TidyResult t = fileops::tidy(vol.path() + QStringLiteral("/DCIM"));
    // finished maps the holding path to the final one, which lets a caller follow the file. The
    // clock has not been moved here: a holding name is finished at once, while the temporaries in
    // the next test have to be stale first.
    EXPECT_EQ(t.finished.value(vol.path() + QStringLiteral("/DCIM/") + left.at(0)), lower);
    EXPECT_EQ(names(vol.path() + QStringLiteral("/DCIM")), QStringList{QStringLiteral("Photo.jpg")});
    EXPECT_EQ(readFile(lower), "only copy");
}

// tidy() removes our own temporary files once they are stale, and nothing else.
TEST_F(FileOps, TidyRemovesOnlyOurStaleTemporaries)
{
    const QString dir = at(QStringLiteral("dst"));
    QDir().mkpath(dir);
    const QString ours = storedfile::temporaryPath(dir + QStringLiteral("/IMG_1.JPG"));
    const QString theirs = storedfile::temporaryPath(dir + QStringLiteral("/IMG_2.JPG"));
    ASSERT_TRUE(putFile(ours, "partial") && putFile(theirs, "partial"));
    // Names a user might well have: one ends in .tmp, the next even contains the .fova- marker.
    // Neither has the form of our temporaries, so age must not matter for them.
    ASSERT_TRUE(putFile(dir + QStringLiteral("/IMG_3.JPG.tmp"), "user's"));
    ASSERT_TRUE(putFile(dir + QStringLiteral("/IMG_4.fova-old.JPG"), "user's"));
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(QFile::encodeName(theirs).constData(), 65534, 65534), 0);
    }

    EXPECT_EQ(fileops::tidy(dir).removed, 0);  // fresh: a run may still be writing it
    // Moving the clock on by an hour and a second makes the files stale without changing their
    // times on disk.
    sysclock::setNow([] { return QDateTime::currentDateTimeUtc().addSecs(3601); });
    const fileops::TidyResult t = fileops::tidy(dir);
    EXPECT_EQ(t.removed, 1);
    // Temporaries are removed and not renamed, so they do not turn up among the finished renames.
    EXPECT_TRUE(t.finished.isEmpty());
    EXPECT_FALSE(QFile::exists(ours));
    EXPECT_EQ(QFile::exists(theirs), ::geteuid() == 0);  // another user's stays
    EXPECT_TRUE(QFile::exists(dir + QStringLiteral("/IMG_3.JPG.tmp")));
    EXPECT_TRUE(QFile::exists(dir + QStringLiteral("/IMG_4.fova-old.JPG")));
}

TEST_F(FileOps, PathsWithNulAreRefused)
{
    const QString a = at(QStringLiteral("d/a.jpg"));
    ASSERT_TRUE(putFile(a, "x"));
    // System calls stop at the NUL and would act on d/a.jpg, while code working on the whole
    // string sees a longer path that climbs upwards. Refusing such a path keeps the two readings
    // from drifting apart.
    const QString cut = a + QString(QChar(0)) + QStringLiteral("/../../..");
    EXPECT_EQ(fileops::move(cut, at(QStringLiteral("d/b.jpg"))), EINVAL);
    // The target is checked as well: cut at the NUL it would name the folder d itself.
    EXPECT_EQ(fileops::move(a, at(QStringLiteral("d")) + QString(QChar(0)) + QStringLiteral("x")), EINVAL);
    EXPECT_EQ(fileops::copy(cut, at(QStringLiteral("d/b.jpg"))), EINVAL);
    EXPECT_EQ(fileops::trash(cut).error, EINVAL);
    EXPECT_EQ(fileops::putBack(cut, at(QStringLiteral("d/b.jpg"))), EINVAL);
    EXPECT_EQ(fileops::makeDirs(cut), EINVAL);
    // None of the refused calls moved, copied or created anything.
    EXPECT_EQ(names(at(QStringLiteral("d"))), QStringList{QStringLiteral("a.jpg")});
}

TEST_F(FileOps, FindTrashedFindsTheFileByItsRecord)
{
    const QString a = at(QStringLiteral("d/a.jpg"));
    ASSERT_TRUE(putFile(a, "first"));
    const fileops::TrashResult first = fileops::trash(a);
    ASSERT_TRUE(putFile(a, "second"));
    // The identity survives the move into the Trash, so it can later pick out this one of two
    // files that came from the same path.
    const auto id = fileops::identity(a);
    const fileops::TrashResult second = fileops::trash(a);
    ASSERT_EQ(first.error, 0);
    ASSERT_EQ(second.error, 0);
    EXPECT_EQ(fileops::findTrashed(a, [&](const QString& p) { return fileops::identity(p) == id; }), second.path);
    // With a test that accepts any file, the first one trashed from this path is the answer.
    EXPECT_EQ(fileops::findTrashed(a, [](const QString&) { return true; }), first.path);
    // The predicate is no way round the record: a path that nothing was trashed from gives an
    // empty string even when it would accept any file.
    EXPECT_EQ(fileops::findTrashed(at(QStringLiteral("d/b.jpg")), [](const QString&) { return true; }), QString());
}

TEST_F(FileOps, CopyKeepsTimesAndMode)
{
    const QString a = at(QStringLiteral("src/a.jpg"));
    const QString b = at(QStringLiteral("dst/a.jpg"));
    // 3 << 20 is 3145728 bytes, and the three letters make it 3145731. The distinct ending shows
    // up a copy that loses its last, uneven piece.
    ASSERT_TRUE(putFile(a, QByteArray(3 << 20, 'x') + "end"));
    ASSERT_EQ(::chmod(QFile::encodeName(a).constData(), 0640), 0);
    // Set after the content, because writing would bring the modification time back to now.
    ASSERT_TRUE(setTimes(a, kOld));
    QDir().mkpath(at(QStringLiteral("dst")));
    ASSERT_EQ(fileops::copy(a, b), 0);
    // Times first: reading a file moves its access time.
    EXPECT_EQ(times(b), kOld);
    EXPECT_EQ(mode(b), 0640u);
    EXPECT_EQ(readFile(b), readFile(a));
    // Equal content but different identities: the copy is a file of its own and not a second link.
    EXPECT_NE(fileops::identity(a), fileops::identity(b));
    expectNoTemporaries(at(QStringLiteral("dst")));
}

TEST_F(FileOps, CopyKeepsALinkALink)
{
    const QString a = at(QStringLiteral("src/link.jpg"));
    QDir().mkpath(at(QStringLiteral("src")));
    // The link points to a file that does not exist, so a copy that followed it would have nothing
    // to read.
    ASSERT_EQ(::symlink("elsewhere.jpg", QFile::encodeName(a).constData()), 0);
    const QString b = at(QStringLiteral("src/link2.jpg"));
    ASSERT_EQ(fileops::copy(a, b), 0);
    // Qt reports the target as an absolute path, resolved from the link's own folder. Both links
    // lie in src, so the relative name leads to the same place.
    EXPECT_EQ(QFile::symLinkTarget(b), at(QStringLiteral("src/elsewhere.jpg")));
}

TEST_F(FileOps, CrossDeviceMoveKeepsTimesAndModeAndRemovesTheSource)
{
    OtherVolume other(env.root());
    if (other.path().isEmpty())
        GTEST_SKIP() << "no tmpfs /dev/shm on another device than the temporary folder: skipping";
    struct Case {
        const char* name;
        QString from;
        QString to;
    };
    // Both directions are tried, since the time and mode calls act on a different file system in
    // each.
    const Case cases[] = {
        {"disk to tmpfs", at(QStringLiteral("src/a.jpg")), other.path() + QStringLiteral("/a.jpg")},
        {"tmpfs to disk", other.path() + QStringLiteral("/b.jpg"), at(QStringLiteral("dst/b.jpg"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(putFile(c.from, "frame data"));
        // Read access for others but not for the group is a mode that a newly created file hardly
        // gets by itself, so finding it at the target means it was carried over.
        ASSERT_EQ(::chmod(QFile::encodeName(c.from).constData(), 0604), 0);
        ASSERT_TRUE(setTimes(c.from, kOld));
        QDir().mkpath(QFileInfo(c.to).absolutePath());
        ASSERT_EQ(fileops::move(c.from, c.to), 0);
        EXPECT_FALSE(QFile::exists(c.from));
        // Compared before the content is read, for the reason given in CopyKeepsTimesAndMode.
        EXPECT_EQ(times(c.to), kOld);
        EXPECT_EQ(mode(c.to), 0604u);
        EXPECT_EQ(readFile(c.to), "frame data");
        expectNoTemporaries(QFileInfo(c.to).absolutePath());
    }
}

// A rename whose target is the very file under another name goes through a temporary name; where
// the other name is a second link (a volume that keeps case), it must fail without losing either.
TEST_F(FileOps, RenameOntoAnotherLinkOfTheSameFileKeepsBoth)
{
    const QString a = at(QStringLiteral("d/Photo.JPG"));
    const QString b = at(QStringLiteral("d/Photo.jpg"));
    ASSERT_TRUE(putFile(a, "x"));
    ASSERT_EQ(::link(QFile::encodeName(a).constData(), QFile::encodeName(b).constData()), 0);
    EXPECT_TRUE(fileops::sameFile(a, b));
    EXPECT_EQ(fileops::move(a, b), EEXIST);
    EXPECT_EQ(names(at(QStringLiteral("d"))), (QStringList{QStringLiteral("Photo.JPG"), QStringLiteral("Photo.jpg")}));
}

// A case alias is one file reached under a second spelling that the folder does not list. Each
// pair below misses one part of that, so the answer is false throughout.
TEST_F(FileOps, CaseAliasOnAVolumeThatKeepsCase)
{
    const QString upper = at(QStringLiteral("d/Photo.JPG"));
    ASSERT_TRUE(putFile(upper, "x"));
    const QString hard = at(QStringLiteral("d/elsewhere.jpg"));
    ASSERT_EQ(::link(QFile::encodeName(upper).constData(), QFile::encodeName(hard).constData()), 0);
    const QString twin = at(QStringLiteral("d/TWIN.jpg"));
    const QString other = at(QStringLiteral("d/twin.jpg"));
    ASSERT_TRUE(putFile(twin, "1") && putFile(other, "2"));
    EXPECT_FALSE(fileops::isCaseAlias(upper, upper));                    // the same spelling
    EXPECT_FALSE(fileops::isCaseAlias(twin, other));                     // two files, both listed
    EXPECT_FALSE(fileops::isCaseAlias(hard, upper));                     // one file, another name
    EXPECT_FALSE(fileops::isCaseAlias(at(QStringLiteral("d/photo.jpg")), upper));  // nothing there
}

TEST_F(FileOps, CaseOnlyRenameOnAVolumeThatIgnoresCase)
{
    CaseInsensitiveVolume vol(at(QStringLiteral("card")));
    if (!vol.mounted())
        GTEST_SKIP() << "no volume that ignores case: " << vol.why().toStdString() << ": skipping";
    const QString upper = vol.path() + QStringLiteral("/Photo.JPG");
    const QString lower = vol.path() + QStringLiteral("/Photo.jpg");
    ASSERT_TRUE(putFile(upper, "photo"));
    // Guards the setup: on a volume that tells the spellings apart, the rename below would be an
    // ordinary one and prove nothing.
    ASSERT_TRUE(QFile::exists(lower));  // the volume finds it under either spelling
    EXPECT_TRUE(fileops::isCaseAlias(lower, upper));
    // The target seems to exist, yet it is the source itself, so this must not end in EEXIST as a
    // real clash does.
    ASSERT_EQ(fileops::move(upper, lower), 0);
    // Looking the file up would succeed under either spelling; only the folder listing shows that
    // the name has changed.
    EXPECT_EQ(names(vol.path()), QStringList{QStringLiteral("Photo.jpg")});
    EXPECT_EQ(readFile(lower), "photo");

    // Another file whose name differs only in case is a real clash there.
    const QString newcomer = vol.path() + QStringLiteral("/in/PHOTO.JPG");
    ASSERT_TRUE(putFile(newcomer, "newcomer"));
    // /PHOTO.JPG leads to the file listed as Photo.jpg, which is not the newcomer. Spelling alone
    // makes no alias; the two paths have to reach the same file.
    EXPECT_FALSE(fileops::isCaseAlias(vol.path() + QStringLiteral("/PHOTO.JPG"), newcomer));
    EXPECT_EQ(fileops::move(newcomer, vol.path() + QStringLiteral("/PHOTO.JPG")), EEXIST);
    EXPECT_EQ(readFile(lower), "photo");
    EXPECT_EQ(readFile(newcomer), "newcomer");
}

// Two folders trade names in one step; a missing side changes nothing.
TEST_F(FileOps, ExchangeSwapsTwoNames)
{
    const QString a = at(QStringLiteral("Uygulamalar/Fova"));
    const QString b = at(QStringLiteral("Uygulamalar/.Fova.yeni-x"));
    ASSERT_TRUE(putFile(a + QStringLiteral("/surum"), "1.0"));
    ASSERT_TRUE(putFile(b + QStringLiteral("/surum"), "1.1"));
    const auto idA = fileops::identity(a);
    ASSERT_EQ(fileops::exchange(a, b), 0);
    EXPECT_EQ(readFile(a + QStringLiteral("/surum")), "1.1");
    EXPECT_EQ(readFile(b + QStringLiteral("/surum")), "1.0");
    // The folder now at b is the very one that was at a, so the names were swapped and no content
    // was copied.
    EXPECT_EQ(fileops::identity(b), idA);

    EXPECT_EQ(fileops::exchange(a, at(QStringLiteral("Uygulamalar/yok"))), ENOENT);
    EXPECT_EQ(readFile(a + QStringLiteral("/surum")), "1.1");
    // Tells an error of this one call from a volume that cannot exchange names at all: ENOENT is
    // about the paths, EINVAL is what such a volume answers.
    EXPECT_FALSE(fileops::isExchangeUnsupported(ENOENT));
    EXPECT_TRUE(fileops::isExchangeUnsupported(EINVAL));
}

TEST_F(FileOps, MakeDirsCreatesEveryMissingFolder)
{
    const QString deep = at(QStringLiteral("x")) + QStringLiteral("/2024/05/17");
    EXPECT_EQ(fileops::makeDirs(deep), 0);
    EXPECT_TRUE(QFileInfo(deep).isDir());
    // A folder that is already there counts as success, so callers need not check first.
    EXPECT_EQ(fileops::makeDirs(deep), 0);  // already there
    ASSERT_TRUE(putFile(at(QStringLiteral("plain")), "f"));
    // A plain file in the middle of the path cannot hold a folder, and the error must say so
    // instead of reporting a missing path.
    EXPECT_EQ(fileops::makeDirs(at(QStringLiteral("plain")) + QStringLiteral("/sub")), ENOTDIR);
}

// Every errno a file step can meet has a Turkish text; anything else keeps the system's text.
TEST_F(FileOps, ReasonsAreTurkishWithTheSystemTextAsFallback)
{
    struct Case {
        int error;
        const char* text;
    };
    const Case cases[] = {
        {EACCES, "bu işlem için izin yok"},
        {EPERM, "bu işlem için izin yok"},
        {ENOSPC, "diskte yeterli yer yok"},
        {EDQUOT, "diskte yeterli yer yok"},
        {EROFS, "disk salt okunur"},
        {EIO, "diske okunurken ya da yazılırken hata oluştu"},
        {ENAMETOOLONG, "dosya adı çok uzun"},
        {EXDEV, "dosya başka bir diske taşınamıyor"},
        {EEXIST, "orada aynı adlı bir dosya var"},
        {ENOTDIR, "yoldaki bir ad klasör değil"},
        {EISDIR, "bu bir klasör, dosya değil"},
        {ENOENT, "dosya ya da klasör bulunamadı"},
        {ELOOP, "yoldaki bağlantılar birbirini gösteriyor"},
        {EBUSY, "dosya şu anda kullanımda"},
        {ETXTBSY, "dosya şu anda kullanımda"},
        {EINVAL, "bu ad ya da işlem bu diskte geçersiz"},
        {EFBIG, "dosya bu disk için çok büyük"},
        {ENOTEMPTY, "klasör boş değil"},
        {EMLINK, "klasörde çok fazla öğe var"},
        {ENOTSUP, "disk bu işlemi desteklemiyor"},
        {ENODEV, "disk artık bağlı değil"},
        {ENXIO, "disk artık bağlı değil"},
        {ENOTCONN, "disk artık bağlı değil"},
        {EMFILE, "aynı anda çok fazla dosya açık"},
        {ENFILE, "aynı anda çok fazla dosya açık"},
        {ESTALE, "ağ diskindeki dosya artık geçerli değil"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        // The expected texts are UTF-8 in the source, so they are decoded as such and not by the
        // locale.
        EXPECT_EQ(fileops::reason(c.error), QString::fromUtf8(c.text));
    }
    // EDOM is a math error and not in the table, so it must come out in the system's words, which
    // are in the locale's encoding.
    EXPECT_EQ(fileops::reason(EDOM), QString::fromLocal8Bit(::strerror(EDOM)));
}

// --- the Trash ---

QByteArray infoOf(const QString& trashed)
{
    // Going up twice leads from Trash/files/a.jpg to Trash; the record then is
    // Trash/info/a.jpg.trashinfo, with the full file name kept in front of the suffix.
    const QString trashDir = QFileInfo(QFileInfo(trashed).absolutePath()).absolutePath();
    return readFile(trashDir + QStringLiteral("/info/") + QFileInfo(trashed).fileName() + QStringLiteral(".trashinfo"));
}

TEST_F(FileOps, TrashGoesToTheHomeTrashWithARecord)
{
    // Zone and clock are both fixed so that the record can be compared byte for byte. Istanbul is
    // three hours ahead of UTC, so 08:30:05 has to be recorded as local time, 11:30:05.
    sysclock::setTimeZone(QTimeZone("Europe/Istanbul"));
    sysclock::setNow([] { return QDateTime(QDate(2024, 5, 17), QTime(8, 30, 5), QTimeZone::utc()); });
    const QString a = at(QStringLiteral("Yaz tatili/çay 1.jpg"));
    ASSERT_TRUE(putFile(a, "one"));
    const fileops::TrashResult r = fileops::trash(a);
    ASSERT_EQ(r.error, 0);
    const QString home = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Trash");
    EXPECT_EQ(r.path, home + QStringLiteral("/files/çay 1.jpg"));
    EXPECT_FALSE(QFile::exists(a));
    EXPECT_EQ(readFile(r.path), "one");
    // The slash is excluded from the encoding, as it separates the parts of the path; blanks and
    // the UTF-8 bytes of ç are encoded.
    const QByteArray expected = "[Trash Info]\nPath=" + QFile::encodeName(env.root()).toPercentEncoding("/") +
                                "/Yaz%20tatili/%C3%A7ay%201.jpg\nDeletionDate=2024-05-17T11:30:05\n";
    EXPECT_EQ(infoOf(r.path), expected);

    // A second file of the same name gets a name of its own and keeps the first.
    ASSERT_TRUE(putFile(a, "two"));
    const fileops::TrashResult r2 = fileops::trash(a);
    ASSERT_EQ(r2.error, 0);
    // The number goes in front of the extension, so "çay 1.jpg" becomes "çay 1.2.jpg" and remains
    // a .jpg.
    EXPECT_EQ(r2.path, home + QStringLiteral("/files/çay 1.2.jpg"));
    EXPECT_EQ(readFile(r.path), "one");
    EXPECT_FALSE(infoOf(r2.path).isEmpty());
}

TEST_F(FileOps, PutBackRestoresTheFileAndRemovesItsRecord)
{
    const QString a = at(QStringLiteral("d/a.jpg"));
    ASSERT_TRUE(putFile(a, "one"));
    ASSERT_TRUE(setTimes(a, kOld));
    const fileops::TrashResult r = fileops::trash(a);
    ASSERT_EQ(r.error, 0);
    const QString info = QFileInfo(QFileInfo(r.path).absolutePath()).absolutePath() + QStringLiteral("/info/a.jpg.trashinfo");
    ASSERT_TRUE(QFile::exists(info));

    // The old place is taken: nothing moves and the record stays.
    ASSERT_TRUE(putFile(a, "someone else"));
    EXPECT_EQ(fileops::putBack(r.path, a), EEXIST);
    // The record has to outlast a failed put-back: it holds the old place, which a later attempt
    // or findTrashed() still needs.
    EXPECT_TRUE(QFile::exists(info));
    ASSERT_TRUE(QFile::remove(a));

    EXPECT_EQ(fileops::putBack(r.path, a), 0);
    // Checked before readFile(), which may move the access time.
    EXPECT_EQ(times(a), kOld);
    EXPECT_EQ(readFile(a), "one");
    EXPECT_FALSE(QFile::exists(r.path));
    EXPECT_FALSE(QFile::exists(info));
}

TEST_F(FileOps, TrashOnAnotherVolumeStaysOnThatVolume)
{
    ScratchMount vol(at(QStringLiteral("vol")));
    if (!vol.mounted())
        GTEST_SKIP() << "mounting a private tmpfs is not allowed here: skipping";
    const QString uid = QString::number(::getuid());
    const QString home = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Trash");

    struct Case {
        const char* name;
        std::function<void()> prepare;
        QString trashDir;
    };
    const QString shared = vol.path() + QStringLiteral("/.Trash");
    // The rows build on one another and must stay in this order: the first finds no .Trash, the
    // second creates it without the sticky bit, the third adds the bit to that same folder.
    const Case cases[] = {
        {"no .Trash: .Trash-$uid", [] {}, vol.path() + QStringLiteral("/.Trash-") + uid},
        {"a .Trash without the sticky bit is not used",
         [&] {
             QDir().mkpath(shared);
             ::chmod(QFile::encodeName(shared).constData(), 01777 & ~01000);
         },
         vol.path() + QStringLiteral("/.Trash-") + uid},
        {"a sticky .Trash: .Trash/$uid",
         [&] { ::chmod(QFile::encodeName(shared).constData(), 01777); },
         shared + QLatin1Char('/') + uid},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        const QString file = vol.path() + QStringLiteral("/Kamera/IMG_%1.JPG").arg(n++);
        ASSERT_TRUE(putFile(file, "card"));
        const fileops::TrashResult r = fileops::trash(file);
        ASSERT_EQ(r.error, 0);
        EXPECT_EQ(r.path, c.trashDir + QStringLiteral("/files/") + QFileInfo(file).fileName());
        EXPECT_EQ(infoOf(r.path).split('\n').value(1), "Path=Kamera/" + QFile::encodeName(QFileInfo(file).fileName()));
        // Whichever folder was chosen, it belongs to one user and must be closed to others.
        EXPECT_EQ(mode(c.trashDir), 0700u);
        EXPECT_EQ(fileops::putBack(r.path, file), 0);
        EXPECT_EQ(readFile(file), "card");
    }
    EXPECT_TRUE(names(home + QStringLiteral("/files")).isEmpty());  // never copied home

    // Reached through a link, the record still names the place below the volume's top.
    const QString card = at(QStringLiteral("card"));
    ASSERT_EQ(::symlink(QFile::encodeName(vol.path()).constData(), QFile::encodeName(card).constData()), 0);
    ASSERT_TRUE(putFile(card + QStringLiteral("/DCIM/b.jpg"), "b"));
    const fileops::TrashResult r = fileops::trash(card + QStringLiteral("/DCIM/b.jpg"));
    ASSERT_EQ(r.error, 0);
    // The Trash is reported under the real mount path and not under the link. The sticky .Trash
    // left by the last row is in use here.
    EXPECT_TRUE(r.path.startsWith(vol.path() + QStringLiteral("/.Trash/")));
    EXPECT_EQ(infoOf(r.path).split('\n').value(1), "Path=DCIM/b.jpg");
}

}  // namespace
