/*
 * Starts real programs that log the arguments they receive, then compares those logs with the
 * lists that should have arrived. A test builds an entry or a fake opener in a temporary
 * environment, calls the desktop object and waits for the logged runs; refused launches must
 * return false and leave the log empty. The last test covers the in-memory double, which keeps its
 * calls in lists, and the global slot that a desktop object is installed into.
 */
#include "platform/desktop/desktop.h"

#include "platform/desktop/execline.h"
#include "support/desktop_fixtures.h"
#include "support/tempenv.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace fovatest;

namespace {

// A request URL whose query would run a command if any shell saw it: `$(…)` creating the file
// `witness`, a ";" and a line feed.
QUrl hostileUrl(const QString& witness)
{
    QUrl url(QStringLiteral("halvo://ac"));
    // The witness path has to begin with a slash: that ends the variable name after the dollar
    // sign, so a shell would run touch on the path. A letter there would be read as part of the
    // name.
    url.setQuery(QStringLiteral("kaynak=fova&dosya=/a/b$(touch$IFS") + witness + QStringLiteral(");c\nd"));
    return url;
}

desktop::DesktopEntry entryRunning(const QString& exec)
{
    desktop::DesktopEntry e;
    e.type = QStringLiteral("Application");
    e.name = QStringLiteral("Halvo");
    e.exec = exec;
    return e;
}

}  // namespace

TEST(SystemDesktop, LaunchHandsExactlyTheArguments)
{
    TempEnv env;
    const QString witness = env.root() + QStringLiteral("/X");
    const Recorder rec = writeRecorder(env.path(QStringLiteral("uygulama $(x) \"q\" 100%/rec")));
    // quoteArgument() doubles the percent sign, so 100% stands in the Exec line as 100%% and is
    // not taken for a field code. The hand-written quotes keep "iki kelime" one argument.
    auto entry = entryRunning(desktop::quoteArgument(rec.program) + QStringLiteral(" --from \"iki kelime\" %u"));
    entry.path = env.root();
    const QUrl url = hostileUrl(witness);

    desktop::SystemDesktop d;
    ASSERT_TRUE(d.launch(entry, url));
    // The recorder is a process of its own, so its log has to be awaited before it is read. A
    // logged run leaves out the program itself, hence three strings here.
    ASSERT_TRUE(rec.waitForRuns(1));
    const QList<QStringList> want{{QStringLiteral("--from"), QStringLiteral("iki kelime"), desktop::urlArgument(url)}};
    EXPECT_EQ(rec.runs(), want);
    // The decoded query must equal the one sent, line feed included. value() gives an empty
    // element where a run or an argument is missing, so a short log fails the comparison.
    EXPECT_EQ(QUrl(rec.runs().value(0).value(2)).query(QUrl::FullyDecoded), url.query(QUrl::FullyDecoded));
    EXPECT_FALSE(QFile::exists(witness));

    // Without a URL the %u goes away.
    ASSERT_TRUE(d.launch(entry, std::nullopt));
    ASSERT_TRUE(rec.waitForRuns(2));
    EXPECT_EQ(rec.runs().value(1), QStringList({QStringLiteral("--from"), QStringLiteral("iki kelime")}));
}

