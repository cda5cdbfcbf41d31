/*
 * Drives Updater's checks against an HTTP server on this machine and compares the state, the
 * stored check time and the requests the server saw. The usual path is: sign a record, route it on
 * the server, write its URL to the feed setting, call check() and wait for checkFinished. The
 * clock, settings file, signer and server belong to the fixture, so an Updater built from config()
 * must not outlive the test body. User checks and timer checks differ mainly on failure: the first
 * ends in a text, the second in idle.
 */
#include "core/update/updater.h"
#include "platform/clock.h"
#include "platform/settings.h"
#include "support/localhttpserver.h"
#include "support/tempenv.h"
#include "update_fixtures.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using fovatest::LocalHttpServer;
using Kind = Updater::State::Kind;
using updatetest::kNoConnection;
using updatetest::kServer;

namespace {

// The updater looks these keys up in the same store, so their spelling is part of what is tested.
const QString kFeed = QStringLiteral("guncellemeAdresi");
const QString kLastCheck = QStringLiteral("guncellemeSonDenetim");
// Unreadable covers a body that is no complete record or is too long; unverified covers a complete
// record whose signature does not match.
const QString kUnreadable = QStringLiteral("Sürüm bilgisi okunamadı.");
const QString kUnverified = QStringLiteral("Sürüm bilgisi doğrulanamadı; güncelleme yapılmadı.");

class UpdaterCheck : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The lambda reads `now` at each call, so lastCheck() can be compared for equality instead
        // of within a tolerance.
        sysclock::setNow([this] { return now; });
    }
    // The installed lambda holds `this`; left in place it would read a destroyed fixture.
    void TearDown() override { sysclock::setNow({}); }

    Updater::Config config()
    {
        Updater::Config c;
        c.publicKey = signer.publicKey();
        c.currentVersion = QStringLiteral("1.0.0");
        c.appId = QStringLiteral("io.nuv.Fova");
        c.store = &store;
        // Short times keep the schedule test quick. The interval must stay well above the delay,
        // or repeat checks would mix with the first ones being counted.
        c.checkDelay = 40ms;
        c.checkInterval = 1s;
        // Shorter than the 10 s runCheck() waits, so a stalled transfer can end as a failed check
        // before the wait gives up.
        c.transferTimeout = 5s;
        return c;
    }
    static LocalHttpServer::Response answer(const Updater::Release& r)
    {
        LocalHttpServer::Response resp;
        resp.body = updatetest::feedBody(r);
        return resp;
    }
    // Serves the answer under `path` and points the feed setting at it.
    void serve(const QByteArray& path, const LocalHttpServer::Response& resp)
    {
        server.route(path, resp);
        store.setText(kFeed, server.url(path));
    }
    void serveRecord(const QByteArray& path, const Updater::Release& r) { serve(path, answer(r)); }
    // Runs one check to its end.
    static bool runCheck(Updater& u, bool userInitiated)
    {
        // The spy must exist before check(), which may finish before it returns. The count is
        // looked at first because wait() only notices a further emission and would time out on one
        // already made.
        QSignalSpy done(&u, &Updater::checkFinished);
        u.check(userInitiated);
        return done.count() > 0 || done.wait(10000);
    }
    // `n` is the total since the spy was made, not a number of further checks: with one already
    // counted, n = 2 waits for one more. The 10 s limit applies to each wait, not to the whole
    // loop.
    static bool waitForChecks(QSignalSpy& done, int n)
    {
        while (done.count() < n) {
            if (!done.wait(10000))
                return false;
        }
        return true;
    }

    // Declaration order matters: the store opens a file inside env, so env is built first and
    // destroyed last.
    fovatest::TempEnv env;
    settings::Store store{env.settingsFile()};
    updatetest::Signer signer;
    LocalHttpServer server;
    QDateTime now = QDateTime(QDate(2024, 5, 1), QTime(12, 0), QTimeZone::utc());
};

}  // namespace

