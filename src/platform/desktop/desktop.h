#pragma once

#include "platform/desktop/desktopentry.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

// What the maker's link and the updater ask of the desktop: find an application by its id, start
// it (with a URL for it to open), or open a URL with whatever claims its scheme. Called on the UI
// thread; nothing blocks beyond starting a process. The system implementation is installed by
// default; tests install the recording fake.
namespace desktop {

class Desktop {
public:
    virtual ~Desktop() = default;
    // The application's entry as the menus see it (see desktop::find); none when it is not there.
    virtual std::optional<DesktopEntry> findEntry(const QString& id) = 0;
    // Starts the entry's program, handing it the URL when one is given. True when the program was
    // started; false when it could not be (nothing is started then).
    virtual bool launch(const DesktopEntry& entry, const std::optional<QUrl>& url) = 0;
    // Opens the URL with the application that claims its scheme. True when that was handed over.
    virtual bool openUrl(const QUrl& url) = 0;
};

// The installed implementation: the system desktop until another one is installed.
Desktop& current();
void install(Desktop* d);  // not owned; nullptr brings the system desktop back

// The Linux desktop. The child gets an argument vector, never a shell line.
class SystemDesktop : public Desktop {
public:
    std::optional<DesktopEntry> findEntry(const QString& id) override;
    // The Exec line filled in by ExecLine; its program, an absolute executable or a name on PATH, is
    // started detached in the entry's Path (or this process's folder when it has none). False when
    // the Exec does not split, takes no URL while one is given, names no executable, or the start
    // fails (an exec error or a missing Path folder included).
    bool launch(const DesktopEntry& entry, const std::optional<QUrl>& url) override;
    // `xdg-open URL` from PATH, started detached; without xdg-open, QDesktopServices (which gives
    // false on the offscreen platform and without a QGuiApplication). False for an empty or invalid URL.
    bool openUrl(const QUrl& url) override;
};

// Entries by id and every request, for tests; starts nothing.
class RecordingDesktop : public Desktop {
public:
    struct Launch {
        DesktopEntry entry;
        std::optional<QUrl> url;
    };

    QHash<QString, DesktopEntry> entries;  // what findEntry answers
    QList<Launch> launches;                // every launch asked for, failed ones included
    QList<QUrl> openedUrls;                // every openUrl asked for, failed ones included
    bool launchesFail = false;             // launch and openUrl answer false

    std::optional<DesktopEntry> findEntry(const QString& id) override;
    // False also when the system desktop would refuse the entry's Exec for this URL (ExecLine).
    bool launch(const DesktopEntry& entry, const std::optional<QUrl>& url) override;
    bool openUrl(const QUrl& url) override;
};

}  // namespace desktop
