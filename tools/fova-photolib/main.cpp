// fova-photolib: creates, fills and inspects a photo library.
#include "tool.h"

#include "platform/l10n.h"
#include "platform/photolib/photolibrary.h"

#include <QDateTime>
#include <QGuiApplication>

#include <cmath>
#include <functional>

namespace photolibtool {

// The --library option wins; without it the application's configured folder is asked for on each
// call.
QString Context::libraryFolder() const
{
    return library ? *library : photolib::PhotoLibrary::applicationConfig().folder;
}

// Always returns 1, so a command can report and leave in one statement.
int Context::fail(const QString& text) const
{
    err << l10n::t("Hata: %@", {text}) << "\n";
    return 1;
}

// Takes out every occurrence wherever it stands, so a repeated flag counts once and does not pass
// for an operand.
bool takeFlag(QStringList& args, const char* flag)
{
    return args.removeAll(QLatin1String(flag)) > 0;
}

// A value here means trouble. It is called after the flags are taken, so a mistyped flag is
// reported like any stray argument.
std::optional<QString> extra(const QStringList& args)
{
    if (args.isEmpty())
        return std::nullopt;
    return l10n::t("Beklenmeyen bağımsız değişken: %@", {args.first()});
}

QString isoText(double seconds)
{
    // Rounded to whole milliseconds first, so the remainder can decide the format: 2.0 ends in
    // 00:00:02Z, 1.5 in 00:00:01.500Z.
    const qint64 ms = qint64(std::llround(seconds * 1000.0));
    const QDateTime t = QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
    return t.toString(ms % 1000 == 0 ? Qt::ISODate : Qt::ISODateWithMs);
}

}  // namespace photolibtool

namespace {

struct Command {
    const char* name;
    const char* usage;
    std::function<int(const QStringList&, photolibtool::Context&)> run;
};

// The one table behind both the dispatch and the usage text, built on first use; its order is the
// order shown to the user.
const QList<Command>& commands()
{
    static const QList<Command> list{
        {"create", "create DIR", photolibtool::create},
        {"info", "info [--json]", photolibtool::info},
        {"list", "list [--hidden] [--json]", photolibtool::list},
        {"fixture", "fixture SPEC DIR", photolibtool::fixture},
        {"use", "use DIR", photolibtool::use},
        {"access", "access status|grant|deny|reset", photolibtool::access},
        {"import", "import FILE…", photolibtool::import},
        {"trash", "trash ID… [--yes]", photolibtool::trash},
        {"restore", "restore ID…|--all", photolibtool::restore},
        {"purge", "purge [--now]", photolibtool::purge},
        {"favorite", "favorite ID on|off", photolibtool::favorite},
        {"hide", "hide ID on|off", photolibtool::hide},
        {"albums", "albums [--json]", photolibtool::albums},
        {"check", "check [--repair] [--json]", photolibtool::check},
        {"watch", "watch [--count N] [--timeout S]", photolibtool::watch},
        {"image", "image ID WxH fit|fill OUT.png", photolibtool::image},
    };
    return list;
}

int usage(QTextStream& err)
{
    err << l10n::t("Kullanım: fova-photolib [--library DIR] KOMUT …") << "\n";
    for (const Command& c : commands())
        err << "  fova-photolib " << c.usage << "\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    // Must come before the application object, which picks its platform plugin on construction. A
    // value already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Fova"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList args = app.arguments().mid(1);
    photolibtool::Context context{std::nullopt, out, err};
    // Taken out before the command name is read, so the option may stand before or after the
    // command: "list --library D" leaves just "list".
    const qsizetype at = args.indexOf(QStringLiteral("--library"));
    if (at >= 0) {
        // The option as the last word has no folder after it, which the usage text answers.
        if (at + 1 >= args.size())
            return usage(err);
        context.library = args.at(at + 1);
        args.remove(at, 2);
    }
    if (args.isEmpty())
        return usage(err);
    const QString name = args.takeFirst();
    for (const Command& c : commands()) {
        if (name == QLatin1String(c.name)) {
            const int rc = c.run(args, context);
            out.flush();
            err.flush();
            return rc;
        }
    }
    return usage(err);
}
