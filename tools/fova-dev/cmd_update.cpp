// `fova-dev update check`: one check of the update feed, as the application would run it.
// `fova-dev update manifest DIR`: whether a tree is a self-updating install, and what it says it is.
// `fova-dev update install --root DIR …`: a check and the installation of what it offers over DIR.
#include "command.h"

#include "core/update/installroot.h"
#include "core/update/updater.h"
#include "platform/signature.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <functional>

namespace {

// These names are the "state" values in the printed JSON, so scripts that read the output depend
// on them. The switch has no default: a new Kind needs its own case, or its state is printed as an
// empty string.
QString stateName(Updater::State::Kind k)
{
    switch (k) {
    case Updater::State::Kind::available: return QStringLiteral("available");
    case Updater::State::Kind::downloading: return QStringLiteral("downloading");
    case Updater::State::Kind::failed: return QStringLiteral("failed");
    case Updater::State::Kind::idle: return QStringLiteral("idle");
    case Updater::State::Kind::checking: return QStringLiteral("checking");
    case Updater::State::Kind::upToDate: return QStringLiteral("upToDate");
    case Updater::State::Kind::installing: return QStringLiteral("installing");
    }
    return {};
}

const char* const kUsage = "usage: fova-dev update check [--auto] [--key BASE64] [--version V] | manifest DIR | "
                           "install --root DIR --key BASE64 [--version V]\n";

// Runs the event loop until the signal has come once (it may have come already).
template <class Signal>
void waitFor(Updater& updater, Signal signal, const std::function<void()>& start)
{
    // The loop is also the context object of the connection, so the connection ends when this
    // function returns, and a second wait on the same updater starts with none left over.
    QEventLoop loop;
    // Needed for a signal sent while start() is still running: quit() has no effect on a loop that
    // has not been entered, and exec() would then wait for a signal that has already passed.
    bool done = false;
    QObject::connect(&updater, signal, &loop, [&] {
        done = true;
        loop.quit();
    });
    // Runs after the connect, so that a signal sent at once is not missed.
    start();
    if (!done)
        loop.exec();
}

QJsonObject stateJson(const Updater::State& s)
{
    QJsonObject o{{QStringLiteral("state"), stateName(s.kind)}};
    // Tied to the release, not to the kind: whichever state carries a release gets "version",
    // while "text" is added for a failure only.
    if (s.release)
        o.insert(QStringLiteral("version"), s.release->surum);
    if (s.kind == Updater::State::Kind::failed)
        o.insert(QStringLiteral("text"), s.text);
    return o;
}

void print(QTextStream& out, const QJsonObject& o)
{
    out << QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)) << "\n";
}

// "--key B64": the key must be the standard Base64 of 32 bytes.
bool takeKey(Updater::Config& config, const QString& text, QTextStream& err)
{
    // The text is stored before it is checked, so config holds the refused key when this returns
    // false. Both callers return 2 at once and drop the config.
    config.publicKey = text;
    const auto key = signature::fromBase64Strict(config.publicKey);
    // Decoding alone is not enough, since shorter or longer data can be valid Base64 too; 32 bytes
    // take 44 characters, the last one a padding sign.
    if (key && key->size() == 32)
        return true;
    err << "--key: not the standard Base64 of a 32-byte Ed25519 public key\n";
    return false;
}

// A user's check, then the installation of what it offers over the tree at --root. The process
// exits at the hand-over, which frees the lock the hand-over script waits on.
int installCommand(const QStringList& args, QTextStream& out, QTextStream& err)
{
    Updater::Config config = Updater::Config::standard();
    bool keyGiven = false;
    // Starts at 1 because args[0] is the word "install". An option that comes last without its
    // value fails the i + 1 test and ends in the usage branch.
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--root") && i + 1 < args.size()) {
            config.installRoot = QFileInfo(args[++i]).absoluteFilePath();
        } else if (a == QLatin1String("--key") && i + 1 < args.size()) {
            if (!takeKey(config, args[++i], err))
                return 2;
            // Tracked apart because a key in config does not show whether it came from the command
            // line; this command insists on one that did.
            keyGiven = true;
        } else if (a == QLatin1String("--version") && i + 1 < args.size()) {
            config.currentVersion = args[++i];
        } else {
            err << kUsage;
            return 2;
        }
    }
    if (!config.installRoot || !keyGiven) {
        err << kUsage;
        return 2;
    }
    // Declared before the updater, so it outlives it: the quit callback refers to this local.
    bool handedOver = false;
    // Replaces the application's quit with a note that it was asked for. The command can then
    // still print its result, and the process ends by returning. It has to be set before the
    // updater is built from config.
    config.quit = [&] { handedOver = true; };
    Updater updater(config);
    waitFor(updater, &Updater::checkFinished, [&] { updater.check(true); });
    // A copy taken before install() runs, because the state moves on during the installation and
    // the version is needed afterwards.
    const std::optional<Updater::Release> offered = updater.state().release;
    // Without an offer nothing is installed, and the state left by the check is what gets printed.
    if (offered)
        waitFor(updater, &Updater::installFinished, [&] { updater.install(); });
    QJsonObject o = stateJson(updater.state());
    // insert() replaces a "version" that stateJson may already have written, so the key appears
    // once.
    if (handedOver)
        o.insert(QStringLiteral("version"), offered->surum);
    print(out, o);
    // Only a hand-over counts as success: an install that is already up to date gives 1, just as a
    // failed check does.
    return handedOver ? 0 : 1;
}

