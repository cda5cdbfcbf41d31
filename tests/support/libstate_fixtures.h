#pragma once

#include "core/library/journal.h"
#include "core/library/library.h"
#include "platform/prompts.h"
#include "platform/settings.h"
#include "support/tempenv.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>

namespace fovatest::libstate {

// A Library over a temporary settings file, scripted prompts, a journal in the temporary folder
// and file services that touch nothing: no listing, no reads, no hashing, no analysis. A folder is
// "inside a Photos library" when its path has a component ending in ".photoslibrary".
class Env {
public:
    Env();
    ~Env();

    TempEnv env;
    settings::Store store;
    prompts::FakePrompts prompts;
    Journal journal;
    Library::Io io;
    QStringList listed;  // the roots of every listFiles call

    // Builds (or rebuilds) the engine from the current settings file and io.
    Library& make();
    Library& lib() { return *lib_; }
    // A fresh store over the same file, as after a restart.
    std::unique_ptr<settings::Store> reopenedStore();

    // Creates a folder (with its parents) under the temporary root and gives its path.
    QString dir(const QString& rel);
    // Creates a small file under the temporary root and gives its path.
    QString file(const QString& rel);
    // Creates a symbolic link at rel pointing to target and gives the link's path.
    QString link(const QString& rel, const QString& target);

private:
    std::unique_ptr<Library> lib_;
};

// An item with the fields the engine reads.
MediaItem makeItem(qint64 id, const QString& url, qint64 size = 0, MediaKind kind = MediaKind::photo,
                   QDateTime date = QDateTime(), DateSource source = DateSource::file);

// Sets items and byID together, keeping the byID invariant.
void publishItems(Library& lib, const QList<MediaItem>& items);

}  // namespace fovatest::libstate
