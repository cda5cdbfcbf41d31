// watch: the library's changes as they come, one JSON line each.
#include "tool.h"

#include "platform/l10n.h"
#include "platform/photolib/photolibrary.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QTimer>

namespace photolibtool {

namespace {

// Tells the changes of an all-assets fetch; on the watcher thread.
class Printer : public photolib::ChangeObserver {
public:
    Printer(qint64 count, QTextStream& out, QEventLoop& loop) : count_(count), out_(out), loop_(loop) {}

    void photoLibraryDidChange(const photolib::Change& change) override
    {
        QMutexLocker lock(&state);
        const auto details = change.changeDetailsForFetchResult(watched);
        if (!details || done_)
            return;
        watched = details->fetchResultAfterChanges;
        const QJsonObject line{
            {QStringLiteral("inserted"), QJsonArray::fromStringList(details->insertedObjects.localIdentifiers())},
            {QStringLiteral("removed"), QJsonArray::fromStringList(details->removedObjects.localIdentifiers())},
            {QStringLiteral("changed"), QJsonArray::fromStringList(details->changedObjects.localIdentifiers())}};
        out_ << QJsonDocument(line).toJson(QJsonDocument::Compact) << "\n";
        out_.flush();
        if (count_ > 0 && ++seen_ >= count_) {
            done_ = true;
            QMetaObject::invokeMethod(&loop_, [this] { loop_.exit(0); }, Qt::QueuedConnection);
        }
    }

    // Held while the result is fetched and the ready line printed, which so come first.
    QMutex state;
    photolib::FetchResult<photolib::Asset> watched;

private:
    const qint64 count_;
    qint64 seen_ = 0;
    bool done_ = false;
    QTextStream& out_;
    QEventLoop& loop_;
};

// The value after the option, removed with it; none when the option is absent, false in `ok` when
// its value is no positive number.
std::optional<qint64> takeNumber(QStringList& args, const char* option, bool* ok)
{
    const qsizetype at = args.indexOf(QLatin1String(option));
    if (at < 0)
        return std::nullopt;
    bool good = false;
    const qint64 n = args.value(at + 1).toLongLong(&good);
    if (!good || n <= 0)
        *ok = false;
    args.remove(at, std::min<qsizetype>(2, args.size() - at));
    return n;
}

}  // namespace

int watch(const QStringList& given, Context& c)
{
    QStringList args = given;
    bool ok = true;
    const std::optional<qint64> count = takeNumber(args, "--count", &ok);
    const std::optional<qint64> timeout = takeNumber(args, "--timeout", &ok);
    if (!ok || !args.isEmpty())
        return c.fail(l10n::t("Kullanım: fova-photolib watch [--count N] [--timeout S]"));
    photolib::PhotoLibrary lib({c.libraryFolder()});
    if (const auto e = lib.openError())
        return c.fail(e->description);
    QEventLoop loop;
    Printer printer(count.value_or(0), c.out, loop);
    {
        // Fetched after registering: a commit in between is then in the result or in a change.
        QMutexLocker lock(&printer.state);
        lib.registerChangeObserver(&printer);
        printer.watched = lib.fetchAssets();
        c.out << QJsonDocument(QJsonObject{{QStringLiteral("ready"), true}}).toJson(QJsonDocument::Compact) << "\n";
        c.out.flush();
    }
    if (timeout)
        QTimer::singleShot(std::chrono::seconds(*timeout), &loop, [&loop] { loop.exit(1); });
    const int rc = loop.exec();
    lib.unregisterChangeObserver(&printer);
    return rc;
}

}  // namespace photolibtool
