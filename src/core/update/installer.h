#pragma once

#include "core/update/installroot.h"
#include "platform/ziparchive.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// One installation of a downloaded release over an install root, as blocking file work:
//
//   <temp>/fova-guncelleme-XXXXXX/          the private work folder (0700)
//       indirilen.tmp, Fova.zip             the download, then the archive
//       degistir.sh, kilit                  the hand-over script and the lock it waits on
//   <parent>/.<root name>.yeni-XXXXXX/      the new tree, staged on the root's file system
//
// The new tree is staged while the old one runs and swapped in by one exchange of the two names;
// any failure before the swap leaves the root as it was. The hand-over script, started detached,
// waits until this process has exited, removes the old tree and starts the new program.
//
// Locks: the staging folder, the old tree and "kilit" are held (flock) from when they are taken
// until this object is destroyed; the application's updater lives until the process ends, so the
// relaunch waits for the exit itself, and the removal of leftovers at a start (registration) never
// takes a folder an update still holds. prepare() may run on any thread; the rest on the caller's.
class Installer {
public:
    // The system calls of the hand-over; an empty one is the system's. Each gives 0 or an errno.
    struct Ops {
        std::function<int(const QString& a, const QString& b)> exchange;  // fileops::exchange
        std::function<int(const QString& from, const QString& to)> move;   // fileops::move
        std::function<int(const QStringList& argv)> start;                 // startDetached
        std::function<bool(const QString& folder)> writable;               // access(W_OK)
    };

    struct Error {
        enum class Kind {
            bundle,  // the new tree is not this application at the offered version
            unzip,   // the archive could not be unpacked safely
            system,  // a folder, the lock, the exchange or the start failed: `error`
        };
        Kind kind = Kind::system;
        int error = 0;   // errno for system
        QString detail;  // for the log
    };

    Installer(InstallRoot root, Ops ops, ziparchive::Limits limits = {});
    ~Installer();
    Installer(const Installer&) = delete;
    Installer& operator=(const Installer&) = delete;

    const InstallRoot& root() const { return root_; }
    bool parentWritable() const;

    // Creates the private work folder "fova-guncelleme-XXXXXX" in `tempFolder`. 0 or the errno.
    int makeWorkFolder(const QString& tempFolder);
    QString workFolder() const { return work_; }
    QString downloadPath() const;  // "indirilen.tmp"
    QString archivePath() const;   // "Fova.zip"

    // Stages the archive's "Fova/" beside the root and checks it: its paket.json names `appId` and
    // exactly `surum`, and bin/fova is a regular executable file. The staging folder ends up 0755.
    // On failure it is removed again. Blocking; any thread.
    std::optional<Error> prepare(const QString& appId, const QString& surum);
    QString staging() const { return staging_; }

    // Writes "degistir.sh", takes the lock, exchanges the staged tree with the root (where the file
    // system cannot: a stale "<root>.eski" removed, the root renamed to it and the staged tree to
    // the root, the first undone when the second fails) and starts the script detached with
    // `pid`, the old tree's place, the root and the work folder. When the start fails the swap is
    // undone. On any failure the root holds the old tree and the staged one is removed.
    std::optional<Error> handOver(qint64 pid);
    // Where the old tree went at the hand-over.
    QString oldTree() const { return oldTree_; }

    // Removes the tree at `path` (links inside are removed, never followed) unless an installation
    // holds it: EBUSY then. 0 or the first errno met.
    static int removeUnlessHeld(const QString& path);

    // The hand-over script: constant text, the paths arrive as positional parameters.
    static QByteArray scriptText();
    // Starts argv[0] with the arguments in a session of its own, its input and output on the null
    // device, without waiting for it. 0 or the errno.
    static int startDetached(const QStringList& argv);

private:
    void removeStaging();

    InstallRoot root_;
    Ops ops_;
    ziparchive::Limits limits_;
    QString work_;
    QString staging_;
    QString oldTree_;
    int stagingLock_ = -1;
    int rootLock_ = -1;
    int workLock_ = -1;
};