// What the application would conclude at start had it been started from DIR/bin/fova.
int manifestCommand(const QStringList& args, QTextStream& out, QTextStream& err)
{
    if (args.size() != 2) {
        err << kUsage;
        return 2;
    }
    const QString dir = QFileInfo(args[1]).absoluteFilePath();
    // Only the path of the program is built here; nothing is started from DIR.
    const auto root = InstallRoot::detect(dir + QStringLiteral("/bin/fova"));
    // Read independently of detect(), so "updatable" can be false while "kimlik" and "surum" still
    // have values.
    const auto info = InstallRoot::manifest(dir);
    const QJsonValue none(QJsonValue::Null);
    const QJsonObject o{{QStringLiteral("updatable"), root.has_value()},
                        {QStringLiteral("kimlik"), info ? QJsonValue(info->kimlik) : none},
                        {QStringLiteral("surum"), info ? QJsonValue(info->surum) : none}};
    out << QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)) << "\n";
    // The answer is in the JSON; a tree that is not updatable also exits with 0.
    return 0;
}

}  // namespace

FOVA_DEV_COMMAND("update",
                 "update check [--auto] [--key BASE64] [--version V]   one check of the configured feed "
                 "(\"guncellemeAdresi\" or the built-in address) as a user (--auto: as the timer) would run it, "
                 "verified with the built-in key or --key, against the running version or --version; prints "
                 "{\"state\": …} with \"version\" when a release is available and \"text\" when it failed\n"
                 "  fova-dev update manifest DIR   whether DIR is a self-updating install: "
                 "{\"updatable\": …, \"kimlik\": …, \"surum\": …} (null where paket.json says nothing usable)\n"
                 "  fova-dev update install --root DIR --key BASE64 [--version V]   a user's check, then the "
                 "installation of the release it offers over the self-updating tree DIR; prints {\"state\": …}; exits "
                 "0 at the hand-over (the new version starts once this process has ended), 1 otherwise",
                 [](const QStringList& args, QTextStream& out, QTextStream& err) {
                     // value(0) gives an empty string when there are no arguments, where args[0]
                     // would be out of range; the call then falls through to the usage text.
                     if (args.value(0) == QLatin1String("manifest"))
                         return manifestCommand(args, out, err);
                     if (args.value(0) == QLatin1String("install"))
                         return installCommand(args, out, err);
                     if (args.value(0) != QLatin1String("check")) {
                         err << kUsage;
                         return 2;
                     }
                     Updater::Config config = Updater::Config::standard();
                     // Passed to check() as it stands; --auto is the one option that changes it.
                     bool userInitiated = true;
                     for (qsizetype i = 1; i < args.size(); ++i) {
                         const QString& a = args[i];
                         if (a == QLatin1String("--auto")) {
                             userInitiated = false;
                         } else if (a == QLatin1String("--key") && i + 1 < args.size()) {
                             // Optional here, unlike for install: without it the key of the
                             // standard configuration stays in use.
                             if (!takeKey(config, args[++i], err))
                                 return 2;
                         } else if (a == QLatin1String("--version") && i + 1 < args.size()) {
                             config.currentVersion = args[++i];
                         } else {
                             err << kUsage;
                             return 2;
                         }
                     }
                     Updater updater(config);
                     waitFor(updater, &Updater::checkFinished, [&] { updater.check(userInitiated); });
                     print(out, stateJson(updater.state()));
                     // Being up to date and having an update available both give 0, so a script
                     // has to read "state" to tell them apart.
                     return updater.state().kind == Updater::State::Kind::failed ? 1 : 0;
                 });
