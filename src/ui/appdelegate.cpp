#include "ui/appdelegate.h"

#include "core/library/library.h"
#include "platform/softassert.h"
#include "platform/work.h"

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

void AppDelegate::finishLaunching()
{
    if (scheduled_)
        return;
    scheduled_ = true;
    QTimer::singleShot(0, this, &AppDelegate::launch);
}

void AppDelegate::launch()
{
    if (hooks_.setOwnApp)
        hooks_.setOwnApp(QStringLiteral("fova"));
    FOVA_ASSERT(work::onUiThread(), return);
    if (hooks_.scheduleUpdateChecks)
        hooks_.scheduleUpdateChecks();
    if (hooks_.armTestMode)
        hooks_.armTestMode();
    if (!lib_.sources().isEmpty())
        lib_.scan();
    Q_EMIT launched();
}
