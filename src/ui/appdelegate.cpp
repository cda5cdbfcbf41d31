#include "ui/appdelegate.h"

#include "core/library/journal.h"
#include "core/library/library.h"
#include "core/update/registration.h"
#include "platform/softassert.h"
#include "platform/work.h"

#include <QEvent>
#include <QGuiApplication>
#include <QSessionManager>
#include <QTimer>

AppDelegate::AppDelegate(Library& lib, FrameHooks hooks, QObject* parent)
    : QObject(parent), lib_(lib), hooks_(std::move(hooks))
{
#if QT_CONFIG(sessionmanager)
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::saveStateRequest, this,
                [](QSessionManager& session) { session.setRestartHint(QSessionManager::RestartNever); });
#endif
}

void AppDelegate::finishLaunching(QWidget* mainWindow)
{
    if (scheduled_)
        return;
    scheduled_ = true;
    window_ = mainWindow;
    if (mainWindow)
        mainWindow->installEventFilter(this);
    // Should the window never be painted (hidden at once), the launch still comes.
    QTimer::singleShot(kFallbackMs, this, &AppDelegate::launchSoon);
}

bool AppDelegate::eventFilter(QObject* watched, QEvent* event)
{
    // The zero timer fires once this paint has reached the screen.
    if (watched == window_ && event->type() == QEvent::Paint)
        launchSoon();
    return QObject::eventFilter(watched, event);
}

void AppDelegate::launchSoon()
{
    if (launchQueued_)
        return;
    launchQueued_ = true;
    if (window_)
        window_->removeEventFilter(this);
    QTimer::singleShot(0, this, &AppDelegate::launch);
}

void AppDelegate::launch()
{
    if (hooks_.setOwnApp)
        hooks_.setOwnApp(QStringLiteral("fova"));
    FOVA_ASSERT(work::onUiThread(), return);
    // The journal settles what a killed run left as it loads: at every start, but after the window
    // is up.
    lib_.journal();
    // A self-updating tree tells the desktop where it now lies; a build tree or a package does nothing.
    registration::atStart(QCoreApplication::applicationFilePath());
    if (hooks_.scheduleUpdateChecks)
        hooks_.scheduleUpdateChecks();
    if (hooks_.armTestMode)
        hooks_.armTestMode();
    if (!lib_.sources().isEmpty())
        lib_.scan();
    Q_EMIT launched();
}
