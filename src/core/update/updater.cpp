#include "core/update/updater.h"

#include "platform/buildinfo.h"
#include "platform/clock.h"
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

}  // namespace

// What one feed transfer brought back.
struct Updater::Fetch {
    QNetworkReply* reply = nullptr;
    QByteArray body;
    bool tooLarge = false;
    bool refusedRedirect = false;
};

Updater::Config Updater::Config::standard()
{
    Config c;
    c.publicKey = buildinfo::updateKey();
    c.currentVersion = runningVersion();
    c.appId = buildinfo::appId();
    c.store = &settings::Store::shared();
    c.quit = [] { QCoreApplication::quit(); };
    return c;
}

Updater& Updater::shared()
{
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

    QNetworkRequest req(feedURL());
    req.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    req.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    req.setMaximumRedirectsAllowed(config_.maxRedirects);
    req.setTransferTimeout(int(config_.transferTimeout.count()));
    req.setRawHeader("User-Agent", "Fova/" + config_.currentVersion.toUtf8());
    if (!config_.extraCaCertificates.isEmpty()) {
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.addCaCertificates(config_.extraCaCertificates);
        req.setSslConfiguration(ssl);
    }

    auto fetch = std::make_shared<Fetch>();
    QNetworkReply* reply = net_->get(req);
    fetch->reply = reply;
    const qint64 limit = config_.maxFeedBytes;
    const auto overLimit = [fetch] {
        fetch->tooLarge = true;
        fetch->reply->abort();
    };
    connect(reply, &QNetworkReply::redirected, this, [fetch](const QUrl& to) {
        if (allowed(to.toString(QUrl::FullyEncoded))) {
            emit fetch->reply->redirectAllowed();
        } else {
            fetch->refusedRedirect = true;
            fetch->reply->abort();
        }
    });
    connect(reply, &QNetworkReply::metaDataChanged, this, [fetch, limit, overLimit] {
        const QVariant length = fetch->reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > limit)
            overLimit();
    });
    connect(reply, &QIODevice::readyRead, this, [fetch, limit, overLimit] {
        if (fetch->tooLarge)
            return;
        fetch->body += fetch->reply->readAll();
        if (fetch->body.size() > limit)
            overLimit();
    });
    connect(reply, &QNetworkReply::finished, this, [this, fetch, limit, userInitiated] {
        fetch->reply->deleteLater();
        if (!fetch->tooLarge) {
            fetch->body += fetch->reply->readAll();
            fetch->tooLarge = fetch->body.size() > limit;
        }
        finishCheck(*fetch, userInitiated);
    });
}

void Updater::finishCheck(const Fetch& fetch, bool userInitiated)
{
    QNetworkReply* reply = fetch.reply;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    std::optional<UpdateError> error;
    std::optional<Release> release;
    if ((status.isValid() && status.toInt() != 200) || fetch.refusedRedirect)
        error = UpdateError{UpdateError::Kind::server, {}};
    else if (fetch.tooLarge)
        error = UpdateError{UpdateError::Kind::record, {}};
    else if (reply->error() != QNetworkReply::NoError)
        error = UpdateError{UpdateError::Kind::network, {}};
    else if (!status.isValid())
        error = UpdateError{UpdateError::Kind::server, {}};
    else if (!(release = Release::decode(fetch.body)))
        error = UpdateError{UpdateError::Kind::record, {}};
    else if (!verify(*release))
        error = UpdateError{UpdateError::Kind::signature, {}};

    if (!error) {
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
    } else if (compare(release->surum, config_.currentVersion) <= 0) {
        setState(State::upToDate());
    } else {
        setState(State::available(*release));
        if (userInitiated)
            setBannerDismissed(false);
    }
    emit checkFinished();
}

void Updater::scheduleChecks()
{
    if (!autoCheck())
        return;
    timer_ = std::make_unique<QTimer>(this);
    timer_->setInterval(config_.checkInterval);
    connect(timer_.get(), &QTimer::timeout, this, [this] { check(false); });
    timer_->start();
    emit timerChanged();
    QTimer::singleShot(config_.checkDelay, this, [this] { check(false); });
}