TEST_F(UpdaterCheck, NewerRecordIsOfferedAndTheRequestNamesTheVersion)
{
    const Updater::Release r = updatetest::signedRelease(signer, QStringLiteral("1.1.0"));
    serveRecord("/surum.json", r);
    Updater u(config());
    QSignalSpy states(&u, &Updater::stateChanged);
    ASSERT_TRUE(runCheck(u, true));
    EXPECT_EQ(u.state(), Updater::State::available(r));
    EXPECT_EQ(states.count(), 2);  // checking, then available
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests()[0].method, "GET");
    // The version part comes from currentVersion in config().
    EXPECT_EQ(server.requests()[0].headers.value("user-agent"), "Fova/1.0.0");
    EXPECT_EQ(u.lastCheck(), now);
}

TEST_F(UpdaterCheck, SameVersionIsUpToDateAndTheCheckTimeOutlivesTheUpdater)
{
    // "1.0" against the running "1.0.0" must count as equal, so a missing last part is no older or
    // newer version.
    serveRecord("/surum.json", updatetest::signedRelease(signer, QStringLiteral("1.0")));
    {
        // The scope destroys the first updater, so the time read below can only come from the
        // settings.
        Updater u(config());
        EXPECT_FALSE(u.lastCheck());
        ASSERT_TRUE(runCheck(u, false));
        EXPECT_EQ(u.state(), Updater::State::upToDate());
    }
    // A second store on the same file shows that the time reached the disk while the first store
    // is still open.
    settings::Store reread(env.settingsFile());
    Updater::Config c = config();
    c.store = &reread;
    Updater later(c);
    EXPECT_EQ(later.lastCheck(), now);
    // Only the time is kept; the result of the check is not.
    EXPECT_EQ(later.state(), Updater::State::idle());
}

TEST_F(UpdaterCheck, FailuresBecomeTextsForTheUserAndIdleForTheTimer)
{
    const Updater::Release genuine = updatetest::signedRelease(signer, QStringLiteral("1.1.0"));
    // The version is changed after signing, so the record still parses but its signature belongs
    // to 1.1.0.
    Updater::Release forged = genuine;
    forged.surum = QStringLiteral("9.0.0");
    // A record with long notes: genuine, but over the 64 KiB a feed may hold.
    Updater::Release big = genuine;
    // 70 notes of 1024 characters are 71,680 bytes, above the limit of 65,536. The expected text
    // is the unreadable one, so size is judged before content.
    big.notlar = QStringList(70, QString(1024, QLatin1Char('n')));
    const auto response = [](int status, QByteArray body) {
        LocalHttpServer::Response r;
        r.status = status;
        r.body = std::move(body);
        return r;
    };
    LocalHttpServer::Response chunkedBig = response(200, updatetest::feedBody(big));
    // A chunked answer announces no length, so the limit has to be applied to the bytes as they
    // arrive.
    chunkedBig.chunked = true;
    LocalHttpServer::Response cut = response(200, updatetest::feedBody(genuine));
    // The body stops after 40 bytes, short of its announced length. That is a transport failure,
    // hence the connection text and not the unreadable one.
    cut.cutAfter = 40;

    // `text` is what a user check must show; the timer check that follows must end idle in each
    // case.
    struct Case {
        const char* name;
        LocalHttpServer::Response response;
        QString text;
    } cases[] = {
        {"304", response(304, {}), kServer},
        {"404 with a record", response(404, updatetest::feedBody(genuine)), kServer},
        {"500", response(500, "oops"), kServer},
        {"not JSON", response(200, "<html>"), kUnreadable},
        {"a key missing", response(200, R"({"surum":"1.1.0"})"), kUnreadable},
        {"a forged version", response(200, updatetest::feedBody(forged)), kUnverified},
        {"70 KiB with its length", response(200, updatetest::feedBody(big)), kUnreadable},
        {"70 KiB chunked", chunkedBig, kUnreadable},
        {"a cut body", cut, kNoConnection},
    };
    // Three days before `now`, so a failed check that wrote the time would be noticed.
    const QDateTime earlier = now.addDays(-3);
    store.setDate(kLastCheck, earlier);
    Updater u(config());
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own path, /f0 to /f8, so no answer of an earlier case can be served.
        const QByteArray path = "/f" + QByteArray::number(n++);
        server.route(path, c.response);
        store.setText(kFeed, server.url(path));
        ASSERT_TRUE(runCheck(u, true));
        EXPECT_EQ(u.state(), Updater::State::failed(c.text));
        // Starts from the failed state left by the user check, so it also shows that a timer
        // failure clears the old text.
        ASSERT_TRUE(runCheck(u, false));
        EXPECT_EQ(u.state(), Updater::State::idle());
        EXPECT_EQ(u.lastCheck(), earlier);
    }
    EXPECT_EQ(store.date(kLastCheck), earlier);
}

