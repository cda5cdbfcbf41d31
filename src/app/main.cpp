#include "core/update/registration.h"
#include "platform/buildinfo.h"
#include "platform/prompts.h"
#include "platform/settings.h"
#include "ui/mainwindow.h"
#include "ui/qtprompts.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Fova"));
    QApplication::setOrganizationDomain(buildinfo::makerHost());
    QApplication::setApplicationVersion(buildinfo::version());
    QApplication::setDesktopFileName(buildinfo::appId());
    QApplication::setQuitOnLastWindowClosed(true);
    settings::Store::setCommandLine(QApplication::arguments().mid(1));
    QtPrompts dialogs;
    prompts::install(&dialogs);

    MainWindow w;
    w.show();
    registration::atStart(QApplication::applicationFilePath());
    const int rc = app.exec();
    prompts::install(nullptr);
    return rc;
}
