/*
 * Drives Updater::install() from a signed offer through download, checksum, unzip, bundle check
 * and swap to the relaunch by a script. The fixture builds an installed tree and release archives
 * in a temporary folder, serves them locally and replaces quitting by a counter. Control passes to
 * the script only after the updater is destroyed, so tests of a successful install reset it before
 * waiting for the new program. Failure tests compare digests of the tree before and after, and
 * replace single file operations through installOps to reach the rarer branches.
 */
#include "core/update/installroot.h"
#include "core/update/updater.h"
#include "platform/desktop/desktop.h"
#include "platform/fileops.h"
#include "platform/settings.h"
#include "support/fileops_fixtures.h"
#include "support/localhttpserver.h"
#include "support/tempenv.h"
#include "support/waits.h"
#include "support/zip_fixtures.h"
#include "update_fixtures.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <sys/stat.h>

using fovatest::LocalHttpServer;
using fovatest::ZipEntry;
using fovatest::ZipItem;
using Kind = Updater::State::Kind;
using updatetest::kNoConnection;
using updatetest::kServer;

namespace {

// These texts tell the stages apart: kChecksum for the downloaded bytes, kUnzip for unpacking
// them, kBundle for what was unpacked. A case that fails with the wrong one was stopped too early
// or too late.
const QString kBundle = QStringLiteral("İndirilen paket beklenen Fova sürümü değil.");
const QString kUnzip = QStringLiteral("Kurulum adımı başarısız (zip açma).");
const QString kChecksum = QStringLiteral("İndirilen dosya bozuk; güncelleme yapılmadı.");
const QString kInvalid = QStringLiteral("Geçersiz indirme adresi.");
const QString kNotUpdatable = QStringLiteral("Bu kurulum kendiliğinden güncellenemez; yeni sürüm indirme sayfasında.");

// Gives one extra archive entry. The name is taken from the archive's top, so an entry meant for
// the tree needs the "Fova/" prefix, and "../x" is passed on as it stands.
ZipItem item(const QByteArray& name, ZipEntry::Type type = ZipEntry::Type::file, const QByteArray& linkTarget = {})
{
    ZipItem i;
    i.name = name;
    i.type = type;
    // A link has no content of its own here; its target travels in linkTarget.
    i.bytes = type == ZipEntry::Type::file ? QByteArray("x") : QByteArray();
    i.linkTarget = linkTarget;
    i.perm = type == ZipEntry::Type::link ? 0777 : 0644;
    return i;
}

// An installed 1.0.0 in "Uygulamalar", a server for the archive and an updater over them.
class Install : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(updatetest::makeTree(root, QStringLiteral("io.nuv.Fova"), QStringLiteral("1.0.0")));
        // The relaunch is observed through this file: waitForRelaunch() expects it to hold
        // "started 1.1.0" and a newline once the new program has run.
        env.set("FOVA_TEST_MARKER", marker);
    }

    Updater::Config config()
    {
        Updater::Config c;
        c.publicKey = signer.publicKey();
        c.currentVersion = QStringLiteral("1.0.0");
        c.appId = QStringLiteral("io.nuv.Fova");
        c.store = &store;
        c.desktop = &desktop;
        // Takes the value of `root` at this moment, so a test that renames the tree must update
        // `root` before calling config().
        c.installRoot = root;
        // Counts instead of ending the test process. atQuit runs inside the call, when the swap is
        // done but the script has not yet tidied up; it is the one point where both trees can be
        // inspected.
        c.quit = [this] {
            ++quits;
            if (atQuit)
                atQuit();
        };
        return c;
    }

    // The zip of a release tree made by makeTree, changed by `change` before it is packed.
    QByteArray release(const QList<ZipItem>& extra = {}, const QString& kimlik = QStringLiteral("io.nuv.Fova"),
                       const QString& surum = QStringLiteral("1.1.0"),
                       const std::function<void(const QString& tree)>& change = {},
                       const QString& prefix = QStringLiteral("Fova"))
    {
        // A new number for each release keeps the trees apart when one test packs many.
        const QString tree = env.root() + QStringLiteral("/surum-") + QString::number(++trees);
        // EXPECT and not ASSERT, because ASSERT needs a function that returns void.
        EXPECT_TRUE(updatetest::makeTree(tree, kimlik, surum));
        if (change)
            change(tree);
        // Extra entries go straight into the archive and never onto the disk, which allows names
        // and duplicates that no real folder could hold.
        return fovatest::makeZip(tree, extra, prefix);
    }

    // Serves `zip` and gives the record that offers it, signed.
    Updater::Release offer(const QByteArray& zip, const QString& version = QStringLiteral("1.1.0"), int status = 200)
    {
        LocalHttpServer::Response resp;
        resp.status = status;
        resp.body = status == 200 ? zip : QByteArray("yok");
        server.route("/Fova.zip", resp);
        Updater::Release r;
        r.surum = version;
        r.adres = server.url("/Fova.zip");
        // Taken from the archive as handed in. A test that serves other bytes afterwards gets a
        // record whose checksum no longer fits.
        r.sha256 = QString::fromLatin1(QCryptographicHash::hash(zip, QCryptographicHash::Sha256).toHex());
        // Signed last, over the filled-in fields. A test that changes the address later has to
        // sign again.
        r.imza = signer.sign(r.signedMessage());
        return r;
    }

    // install() from available(r), to its end.
    static void install(Updater& u, const Updater::Release& r)
    {
        // Sets the offer directly, so no feed and no check are needed before an installation.
        u.setState(Updater::State::available(r));
        QSignalSpy done(&u, &Updater::installFinished);
        u.install();
        // install() may finish before it returns, so the count is looked at before waiting for a
        // further signal.
        ASSERT_TRUE(done.count() > 0 || done.wait(20000));
    }

    QString tmp() const { return env.root() + QStringLiteral("/tmp"); }
    QStringList workFolders() const { return fovatest::names(tmp()).filter(QStringLiteral("fova-guncelleme-")); }
    // Every file of the test apart from the work folders.
    QMap<QString, QString> files() const
    {
        // Catches files that an archive managed to write outside its work folder. The digests'
        // keys are relative to the test's root, which is why "tmp/" is enough to leave the work
        // folders out.
        QMap<QString, QString> all = fovatest::treeDigests(env.root());
        all.removeIf([](const auto& it) { return it.key().startsWith(QStringLiteral("tmp/")); });
        return all;
    }
    // The hand-over script ends: the old tree and the work folder are gone and the new program ran.
    bool waitForRelaunch(const QString& surum)
    {
        // The script runs in another process, so the three conditions can come true at different
        // moments and are polled together. The folder name is taken from `root` so that a renamed
        // root works too.
        return fovatest::waitUntil(
            [&] {
                return fovatest::readFile(marker) == "started " + surum.toUtf8() + "\n" &&
                       fovatest::names(apps) == QStringList{QFileInfo(root).fileName()} && workFolders().isEmpty();
            },
            {env.root(), apps, tmp()}, 20000);
    }

    // env comes first because the paths below are built from env.root() in their initialisers,
    // which run in declaration order.
    fovatest::TempEnv env;
    settings::Store store{env.settingsFile()};
    updatetest::Signer signer;
    LocalHttpServer server;
    // Records the pages that would be opened, so a test can tell whether the user was sent to the
    // download page.
    desktop::RecordingDesktop desktop;
    QString apps = env.root() + QStringLiteral("/Uygulamalar");
    QString root = apps + QStringLiteral("/Fova");
    QString marker = env.root() + QStringLiteral("/isaret");
    int quits = 0;
    std::function<void()> atQuit;
    int trees = 0;
};

}  // namespace

