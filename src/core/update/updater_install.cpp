// The installation of an offered release: the checks before anything is fetched, the download into
// the private work folder through the digest, the verification and staging off the UI thread, and
// the hand-over.
#include "core/update/updater.h"

#include "platform/desktop/desktop.h"
#include "platform/fileops.h"
#include "platform/hash.h"
#include "platform/l10n.h"
#include "platform/paths.h"
#include "platform/work.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

// One archive download, across the redirects it is sent on.
struct Updater::Download {
    int hops = 0;
    int fd = -1;  // "indirilen.tmp"
    hashing::Sha256 hash;
    // Counted before a piece is written, so after a stop at the limit it exceeds what the file
    // holds.
    qint64 bytes = 0;
    bool tooLarge = false;
    // The errno of the write that failed, 0 while none has. Once set, later pieces are ignored and
    // the finished handler reports this reason.
    int writeError = 0;

    // Closes the file only when handleDownloaded has not taken the descriptor; it leaves -1
    // behind, which prevents a second close.
    ~Download()
    {
        if (fd >= 0)
            ::close(fd);
    }

    // Appends a piece of the archive to the file and the digest; false once it must stop.
    bool take(const QByteArray& piece, qint64 limit)
    {
        // The size is added before the check, so the piece that crosses the limit is neither
        // hashed nor written. With a limit of 1000 and 900 bytes taken, a piece of 100 still
        // passes and one of 101 stops the download.
        bytes += piece.size();
        if (bytes > limit) {
            tooLarge = true;
            return false;
        }
        hash.update(piece);
        // write() may take only part of a piece: 4 of 10 bytes leave done at 4, and the next call
        // offers the other 6.
        for (qsizetype done = 0; done < piece.size();) {
            const ssize_t n = ::write(fd, piece.constData() + done, size_t(piece.size() - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                // A return of 0 sets no errno, so EIO stands in; a zero here would read as "no
                // error" in the finished handler.
                writeError = n < 0 ? errno : EIO;
                return false;
            }
            done += n;
        }
        return true;
    }
};

// Runs the checks, opens the download file and starts the first request; the rest happens in
// callbacks. Refusals before installer_ is set go through refuse, later failures through
// failInstall. A call that cannot start still emits installFinished, so a waiting caller is
// released.
void Updater::install()
{
    if (installer_ || state_.kind != State::Kind::available || !state_.release) {
        emit installFinished();
        return;
    }
    // A copy, because the state moves on to downloading before the address is used for the last
    // time.
    const Release release = *state_.release;
    const auto refuse = [this](const QString& text, bool openPage) {
        if (openPage && config_.desktop)
            config_.desktop->openUrl(productPage());
        setState(State::failed(text));
        emit installFinished();
    };

    const QString exe = config_.installRoot ? paths::appending(*config_.installRoot, QStringLiteral("bin/fova"))
                                            : QCoreApplication::applicationFilePath();
    const auto root = InstallRoot::detect(exe);
    if (!root) {
        refuse(l10n::t("Bu kurulum kendiliğinden güncellenemez; yeni sürüm indirme sayfasında."), true);
        return;
    }
    // Shared ownership: the worker started in handleDownloaded holds its own reference, so the
    // installer outlives a reset of installer_ during prepare.
    auto installer = std::make_shared<Installer>(*root, config_.installOps, config_.unzipLimits);
    if (!installer->parentWritable()) {
        refuse(l10n::t("Bu hesapla %@ klasörüne yazılamıyor; yeni sürüm indirme sayfasında.",
                       {paths::parent(root->root)}),
               true);
        return;
    }
    if (!allowed(release.adres)) {
        refuse(l10n::t("Geçersiz indirme adresi."), false);
        return;
    }

    // A set installer_ marks an installation as running and makes another install() return at its
    // first check. handleDownloaded and handlePrepared rely on it and on installing_.
    installer_ = installer;
    installing_ = release;
    setState(State::downloading(0));
    const QString temp = config_.tempFolder.isEmpty() ? QDir::tempPath() : config_.tempFolder;
    if (const int e = installer->makeWorkFolder(temp)) {
        failInstall(fileops::reason(e));
        return;
    }
    auto download = std::make_shared<Download>();
    // O_EXCL makes open fail when the name already exists, so the download cannot land in a file
    // or link that was there before. O_CLOEXEC keeps the descriptor out of programs started
    // meanwhile, and 0600 limits the file to its owner.
    download->fd = ::open(QFile::encodeName(installer->downloadPath()).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (download->fd < 0) {
        failInstall(fileops::reason(errno));
        return;
    }
    downloadArchive(QUrl(release.adres, QUrl::StrictMode), download);
}

// A fraction that arrives in another state is dropped; otherwise it would put the state back to
// downloading.
void Updater::handleDownloadProgress(double fraction)
{
    if (state_.kind == State::Kind::downloading)
        setState(State::downloading(fraction));
}

// Sends one request. Its finished handler either calls this method again with the redirect target
// or ends in handleDownloaded. The same Download travels along, so the hop count, the digest and
// the open file continue across redirects.
void Updater::downloadArchive(const QUrl& url, const std::shared_ptr<Download>& download)
{
    QNetworkReply* reply = net_->get(request(url, config_.downloadIdleTimeout));
    const qint64 limit = config_.maxArchiveBytes;
    // Only a 200 answer's body is the archive; a redirect's or an error page's is dropped.
    const auto isArchive = [reply] { return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200; };
    // Progress in thousandths of the announced size, counted here: Qt reports at most every 100 ms.
    const auto takeAvailable = [this, reply, download, limit, isArchive] {
        // abort() makes the reply finish, and that handler calls this again; after a stop nothing
        // more may reach the file.
        if (download->tooLarge || download->writeError)
            return;
        // Read before the status check, so that the body of a redirect or error page is drained
        // instead of piling up in the reply.
        const QByteArray piece = reply->readAll();
        if (!isArchive())
            return;
        if (!download->take(piece, limit)) {
            reply->abort();
            return;
        }
        // A missing length converts to 0 and gives no progress. Otherwise 1500 of 4000 bytes give
        // 1500 * 1000 / 4000 = 375, hence 0.375; the min keeps the fraction at 1 when more arrives
        // than was announced.
        const qint64 total = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (total > 0 && !piece.isEmpty())
            handleDownloadProgress(double(std::min(download->bytes, total) * 1000 / total) / 1000.0);
    };
    // An announced length above the limit ends the download before its body is stored. A missing
    // or too small announcement is still caught by take(), which counts the real bytes.
    connect(reply, &QNetworkReply::metaDataChanged, this, [reply, download, limit, isArchive] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (isArchive() && length.isValid() && length.toLongLong() > limit) {
            download->tooLarge = true;
            reply->abort();
        }
    });
    connect(reply, &QIODevice::readyRead, this, takeAvailable);
    connect(reply, &QNetworkReply::finished, this, [this, reply, download, takeAvailable] {
        reply->deleteLater();
        // Picks up bytes still buffered before the outcome is judged. An aborted reply may already
        // be closed and is not read.
        if (reply->isOpen())
            takeAvailable();
        // No target means the answer is no redirect; an empty target is one that is not followed,
        // which is reported as a server error.
        if (const auto target = redirectTarget(reply, download->hops)) {
            if (target->isEmpty()) {
                handleDownloaded(download, UpdateError{UpdateError::Kind::server, {}});
            } else {
                ++download->hops;
                downloadArchive(*target, download);
            }
            return;
        }
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        std::optional<UpdateError> error;
        // The order matters: a download over the limit and a failed write both abort the reply,
        // which then carries an error of its own. Testing reply->error() first would report a full
        // disk as a network failure.
        if ((status.isValid() && status.toInt() != 200) || download->tooLarge)
            error = UpdateError{UpdateError::Kind::server, {}};
        else if (download->writeError)
            error = UpdateError{UpdateError::Kind::other, fileops::reason(download->writeError)};
        else if (reply->error() != QNetworkReply::NoError)
            error = UpdateError{UpdateError::Kind::network, {}};
        else if (!status.isValid())
            error = UpdateError{UpdateError::Kind::server, {}};
        handleDownloaded(download, error);
    });
}

void Updater::handleDownloaded(const std::shared_ptr<Download>& download, const std::optional<UpdateError>& error)
{
    // Taking the descriptor out of the Download leaves its destructor nothing to close.
    const int fd = std::exchange(download->fd, -1);
    const bool closed = ::close(fd) == 0;
    // Saved at once, since later calls may overwrite errno. A close can report a write error that
    // write() itself did not.
    const int closeError = errno;
    if (error) {
        // The work folder stays, empty.
        ::unlink(QFile::encodeName(installer_->downloadPath()).constData());
        failInstall(message(*error));
        return;
    }
    if (!closed) {
        failInstall(fileops::reason(closeError));
        return;
    }
    // The archive gets its final name only after the whole body was written and the file closed
    // without error.
    if (const int e = fileops::move(installer_->downloadPath(), installer_->archivePath())) {
        failInstall(fileops::reason(e));
        return;
    }
    setState(State::installing());
    // The digest was built from the same pieces that were written, so the file is not read again.
    // A digest that could not be finished counts as a mismatch.
    const auto digest = download->hash.finish();
    if (!digest || !digestMatches(digestText(*digest), installing_->sha256)) {
        failInstall(message(UpdateError{UpdateError::Kind::checksum, {}}));
        return;
    }
    const QPointer<Updater> self(this);
    work::run([self, installer = installer_, appId = config_.appId, surum = installing_->surum] {
        const auto result = installer->prepare(appId, surum);
        // The result is posted to the application object, so its handler runs on that object's
        // thread and not on the worker. Only there is self tested and used.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, installer, result] {
                // Drops the result when the Updater is gone or installer_ no longer holds the
                // installer that produced it.
                if (self && self->installer_ == installer)
                    self->handlePrepared(result);
            },
            Qt::QueuedConnection);
    });
}

