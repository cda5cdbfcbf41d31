#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

class QProcessEnvironment;

// What the program was started with. "-key value" pairs are settings overrides (the rule of
// settings::Store::setCommandLine: an argument of "-" and a name, "--" excepted, takes the next
// one as its value); another argument beginning with "-", or an empty one, is ignored. Every other
// argument is something to open: a path, made absolute against the starting folder (so that a
// running copy it goes to reads it right), unless it begins with a scheme ("fova://…", "file:///…")
// and names nothing there; then it is a URL, a local file URL (no host, or "localhost") becoming
// the file URL of its path.
// Plain value; any thread.
struct CommandLine {
    QStringList overrides;     // the override pairs, in order
    QList<QUrl> urls;          // in argument order
    QVariantMap platformData;  // "activation-token" from XDG_ACTIVATION_TOKEN, "desktop-startup-id"
                               // from DESKTOP_STARTUP_ID, each when set and not empty

    // The arguments without the program name; `workingDir` is absolute.
    static CommandLine parse(const QStringList& args, const QString& workingDir, const QProcessEnvironment& env);
    // This process's: QCoreApplication::arguments(), the current folder, the environment.
    static CommandLine read();

    // The URLs as a running copy is sent them (fully encoded).
    QStringList uris() const;
};