// The whole road, over a root whose name a shell would misread: downloading with progress,
// installing, the swap, the quit; once this process lets go, the script starts the new program
// and leaves nothing beside the root.
TEST_F(Install, SwapsTheNewTreeInAndRelaunchesIt)
{
    // Run by a shell, the name would create a file X, and its spaces and quotes would break a
    // badly quoted command. The end of the test looks for that file.
    const QString odd = apps + QStringLiteral("/Fova $(touch X) 'q' ş");
    ASSERT_TRUE(QDir().rename(root, odd));
    root = odd;
    // One MiB of pseudo-random bytes hardly compresses, so the archive stays large enough for
    // several progress reports. The fixed seed gives the same bytes in each run, and 2^20 / 4
    // numbers fill the uninitialised array completely.
    QByteArray payload(1 << 20, Qt::Uninitialized);
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(payload.data()), payload.size() / 4);
    ZipItem big = item("Fova/share/veri.bin");
    big.bytes = payload;
    ZipItem setuid = item("Fova/bin/yardimci");
    // The setuid bit must be lost on unpacking: 04755 goes in, 0755 is expected at the end.
    setuid.perm = 04755;
    const QByteArray zip = release({big, setuid});
    const Updater::Release offered = offer(zip);
    // A quarter of the archive at a time, the next once the last has been reported.
    LocalHttpServer::Response paced;
    paced.body = zip;
    // The + 1 rounds up so that four pieces are enough: 10 bytes give 3, 3, 3 and 1, while pieces
    // of 10 / 4 = 2 would need five.
    paced.paced = zip.size() / 4 + 1;
    server.route("/Fova.zip", paced);
    // Redirects within the address rule are followed.
    Updater::Release r = offered;
    r.adres = server.url("/indir");
    // The address has changed since offer() signed the record, so the old signature would not fit.
    r.imza = signer.sign(r.signedMessage());
    server.redirect("/indir", server.url("/Fova.zip").toUtf8(), 307);

    auto u = std::make_unique<Updater>(config());
    QList<Updater::State> states;
    QObject::connect(u.get(), &Updater::stateChanged, u.get(), [&] {
        states << u->state();
        // Each report above zero lets the server send the next piece, so the download advances
        // only if progress is really reported. The initial downloading(0) is left out because no
        // data has come yet.
        if (u->state().kind == Kind::downloading && u->state().fraction > 0)
            server.release();
    });
    bool swappedAtQuit = false;
    atQuit = [&] {
        const auto info = InstallRoot::manifest(root);
        // Two names beside each other: the new tree under the root's name and the old one, which
        // must stay until the script has taken over.
        swappedAtQuit = info && info->surum == QLatin1String("1.1.0") && fovatest::names(apps).size() == 2;
    };
    install(*u, r);
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(swappedAtQuit);
    EXPECT_EQ(u->state(), Updater::State::installing());
    // At least available, downloading(0), two progress reports and installing.
    ASSERT_GE(states.size(), 5);
    // The install() helper caused this one. Removing it puts downloading(0) at index 0, so the
    // loop below starts at 1 and stops before the last state.
    EXPECT_EQ(states.takeFirst(), Updater::State::available(r));
    EXPECT_EQ(states.first(), Updater::State::downloading(0));
    EXPECT_EQ(states.last(), Updater::State::installing());
    QList<double> reports;
    for (qsizetype i = 1; i + 1 < states.size(); ++i) {
        EXPECT_EQ(states[i].kind, Kind::downloading);
        reports << states[i].fraction;
    }
    EXPECT_GE(reports.size(), 2);
    EXPECT_TRUE(std::is_sorted(reports.cbegin(), reports.cend()));
    // value() gives 0 for an empty list, so a missing report fails the comparison instead of
    // reading out of bounds.
    EXPECT_EQ(reports.value(reports.size() - 1), 1.0);
    // The redirect and the archive.
    ASSERT_EQ(server.requests().size(), 2);

    // Never twice: once handed over, an offer is not installed again.
    u->setState(Updater::State::available(r));
    // No wait is needed below: the refusal must be signalled before install() returns, and the
    // request count must stay at two.
    QSignalSpy again(u.get(), &Updater::installFinished);
    u->install();
    EXPECT_EQ(again.count(), 1);
    EXPECT_EQ(server.requests().size(), 2);

    u.reset();  // this process lets go of the lock
    ASSERT_TRUE(waitForRelaunch(QStringLiteral("1.1.0"))) << fovatest::names(apps).join(' ').toStdString();
    EXPECT_EQ(InstallRoot::manifest(root)->surum, QStringLiteral("1.1.0"));
    // Equal bytes show that the redirect, the paced transfer and the unpacking lost nothing.
    EXPECT_EQ(fovatest::readFile(root + QStringLiteral("/share/veri.bin")), payload);
    EXPECT_EQ(fovatest::mode(root + QStringLiteral("/bin/yardimci")), 0755u);
    EXPECT_EQ(fovatest::mode(root), 0755u);
    // The folders where a command run from the name would most likely have left its file.
    for (const QString& dir : {env.root(), apps, QStringLiteral("/")}) {
        EXPECT_FALSE(QFileInfo::exists(dir + QStringLiteral("/X"))) << dir.toStdString();
    }
}

