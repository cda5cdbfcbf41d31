/*
 * Runs the whole application in a FrameFixture and checks when a quit goes through: at once while
 * nothing writes, otherwise after the writing has ended. A quit may come from closing the window,
 * the menu entry, SIGTERM or the restart question. Its outcome is read from the fixture's exitCode
 * and launched list and from the library's message. A writer is known to the guard by a flag
 * callback and a change signal: the flag says whether to hold, the signal when to look again.
 */
#include "ui/quitguard.h"

#include "core/library/journal.h"
#include "ui/mainwindow.h"
#include "ui/settings/languagepicker.h"
#include "ui/settings/settingswindow.h"
#include "ui/support/framefixture.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTest>

#include <atomic>
#include <condition_variable>
#include <csignal>
#include <mutex>

using fovatest::FrameFixture;
using fovatest::spinUntil;

namespace {

// Expected in lib().message() while a quit waits. Tests wrap it in std::optional, so a message
// that was never set fails the comparison.
const QString kHeld = QStringLiteral("İş bitince Fova kapanacak.");

// A writer of the kind another engine adds: a flag and a change signal.
class FakeWriter : public QObject {
    Q_OBJECT
public:
    bool running = true;
    void finish()
    {
        // The flag drops before the signal goes out, so a slot that asks the flag in answer to
        // changed() already reads false. The other way round it would still see a running writer
        // and get no second signal.
        running = false;
        Q_EMIT changed();
    }
Q_SIGNALS:
    void changed();
};

}  // namespace

TEST(FrameQuit, WithoutAWriterCloseQuitsAndTheSettingsWindowGoesWithIt)
{
    FrameFixture f;
    f.app().start();
    SettingsWindow::showShared();
    bool stopping = false;
    // The checks follow close() with no event loop in between, so stopping has to be emitted
    // inside that call.
    QObject::connect(&f.app().quitGuard(), &QuitGuard::stopping, [&] { stopping = true; });

    EXPECT_TRUE(f.app().mainWindow().close());
    EXPECT_TRUE(stopping);
    // An empty optional never equals 0, so this also demands that an exit was asked for at all.
    EXPECT_EQ(f.exitCode, 0);
    EXPECT_FALSE(f.app().mainWindow().isVisible());
    EXPECT_FALSE(f.app().settingsWindow().isVisible());
    // The same cancelling ends the blocked reads in SigtermDuringAScanStopsItAndExitsZero.
    EXPECT_TRUE(f.lib().cancelled());
}

TEST(FrameQuit, AWriterHoldsCloseQuitAndSignalsUntilItEnds)
{
    FrameFixture f;
    FakeWriter writer;
    f.app().quitGuard().addWriter([&] { return writer.running; }, &writer, &FakeWriter::changed);
    f.app().start();

    EXPECT_FALSE(f.app().mainWindow().close());
    EXPECT_TRUE(f.app().mainWindow().isVisible());
    EXPECT_EQ(f.lib().message(), std::optional<QString>(kHeld));
    for (const char* way : {"Çık", "SIGTERM"}) {
        SCOPED_TRACE(way);
        // Cleared in each round, so the text found afterwards comes from this request and not from
        // the close or the round before.
        f.lib().setMessage(std::nullopt);
        if (QByteArray(way) == "SIGTERM")
            ::raise(SIGTERM);
        else
            f.item("Fova", "Çık")->trigger();
        EXPECT_TRUE(spinUntil([&] { return f.lib().message() == std::optional<QString>(kHeld); }));
    }
    // Three requests are waiting by now, the close, the menu entry and the signal, and none has
    // led to an exit.
    EXPECT_FALSE(f.exitCode);
    EXPECT_TRUE(f.app().quitGuard().held());

    // The quit is not asked for again: the writer's signal alone has to release the one that
    // waits.
    writer.finish();
    ASSERT_TRUE(spinUntil([&] { return f.exitCode.has_value(); }));
    EXPECT_EQ(f.exitCode, 0);
    EXPECT_FALSE(f.app().mainWindow().isVisible());
}

