/*
 * Runs the program as a child process in a temporary root and talks to it over D-Bus, reading its
 * answers from a JSON file and its stderr. start() prepares everything the child inherits (bus,
 * folders, environment, settings file) and launches it last; the wait methods then share poll(),
 * which keeps the Qt event loop turning between checks. The process id ties the parts together,
 * since the state file is named after it. stop() ends the program before its bus and remembers the
 * status, and the destructor kills whatever is left.
 */
#include "e2e/support/fovaprocess.h"

#include "platform/bus/sessionbus.h"
#include "platform/storedfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>

namespace fovatest {

namespace {

const QString kInterface = QStringLiteral("io.nuv.Fova.deneme");
const QString kMember = QStringLiteral("komut");
constexpr int kPollMs = 50;
constexpr int kTermMs = 10000;

QString programPath()
{
    // Read from the environment at each call; with the variable unset the path becomes
    // "/src/app/fova", which start() then reports as not built.
    return qEnvironmentVariable("FOVA_BINARY_DIR") + QStringLiteral("/src/app/fova");
}

// Runs the event loop until `done` holds, checking every kPollMs; false after the time.
bool poll(const std::function<bool()>& done, int timeoutMs)
{
    // A condition that already holds needs no event loop and no first tick.
    if (done())
        return true;
    QEventLoop loop;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    tick.start(kPollMs);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    // The loop ends by success or by the time limit, so the condition is asked once more to tell
    // them apart. `done` therefore runs several times and must bear being repeated.
    return done();
}

}  // namespace

// Defined here, so the header needs no QTemporaryDir. The member is declared before the processes
// and thus destroyed after them: the folder goes once they are gone.
struct FovaProcess::Files {
    QTemporaryDir dir;
};

FovaProcess::FovaProcess() : FovaProcess(Options()) {}

FovaProcess::FovaProcess(Options options) : options_(std::move(options)), files_(std::make_unique<Files>())
{
    files_->dir.setAutoRemove(true);
    // Collects stderr whenever an event loop runs. readAllStandardError empties the buffer of
    // QProcess, so the other places that append to stderr_ add no byte twice.
    QObject::connect(&process_, &QProcess::readyReadStandardError, [this] { stderr_ += process_.readAllStandardError(); });
}

FovaProcess::~FovaProcess()
{
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(5000);
    }
    if (bus_.state() != QProcess::NotRunning) {
        bus_.kill();
        bus_.waitForFinished(5000);
    }
}

QString FovaProcess::root() const
{
    return files_->dir.path();
}

QString FovaProcess::path(const QString& rel) const
{
    const QString p = root() + QLatin1Char('/') + rel;
    // Creates the folder above p, not p itself: path("bilder/ana.png") makes "bilder", while
    // path("foto") leaves "foto" to the caller.
    QDir().mkpath(QFileInfo(p).absolutePath());
    return p;
}

QString FovaProcess::tmpDir() const
{
    return options_.tmpDir.isEmpty() ? root() + QStringLiteral("/tmp") : options_.tmpDir;
}