// Only an offer is installed, and only from an address the rule allows: otherwise nothing is asked of
// the network and no folder is made.
TEST_F(Install, RefusedWithoutARequest)
{
    const Updater::Release r = offer(release());
    Updater u(config());
    // None of these states carries an offer, so install() has to finish at once and leave the
    // state as it was.
    for (const Updater::State& s : {Updater::State::upToDate(), Updater::State::failed(QStringLiteral("önce")),
                                    Updater::State::downloading(0.3)}) {
        u.setState(s);
        QSignalSpy done(&u, &Updater::installFinished);
        u.install();
        EXPECT_EQ(done.count(), 1);
        EXPECT_EQ(u.state(), s);
    }
    Updater::Release elsewhere = r;
    elsewhere.adres = QStringLiteral("http://nuv.io/fova/Fova.zip");
    // The signature is valid again, so only the address rule can refuse this record.
    elsewhere.imza = signer.sign(elsewhere.signedMessage());
    install(u, elsewhere);
    EXPECT_EQ(u.state(), Updater::State::failed(kInvalid));
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_TRUE(workFolders().isEmpty());
    EXPECT_TRUE(desktop.openedUrls.isEmpty());
}

// Every failure up to the swap leaves the installed tree as it was, writes nothing outside the
// staging folder, removes that folder and keeps the process running.
TEST_F(Install, FailuresLeaveTheInstalledTreeAlone)
{
    ZipItem fifo = item("Fova/boru");
    // Sets the file type in the entry's Unix mode, which makes it neither file, folder nor link.
    fifo.unixType = S_IFIFO;
    const auto notExecutable = [](const QString& tree) {
        QFile::setPermissions(tree + QStringLiteral("/bin/fova"), QFile::ReadOwner | QFile::WriteOwner);
    };
    const auto linkedProgram = [](const QString& tree) {
        // The target stays inside the tree, so unpacking accepts the link. The refusal has to come
        // from the bundle check, which wants a regular program file.
        QFile::rename(tree + QStringLiteral("/bin/fova"), tree + QStringLiteral("/bin/fova-gercek"));
        QFile::link(QStringLiteral("fova-gercek"), tree + QStringLiteral("/bin/fova"));
    };
    struct Case {
        const char* name;
        // A function, so that an archive is built only when its case is reached.
        std::function<QByteArray()> zip;
        QString expected;
        QString version = QStringLiteral("1.1.0");
        int status = 200;
        bool corrupt = false;
        qint64 ceiling = qint64(1) << 30;
        ziparchive::Limits limits = {};
        std::function<void(LocalHttpServer&)> serve = {};  // replaces the archive's route
    };
    const auto heldAnswer = [](LocalHttpServer& s) {
        LocalHttpServer::Response r;
        // The server never answers; the 300 ms idle timeout set below ends the download.
        r.held = true;
        s.route("/Fova.zip", r);
    };
    const auto redirectedAway = [](LocalHttpServer& s) { s.redirect("/Fova.zip", "http://nuv.io/fova/Fova.zip"); };
    // Ordered by stage: download, checksum, bundle, unzip. The manifest must repeat the offered
    // version literally, so "1.2" does not pass for 1.2.0 although a check treats "1.0" and
    // "1.0.0" as equal. The duplicate case works because makeTree already put paket.json in the
    // tree.
    const Case cases[] = {
        {"archive 404", [&] { return release(); }, kServer, "1.1.0", 404},
        {"over the ceiling", [&] { return release(); }, kServer, "1.1.0", 200, false, 1000},
        {"redirected to another http host", [&] { return release(); }, kServer, "1.1.0", 200, false, qint64(1) << 30, {},
         redirectedAway},
        {"no answer within the idle time", [&] { return release(); }, kNoConnection, "1.1.0", 200, false,
         qint64(1) << 30, {}, heldAnswer},
        {"one byte changed", [&] { return release(); }, kChecksum, "1.1.0", 200, true},
        {"paket.json 1.2 for 1.2.0", [&] { return release({}, "io.nuv.Fova", "1.2"); }, kBundle, "1.2.0"},
        {"another kimlik", [&] { return release({}, "io.nuv.Halvo"); }, kBundle},
        {"no Fova/", [&] { return release({}, "io.nuv.Fova", "1.1.0", {}, "Baska"); }, kBundle},
        {"bin/fova not executable", [&] { return release({}, "io.nuv.Fova", "1.1.0", notExecutable); }, kBundle},
        {"bin/fova a link", [&] { return release({}, "io.nuv.Fova", "1.1.0", linkedProgram); }, kBundle},
        {"../x", [&] { return release({item("../x")}); }, kUnzip},
        {"/abs", [&] { return release({item("/abs")}); }, kUnzip},
        {"Fova/../../x", [&] { return release({item("Fova/../../x")}); }, kUnzip},
        {"a link to /etc/passwd", [&] { return release({item("Fova/sifre", ZipEntry::Type::link, "/etc/passwd")}); },
         kUnzip},
        {"Fova/l -> .. then Fova/l/x",
         [&] { return release({item("Fova/l", ZipEntry::Type::link, ".."), item("Fova/l/x")}); }, kUnzip},
        {"one name twice", [&] { return release({item("Fova/paket.json")}); }, kUnzip},
        {"a FIFO", [&] { return release({fifo}); }, kUnzip},
        {"over the limits", [&] { return release(); }, kUnzip, "1.1.0", 200, false, qint64(1) << 30, {3, 1 << 20}},
    };
    // Taken once, before the first case, so damage done by one case shows up in it and in the
    // later ones.
    const auto before = fovatest::treeDigests(root);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray zip = c.zip();
        ASSERT_FALSE(zip.isEmpty());
        const Updater::Release r = offer(zip, c.version, c.status);
        if (c.serve)
            c.serve(server);
        if (c.corrupt) {
            // Flips one bit after the record was signed. The length stays the same, so only the
            // checksum can notice.
            zip[zip.size() / 2] = char(zip[zip.size() / 2] ^ 1);
            LocalHttpServer::Response resp;
            resp.body = zip;
            server.route("/Fova.zip", resp);
        }
        Updater::Config conf = config();
        conf.maxArchiveBytes = c.ceiling;
        conf.unzipLimits = c.limits;
        conf.downloadIdleTimeout = std::chrono::milliseconds(300);
        Updater u(conf);
        // Must come after c.zip(), which leaves a new release tree under the test's root; taken
        // earlier, that tree would look like a stray file.
        const auto filesBefore = files();
        const QStringList workBefore = workFolders();
        install(u, r);

        EXPECT_EQ(u.state(), Updater::State::failed(c.expected));
        EXPECT_EQ(quits, 0);
        EXPECT_FALSE(u.installRunning());
        EXPECT_EQ(fovatest::treeDigests(root), before);
        EXPECT_EQ(fovatest::names(apps), QStringList{QStringLiteral("Fova")});
        EXPECT_EQ(files(), filesBefore);
        QStringList work = workFolders();
        // Folders of earlier cases may still be there, so only what this case added is counted.
        for (const QString& w : workBefore)
            work.removeOne(w);
        ASSERT_EQ(work.size(), 1);
        // Where the download itself failed, not even a partial archive may remain in the work
        // folder.
        if (c.expected == kServer || c.expected == kNoConnection) {
            EXPECT_TRUE(fovatest::names(tmp() + QLatin1Char('/') + work.first()).isEmpty());
        }
    }
}

