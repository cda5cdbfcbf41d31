/*
 * Covers the way from opened URLs to what the application does with them, at three levels.
 * OpenUrls is first run alone against recording callbacks, then its path parsing is checked, and
 * then the whole frame is driven by early open calls, a link from the maker module and later
 * starts that reach it over the session bus. The fixture builds a small folder tree on disk,
 * because requests for missing files are expected to do nothing. In the frame tests, sources and
 * section change only after the launch, so they wait for the launched signal first.
 */
#include "ui/openurls.h"

#include "nuvortak/nuvbaglanti.h"
#include "nuvortak/nuvuygulama.h"
#include "platform/bus/singleinstance.h"
#include "platform/bus/sessionbus.h"
#include "support/waits.h"
#include "ui/appdelegate.h"
#include "ui/mainwindow.h"
#include "ui/quitguard.h"
#include "ui/support/framefixture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using fovatest::FrameFixture;

namespace {

// Fakes that write down what the URLs asked for, in one list so the order shows.
struct Recorder {
    QStringList calls;
    Section section = Section::overview;
    bool takesTestCommands = false;

    OpenUrls urls()
    {
        // The callbacks are given by position: add folders, read the section, set the section,
        // activate with a token, offer a test command. They capture this, so the Recorder must
        // outlive the OpenUrls it returns.
        return OpenUrls({
            [this](const QStringList& folders) { calls << QStringLiteral("add:") + folders.join(QLatin1Char('|')); },
            [this] { return section; },
            [this](Section s) {
                calls << QStringLiteral("section:") + section::rawValue(s);
                // Stored as well as recorded, so a later read of the section sees the change.
                section = s;
            },
            [this](const QString& token) { calls << QStringLiteral("activate:") + token; },
            [this](const QUrl& url) {
                calls << QStringLiteral("test:") + url.host();
                // True means the URL was consumed: the last case of the table then expects no
                // activation, folder or section call after this one.
                return takesTestCommands;
            },
        });
    }
};

class OpenUrlsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        root = dir.path();
        for (const char* d : {"A", "B", "C", "Tatil"})
            ASSERT_TRUE(QDir(root).mkdir(QString::fromLatin1(d)));
        QFile f(root + QStringLiteral("/Tatil/a.jpg"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }

    QUrl folder(const char* name) const { return QUrl::fromLocalFile(root + QLatin1Char('/') + QLatin1String(name)); }
    QUrl request(const QString& word, const QStringList& files) const
    {
        QString text = QStringLiteral("fova://") + word + QStringLiteral("?kaynak=halvo");
        // Paths are percent-encoded with the slash left as it is, so a character such as & in the
        // temporary path can't split the query. Each entry of files starts with a slash, since
        // root has none at its end.
        for (const QString& f : files)
            text += QStringLiteral("&dosya=") + QString::fromLatin1(QUrl::toPercentEncoding(root + f, "/"));
        return QUrl(text);
    }

    QTemporaryDir dir;
    QString root;
};

}  // namespace

