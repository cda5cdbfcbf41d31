/*
 * Checks the plain-text report made from an Operation: its wording, where and with which
 * permissions it is stored, and how HistoryView opens it. withSteps() builds the operations; later
 * tests compare the stored file with OperationReport::text() for the same operation, so the exact
 * wording is pinned once, in the first test. The tests that touch the disk start with a TempEnv,
 * because folder() lies beneath its root. RecordedOpener takes the place of the real opener and
 * keeps the URLs it is handed.
 */
#include "ui/folder/operationreport.h"

#include "fova-viewlab/fixtures/labengines.h"
#include "support/tempenv.h"
#include "ui/folder/historyview.h"
#include "ui/kit/urlopener.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

Operation withSteps(int steps, int failures)
{
    Operation op;
    // The id is fixed, so two operations built here share one report file name whatever their
    // steps are.
    op.id = QUuid::fromString(QStringLiteral("{3f2a9c1e-5b7d-4e21-9a0b-1c2d3e4f5a6b}"));
    op.title = QStringLiteral("Tarihe göre klasörlere taşı");
    for (int i = 0; i < steps; ++i) {
        Step s;
        s.from = QStringLiteral("/foto/IMG_%1.JPG").arg(i);
        s.to = QStringLiteral("/foto/2026/03/IMG_%1.JPG").arg(i);
        op.steps << s;
    }
    for (int i = 0; i < failures; ++i)
        op.failed << QStringLiteral("IMG_9%1.JPG: izin yok").arg(i);
    return op;
}

unsigned modeOf(const QString& path)
{
    struct stat st {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    // The mask keeps the setuid, setgid and sticky bits beside the rwx bits, so a comparison with
    // 0600u also fails if one of those is set.
    return st.st_mode & 07777;
}

QString readAll(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(f.readAll());
}

// Records what would have been opened.
struct RecordedOpener {
    QList<QUrl> opened;
    RecordedOpener()
    {
        // The hook holds this object's address, so the recorder has to stay where it was built,
        // and the destructor clears the hook before that address goes stale.
        urlopener::setHook([this](const QUrl& url) {
            opened << url;
            return true;
        });
    }
    ~RecordedOpener() { urlopener::setHook({}); }
};

}  // namespace

TEST(OperationReport, TextIsTheTitleABlankLineTheStepsAndTheFailures)
{
    const QString text = OperationReport::text(withSteps(1000, 2));
    EXPECT_TRUE(text.startsWith(QStringLiteral("Tarihe göre klasörlere taşı\n\n/foto/IMG_0.JPG  →  ")));
    const QStringList lines = text.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 2 + 400 + 2);
    EXPECT_EQ(lines[2], QStringLiteral("/foto/IMG_0.JPG  →  /foto/2026/03/IMG_0.JPG"));
    EXPECT_EQ(lines[401], QStringLiteral("/foto/IMG_399.JPG  →  /foto/2026/03/IMG_399.JPG"));
    EXPECT_EQ(lines[402], QStringLiteral("! IMG_90.JPG: izin yok"));
    EXPECT_EQ(lines[403], QStringLiteral("! IMG_91.JPG: izin yok"));

    Operation bare = withSteps(1, 0);
    // A step without a destination keeps the arrow and its two trailing spaces.
    bare.steps[0].to.reset();
    EXPECT_EQ(OperationReport::text(bare), QStringLiteral("Tarihe göre klasörlere taşı\n\n/foto/IMG_0.JPG  →  "));
    EXPECT_EQ(OperationReport::text(withSteps(0, 0)), QStringLiteral("Tarihe göre klasörlere taşı\n\n"));
}

TEST(OperationReport, FileLandsPrivatelyAndReplacesAnEarlierOne)
{
    fovatest::TempEnv env;
    const Operation op = withSteps(3, 0);
    EXPECT_EQ(OperationReport::fileName(op), QStringLiteral("Fova-3F2A9C1E.txt"));
    EXPECT_EQ(OperationReport::folder(), env.root() + QStringLiteral("/cache/Fova/Raporlar"));

    // The earlier report has five steps and the later one three, so text left over from the longer
    // file would show when the contents are compared.
    const auto first = OperationReport::write(withSteps(5, 0));
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, OperationReport::folder() + QStringLiteral("/Fova-3F2A9C1E.txt"));
    EXPECT_EQ(modeOf(*first), 0600u);
    EXPECT_EQ(modeOf(OperationReport::folder()), 0700u);

    // A folder others could enter is narrowed; the report of the same operation is replaced whole.
    ASSERT_EQ(::chmod(QFile::encodeName(OperationReport::folder()).constData(), 0755), 0);
    const auto second = OperationReport::write(op);
    ASSERT_TRUE(second);
    EXPECT_EQ(*second, *first);
    EXPECT_EQ(readAll(*second), OperationReport::text(op));
    EXPECT_EQ(modeOf(*second), 0600u);
    EXPECT_EQ(modeOf(OperationReport::folder()), 0700u);
    // Hidden files are counted too, so a temporary file left beside the report would make this 2.
    EXPECT_EQ(QDir(OperationReport::folder()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST(OperationReport, ShowingDetailsWritesThenOpens)
{
    fovatest::TempEnv env;
    LabEngines e(env.root());
    HistoryView view(e.journal, e.library);
    RecordedOpener opener;
    const Operation op = withSteps(2, 1);
    view.showDetails(op);
    ASSERT_EQ(opener.opened.size(), 1);
    const QString path = opener.opened[0].toLocalFile();
    EXPECT_EQ(QFileInfo(path).absolutePath(), OperationReport::folder());
    EXPECT_EQ(readAll(path), OperationReport::text(op));
    EXPECT_FALSE(e.library.message());
}

// With a plain file where the folder belongs nothing can be written, not even by root: nothing is
// opened, and the user is told.
TEST(OperationReport, UnwrittenReportIsNotOpened)
{
    fovatest::TempEnv env;
    LabEngines e(env.root());
    HistoryView view(e.journal, e.library);
    RecordedOpener opener;
    ASSERT_TRUE(QDir().mkpath(QFileInfo(OperationReport::folder()).absolutePath()));
    // The parent exists by now and a file takes the folder's own name, so the folder cannot be
    // created.
    QFile blocker(OperationReport::folder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    EXPECT_FALSE(OperationReport::write(withSteps(2, 0)));
    view.showDetails(withSteps(2, 0));
    EXPECT_TRUE(opener.opened.isEmpty());
    EXPECT_EQ(e.library.message(), std::optional<QString>(QStringLiteral("Rapor yazılamadı.")));
}
