#pragma once

#include "ui/engines.h"
#include "ui/framehooks.h"

#include <QObject>
#include <QPointer>

#include <memory>

class AppDelegate;
class Library;
class MainWindow;
class PhotosPort;
class QMessageBox;
class QtPrompts;
class QuitGuard;
class SettingsWindow;

// The application: the process identity, the Fusion style with the platform palette and the brand
// blue as its only highlight, the one main window with its menus, the one settings window, the Qt
// prompts the engines use, the launch (AppDelegate) and the one way out (QuitGuard).
// main, the widget tests and the start-up probe build it. UI thread only; one at a time.
// Modules built apart plug in through FrameHooks (the launch steps, the update check) and
// quitGuard().addWriter() (another engine's writes that a quit must wait for). The Photos engine is
// reached through a PhotosPort (for now the empty NullPhotosPort), whose writing() the quit guard
// waits for. A null armTestMode hook becomes the frame's own test mode (ui/testmode/testmode.h),
// which arms only when "testModu" reads true.
class FovaApp : public QObject {
    Q_OBJECT
public:
    // Over the shared engines; the command line's "-key value" overrides reach the settings first,
    // then the language of language::startChoice() is started. Creating it creates
    // Library::shared().
    FovaApp();
    // Over engines of the caller's (tests, probes); they must outlive this object. Without a Photos
    // port the application makes its own NullPhotosPort.
    explicit FovaApp(Library& lib, FrameHooks hooks = {}, PhotosPort* photos = nullptr);
    ~FovaApp() override;

    // Installs the language's catalogues and default locale (language::install()) and then sets
    // the application's layout direction from UIDirection::current(). Before any widget exists.
    static bool startLanguage(const QString& code);

    // Shows the main window at its first size and schedules the launch after its first paint.
    void start();
    // start(), then the event loop until the quit guard ends it; returns with no task running.
    int exec();

    Library& library() const { return lib_; }
    PhotosPort& photos() const { return *photos_; }
    // The engines the views and the test mode use. Asking loads the journal when it was not yet.
    Engines engines() const;
    MainWindow& mainWindow() const { return *main_; }
    SettingsWindow& settingsWindow() const { return *settings_; }
    AppDelegate& delegate() const { return *delegate_; }
    QuitGuard& quitGuard() const { return *guard_; }
    QtPrompts& prompts() const { return *prompts_; }

    // "Fova Hakkında": a non-modal box with the icon, "Fova" and the version; one at a time.
    void showAbout();
    QMessageBox* aboutBox() const;

private:
    void buildMenus();
    void buildSettings();

    Library& lib_;
    FrameHooks hooks_;
    std::unique_ptr<PhotosPort> ownPhotos_;
    PhotosPort* photos_;
    std::unique_ptr<QtPrompts> prompts_;
    std::unique_ptr<MainWindow> main_;
    std::unique_ptr<SettingsWindow> settings_;
    AppDelegate* delegate_ = nullptr;  // children of this object
    QuitGuard* guard_ = nullptr;
    QPointer<QMessageBox> about_;
};