TEST(FrameQuit, CopyPlanClosedMidwayRunsToItsEndAndIsJournaled)
{
    FrameFixture f;
    Plan plan;
    plan.title = QStringLiteral("Tarihe göre klasörlere kopyala");
    QStringList targets;
    for (int i = 0; i < 300; ++i) {
        // The number is padded to four digits, so i = 7 gives IMG_0007.JPG both here and in the
        // target.
        const QString from = f.env.file(QStringLiteral("Photos/IMG_%1.JPG").arg(i, 4, 10, QLatin1Char('0')));
        Step s;
        s.action = Step::Action::copy;
        s.from = from;
        s.to = f.env.env.root() + QStringLiteral("/Sorted/2024/05/IMG_%1.JPG").arg(i, 4, 10, QLatin1Char('0'));
        targets << *s.to;
        plan.steps << s;
    }
    f.app().start();
    f.lib().apply(plan);
    // The close below means something only while the copy is under way; after its end close()
    // would simply succeed.
    ASSERT_TRUE(f.lib().writing());

    EXPECT_FALSE(f.app().mainWindow().close());
    EXPECT_EQ(f.lib().message(), std::optional<QString>(kHeld));
    ASSERT_TRUE(spinUntil([&] { return f.exitCode.has_value(); }, 30000));
    EXPECT_EQ(f.exitCode, 0);
    EXPECT_FALSE(f.lib().writing());

    ASSERT_EQ(f.env.journal.operations().size(), 1);
    const Operation op = f.env.journal.operations().first();
    EXPECT_EQ(op.steps.size(), 300);
    EXPECT_TRUE(op.failed.isEmpty());
    // On disk too, as the next start reads it.
    const QList<Operation> stored = Journal(f.env.journal.folder()).operations();
    ASSERT_EQ(stored.size(), 1);
    // Equal ids show that the entry read back is the same operation as the one in memory, not just
    // one of equal length.
    EXPECT_EQ(stored.first().id, op.id);
    EXPECT_EQ(stored.first().steps.size(), 300);
    qsizetype copied = 0;
    for (const QString& t : targets)
        copied += QFile::exists(t) ? 1 : 0;
    EXPECT_EQ(copied, 300);
}

TEST(FrameQuit, SigtermDuringAScanStopsItAndExitsZero)
{
    FrameFixture f;
    // Reads that hold until the quit cancels the scan.
    struct Gate {
        std::mutex lock;
        std::condition_variable opened;
        bool open = false;
        // Atomic because the readers count themselves in and out without holding the lock, and the
        // test thread reads it meanwhile.
        std::atomic<int> reading{0};
    } gate;
    // The paths need not exist, since read is replaced as well.
    f.env.io.listFiles = [](const QStringList&) {
        QStringList files;
        for (int i = 0; i < 500; ++i)
            files << QStringLiteral("/nowhere/IMG_%1.JPG").arg(i);
        return files;
    };
    f.env.io.read = [&gate](const QString&, qint64) {
        ++gate.reading;
        std::unique_lock l(gate.lock);
        // The predicate covers spurious wakeups and also a reader that arrives after the gate was
        // opened: it finds open true and does not sleep.
        gate.opened.wait(l, [&] { return gate.open; });
        --gate.reading;
        return std::optional<MediaItem>();
    };
    f.restartWithSources({f.env.dir(QStringLiteral("Photos"))});
    QObject::connect(&f.lib(), &Library::cancelledChanged, [&] {
        // Setting open under the lock keeps a reader from testing it, missing the notify and then
        // sleeping for good.
        std::lock_guard l(gate.lock);
        gate.open = true;
        gate.opened.notify_all();
    });
    int readingAtExit = -1;
    // Samples the count at the moment of the exit: 0 means that no read was still blocked. The
    // start value of -1 keeps a hook that never ran from passing.
    f.app().quitGuard().setExit([&](int code) {
        readingAtExit = gate.reading;
        f.exitCode = code;
    });

    f.app().start();
    ASSERT_TRUE(spinUntil([&] { return gate.reading > 0; }));
    ::raise(SIGTERM);
    ASSERT_TRUE(spinUntil([&] { return f.exitCode.has_value(); }));
    EXPECT_EQ(f.exitCode, 0);
    EXPECT_EQ(readingAtExit, 0);
    EXPECT_TRUE(f.lib().cancelled());
}