// The counterpart of the oversized chunked case: chunking alone is no reason to refuse a record.
TEST_F(UpdaterCheck, ChunkedRecordIsRead)
{
    const Updater::Release r = updatetest::signedRelease(signer, QStringLiteral("1.1.0"));
    LocalHttpServer::Response chunked = answer(r);
    chunked.chunked = true;
    serve("/surum.json", chunked);
    Updater u(config());
    ASSERT_TRUE(runCheck(u, true));
    EXPECT_EQ(u.state(), Updater::State::available(r));
}

TEST_F(UpdaterCheck, ClosedPortIsNoConnectionForTheUserAndIdleForTheTimer)
{
    // The temporary server picks a port and is destroyed when the lambda returns, which leaves a
    // well-formed URL with nobody listening behind it.
    const QString url = [] {
        LocalHttpServer gone;
        return gone.url("/surum.json");
    }();
    store.setText(kFeed, url);
    const QDateTime earlier = now.addDays(-1);
    store.setDate(kLastCheck, earlier);
    Updater u(config());
    ASSERT_TRUE(runCheck(u, true));
    EXPECT_EQ(u.state(), Updater::State::failed(kNoConnection));
    ASSERT_TRUE(runCheck(u, false));
    EXPECT_EQ(u.state(), Updater::State::idle());
    EXPECT_EQ(u.lastCheck(), earlier);
}

TEST_F(UpdaterCheck, RedirectsPassTheAddressRule)
{
    const Updater::Release r = updatetest::signedRelease(signer, QStringLiteral("1.1.0"));
    server.route("/surum.json", answer(r));
    // Five hops are followed, a sixth is not.
    for (int i = 0; i < 6; ++i)
        server.redirect("/hop" + QByteArray::number(i), server.url("/hop" + QByteArray::number(i + 1)).toUtf8());
    // The last hop has a relative target, so it must be resolved against the address that sent it.
    // From /hop2 the path is 2, 3, 4, 5, 6, record: five redirects. From /hop1 it is six.
    server.redirect("/hop6", "/surum.json");
    // Same server and port, only the host name differs. Following it would succeed, so a refusal
    // must come from the address rule.
    server.redirect("/localhost", QStringLiteral("http://localhost:%1/surum.json").arg(server.port()).toUtf8());

    struct Case {
        const char* name;
        QByteArray start;
        Updater::State state;
    } cases[] = {
        {"five hops", "/hop2", Updater::State::available(r)},
        {"six hops", "/hop1", Updater::State::failed(kServer)},
        {"to localhost", "/localhost", Updater::State::failed(kServer)},
    };
    // One updater serves all cases, which works because the feed setting is read at each check.
    Updater u(config());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store.setText(kFeed, server.url(c.start));
        const qsizetype before = server.requests().size();
        ASSERT_TRUE(runCheck(u, true));
        EXPECT_EQ(u.state(), c.state);
        // Wrapped in QByteArray because comparing two char pointers would compare addresses, not
        // text.
        if (QByteArray(c.name) == "to localhost") {
            ASSERT_EQ(server.requests().size(), before + 1);  // the redirect itself, never its target
            EXPECT_EQ(server.requests().last().path, "/localhost");
        }
    }
}

