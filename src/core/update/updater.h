#pragma once

#include "core/update/installer.h"
#include "platform/ziparchive.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;
class QTimer;

namespace desktop {
class Desktop;
}
namespace settings {
class Store;
}

// The self-updater: the signed version record on the maker's site, its verification, the address
// rule, the version order, and the checks (on demand and on a schedule) whose outcome is `state`.
// One shared instance for the application; tests and fova-dev construct their own from a Config.
// Lives on the UI thread: every member is called there, and the network transfers run on its event
// loop. Each observable field notifies through xChanged only when an assignment changes its value.
class Updater : public QObject {
    Q_OBJECT
    Q_PROPERTY(Updater::State state READ state WRITE setState NOTIFY stateChanged)
    Q_PROPERTY(std::optional<QDateTime> lastCheck READ lastCheck WRITE setLastCheck NOTIFY lastCheckChanged)
    Q_PROPERTY(bool bannerDismissed READ bannerDismissed WRITE setBannerDismissed NOTIFY bannerDismissedChanged)
public:
    // The version record, decoded from the feed's JSON object by key; never encoded.
    struct Release {
        QString surum;                      // version, dot-separated numbers
        QString adres;                      // address of the archive
        QString sha256;                     // digest of the archive, hexadecimal
        std::optional<qint64> boyut;        // expected archive size; nothing rests on it
        std::optional<QString> tarih;       // release date text
        std::optional<QStringList> notlar;  // release notes, one line each
        QString imza;                       // Ed25519 signature, standard Base64

        // The four required keys must be texts; "boyut", when present and not null, a whole number
        // within 64 bits; "tarih" a text; "notlar" a list of texts. Unknown keys are ignored. None
        // for anything else, for a document that is not a JSON object, and for text that is not JSON.
        static std::optional<Release> decode(const QByteArray& json);
        // The signed text: surum LF adres LF sha256, as they stand, in UTF-8.
        QByteArray signedMessage() const;

        friend bool operator==(const Release&, const Release&) = default;
    };

    // What the updater is doing or has found: a kind and the payload of that kind (the other
    // payloads stay at their defaults, so equality is kind plus payload).
    struct State {
        enum class Kind { available, downloading, failed, idle, checking, upToDate, installing };
        Kind kind = Kind::idle;
        std::optional<Release> release;  // available
        double fraction = 0;             // downloading, 0…1
        QString text;                    // failed: the text to show

        static State available(Release r) { return {Kind::available, std::move(r), 0, {}}; }
        static State downloading(double f) { return {Kind::downloading, std::nullopt, f, {}}; }
        static State failed(QString t) { return {Kind::failed, std::nullopt, 0, std::move(t)}; }
        static State idle() { return {}; }
        static State checking() { return {Kind::checking, std::nullopt, 0, {}}; }
        static State upToDate() { return {Kind::upToDate, std::nullopt, 0, {}}; }
        static State installing() { return {Kind::installing, std::nullopt, 0, {}}; }

        friend bool operator==(const State&, const State&) = default;
    };

    // The updater's failures; message() turns each into the text shown.
    struct UpdateError {
        enum class Kind {
            tool,       // a system tool exited with a status other than 0; detail: its file name
            server,     // the feed or the archive did not come back as an HTTP response with status 200
            signature,  // the record failed verify()
            checksum,   // the archive's digest differs from the record
            bundle,     // the unpacked program is not this application at the offered version
            network,    // the transfer itself failed (no connection, refused, timed out, TLS)
            record,     // the feed's body is no version record (not JSON, a key missing, too large)
            other,      // anything else; detail: its description, shown as it stands
        };
        Kind kind = Kind::other;
        QString detail;
    };

