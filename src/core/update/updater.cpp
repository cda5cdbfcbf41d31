/*
 * Runs the update checks on the event loop and turns their outcome into the observable state.
 * check() starts a transfer, fetchFeed() collects the answer and calls itself again for each
 * redirect it may follow, and finishCheck() records the time of a verified check and picks the new
 * state. One Fetch object travels through all the callbacks of a check, so overlapping checks
 * share nothing but the state they set at the end. A download or installation under way takes
 * precedence over a check's result.
 */
#include "core/update/updater.h"

#include "platform/buildinfo.h"
#include "platform/clock.h"
#include "platform/desktop/desktop.h"
#include "platform/settings.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QTimer>

namespace {

const QString kAutoKey = QStringLiteral("guncellemeOtomatik");
const QString kLastCheckKey = QStringLiteral("guncellemeSonDenetim");

// A local static is built on first use, so the hook can be set or read whatever the order of
// static initialisation.
std::function<void()>& applicationQuitHook()
{
    static std::function<void()> quit;
    return quit;
}

}  // namespace

// One check's transfers: the feed request and the redirects it is sent on.
struct Updater::Fetch {
    bool userInitiated = false;
    int hops = 0;
    QByteArray body;  // of the current response
    bool tooLarge = false;
};

Updater::Config Updater::Config::standard()
{
    Config c;
    c.publicKey = buildinfo::updateKey();
    c.currentVersion = runningVersion();
    c.appId = buildinfo::appId();
    c.store = &settings::Store::shared();
    // The hook is looked up when quit runs, so setApplicationQuit() still takes effect after the
    // shared updater was built.
    c.quit = [] {
        if (const auto& quit = applicationQuitHook())
            quit();
        else
            QCoreApplication::quit();
    };
    c.desktop = &desktop::current();
    return c;
}

void Updater::setApplicationQuit(std::function<void()> quit)
{
    applicationQuitHook() = std::move(quit);
}

Updater& Updater::shared()
{
    // Never deleted: the Installer it comes to own must keep its locks until the process ends.
    static Updater* u = new Updater(Config::standard());
    return *u;
}

Updater::Updater(Config config, QObject* parent)
    : QObject(parent), config_(std::move(config)), net_(new QNetworkAccessManager(this))
{
    Q_ASSERT(config_.store);
    lastCheck_ = config_.store->date(kLastCheckKey);
}

Updater::~Updater() = default;

void Updater::setState(const State& v)
{
    if (state_ == v)
        return;
    // Assigned before the signal, so a slot that reads state() sees the new value.
    state_ = v;
    emit stateChanged();
}

void Updater::setLastCheck(const std::optional<QDateTime>& v)
{
    if (lastCheck_ == v)
        return;
    lastCheck_ = v;
    emit lastCheckChanged();
}

void Updater::setBannerDismissed(bool v)
{
    if (bannerDismissed_ == v)
        return;
    bannerDismissed_ = v;
    emit bannerDismissedChanged();
}

bool Updater::autoCheck() const
{
    return config_.store->boolValue(kAutoKey).value_or(true);
}

QUrl Updater::feedURL() const
{
    return feedURL(*config_.store);
}

bool Updater::verify(const Release& r) const
{
    return verify(r, config_.publicKey);
}

void Updater::check(bool userInitiated)
{
    if (state_.kind == State::Kind::downloading || state_.kind == State::Kind::installing) {
        emit checkFinished();
        return;
    }
    setState(State::checking());
    auto fetch = std::make_shared<Fetch>();
    fetch->userInitiated = userInitiated;
    fetchFeed(feedURL(), fetch);
}

QNetworkRequest Updater::request(const QUrl& url, std::chrono::milliseconds timeout) const
{
    QNetworkRequest req(url);
    // Neither read from nor saved to a cache, so a check sees the record the server holds now.
    req.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    req.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    // Redirects are followed here rather than by Qt: each target must pass allowed(), and Qt 6.4
    // loses the response after its second followed redirect.
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    req.setTransferTimeout(int(timeout.count()));
    if (!config_.extraCaCertificates.isEmpty()) {
        // Adding to a copy of the default configuration keeps the system's certificates in force.
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.addCaCertificates(config_.extraCaCertificates);
        req.setSslConfiguration(ssl);
    }
    return req;
}

std::optional<QUrl> Updater::redirectTarget(QNetworkReply* reply, int hops) const
{
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QVariant location = reply->attribute(QNetworkRequest::RedirectionTargetAttribute);
    const int code = status.toInt();
    if (!status.isValid() || !location.isValid() ||
        !(code == 301 || code == 302 || code == 303 || code == 307 || code == 308))
        return std::nullopt;
    // Location may be relative, so it is resolved against the address that answered before the
    // rule is applied.
    const QUrl target = reply->url().resolved(location.toUrl());
    // With maxRedirects at 5, the hops 0 to 4 are followed and a sixth redirect is refused.
    if (hops < config_.maxRedirects && allowed(target.toString(QUrl::FullyEncoded)))
        return target;
    // An empty URL, unlike none, tells the caller to fail the check instead of reading this answer
    // as the record.
    return QUrl();
}