TEST_F(OpenUrlsTest, EachUrlDoesWhatItsKindAsks)
{
    // In the case with a file and a folder, /Tatil/a.jpg turns into its folder Tatil while /B
    // stays as it is, and both go into one add call, joined by a bar. Plain file URLs instead give
    // one add call each, with the path unchanged even for a file.
    const struct {
        const char* name;
        QList<QUrl> urls;
        QStringList calls;  // "<root>" stands for the temporary folder
        // The section before the call decides whether a change is expected: benzer from overview
        // records section:similar, but from similar it records nothing.
        Section before;
        bool takesTestCommands;
    } cases[] = {
        {"a folder: one call, no activation", {folder("A")}, {"add:<root>/A"}, Section::overview, false},
        {"a plain file: one call, the engine keeps nothing", {folder("Tatil/a.jpg")}, {"add:<root>/Tatil/a.jpg"},
         Section::overview, false},
        {"three folders: three calls in order", {folder("C"), folder("A"), folder("B")},
         {"add:<root>/C", "add:<root>/A", "add:<root>/B"}, Section::overview, false},
        {"benzer with a file and a folder", {request("benzer", {"/Tatil/a.jpg", "/B"})},
         {"test:benzer", "activate:tok", "add:<root>/Tatil|<root>/B", "section:similar"}, Section::overview, false},
        {"duzenle while similar", {request("duzenle", {"/A"})},
         {"test:duzenle", "activate:tok", "add:<root>/A", "section:overview"}, Section::similar, false},
        {"benzer while similar sets no section", {request("benzer", {"/A"})},
         {"test:benzer", "activate:tok", "add:<root>/A"}, Section::similar, false},
        {"a request whose files are all missing", {request("benzer", {"/yok.jpg", "/Yok"})}, {"test:benzer"},
         Section::overview, false},
        {"a request without files", {QUrl("fova://benzer?kaynak=halvo")}, {"test:benzer"}, Section::overview, false},
        {"another scheme", {QUrl("http://x/home")}, {"test:x"}, Section::overview, false},
        {"a file URL of another host", {QUrl("file://host/" + root + "/A")}, {}, Section::overview, false},
        {"a relative file URL", {QUrl("file:A")}, {}, Section::overview, false},
        {"the module took it", {request("nuv-durum", {"/A"})}, {"test:nuv-durum"}, Section::overview, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder r;
        r.section = c.before;
        r.takesTestCommands = c.takesTestCommands;
        // The token shows up as activate:tok only for requests that name at least one existing
        // path; plain file URLs leave it unused.
        r.urls().open(c.urls, QStringLiteral("tok"));
        QStringList want = c.calls;
        want.replaceInStrings(QStringLiteral("<root>"), root);
        EXPECT_EQ(r.calls, want);
    }
}

TEST_F(OpenUrlsTest, OnlyLocalFileUrlsGiveAPath)
{
    // An empty host and localhost in either case are local, and escapes are decoded, so %20
    // becomes a space. A foreign host, another scheme, a relative path and an encoded null
    // character give no path.
    const struct {
        const char* url;
        std::optional<QString> path;
    } cases[] = {
        {"file:///home", QStringLiteral("/home")},
        {"file://localhost/home", QStringLiteral("/home")},
        {"FILE://LocalHost/a%20b", QStringLiteral("/a b")},
        {"file://host/home", std::nullopt},
        {"http://x/home", std::nullopt},
        {"fova://home/home", std::nullopt},
        {"file:home", std::nullopt},
        {"file:///a%00b", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(OpenUrls::localPath(QUrl(QString::fromLatin1(c.url))), c.path);
    }
}

// In the frame: what comes before the launch waits for it, and the maker module's link to this
// very application arrives as an opened URL.
TEST_F(OpenUrlsTest, TheFrameOpensAfterTheLaunchAndTakesTheModulesLink)
{
    FrameFixture f;
    // Both calls come before start, so they must be held: sources stay empty here, and after the
    // launch they appear in call order as A, B, C.
    f.app().open({folder("A")});
    f.app().open({folder("B"), folder("C")});
    EXPECT_TRUE(f.lib().sources().isEmpty());
    f.app().start();
    ASSERT_TRUE(fovatest::waitForSignal(&f.app().delegate(), &AppDelegate::launched));
    EXPECT_EQ(f.lib().sources(), QStringList({root + "/A", root + "/B", root + "/C"}));

    // The results are checked without waiting, so the link has to be handled within this call. The
    // file adds its folder Tatil after the sources already there.
    ASSERT_TRUE(NuvBaglanti::gonder(NuvUygulama::fova(), QStringLiteral("benzer"), {root + QStringLiteral("/Tatil/a.jpg")}));
    EXPECT_EQ(f.lib().sources(), QStringList({root + "/A", root + "/B", root + "/C", root + "/Tatil"}));
    EXPECT_EQ(f.lib().section(), Section::similar);
}

// Served by the frame, a later start's Open opens its URIs after the launch, its Activate brings a
// minimised window back, and a restart gives the name up before the new program starts.
TEST_F(OpenUrlsTest, TheFrameServesLaterStartsAndGivesTheNameUpOnRestart)
{
    if (sessionbus::refusal())
        GTEST_SKIP() << "no local session bus (scripts/test runs the tests under dbus-run-session)";
    // A name of this process's own: the tests run side by side on one bus.
    const QString name = QStringLiteral("io.nuv.FovaTest.Cerceve%1").arg(QCoreApplication::applicationPid());
    FrameFixture f;
    SingleInstance instance(name);
    ASSERT_EQ(instance.start({}, {}), SingleInstance::Role::primary);
    // Serving is set up before start, once this instance holds the name as primary.
    f.app().serve(instance);
    f.app().start();
    ASSERT_TRUE(fovatest::waitForSignal(&f.app().delegate(), &AppDelegate::launched));

    // A second instance with the same name stands in for a later start of the program: it is told
    // its arguments were forwarded. The URIs travel as strings, the folder fully encoded.
    SingleInstance opener(name);
    ASSERT_EQ(opener.start({folder("A").toString(QUrl::FullyEncoded), request("benzer", {"/B"}).toString()}, {}),
              SingleInstance::Role::forwarded);
    // The forwarded call arrives through the event loop, so its effect has to be waited for.
    ASSERT_TRUE(fovatest::spinUntil([&] { return f.lib().sources().size() == 2; }));
    EXPECT_EQ(f.lib().sources(), QStringList({root + "/A", root + "/B"}));
    EXPECT_EQ(f.lib().section(), Section::similar);

    f.app().mainWindow().showMinimized();
    ASSERT_TRUE(f.app().mainWindow().isMinimized());
    SingleInstance activator(name);
    ASSERT_EQ(activator.start({}, {}), SingleInstance::Role::forwarded);
    EXPECT_TRUE(fovatest::spinUntil([&] { return !f.app().mainWindow().isMinimized(); }));

    // Starts as true so the test also fails if the launcher is never run.
    bool heldAtLaunch = true;
    f.app().quitGuard().setLauncher([&](const QString&) {
        // Runs at the moment the new program would start. Becoming primary here is possible only
        // if the old instance has already given up the name.
        SingleInstance next(name);
        heldAtLaunch = next.start({}, {}) != SingleInstance::Role::primary;
        return true;
    });
    f.app().quitGuard().requestRestart();
    EXPECT_EQ(f.exitCode, 0);
    EXPECT_FALSE(heldAtLaunch);
}