    // Everything the updater depends on. standard() is what the application uses; only tests and
    // fova-dev fill in another key.
    struct Config {
        QString publicKey;       // Base64 of the 32-byte Ed25519 key records are verified with
        QString currentVersion;  // the running version, compared with the record's
        QString appId;           // the application id an installed program must carry
        settings::Store* store = nullptr;            // the settings read and written; required
        QList<QSslCertificate> extraCaCertificates;  // trusted beside the system's (tests)
        std::chrono::milliseconds checkDelay{4000};           // from scheduleChecks() to its check
        std::chrono::milliseconds checkInterval{21'600'000};  // between automatic checks
        std::chrono::milliseconds transferTimeout{20'000};    // a transfer idle this long fails
        qint64 maxFeedBytes = 64 * 1024;                      // a larger feed body is no record
        int maxRedirects = 5;                                 // per check
        std::function<void()> quit;           // ends the application (the installation's hand-over)
        desktop::Desktop* desktop = nullptr;  // opens the download page; not owned

        // --- installation ---
        // The tree to replace; none: the one the running program lies in (InstallRoot::detect).
        std::optional<QString> installRoot;
        QString tempFolder;                                   // the work folder's place; empty: QDir::tempPath()
        qint64 maxArchiveBytes = qint64(1) << 30;             // a larger download fails
        std::chrono::milliseconds downloadIdleTimeout{60'000};  // a download idle this long fails
        ziparchive::Limits unzipLimits;
        Installer::Ops installOps;  // the hand-over's system calls and the write check (tests)

        // Build info (key, application id), runningVersion(), settings::Store::shared(),
        // applicationQuit() and desktop::current() as installed at that moment.
        static Config standard();
    };

    static Updater& shared();
    explicit Updater(Config config, QObject* parent = nullptr);
    ~Updater() override;

    const Config& config() const { return config_; }

    // --- observable fields ---
    const State& state() const { return state_; }
    void setState(const State& v);
    // The time of the last check whose record verified; read from "guncellemeSonDenetim" at
    // construction (none when absent or not a date), written there after each verified check.
    const std::optional<QDateTime>& lastCheck() const { return lastCheck_; }
    void setLastCheck(const std::optional<QDateTime>& v);
    // The user closed the update banner in this run; never stored.
    bool bannerDismissed() const { return bannerDismissed_; }
    void setBannerDismissed(bool v);
    // The timer of the automatic checks: none until scheduleChecks() first arms it.
    const QTimer* timer() const { return timer_.get(); }

    // --- checks ---
    // One check of feedURL(). Refused at once while downloading or installing (nothing changes);
    // otherwise the state becomes checking and, when the transfer ends: upToDate or available for a
    // verified record (a user check also clears bannerDismissed when it finds a newer version),
    // failed with message() for a user check that failed, idle for an automatic one that failed.
    // A check that ends while a download or installation runs leaves the state alone. Checks may
    // overlap; each sets the state when it ends. checkFinished() follows every call, at once when
    // the check was refused.
    void check(bool userInitiated);
    // Arms the automatic checks when autoCheck() is on: one repeating timer (replacing the previous
    // one, so the interval restarts now) and one check after checkDelay. With the setting off it
    // does nothing, and a timer armed earlier keeps running.
    void scheduleChecks();
    // "guncellemeOtomatik": true unless it holds the Boolean false.
    bool autoCheck() const;

    // --- installation ---
    // Installs the offered release; acts only while the state is available and no installation
    // runs. The tree to replace is Config::installRoot or the running program's; none, or a folder
    // above it this user cannot write in, opens productPage() and fails. Otherwise: downloading
    // (0, then each progress report) while the archive is streamed into a private work folder
    // through the digest, installing while it is verified, unpacked beside the tree and checked
    // off the UI thread, then the hand-over: the new tree is swapped in, the hand-over script
    // started and Config::quit called; the state stays installing. Any failure: failed with its
    // text, and the installed tree as it was. installFinished() follows every call: at once when
    // refused, after Config::quit at a hand-over.
    void install();
    // A download's progress: applied only while the state is still downloading.
    void handleDownloadProgress(double fraction);
    // True from install() until it fails; after a hand-over it stays true (the process is to end).
    bool installRunning() const { return installer_ != nullptr; }
    // https://<maker host>/fova/
    static QUrl productPage();
    // What Config::standard()'s quit calls: QCoreApplication::quit until the application installs
    // its own quit (one that waits for file work to end). An empty function restores the default.
    static void setApplicationQuit(std::function<void()> quit);

    // The address the record is fetched from: "guncellemeAdresi" when allowed(), else the default.
    QUrl feedURL() const;
    // verify() with this updater's key.
    bool verify(const Release& r) const;
    const QString& currentVersion() const { return config_.currentVersion; }

    // --- stateless rules ---
    // https://<maker host>/fova/surum.json
    static QUrl defaultFeed();
    static QUrl feedURL(const settings::Store& store);
    // The address rule, on the text as written: "https" exactly before the first ":" with a host
    // that parses, or "http" with the host exactly "127.0.0.1" and no user info. Capital schemes,
    // localhost, other loopback spellings, other schemes and relative texts are refused.
    static bool allowed(const QString& url);
    // True when the record's imza is a valid signature of signedMessage() under `keyBase64`. A record
    // whose surum, adres or sha256 holds a line break, or whose sha256 is not 64 hexadecimal digits,
    // is refused, so the signed text splits into its fields one way only.
    static bool verify(const Release& r, const QString& keyBase64);
    // The application's version, or "0" when it has none.
    static QString runningVersion();
    // −1, 0 or 1: dot-separated pieces (empty ones dropped) read as signed 64-bit integers (a piece
    // that is not an optional sign and digits, or is out of range, counts 0), compared left to right
    // over the longer list, missing pieces counting 0.
    static int compare(const QString& a, const QString& b);
    // The archive digest as 64 lower-case hexadecimal digits, and whether it matches a record's sha256
    // (compared in lower case).
    static QString digestText(const QByteArray& digest);
    static bool digestMatches(const QString& digestText, const QString& sha256);
    // The Turkish text shown for a failure.
    static QString message(const UpdateError& e);

signals:
    void stateChanged();
    void lastCheckChanged();
    void bannerDismissedChanged();
    void timerChanged();
    void checkFinished();
    void installFinished();

private:
    struct Fetch;
    struct Download;
    QNetworkRequest request(const QUrl& url, std::chrono::milliseconds timeout) const;
    // For a redirect answer: the target when the rule allows it and hops remain; an empty URL when
    // it is refused; none when the reply is no redirect.
    std::optional<QUrl> redirectTarget(QNetworkReply* reply, int hops) const;
    void fetchFeed(const QUrl& url, const std::shared_ptr<Fetch>& fetch);
    void downloadArchive(const QUrl& url, const std::shared_ptr<Download>& download);
    void handleDownloaded(const std::shared_ptr<Download>& download, const std::optional<UpdateError>& error);
    void handlePrepared(const std::optional<Installer::Error>& error);
    void failInstall(const QString& text);
    static UpdateError installError(const Installer::Error& e);
    // Exactly one of the two is set.
    void finishCheck(const std::optional<Release>& verified, const std::optional<UpdateError>& error,
                     bool userInitiated);

    Config config_;
    State state_;
    std::optional<QDateTime> lastCheck_;
    bool bannerDismissed_ = false;
    std::unique_ptr<QTimer> timer_;
    QNetworkAccessManager* net_ = nullptr;  // one per updater: its trust setting is fixed
    std::shared_ptr<Installer> installer_;  // the installation under way, and after its hand-over
    std::optional<Release> installing_;     // the release being installed
};
