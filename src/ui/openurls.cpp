/*
 * Sorts each opened URL into one of three routes: a local path handed to the engine, a test
 * command, or a link request whose files become folders and a section. The route that takes a URL
 * ends its handling. bringToFront() stands apart and holds the window steps.
 */
#include "ui/openurls.h"

#include "nuvortak/nuvistek.h"
#include "platform/paths.h"
#include "platform/softassert.h"
#include "platform/work.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QWidget>

// addSources, section and setSection are called unchecked and must be set; activate and
// moduleTestCommand may be null.
OpenUrls::OpenUrls(Deps deps) : deps_(std::move(deps)) {}

std::optional<QString> OpenUrls::localPath(const QUrl& url)
{
    if (!url.isValid() || url.scheme().compare(QLatin1String("file"), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    // file://host/home names a folder of another machine, not /home here.
    if (!url.host().isEmpty() && url.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    // Decoding comes before the checks below, so that an encoded NUL (%00) is caught too;
    // "/tmp/a%20b" gives "/tmp/a b".
    const QString path = url.path(QUrl::FullyDecoded);
    if (!path.startsWith(QLatin1Char('/')) || path.contains(QChar(0)))
        return std::nullopt;
    return path;
}

void OpenUrls::open(const QList<QUrl>& urls, const QString& token) const
{
    FOVA_ASSERT(work::onUiThread(), return);
    for (const QUrl& url : urls)
        openOne(url, token);
}

void OpenUrls::openOne(const QUrl& url, const QString& token) const
{
    if (url.scheme().compare(QLatin1String("file"), Qt::CaseInsensitive) == 0) {
        if (const auto path = localPath(url))
            deps_.addSources({*path});
        // Also reached when localPath() refused the URL: a file URL never gets to the test command
        // or the link request.
        return;
    }
    if (deps_.moduleTestCommand && deps_.moduleTestCommand(url))
        return;
    const auto request = NuvIstek::oku(url, QStringLiteral("fova"));
    if (!request)
        return;
    QStringList folders;
    for (const QString& file : request->dosyalar) {
        const QString folder = paths::isDirectory(file) ? file : QFileInfo(file).absolutePath();
        // A file gone since the request was read may leave its folder gone too.
        if (paths::isDirectory(folder))
            folders << folder;
    }
    if (folders.isEmpty())
        return;
    if (deps_.activate)
        deps_.activate(token);
    deps_.addSources(folders);
    const Section wanted = request->yol == QLatin1String("benzer") ? Section::similar : Section::overview;
    if (deps_.section() != wanted)
        deps_.setSection(wanted);
}

void OpenUrls::bringToFront(QWidget& window, const QString& token)
{
    // Must be set before activateWindow() below, which is what uses it up.
    if (!token.isEmpty() && QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        qputenv("XDG_ACTIVATION_TOKEN", token.toUtf8());
    // Only when minimised, since showNormal() would also take a maximised window out of that
    // state.
    if (window.isMinimized())
        window.showNormal();
    window.raise();
    window.activateWindow();
}
