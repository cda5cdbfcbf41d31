#pragma once

#include "support/libplans_fixtures.h"
#include "support/libstate_fixtures.h"
#include "ui/fovaapp.h"
#include "ui/support/fakephotosport.h"

#include <QStringList>

#include <memory>
#include <optional>

class QAction;
class QMenu;

namespace fovatest {

using libstate::publishItems;

// The frame over a test engine: the temporary XDG folders, settings store, journal folder and
// Library (scripted prompts, file services that touch nothing) of libstate::Env, and a FovaApp on
// that Library and a FakePhotosPort whose exit is recorded in exitCode instead of ending the event
// loop, and whose restarts are recorded in launched instead of starting a program. Messages stay
// until replaced.
class FrameFixture {
public:
    explicit FrameFixture(FrameHooks hooks = {});
    ~FrameFixture();

    Library& lib() { return env.lib(); }
    FovaApp& app() { return *app_; }

    // Saves the folders as the sources and makes engine and frame anew, as at the next start.
    void restartWithSources(const QStringList& folders);

    // A menu of the main window by title, and one of its items by text (null when missing).
    QMenu* menu(const QString& title) const;
    QAction* item(const QString& menuTitle, const QString& text) const;

    libstate::Env env;
    FakePhotosPort photos;
    std::optional<int> exitCode;
    QStringList launched;  // the program of every restart

private:
    void build();

    FrameHooks hooks_;
    std::unique_ptr<FovaApp> app_;
};

}  // namespace fovatest