// Where the file system cannot exchange two names: a stale backup goes, the root is renamed aside
// and the new tree renamed in; the script removes the backup.
TEST_F(Install, WithoutAnExchangeTheRootIsRenamedAside)
{
    // Occupies the backup name with a non-empty folder, which a plain rename could not replace.
    ASSERT_TRUE(fovatest::putFile(root + QStringLiteral(".eski/bayat"), "eski bir yedek"));
    Updater::Config conf = config();
    int exchanges = 0;
    // Returns an error number as the real operation would, here the one for an unsupported
    // exchange.
    conf.installOps.exchange = [&](const QString&, const QString&) {
        ++exchanges;
        return EINVAL;
    };
    const Updater::Release r = offer(release());
    auto u = std::make_unique<Updater>(conf);
    bool asideAtQuit = false;
    atQuit = [&] {
        // At the quit the backup must hold the installed 1.0.0 and not the stale file from above.
        const auto old = InstallRoot::manifest(root + QStringLiteral(".eski"));
        asideAtQuit = old && old->surum == QLatin1String("1.0.0") && InstallRoot::manifest(root)->surum == "1.1.0";
    };
    install(*u, r);
    EXPECT_EQ(quits, 1);
    // The exchange is tried once before falling back, not repeated.
    EXPECT_EQ(exchanges, 1);
    EXPECT_TRUE(asideAtQuit);
    u.reset();
    ASSERT_TRUE(waitForRelaunch(QStringLiteral("1.1.0"))) << fovatest::names(apps).join(' ').toStdString();
}

