#pragma once

#include "core/update/installroot.h"
#include "platform/desktop/desktopentry.h"

#include <QString>
#include <QStringList>

// What a self-updating tree does at each start so the desktop knows it: its own desktop entry in
// the user's applications folder (which shadows a system entry of the same id), pointing at the
// tree wherever it now lies, and the removal of what an earlier update left beside it.
namespace registration {

// The entry for the tree: Type Application, Name "Fova", Exec "<the program, quoted> %U", TryExec
// the program, Icon the tree's icon, MimeType the "fova" scheme and folders, X-Nuv-Paket the root.
// The Exec form quotes and escapes the path, so no folder name can change the command.
desktop::DesktopEntry entry(const InstallRoot& root);

enum class Outcome {
    written,    // the file was created or replaced
    unchanged,  // it already held exactly this text
    failed,     // it could not be written; the old file, if any, is as it was
};

// Writes `<appsDir>/<application id>.desktop` with entry(root), atomically and only when the
// file's text differs, then, when it wrote, starts `update-desktop-database -q <appsDir>` detached
// if the program is on PATH (its outcome is not waited for). Blocking; any thread.
Outcome registerEntry(const InstallRoot& root, const QString& appsDir);

// $XDG_DATA_HOME/applications
QString userApplicationsFolder();

// Removes, beside the root, the staging folders ".<root name>.yeni-*" and the backup
// "<root name>.eski" an earlier update left (a link of such a name is removed, never followed).
// Nothing else is touched, nor a folder an update that still runs holds (Installer's locks).
// Returns the paths it could not remove entirely. Blocking; any thread.
QStringList removeLeftovers(const QString& root);

// At start, on the UI thread, once the window shows: when the program at exePath lies in an
// install root, registers it in the user's applications folder and removes the leftovers on the
// background pool. A build tree or a package install does nothing.
void atStart(const QString& exePath);

}  // namespace registration
