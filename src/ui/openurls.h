#pragma once

#include "core/library/section.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

class QWidget;

// What the program does with a URL opened with it: a folder handed over by the desktop, a link
// request of the maker's other applications ("fova://benzer?kaynak=halvo&dosya=/a.jpg"), or a test
// command of the maker module. The engine and the window come in as functions, so the rules are
// tested without either. UI thread only.
class OpenUrls {
public:
    struct Deps {
        std::function<void(const QStringList& folders)> addSources;
        std::function<Section()> section;
        std::function<void(Section)> setSection;
        // Brings the main window to the front; the token is the caller's, possibly empty.
        std::function<void(const QString& token)> activate;
        // The maker module's test commands: true when the URL was one and has been carried out.
        // Null answers false.
        std::function<bool(const QUrl&)> moduleTestCommand;
    };

    explicit OpenUrls(Deps deps);

    // Each URL in order:
    // - a local file URL (localPath()): addSources of its path alone; the window stays where it is.
    //   A file URL of another host is ignored.
    // - any other: first moduleTestCommand; when that did not take it, a link request in the
    //   "fova" scheme (NuvIstek). Each file of the request gives a folder, itself or the folder it
    //   lies in, in request order; only existing folders count, and without one the URL is
    //   ignored. Otherwise: activate(token), one addSources of the folders, then the section
    //   `similar` for the request word "benzer", `overview` for any other, set only when it differs.
    void open(const QList<QUrl>& urls, const QString& token = {}) const;

    // The path of a file URL of this machine (no host, or "localhost"), absolute and without NUL;
    // none for any other URL.
    static std::optional<QString> localPath(const QUrl& url);

    // showNormal() when minimised, raise(), activateWindow(); the token goes where the platform
    // takes one (XDG_ACTIVATION_TOKEN, which Qt's Wayland plugin spends on the next activation).
    static void bringToFront(QWidget& window, const QString& token);

private:
    void openOne(const QUrl& url, const QString& token) const;

    Deps deps_;
};