TEST(SystemDesktop, LaunchThatCannotStartIsFalseAndStartsNothing)
{
    TempEnv env;
    const Recorder rec = writeRecorder(env.path(QStringLiteral("bin/rec")));
    const QString quoted = desktop::quoteArgument(rec.program);
    const QString noInterpreter = env.path(QStringLiteral("bin/bozuk"));
    {
        // The execute bit is set but the interpreter named in the first line is not there, so it
        // is the exec that fails. The inner scope closes the file before a launch tries it.
        QFile f(noInterpreter);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write("#!/yok/kabuk\n") > 0);
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    const QString notExecutable = env.path(QStringLiteral("bin/duz"));
    ASSERT_TRUE(QFile::copy(rec.program, notExecutable));
    QFile::setPermissions(notExecutable, QFileDevice::ReadOwner);

    struct Case {
        const char* name;
        QString exec;
        QString path;
        bool withUrl;
    };
    const Case cases[] = {
        {"missing program", QStringLiteral("/yok/halvo %u"), {}, true},
        {"not on PATH", QStringLiteral("halvo-yok-boyle-bir-program %u"), {}, true},
        {"relative path", QStringLiteral("bin/rec %u"), {}, true},
        {"not executable", desktop::quoteArgument(notExecutable) + QStringLiteral(" %u"), {}, true},
        {"exec fails", desktop::quoteArgument(noInterpreter) + QStringLiteral(" %u"), {}, true},
        {"missing Path folder", quoted + QStringLiteral(" %u"), env.root() + QStringLiteral("/yok"), true},
        {"a URL for an Exec without %u", quoted + QStringLiteral(" --x"), {}, true},
        {"unterminated quote", quoted + QStringLiteral(" \"%u"), {}, false},
    };
    desktop::SystemDesktop d;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto entry = entryRunning(c.exec);
        entry.path = c.path;
        EXPECT_FALSE(d.launch(entry, c.withUrl ? std::optional<QUrl>(QUrl(QStringLiteral("halvo://ac?"))) : std::nullopt));
    }
    // Nothing was started, so nothing can still be on its way to the log.
    EXPECT_TRUE(rec.runs().isEmpty());
}

TEST(SystemDesktop, OpenUrlGoesToXdgOpen)
{
    TempEnv env;
    const QString witness = env.root() + QStringLiteral("/X");
    const Recorder opener = fakeXdgOpen(env);
    const QUrl url = hostileUrl(witness);
    desktop::SystemDesktop d;
    EXPECT_FALSE(d.findEntry(QStringLiteral("io.nuv.Halvo")));
    ASSERT_TRUE(d.openUrl(url));
    ASSERT_TRUE(opener.waitForRuns(1));
    EXPECT_EQ(opener.runs(), QList<QStringList>{{desktop::urlArgument(url)}});
    EXPECT_FALSE(QFile::exists(witness));
    EXPECT_FALSE(d.openUrl(QUrl()));

    // Without xdg-open the platform's own opener answers, and the offscreen one opens nothing.
    env.set("PATH", env.path(QStringLiteral("bos")));
    EXPECT_FALSE(d.openUrl(url));
    EXPECT_EQ(opener.runs().size(), 1);
}

TEST(RecordingDesktop, RecordsAndAnswersAsTheSystemWould)
{
    desktop::RecordingDesktop rec;
    const auto halvo = entryRunning(QStringLiteral("halvo %u"));
    rec.entries.insert(QStringLiteral("io.nuv.Halvo"), halvo);
    EXPECT_EQ(rec.findEntry(QStringLiteral("io.nuv.Halvo")), halvo);
    EXPECT_FALSE(rec.findEntry(QStringLiteral("io.nuv.Dranol")));

    const QUrl url(QStringLiteral("halvo://ac?dosya=/a"));
    EXPECT_TRUE(rec.launch(halvo, url));
    EXPECT_FALSE(rec.launch(entryRunning(QStringLiteral("halvo")), url));  // takes no URL
    EXPECT_TRUE(rec.openUrl(url));
    rec.launchesFail = true;
    EXPECT_FALSE(rec.launch(halvo, std::nullopt));
    EXPECT_FALSE(rec.openUrl(url));
    // Refused calls are recorded too: the launch without %u and the one under launchesFail both
    // count, which makes three. The second opened URL was refused and is kept as well.
    ASSERT_EQ(rec.launches.size(), 3);
    EXPECT_EQ(rec.launches[0].url, url);
    EXPECT_EQ(rec.launches[2].url, std::nullopt);
    EXPECT_EQ(rec.openedUrls, QList<QUrl>({url, url}));

    EXPECT_NE(dynamic_cast<desktop::SystemDesktop*>(&desktop::current()), nullptr);
    desktop::install(&rec);
    EXPECT_EQ(&desktop::current(), &rec);
    // The slot holds the address of a local object, so it has to be cleared before the test
    // returns; current() would otherwise refer to an object that is gone.
    desktop::install(nullptr);
    EXPECT_NE(&desktop::current(), &rec);
}
