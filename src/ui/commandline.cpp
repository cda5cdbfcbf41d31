/*
 * Turns the program's arguments and two environment variables into a CommandLine value. parse()
 * walks the arguments once, takes override pairs first and sends the rest through toUrl(), which
 * decides between path and URL. read() feeds it the state of this process.
 */
#include "ui/commandline.h"

#include "ui/openurls.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>

namespace {

bool isOverrideName(const QString& a)
{
    // A lone "-" is too short to be a name; parse() then ignores it.
    return a.size() >= 2 && a.startsWith(QLatin1Char('-')) && !a.startsWith(QLatin1String("--"));
}

bool hasScheme(const QString& a)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    return scheme.match(a).hasMatch();
}

QUrl toUrl(const QString& a, const QString& workingDir)
{
    // Worked out before the scheme test, which needs it: in "/home/a", "Tatil: 2023" is looked up
    // as "/home/a/Tatil: 2023".
    const QString path = QDir::cleanPath(QDir(workingDir).absoluteFilePath(a));
    // "Tatil: 2023" names a folder here, not a URL of the scheme "tatil".
    if (!hasScheme(a) || QFileInfo::exists(path))
        return QUrl::fromLocalFile(path);
    const QUrl url(a);
    if (const auto path = OpenUrls::localPath(url))
        return QUrl::fromLocalFile(QDir::cleanPath(*path));
    return url;
}

}  // namespace

CommandLine CommandLine::parse(const QStringList& args, const QString& workingDir, const QProcessEnvironment& env)
{
    CommandLine line;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args.at(i);
        // The value may itself begin with a dash: "-a -b" is one pair. A name in last place has no
        // value and is dropped by the next branch.
        if (isOverrideName(a) && i + 1 < args.size()) {
            line.overrides << a << args.at(i + 1);
            ++i;
        } else if (!a.isEmpty() && !a.startsWith(QLatin1Char('-'))) {
            if (const QUrl url = toUrl(a, workingDir); url.isValid())
                line.urls << url;
        }
    }
    const struct {
        const char* variable;
        const char* key;
    } tokens[] = {{"XDG_ACTIVATION_TOKEN", "activation-token"}, {"DESKTOP_STARTUP_ID", "desktop-startup-id"}};
    for (const auto& t : tokens) {
        const QString v = env.value(QLatin1String(t.variable));
        if (!v.isEmpty())
            line.platformData.insert(QLatin1String(t.key), v);
    }
    return line;
}

CommandLine CommandLine::read()
{
    return parse(QCoreApplication::arguments().mid(1), QDir::currentPath(), QProcessEnvironment::systemEnvironment());
}

QStringList CommandLine::uris() const
{
    QStringList out;
    for (const QUrl& u : urls)
        out << u.toString(QUrl::FullyEncoded);
    return out;
}
