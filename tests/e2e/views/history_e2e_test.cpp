// The history end to end: an applied organise plan undone from its row, and its report opened; in
// the view lab and in the built program through its test mode.
#include "e2e/support/e2efixtures.h"
#include "e2e/support/fovaprocess.h"
#include "support/fovadev.h"
#include "support/tempenv.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Masking with 07777 drops the file-type bits that st_mode also carries, so a regular file with
// owner read and write compares equal to 0600, while a setuid, setgid or sticky bit would still
// show up. A failed stat is reported but does not end the caller, which then gets 0 from the
// zeroed struct, a value that matches neither mode expected below.
unsigned modeOf(const QString& path)
{
    struct stat st {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    return st.st_mode & 07777;
}

// The files under dir, relative to it.
QStringList filesUnder(const QString& dir)
{
    QStringList out;
    // Hidden is needed because QDirIterator skips dot files by default. Only files are listed, so
    // an empty directory does not appear in the result.
    for (QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
        out << QDir(dir).relativeFilePath(it.next());
    // QDirIterator promises no order, and the test-mode test compares two of these lists with ==,
    // which depends on order.
    out.sort();
    return out;
}

}  // namespace

// The suite is named for the ctest entries "views.history.…".
TEST(history, undoInTheLabThenShowTheReport)
{
    fovatest::TempEnv env;
    const QString state = env.path(QStringLiteral("state.json"));
    // The wait-idle step between the two clicks lets the undo finish before the row's menu is
    // used, so the report and the dumped state both describe the undone plan. --keep leaves the
    // run's folder in place, since the checks below read its files after the lab has exited.
    const fovatest::DevRun run = fovatest::viewLab(
        {QStringLiteral("--view"), QStringLiteral("history"), QStringLiteral("--fixture"), QStringLiteral("small+organised"),
         QStringLiteral("--do"), QStringLiteral("click:history.row0.undo"), QStringLiteral("--do"), QStringLiteral("wait-idle"),
         QStringLiteral("--do"), QStringLiteral("menu:history.row0.menu:Ayrıntıları Göster"), QStringLiteral("--state"),
         state, QStringLiteral("--keep")},
        120000);
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    // The lab names the kept folder on stderr. \S+ ends at the first whitespace, so this works
    // only for a root path without spaces.
    const QRegularExpressionMatch kept =
        QRegularExpression(QStringLiteral("kept (\\S+)")).match(QString::fromUtf8(run.err));
    ASSERT_TRUE(kept.hasMatch()) << run.err.toStdString();
    const QString root = kept.captured(1);

    QFile f(state);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QJsonObject all = QJsonDocument::fromJson(f.readAll()).object();
    const QJsonObject engine = all[QStringLiteral("engine")].toObject();
    const QJsonArray journal = engine[QStringLiteral("journal")].toArray();
    // The undo adds no entry of its own: the apply's entry stays the only one, and its last field
    // turns from false to true.
    ASSERT_EQ(journal.size(), 1);
    EXPECT_TRUE(journal[0].toString().startsWith(QStringLiteral("Tarihe göre klasörlere taşı|")));
    EXPECT_TRUE(journal[0].toString().endsWith(QStringLiteral("|true"))) << journal[0].toString().toStdString();
    const QJsonObject widgets = all[QStringLiteral("widgets")].toObject();
    EXPECT_FALSE(widgets[QStringLiteral("history.row0.undo")].toObject()[QStringLiteral("visible")].toBool());
    EXPECT_TRUE(widgets[QStringLiteral("history.row0.detail")].toObject()[QStringLiteral("text")].toString().endsWith(
        QStringLiteral("· geri alındı")));

    // Every file is back where the scan found it; the date folders the apply made are gone.
    const QStringList files = filesUnder(root + QStringLiteral("/Fotograflar"));
    EXPECT_EQ(files.size(), 24) << files.join(QLatin1Char(' ')).toStdString();
    // A bare file name or one under Yedek/ passes, so "a.jpg" and "Yedek/a.jpg" are accepted but
    // "2023/a.jpg" is not.
    for (const QString& file : files)
        EXPECT_TRUE(!file.contains(QLatin1Char('/')) || file.startsWith(QStringLiteral("Yedek/"))) << file.toStdString();
    EXPECT_EQ(engine[QStringLiteral("items")].toInt(), 24);

    // The report went to the opener from the private folder, readable only by its owner.
    const QJsonArray opened = all[QStringLiteral("opened")].toArray();
    ASSERT_EQ(opened.size(), 1);
    // The state holds the opened target as a URL, so it has to become a local path before its
    // folder, name and mode can be checked.
    const QString report = QUrl(opened[0].toString()).toLocalFile();
    const QString folder = root + QStringLiteral("/xdg_cache_home/Fova/Raporlar");
    EXPECT_EQ(QFileInfo(report).absolutePath(), folder);
    EXPECT_TRUE(QFileInfo(report).fileName().startsWith(QStringLiteral("Fova-")));
    EXPECT_EQ(modeOf(report), 0600u);
    EXPECT_EQ(modeOf(folder), 0700u);
    QFile text(report);
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    EXPECT_TRUE(text.readAll().startsWith("Tarihe göre klasörlere taşı\n\n"));
}

TEST(history, undoThroughTheTestMode)
{
    fovatest::FovaProcess fova;
    const QString photos = fovatest::e2e::writeFivePhotos(fova.root() + QStringLiteral("/foto"));
    // Taken before the program starts, this list is the baseline for both the apply and the undo.
    const QStringList before = filesUnder(photos);
    ASSERT_TRUE(fova.start());
    ASSERT_TRUE(fova.waitArmed());
    fova.send(QStringLiteral("kaynak:") + photos);
    // Idle alone could already be true before the scan has begun, so the wait also asks for all
    // five files.
    ASSERT_TRUE(fova.waitState([](const QJsonObject& s) { return fovatest::e2e::idle(s) && s["dosya"].toInt() == 5; }));

    fova.send(QStringLiteral("klasorle"));
    ASSERT_TRUE(fova.waitState([](const QJsonObject& s) { return s.contains("plan") && fovatest::e2e::idle(s); }));
    fova.send(QStringLiteral("uygula"));
    ASSERT_TRUE(fova.waitState([](const QJsonObject& s) {
        const QStringList journal = fovatest::e2e::texts(s["gunluk"]);
        return fovatest::e2e::idle(s) && journal.size() == 1 && journal[0].endsWith(QStringLiteral("|false"));
    }));
    // Without this check the last comparison would also pass if the apply had moved nothing.
    EXPECT_NE(filesUnder(photos), before);

    fova.send(QStringLiteral("bolum:history"));
    ASSERT_TRUE(fova.waitState([](const QJsonObject& s) { return s["bolum"].toString() == QStringLiteral("history"); }));
    const QString picture = fova.path(QStringLiteral("cek/history.png"));
    ASSERT_TRUE(fova.send(QStringLiteral("cek:") + picture));
    // The picture is written by another process and may exist before it is complete, so the wait
    // retries until it decodes, for at most 15 seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !QImage(picture).isNull(); }, 15000));

    fova.send(QStringLiteral("geri"));
    const auto undone = fova.waitState([](const QJsonObject& s) {
        // The emptiness test must come before journal[0], because the predicate may see a state
        // whose journal has no entries.
        const QStringList journal = fovatest::e2e::texts(s["gunluk"]);
        return fovatest::e2e::idle(s) && !journal.isEmpty() && journal[0].endsWith(QStringLiteral("|true"));
    });
    ASSERT_TRUE(undone);
    EXPECT_EQ(filesUnder(photos), before);
    EXPECT_EQ(fova.stop(), 0);
}