// A swap that cannot finish, or a script that cannot start, puts the old tree back: it keeps running.
TEST_F(Install, AFailedHandOverPutsTheOldTreeBack)
{
    // Digests cover the contents, so a tree put back incompletely would differ even if its name is
    // right.
    const auto before = fovatest::treeDigests(root);
    struct Case {
        const char* name;
        std::function<void(Installer::Ops&)> seam;
        int error;
    };
    // Shared by the first case's lambda and reset in the loop. It counts renames to hit a chosen
    // one.
    int moves = 0;
    const Case cases[] = {
        {"the second rename fails",
         [&](Installer::Ops& ops) {
             ops.exchange = [](const QString&, const QString&) { return EINVAL; };
             // The first rename, root to backup, really happens; the second, new tree to root, is
             // refused with EACCES. Later calls work again, so the old tree can be moved back.
             ops.move = [&](const QString& from, const QString& to) { return ++moves == 2 ? EACCES : fileops::move(from, to); };
         },
         EACCES},
        {"the script does not start",
         [](Installer::Ops& ops) { ops.start = [](const QStringList&) { return ENOENT; }; }, ENOENT},
        {"the script does not start after the fallback",
         [&](Installer::Ops& ops) {
             // Combines both: the swap went through two renames, so undoing it must reverse these
             // instead of exchanging again.
             ops.exchange = [](const QString&, const QString&) { return EINVAL; };
             ops.start = [](const QStringList&) { return ENOENT; };
         },
         ENOENT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        moves = 0;
        Updater::Config conf = config();
        // The operations must be replaced before the updater is built from the configuration.
        c.seam(conf.installOps);
        Updater u(conf);
        install(u, offer(release()));
        // The user sees the reason for the operation that failed, not for the restoring that
        // followed.
        EXPECT_EQ(u.state(), Updater::State::failed(fileops::reason(c.error)));
        EXPECT_EQ(quits, 0);
        EXPECT_EQ(fovatest::treeDigests(root), before);
        EXPECT_EQ(fovatest::names(apps), QStringList{QStringLiteral("Fova")});
    }
}

// A tree that cannot replace itself sends the user to the download page instead.
TEST_F(Install, TheDownloadPageWhenTheTreeCannotBeReplaced)
{
    const Updater::Release r = offer(release());
    {
        Updater::Config conf = config();
        // Pretends the folder is read-only, since real permissions would not stop a test run as
        // root.
        conf.installOps.writable = [](const QString&) { return false; };
        Updater u(conf);
        install(u, r);
        // The text names the parent folder, because swapping trees means renaming entries there.
        // The canonical path is expected since the temporary folder may be reached through a link.
        EXPECT_EQ(u.state(), Updater::State::failed(QStringLiteral("Bu hesapla %1 klasörüne yazılamıyor; yeni sürüm "
                                                                   "indirme sayfasında.")
                                                        .arg(QFileInfo(apps).canonicalFilePath())));
    }
    // The manifest keeps its id and version; only the last argument, false, makes the tree refuse
    // to update itself.
    ASSERT_TRUE(fovatest::putFile(root + QStringLiteral("/paket.json"),
                                  updatetest::manifestJson(QStringLiteral("io.nuv.Fova"), QStringLiteral("1.0.0"), false)));
    {
        Updater u(config());
        install(u, r);
        EXPECT_EQ(u.state(), Updater::State::failed(kNotUpdatable));
    }
    // One page for each of the two refusals.
    EXPECT_EQ(desktop.openedUrls, QList<QUrl>({Updater::productPage(), Updater::productPage()}));
    EXPECT_EQ(Updater::productPage(), QUrl(QStringLiteral("https://nuv.io/fova/")));
    // The refusal comes before any download, although the offer itself is valid.
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_TRUE(workFolders().isEmpty());
}

// A progress report that comes after the download ended does not bring the download back.
TEST_F(Install, ProgressOnlyWhileDownloading)
{
    Updater u(config());
    for (const Updater::State& s : {Updater::State::installing(), Updater::State::failed(QStringLiteral("x")),
                                    Updater::State::idle()}) {
        u.setState(s);
        // Called directly to stand for a report that was already on its way when the state
        // changed.
        u.handleDownloadProgress(0.5);
        EXPECT_EQ(u.state(), s);
    }
    // The counterpart: while downloading, the same call must move the fraction from 0.1 to 0.5, so
    // the guard does not simply drop all reports.
    u.setState(Updater::State::downloading(0.1));
    u.handleDownloadProgress(0.5);
    EXPECT_EQ(u.state(), Updater::State::downloading(0.5));
}