namespace {

// The restart question of the language row, opened by choosing another language.
QMessageBox* askRestart(FrameFixture& f)
{
    SettingsWindow::showShared();
    LanguagePicker* picker = f.app().settingsWindow().findChild<LanguagePicker*>();
    if (!picker)
        return nullptr;
    // setCurrentIndex signals only a real change, so the picker must start on a language other
    // than "en". The question is read straight afterwards, without an event turn.
    picker->combo()->setCurrentIndex(picker->combo()->findData(QStringLiteral("en")));
    return picker->question();
}

// Matches the visible text, so it depends on the Turkish interface; null when no button carries
// that text.
QAbstractButton* reopenNow(QMessageBox* box)
{
    for (QAbstractButton* b : box->buttons())
        if (b->text() == QStringLiteral("Şimdi Yeniden Aç"))
            return b;
    return nullptr;
}

}  // namespace

// "Şimdi Yeniden Aç": the quit, then one start of this program, the single-instance name given up
// first; no delay in between.
TEST(FrameRestart, ReopenNowQuitsAndStartsTheProgramOnce)
{
    FrameFixture f;
    QStringList order;
    // The three hooks write into one list so that their order relative to each other can be
    // compared.
    f.app().quitGuard().setReleaseInstance([&] { order << QStringLiteral("release"); });
    f.app().quitGuard().setLauncher([&](const QString& program) {
        order << QStringLiteral("launch");
        f.launched << program;
        return true;
    });
    f.app().quitGuard().setExit([&](int code) {
        order << QStringLiteral("exit");
        f.exitCode = code;
    });
    f.app().start();
    QMessageBox* box = askRestart(f);
    ASSERT_NE(box, nullptr);
    QAbstractButton* now = reopenNow(box);
    ASSERT_NE(now, nullptr);
    now->click();

    // One entry, the path of the running test program; the launcher only records it and starts no
    // process.
    EXPECT_EQ(f.launched, QStringList{QCoreApplication::applicationFilePath()});
    EXPECT_EQ(order, QStringList({QStringLiteral("release"), QStringLiteral("launch"), QStringLiteral("exit")}));
    EXPECT_EQ(f.exitCode, 0);
    EXPECT_FALSE(f.app().mainWindow().isVisible());
    // Asked again once it has quit: nothing more.
    f.app().quitGuard().requestRestart();
    f.app().quitGuard().quitNow();
    EXPECT_EQ(f.launched.size(), 1);
}

TEST(FrameRestart, AWriterHoldsTheRestartUntilItEnds)
{
    FrameFixture f;
    FakeWriter writer;
    f.app().quitGuard().addWriter([&] { return writer.running; }, &writer, &FakeWriter::changed);
    f.app().start();
    QMessageBox* box = askRestart(f);
    ASSERT_NE(box, nullptr);
    reopenNow(box)->click();

    EXPECT_TRUE(f.launched.isEmpty());
    EXPECT_FALSE(f.exitCode);
    EXPECT_EQ(f.lib().message(), std::optional<QString>(kHeld));
    EXPECT_TRUE(f.app().quitGuard().held());
    // A plain quit asked meanwhile keeps the restart.
    f.item(QStringLiteral("Fova"), QStringLiteral("Çık"))->trigger();

    writer.finish();
    ASSERT_TRUE(spinUntil([&] { return f.exitCode.has_value(); }));
    // The restart and the plain quit asked after it end in a single start.
    EXPECT_EQ(f.launched, QStringList{QCoreApplication::applicationFilePath()});
    EXPECT_EQ(f.exitCode, 0);
}

// A plain quit starts nothing.
TEST(FrameRestart, QuitAloneStartsNothing)
{
    FrameFixture f;
    f.app().start();
    f.item(QStringLiteral("Fova"), QStringLiteral("Çık"))->trigger();
    // No spin is needed: without a writer, trigger() carries the quit through before it returns.
    EXPECT_EQ(f.exitCode, 0);
    EXPECT_TRUE(f.launched.isEmpty());
}

#include "quitguard_test.moc"
