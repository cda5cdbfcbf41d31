/*
 * Writes a photo library to disk from a description, keeps the identifiers the writer assigned,
 * and opens the library only on demand. The helpers run a blocking call beside a live event loop
 * and list the files in a folder.
 */
#include "support/photolib_fixtures.h"

#include "platform/photolib/fixture.h"

#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QJsonDocument>
#include <QTimer>

#include <atomic>
#include <thread>

namespace fovatest {

FixtureLibrary::FixtureLibrary(const QJsonObject& spec, const QString& baseDir)
    : folder_(dir_.path() + QStringLiteral("/Fixture.photoslibrary"))
{
    const photolib::fixture::Result r = photolib::fixture::build(folder_, spec, baseDir);
    error_ = r.error;
    assets_ = r.assets;
    albums_ = r.albums;
}

// Text that does not parse yields an empty object, which is still built; the second parse then
// replaces error() with the parser's message.
FixtureLibrary::FixtureLibrary(const QByteArray& specJson, const QString& baseDir)
    : FixtureLibrary(QJsonDocument::fromJson(specJson).object(), baseDir)
{
    QJsonParseError err{};
    QJsonDocument::fromJson(specJson, &err);
    if (err.error != QJsonParseError::NoError)
        error_ = QStringLiteral("spec: ") + err.errorString();
}

photolib::PhotoLibrary::Config FixtureLibrary::config() const
{
    photolib::PhotoLibrary::Config c;
    c.folder = folder_;
    return c;
}

photolib::PhotoLibrary& FixtureLibrary::library()
{
    if (!library_)
        library_ = std::make_unique<photolib::PhotoLibrary>(config());
    return *library_;
}

bool runOffUi(const std::function<void()>& f, int timeoutMs)
{
    QEventLoop loop;
    std::atomic<bool> done{false};
    std::thread t([&] {
        f();
        done = true;
        // Queued, so that a function ending before exec() starts still stops the loop; a direct
        // quit would be lost.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    // Read before the join, so finishing late still counts as a time-out. The join keeps the
    // captured locals alive until the thread ends.
    const bool inTime = done;
    t.join();
    return inTime;
}

QStringList filesBelow(const QString& dir)
{
    QStringList out;
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(dir).relativeFilePath(it.next());
    out.sort();
    return out;
}

}  // namespace fovatest
