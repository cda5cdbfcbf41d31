#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Files on their way into the originals folder: copied under their final name into the staging
// folder "gelen/" first, then renamed into "ozgunler/" inside the catalogue transaction that makes
// their rows. Layer-internal; blocking, any thread.
namespace photolib::detail {

struct StagedFile {
    QString staged;  // in gelen/
    QString final;   // in ozgunler/
};

// The two places of a resource's file in the library at `root` (canonical).
StagedFile stagedFileFor(const QString& root, const QString& assetId, int ordinal, const QString& extension);

// What placeStaged did, so a failure can be undone.
struct Placement {
    int error = 0;         // errno of the first failure; 0 when every file is in place
    qsizetype placed = 0;  // the first `placed` files are at their final names
    QStringList madeDirs;  // folders made for them
};

// Renames each staged file to its final place in order, never replacing one; its folder is made
// when missing. Stops at the first failure.
Placement placeStaged(const QList<StagedFile>& files);

// Unlinks the staged files, the placed ones at their final names, and the folders made for them
// when they are empty. A final name that was not ours (the rename failed) is left alone.
void discardStaged(const QList<StagedFile>& files, const Placement& placement = {});

}  // namespace photolib::detail