void Updater::fetchFeed(const QUrl& url, const std::shared_ptr<Fetch>& fetch)
{
    QNetworkRequest req = request(url, config_.transferTimeout);
    req.setRawHeader("User-Agent", "Fova/" + config_.currentVersion.toUtf8());

    QNetworkReply* reply = net_->get(req);
    // The Fetch is reused after a redirect, and bytes of the earlier answer would otherwise stand
    // before the record.
    fetch->body.clear();
    fetch->tooLarge = false;
    const qint64 limit = config_.maxFeedBytes;
    // The flag comes before abort(), which itself causes finished() to be emitted; that handler
    // needs the flag to tell an oversized body from a broken transfer.
    const auto overLimit = [reply, fetch] {
        fetch->tooLarge = true;
        reply->abort();
    };
    // A declared length over the limit ends the transfer early. The count in readyRead covers
    // answers that declare none. Exactly 65536 bytes pass at the default limit, 65537 do not.
    connect(reply, &QNetworkReply::metaDataChanged, this, [reply, limit, overLimit] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > limit)
            overLimit();
    });
    connect(reply, &QIODevice::readyRead, this, [reply, fetch, limit, overLimit] {
        if (fetch->tooLarge)
            return;
        fetch->body += reply->readAll();
        if (fetch->body.size() > limit)
            overLimit();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, fetch, limit] {
        reply->deleteLater();
        // Takes bytes that came without a readyRead of their own; an aborted reply is closed and
        // must not be read.
        if (!fetch->tooLarge && reply->isOpen()) {
            fetch->body += reply->readAll();
            fetch->tooLarge = fetch->body.size() > limit;
        }
        // Tested before the status, since a 302 would otherwise count as a server error.
        if (const auto target = redirectTarget(reply, fetch->hops)) {
            if (target->isEmpty()) {
                finishCheck(std::nullopt, UpdateError{UpdateError::Kind::server, {}}, fetch->userInitiated);
            } else {
                ++fetch->hops;
                fetchFeed(*target, fetch);
            }
            return;
        }
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        const int code = status.toInt();

        std::optional<Release> release;
        std::optional<UpdateError> error;
        // The order decides the kind. Qt reports a 404 as a reply error too, so the status goes
        // first to keep it from passing for a network failure; an oversized body was aborted,
        // which also sets a reply error, so its flag is tested before that. The signature is
        // checked last, on a record that decoded.
        if (status.isValid() && code != 200)
            error = UpdateError{UpdateError::Kind::server, {}};
        else if (fetch->tooLarge)
            error = UpdateError{UpdateError::Kind::record, {}};
        else if (reply->error() != QNetworkReply::NoError)
            error = UpdateError{UpdateError::Kind::network, {}};
        else if (!status.isValid())
            error = UpdateError{UpdateError::Kind::server, {}};
        else if (!(release = Release::decode(fetch->body)))
            error = UpdateError{UpdateError::Kind::record, {}};
        else if (!verify(*release))
            error = UpdateError{UpdateError::Kind::signature, {}};
        // A record that decoded but failed its signature is still in release, so it is dropped
        // here.
        finishCheck(error ? std::nullopt : release, error, fetch->userInitiated);
    });
}

void Updater::finishCheck(const std::optional<Release>& verified, const std::optional<UpdateError>& error,
                          bool userInitiated)
{
    // Recorded before the state is looked at, so a verified check counts even when a download
    // hides its result.
    if (verified) {
        const QDateTime now = sysclock::now();
        setLastCheck(now);
        config_.store->setDate(kLastCheckKey, now);
    }
    // A download or installation started meanwhile owns the state: showing this result would hide
    // its progress and offer a second installation beside the first.
    if (state_.kind == State::Kind::downloading || state_.kind == State::Kind::installing) {
        emit checkFinished();
        return;
    }
    if (error) {
        setState(userInitiated ? State::failed(message(*error)) : State::idle());
    } else if (compare(verified->surum, config_.currentVersion) <= 0) {
        setState(State::upToDate());
    } else {
        setState(State::available(*verified));
        // An automatic check leaves a banner the user closed as it is.
        if (userInitiated)
            setBannerDismissed(false);
    }
    emit checkFinished();
}

void Updater::scheduleChecks()
{
    if (!autoCheck())
        return;
    // Replacing the pointer destroys the earlier timer and its connection, so two never tick side
    // by side.
    timer_ = std::make_unique<QTimer>(this);
    timer_->setInterval(config_.checkInterval);
    connect(timer_.get(), &QTimer::timeout, this, [this] { check(false); });
    timer_->start();
    emit timerChanged();
    // By default this check comes after 4 seconds, while the timer first fires 6 hours from now.
    QTimer::singleShot(config_.checkDelay, this, [this] { check(false); });
}
