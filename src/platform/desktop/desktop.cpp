/*
 * Starts programs and opens URLs for real, or only records the requests for tests. current() picks
 * the implementation, and both launch() versions build their command through commandFor(), so the
 * recording one refuses the same Exec and URL pairs.
 */
#include "platform/desktop/desktop.h"

#include "platform/desktop/execline.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QProcess>

namespace desktop {

namespace {

// Null stands for the system desktop. The pointer is neither owned nor locked, so call
// install(nullptr) before the installed object dies.
Desktop* installed = nullptr;

Desktop& systemDesktop()
{
    static SystemDesktop d;
    return d;
}

// The command the system desktop would start; none when it would refuse.
std::optional<QStringList> commandFor(const DesktopEntry& entry, const std::optional<QUrl>& url)
{
    if (url && !url->isValid())
        return std::nullopt;
    const auto line = ExecLine::parse(entry.exec);
    if (!line)
        return std::nullopt;
    return line->expand(entry, url);
}

}  // namespace

Desktop& current()
{
    return installed ? *installed : systemDesktop();
}

void install(Desktop* d)
{
    installed = d;
}

std::optional<DesktopEntry> SystemDesktop::findEntry(const QString& id)
{
    return find(id);
}

bool SystemDesktop::launch(const DesktopEntry& entry, const std::optional<QUrl>& url)
{
    auto command = commandFor(entry, url);
    if (!command)
        return false;
    // takeFirst() removes the program from the list, leaving just the arguments that
    // startDetached() wants beside it.
    const QString program = findProgram(command->takeFirst());
    if (program.isEmpty())
        return false;
    // Qt reports a failed chdir or exec of the detached child: true means the program runs.
    return QProcess::startDetached(program, *command, entry.path);
}

bool SystemDesktop::openUrl(const QUrl& url)
{
    if (url.isEmpty() || !url.isValid())
        return false;
    const QString opener = findProgram(QStringLiteral("xdg-open"));
    if (!opener.isEmpty())
        return QProcess::startDetached(opener, {urlArgument(url)});
    // The cast gives null both without an application object and with a console one.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    return QDesktopServices::openUrl(url);
}

std::optional<DesktopEntry> RecordingDesktop::findEntry(const QString& id)
{
    const auto it = entries.constFind(id);
    if (it == entries.cend())
        return std::nullopt;
    return *it;
}

bool RecordingDesktop::launch(const DesktopEntry& entry, const std::optional<QUrl>& url)
{
    // Recorded before the outcome is known. The program is not looked up, so an Exec naming a
    // missing one still counts as started.
    launches << Launch{entry, url};
    return !launchesFail && commandFor(entry, url).has_value();
}

bool RecordingDesktop::openUrl(const QUrl& url)
{
    openedUrls << url;
    return !launchesFail;
}

}  // namespace desktop
