/*
 * Builds the application over the test engine and replaces its way of exiting and restarting with
 * recorders. Construction and restartWithSources() both go through build(), which destroys the old
 * application before it touches the engine, then clears the records and makes the new one.
 */
#include "ui/support/framefixture.h"

#include "ui/mainwindow.h"
#include "ui/quitguard.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace fovatest {

FrameFixture::FrameFixture(FrameHooks hooks) : hooks_(std::move(hooks))
{
    build();
}

FrameFixture::~FrameFixture() = default;

void FrameFixture::build()
{
    app_.reset();
    // One hour in milliseconds, 3,600,000, so no message times out during a test.
    env.make().setFlashDelay(60 * 60 * 1000);
    exitCode.reset();
    launched.clear();
    app_ = std::make_unique<FovaApp>(env.lib(), hooks_, &photos);
    app_->quitGuard().setExit([this](int code) { exitCode = code; });
    app_->quitGuard().setLauncher([this](const QString& program) {
        launched << program;
        // Reports the launch as successful although nothing was started.
        return true;
    });
}

void FrameFixture::restartWithSources(const QStringList& folders)
{
    // The old application goes first, so it does not react to the new sources.
    app_.reset();
    env.store.setTextArray(QStringLiteral("kaynaklar"), folders);
    build();
}

QMenu* FrameFixture::menu(const QString& title) const
{
    for (QAction* a : app_->mainWindow().menuBar()->actions())
        if (a->menu() && a->menu()->title() == title)
            return a->menu();
    return nullptr;
}

QAction* FrameFixture::item(const QString& menuTitle, const QString& text) const
{
    if (QMenu* m = menu(menuTitle))
        for (QAction* a : m->actions())
            if (a->text() == text)
                return a;
    return nullptr;
}

}  // namespace fovatest