bool FovaProcess::startBus()
{
    bus_.setProgram(QStringLiteral("dbus-daemon"));
    // --nofork keeps the daemon our direct child, so that terminate() and kill() reach it;
    // --print-address=1 writes the address to its standard output.
    bus_.setArguments({QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    bus_.start();
    if (!bus_.waitForStarted(5000)) {
        ADD_FAILURE() << "dbus-daemon does not start";
        return false;
    }
    QByteArray out;
    // The address may arrive in pieces, so reading goes on to the end of the line. The 5 s limit
    // applies to each wait, not to the whole loop.
    while (!out.contains('\n') && bus_.waitForReadyRead(5000))
        out += bus_.readAllStandardOutput();
    busAddress_ = QString::fromUtf8(out.left(out.indexOf('\n')).trimmed());
    if (busAddress_.isEmpty())
        ADD_FAILURE() << "dbus-daemon gave no address";
    return !busAddress_.isEmpty();
}

bool FovaProcess::start()
{
    if (!QFile::exists(programPath())) {
        ADD_FAILURE() << programPath().toStdString() << " is not built";
        return false;
    }
    if (!files_->dir.isValid()) {
        ADD_FAILURE() << "no temporary folder";
        return false;
    }
    if (options_.ownBus && !startBus())
        return false;

    const QString r = root();
    const QHash<QString, QString> folders{{QStringLiteral("XDG_CONFIG_HOME"), r + QStringLiteral("/config")},
                                          {QStringLiteral("XDG_DATA_HOME"), r + QStringLiteral("/data")},
                                          {QStringLiteral("XDG_CACHE_HOME"), r + QStringLiteral("/cache")},
                                          {QStringLiteral("XDG_RUNTIME_DIR"), r + QStringLiteral("/run")},
                                          {QStringLiteral("TMPDIR"), tmpDir()},
                                          {QStringLiteral("HOME"), r + QStringLiteral("/home")}};
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LC_ variables and LANGUAGE would take precedence over LANG, and the texts would follow the
    // machine's language instead of Turkish.
    for (const QString& name : env.keys())
        if (name.startsWith(QLatin1String("LC_")))
            env.remove(name);
    env.remove(QStringLiteral("LANGUAGE"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("tr_TR.UTF-8"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), options_.platform);
    env.insert(QStringLiteral("QT_FONT_DPI"), QStringLiteral("96"));
    for (auto it = folders.cbegin(); it != folders.cend(); ++it) {
        QDir().mkpath(it.value());
        env.insert(it.key(), it.value());
    }
    // The XDG runtime folder has to belong to the user alone (mode 0700); the loop above has just
    // created it with default permissions.
    QFile::setPermissions(r + QStringLiteral("/run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (options_.ownBus)
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress_);
    // These come after the folders and the bus address, so a case can replace any of them, for
    // example point the program at another bus. Removals follow last and win even over these.
    for (auto it = options_.environment.cbegin(); it != options_.environment.cend(); ++it)
        env.insert(it.key(), it.value());
    for (const QString& name : options_.unset)
        env.remove(name);

    QJsonObject settings = options_.settings;
    // Inserted after the case's own settings, so armed wins over a "testModu" given there. With
    // armed false the key stays as the case set it, or absent.
    if (options_.armed)
        settings.insert(QStringLiteral("testModu"), true);
    if (storedfile::save(r + QStringLiteral("/config/Fova/ayarlar.json"), QJsonDocument(settings).toJson(), 0600) != 0) {
        ADD_FAILURE() << "settings file not written";
        return false;
    }

    process_.setProcessEnvironment(env);
    process_.setWorkingDirectory(r + QStringLiteral("/home"));
    process_.setProgram(programPath());
    process_.setArguments(options_.arguments);
    process_.setProcessChannelMode(QProcess::SeparateChannels);
    // Standard output is discarded; stderr stays a channel of its own, which waitStderr and the
    // failure messages read.
    process_.setStandardOutputFile(QProcess::nullDevice());
    process_.start();
    if (!process_.waitForStarted(10000)) {
        ADD_FAILURE() << "fova does not start: " << process_.errorString().toStdString();
        return false;
    }
    // QProcess::processId() gives 0 once the process has ended, so the number is copied while it
    // runs.
    pid_ = process_.processId();
    return true;
}

QString FovaProcess::stateFile() const
{
    return tmpDir() + QStringLiteral("/fova-durum-") + QString::number(pid()) + QStringLiteral(".json");
}

bool FovaProcess::running() const
{
    return process_.state() != QProcess::NotRunning;
}

std::optional<QJsonObject> FovaProcess::state() const
{
    if (pid() <= 0)
        return std::nullopt;
    const storedfile::ReadResult r = storedfile::read(stateFile(), qint64(16) << 20);
    if (!r.ok())
        return std::nullopt;
    // Bytes that do not parse to a JSON object count as no state, so a polling caller simply tries
    // again.
    const QJsonDocument doc = QJsonDocument::fromJson(r.bytes);
    if (!doc.isObject())
        return std::nullopt;
    return doc.object();
}

std::optional<QJsonObject> FovaProcess::waitArmed(int timeoutMs)
{
    // The end of the program also ends the wait, so a crash is reported at once instead of after
    // the full time. state() is then asked again to see which of the two happened.
    if (!poll([this] { return state().has_value() || !running(); }, timeoutMs) || !state()) {
        ADD_FAILURE() << "no state file " << stateFile().toStdString() << "; stderr:\n" << stderrText().toStdString();
        return std::nullopt;
    }
    return state();
}

bool FovaProcess::send(const QString& command)
{
    // busAddress_ is filled by startBus alone. An address set through Options::environment reaches
    // the program but not this call.
    const bool sent = sessionbus::send(kInterface, kMember, command, busAddress_);
    if (!sent)
        ADD_FAILURE() << "no session bus to send \"" << command.toStdString() << "\" on";
    return sent;
}

std::optional<QJsonObject> FovaProcess::waitState(const std::function<bool(const QJsonObject&)>& done, int timeoutMs)
{
    std::optional<QJsonObject> last;
    const bool ok = poll(
        [&] {
            // Kept outside the lambda so that the failure message can show the last snapshot seen.
            last = state();
            return (last && done(*last)) || !running();
        },
        timeoutMs);
    // poll() also succeeds when the program ends, hence the second look at `done`. A snapshot that
    // fits counts even if the program has ended since.
    if (ok && last && done(*last))
        return last;
    ADD_FAILURE() << "the state did not come" << (running() ? "" : " (fova has ended)") << "; last state:\n"
                  << (last ? QJsonDocument(*last).toJson().toStdString() : std::string("none")) << "\nstderr:\n"
                  << stderrText().toStdString();
    return std::nullopt;
}

bool FovaProcess::waitStderr(const QString& text, int timeoutMs)
{
    // The text is looked for again because the program's end stops the wait too. No failure is
    // recorded here; the caller asserts on the result.
    return poll([&] { return QString::fromUtf8(stderrText()).contains(text) || !running(); }, timeoutMs) &&
           QString::fromUtf8(stderrText()).contains(text);
}

QString FovaProcess::shot(const QString& name, int timeoutMs)
{
    const QString dir = qEnvironmentVariable("FOVA_SHOTS_DIR");
    if (dir.isEmpty())
        return {};
    QDir().mkpath(dir);
    const QString file = dir + QLatin1Char('/') + name + QStringLiteral(".png");
    // With an older picture gone, the existence of the file shows that this command was carried
    // out.
    QFile::remove(file);
    if (!send(QStringLiteral("cek:") + file))
        return {};
    if (!poll([&] { return QFile::exists(file); }, timeoutMs)) {
        ADD_FAILURE() << "no picture " << file.toStdString() << "; stderr:\n" << stderrText().toStdString();
        return {};
    }
    return file;
}

bool FovaProcess::waitFinished(int timeoutMs)
{
    if (poll([this] { return !running(); }, timeoutMs))
        return true;
    ADD_FAILURE() << "fova still runs after " << timeoutMs << " ms; stderr:\n" << stderrText().toStdString();
    return false;
}

QByteArray FovaProcess::stderrText()
{
    // Fetches what has arrived since the last turn of the event loop, so a message built right
    // after a wait is up to date.
    if (process_.state() != QProcess::NotRunning)
        stderr_ += process_.readAllStandardError();
    return stderr_;
}

int FovaProcess::stop()
{
    // Later calls return the first result and neither signal again nor repeat the expectation.
    if (exit_)
        return *exit_;
    if (pid_ <= 0)
        return -1;
    if (process_.state() != QProcess::NotRunning) {
        ::kill(pid_t(pid_), SIGTERM);
        if (!process_.waitForFinished(kTermMs)) {
            ADD_FAILURE() << "fova still runs " << kTermMs << " ms after SIGTERM";
            process_.kill();
            process_.waitForFinished(5000);
        }
    }
    stderr_ += process_.readAllStandardError();
    // Exit code 3 gives 3; death by a signal is no normal exit and gives -1. The program must
    // therefore catch SIGTERM and leave with 0, or the expectation below fails.
    exit_ = process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
    EXPECT_EQ(*exit_, 0) << "fova's stderr:\n" << stderr_.toStdString();
    // The bus goes after the program, which could otherwise lose its connection while shutting
    // down.
    if (bus_.state() != QProcess::NotRunning) {
        bus_.terminate();
        bus_.waitForFinished(5000);
    }
    return *exit_;
}

}  // namespace fovatest
