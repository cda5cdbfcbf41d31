#include "ui/testmode/commands.h"

#include "core/library/library.h"
#include "core/library/section.h"
#include "platform/storedfile.h"
#include "ui/settings/settingswindow.h"
#include "ui/testmode/runner.h"
#include "ui/testmode/windowtracker.h"

#include <QBuffer>
#include <QPixmap>
#include <QWidget>

namespace testmode {

namespace {

// A picture of the main window, or of the window-modal dialog over it, as a PNG at `path`: written
// to a temporary file beside it and renamed over it, so a reader never meets half a picture.
void writePicture(const WindowTracker& windows, const QString& path)
{
    QWidget* target = windows.pictureTarget();
    if (!target)
        return;
    const QPixmap picture = target->grab();
    if (picture.isNull())
        return;
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG"))
        return;
    storedfile::save(path, png, 0644);
}

}  // namespace

void addSourceCommands(Runner& r)
{
    // The folder replaces every source; refused, the list stays empty in memory and the saved one
    // is left as it was (only adding saves).
    r.add(QStringLiteral("kaynak"), [&r](const QString& path) {
        Library& lib = r.engines().library;
        lib.setSources({});
        if (isAbsolute(path))
            lib.addSources({path});
    });
    r.add(QStringLiteral("kaynak-ekle"), [&r](const QString& path) {
        if (isAbsolute(path))
            r.engines().library.addSources({path});
    });
    r.add(QStringLiteral("tara"), [&r](const QString&) { r.engines().library.scan(); });
    r.add(QStringLiteral("bolum"), [&r](const QString& raw) {
        Library& lib = r.engines().library;
        if (const std::optional<Section> s = section::fromRaw(raw); s && *s != lib.section())
            lib.setSection(*s);
    });
    r.add(QStringLiteral("ayarlar"), [](const QString&) { SettingsWindow::showShared(); });
    r.add(QStringLiteral("cek"), [&r](const QString& path) {
        if (isAbsolute(path))
            writePicture(r.windows(), path);
    });
}

}  // namespace testmode
