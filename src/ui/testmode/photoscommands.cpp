#include "ui/testmode/commands.h"

#include "ui/photosport.h"
#include "ui/testmode/runner.h"

namespace testmode {

namespace {

// Every identifier but each group's best, group by group in list order, within a group in its
// order; a group without a best gives all its identifiers.
QStringList idsExceptBest(const QList<PhotosPort::Group>& groups)
{
    QStringList out;
    for (const PhotosPort::Group& g : groups)
        for (const QString& id : g.items)
            if (!g.best || id != *g.best)
                out << id;
    return out;
}

}  // namespace

void addPhotosCommands(Runner& r)
{
    const auto job = [&r](PhotosPort::Job j) { return [&r, j](const QString&) { r.engines().photos.run(j); }; };
    r.add(QStringLiteral("foto-izin"), [&r](const QString&) { r.engines().photos.requestAccess(); });
    r.add(QStringLiteral("foto-tara"), [&r](const QString&) { r.engines().photos.scan(); });
    r.add(QStringLiteral("foto-benzer"), job(PhotosPort::Job::similar));
    r.add(QStringLiteral("foto-video"), job(PhotosPort::Job::videos));
    r.add(QStringLiteral("foto-kalite"), job(PhotosPort::Job::quality));
    r.add(QStringLiteral("foto-yuz"), job(PhotosPort::Job::faces));
    r.add(QStringLiteral("foto-albumplan"), [&r](const QString&) { r.engines().photos.makeAlbumPlan(); });
    // The title is the test's own word, not translated.
    r.add(QStringLiteral("foto-silplan"), [&r](const QString&) {
        PhotosPort& photos = r.engines().photos;
        photos.makeDeletePlan(idsExceptBest(photos.exactGroups()), QStringLiteral("deneme"));
    });
    r.add(QStringLiteral("foto-vazgec"), [&r](const QString&) {
        r.engines().photos.clearAlbumPlan();
        r.engines().photos.clearDeletePlan();
    });
}

}  // namespace testmode