void Updater::handlePrepared(const std::optional<Installer::Error>& error)
{
    if (error) {
        failInstall(message(installError(*error)));
        return;
    }
    if (const auto e = installer_->handOver(QCoreApplication::applicationPid())) {
        failInstall(message(installError(*e)));
        return;
    }
    // From here the process is to end; the state stays installing, and a second install() is refused.
    if (config_.quit)
        config_.quit();
    emit installFinished();
}

// The common end of failures after installer_ is set. Both fields are cleared before the state
// change and the signal, so a slot that reacts to them finds no installation running.
void Updater::failInstall(const QString& text)
{
    // Dropping the installer frees its locks; what it staged is already gone.
    installer_.reset();
    installing_.reset();
    setState(State::failed(text));
    emit installFinished();
}

Updater::UpdateError Updater::installError(const Installer::Error& e)
{
    switch (e.kind) {
    case Installer::Error::Kind::bundle: return UpdateError{UpdateError::Kind::bundle, {}};
    case Installer::Error::Kind::unzip: return UpdateError{UpdateError::Kind::tool, QStringLiteral("zip açma")};
    // Leaves the switch for the return below, which turns the errno in e.error into the text
    // shown.
    case Installer::Error::Kind::system: break;
    }
    return UpdateError{UpdateError::Kind::other, fileops::reason(e.error)};
}
