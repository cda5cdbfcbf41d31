#include "ui/quitguard.h"

#include "core/library/library.h"
#include "platform/l10n.h"
#include "platform/work.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QProcess>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::array<int, 3> kSignals{SIGTERM, SIGINT, SIGHUP};

// The self-pipe: the handler may only write a byte; the UI thread reads it.
int signalPipe[2] = {-1, -1};
std::array<struct sigaction, kSignals.size()> formerActions{};
QuitGuard* signalOwner = nullptr;

extern "C" void onQuitSignal(int sig)
{
    const int saved = errno;
    const char c = char(sig);
    [[maybe_unused]] const ssize_t n = ::write(signalPipe[1], &c, 1);
    errno = saved;
}

}  // namespace

QuitGuard::QuitGuard(Library& lib, QObject* parent)
    : QObject(parent),
      lib_(lib),
      exit_([](int code) { QCoreApplication::exit(code); }),
      launch_([](const QString& program) { return QProcess::startDetached(program, {}); })
{
    addWriter([&lib] { return lib.writing(); }, &lib, &Library::writingChanged);
}

QuitGuard::~QuitGuard()
{
    if (signalOwner != this)
        return;
    for (size_t i = 0; i < kSignals.size(); ++i)
        ::sigaction(kSignals[i], &formerActions[i], nullptr);
    delete signalNotifier_;
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
    signalOwner = nullptr;
}

void QuitGuard::watch(QWidget* window)
{
    window->installEventFilter(this);
}

void QuitGuard::watchSignals()
{
    if (signalOwner == this)
        return;
    if (signalOwner) {
        // The former owner gives its handlers up; ours stand in for them until we are gone.
        delete signalOwner->signalNotifier_;
        signalOwner->signalNotifier_ = nullptr;
    } else if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        qWarning("QuitGuard: no pipe for the quit signals: %s", strerror(errno));
        return;
    } else {
        struct sigaction sa {};
        sa.sa_handler = onQuitSignal;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_RESTART;
        for (size_t i = 0; i < kSignals.size(); ++i)
            ::sigaction(kSignals[i], &sa, &formerActions[i]);
    }
    signalOwner = this;
    signalNotifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(signalNotifier_, &QSocketNotifier::activated, this, &QuitGuard::handleSignal);
}

void QuitGuard::setExit(std::function<void(int)> exit)
{
    exit_ = std::move(exit);
}

void QuitGuard::setLauncher(std::function<bool(const QString&)> launch)
{
    launch_ = std::move(launch);
}

void QuitGuard::setReleaseInstance(std::function<void()> release)
{
    releaseInstance_ = std::move(release);
}

bool QuitGuard::writerRunning() const
{
    for (const auto& running : writers_)
        if (running())
            return true;
    return false;
}

bool QuitGuard::requestQuit()
{
    if (quitted_)
        return true;
    if (writerRunning()) {
        held_ = true;
        lib_.flash(l10n::t("İş bitince Fova kapanacak."));
        return false;
    }
    quitNow();
    return true;
}

bool QuitGuard::requestRestart()
{
    if (!quitted_)
        restart_ = true;
    return requestQuit();
}

void QuitGuard::quitNow()
{
    if (quitted_)
        return;
    quitted_ = true;
    held_ = false;
    Q_EMIT stopping();
    // Posts the tasks make from here on are never run: the event loop ends first.
    lib_.setCancelled(true);
    lib_.stopTasks();
    work::pool().waitForDone();
    if (restart_) {
        // The name first: a new process that found it held would hand its start to this one, which
        // is about to leave.
        if (releaseInstance_)
            releaseInstance_();
        const QString program = QCoreApplication::applicationFilePath();
        if (!launch_(program))
            qWarning("QuitGuard: %s could not be started again", qPrintable(program));
    }
    exit_(0);
}

void QuitGuard::handleWriterChanged()
{
    if (!held_)
        return;
    // Out of the engine's own signal, which has more to do after it; a writer started meanwhile
    // holds the quit again.
    QTimer::singleShot(0, this, [this] {
        if (held_ && !writerRunning())
            quitNow();
    });
}

void QuitGuard::handleSignal()
{
    char buf[16];
    while (::read(signalPipe[0], buf, sizeof buf) > 0) {
    }
    requestQuit();
}

bool QuitGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Close && watched->isWidgetType()) {
        if (!requestQuit()) {
            event->ignore();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