TEST_F(UpdaterCheck, HttpsTrustsTheInjectedCertificateOnly)
{
    const updatetest::TlsIdentity id = updatetest::selfSignedLoopback();
    LocalHttpServer tls(id.certificate, id.key);
    ASSERT_TRUE(tls.isListening());
    const Updater::Release r = updatetest::signedRelease(signer, QStringLiteral("1.1.0"));
    tls.route("/surum.json", answer(r));
    store.setText(kFeed, tls.url("/surum.json"));

    Updater::Config trusting = config();
    // Trust is given through the configuration of this updater alone.
    trusting.extraCaCertificates = {id.certificate};
    Updater withCa(trusting);
    ASSERT_TRUE(runCheck(withCa, true));
    EXPECT_EQ(withCa.state(), Updater::State::available(r));

    // Runs after the trusting updater in the same process, so it also shows that the extra
    // certificate does not leak into others. A failed handshake is reported as no connection.
    Updater without(config());
    ASSERT_TRUE(runCheck(without, true));
    EXPECT_EQ(without.state(), Updater::State::failed(kNoConnection));
}

TEST_F(UpdaterCheck, CheckWhileDownloadingOrInstallingChangesNothing)
{
    serveRecord("/surum.json", updatetest::signedRelease(signer, QStringLiteral("1.1.0")));
    Updater u(config());
    for (const Updater::State& busy : {Updater::State::downloading(0.3), Updater::State::installing()}) {
        u.setState(busy);
        // Made after setState(), so it counts only what check() causes.
        QSignalSpy states(&u, &Updater::stateChanged);
        // checkFinished must come even when the check is refused, or a caller waiting for it would
        // hang.
        ASSERT_TRUE(runCheck(u, true));
        EXPECT_EQ(u.state(), busy);
        EXPECT_EQ(states.count(), 0);
    }
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(UpdaterCheck, OnlyAUserCheckShowsADismissedBannerAgain)
{
    serveRecord("/surum.json", updatetest::signedRelease(signer, QStringLiteral("1.1.0")));
    Updater u(config());
    ASSERT_TRUE(runCheck(u, false));
    ASSERT_EQ(u.state().kind, Kind::available);
    u.setBannerDismissed(true);  // "Sonra"
    // The timer finds the same release again, but that must not undo the user's dismissal.
    ASSERT_TRUE(runCheck(u, false));
    EXPECT_EQ(u.state().kind, Kind::available);
    EXPECT_TRUE(u.bannerDismissed());
    ASSERT_TRUE(runCheck(u, true));
    EXPECT_FALSE(u.bannerDismissed());
}

TEST_F(UpdaterCheck, CheckEndingDuringADownloadKeepsTheDownload)
{
    // Check A waits on a held answer; check B offers the release and its installation starts.
    const Updater::Release r = updatetest::signedRelease(signer, QStringLiteral("1.1.0"));
    LocalHttpServer::Response slow = answer(r);
    slow.held = true;
    serve("/slow", slow);
    Updater u(config());
    QSignalSpy done(&u, &Updater::checkFinished);
    QSignalSpy asked(&server, &LocalHttpServer::requestReceived);
    u.check(true);
    // A's request must have reached the server before the feed changes below; otherwise A could
    // read the new address and both checks would go to /fast.
    ASSERT_TRUE(asked.wait(10000));

    serveRecord("/fast", r);
    u.check(true);
    // A is still held, so the first check to finish is B.
    ASSERT_TRUE(waitForChecks(done, 1));
    ASSERT_EQ(u.state(), Updater::State::available(r));
    u.setState(Updater::State::downloading(0.1));

    server.release();
    // A now ends with a valid offer. Applying it would replace downloading with available and lose
    // the running download's state.
    ASSERT_TRUE(waitForChecks(done, 2));
    EXPECT_EQ(u.state(), Updater::State::downloading(0.1));
    EXPECT_EQ(u.lastCheck(), now);
}

TEST_F(UpdaterCheck, AutoCheckIsOnUnlessTheSettingIsFalse)
{
    Updater u(config());
    const QString key = QStringLiteral("guncellemeOtomatik");
    EXPECT_TRUE(u.autoCheck());
    store.setBool(key, false);
    EXPECT_FALSE(u.autoCheck());
    // Only a stored boolean false switches checks off; the text "false" counts as no valid setting
    // and leaves the default, on.
    store.setText(key, QStringLiteral("false"));
    EXPECT_TRUE(u.autoCheck());
    store.setBool(key, true);
    EXPECT_TRUE(u.autoCheck());
}

TEST_F(UpdaterCheck, ScheduleChecksArmsOneTimerAndOneCheckPerCall)
{
    serveRecord("/surum.json", updatetest::signedRelease(signer, QStringLiteral("1.0.0")));
    const QString key = QStringLiteral("guncellemeOtomatik");

    // Off: nothing is armed. The updater beside it, armed later with the same delay, shows that
    // the first one's delay passed without a check.
    store.setBool(key, false);
    Updater off(config());
    off.scheduleChecks();
    EXPECT_EQ(off.timer(), nullptr);
    store.remove(key);
    Updater on(config());
    QSignalSpy onDone(&on, &Updater::checkFinished);
    on.scheduleChecks();
    ASSERT_TRUE(waitForChecks(onDone, 1));
    // Had `off` checked as well, there would be two requests.
    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_EQ(off.state(), Updater::State::idle());
    ASSERT_NE(on.timer(), nullptr);
    EXPECT_TRUE(on.timer()->isActive());
    // The first check comes after checkDelay, the repeats at checkInterval: 1 s, given by QTimer
    // in milliseconds.
    EXPECT_EQ(on.timer()->interval(), 1000);

    // Twice in a row: one timer, a check after each call.
    Updater twice(config());
    QSignalSpy done(&twice, &Updater::checkFinished);
    twice.scheduleChecks();
    twice.scheduleChecks();
    EXPECT_EQ(twice.findChildren<QTimer*>().size(), 1);
    ASSERT_TRUE(waitForChecks(done, 2));
    EXPECT_EQ(twice.state(), Updater::State::upToDate());
    // One request from `on` and two from `twice`.
    EXPECT_EQ(server.requests().size(), 3);

    // Turning the setting off later leaves the running timer alone.
    store.setBool(key, false);
    // With the setting off the call arms nothing new, but it does not stop what runs either.
    twice.scheduleChecks();
    ASSERT_NE(twice.timer(), nullptr);
    EXPECT_TRUE(twice.timer()->isActive());
}

TEST_F(UpdaterCheck, UpdaterGoneBeforeItsCheckEndsIsHarmless)
{
    LocalHttpServer::Response slow = answer(updatetest::signedRelease(signer, QStringLiteral("1.1.0")));
    slow.held = true;
    serve("/slow", slow);
    // Held by pointer so that it can be destroyed while its request is still open.
    auto u = std::make_unique<Updater>(config());
    QSignalSpy asked(&server, &LocalHttpServer::requestReceived);
    QSignalSpy stateChanges(u.get(), &Updater::stateChanged);
    u->check(true);
    // Without this wait the updater might go before the request was sent, and the late answer
    // would not be tested.
    ASSERT_TRUE(asked.wait(10000));
    u.reset();
    server.release();
    // Gives a late reply the chance to run any handler that still refers to the destroyed updater.
    QCoreApplication::processEvents();
    EXPECT_EQ(stateChanges.count(), 1);  // checking, and nothing after the updater went
    // The time is written when a check ends, and this one never did.
    EXPECT_FALSE(store.date(kLastCheck));
}
