#pragma once

#include "ui/engines.h"
#include "ui/framehooks.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <memory>

class AppDelegate;
class Library;
class MainWindow;
class OpenUrls;
class PhotosPort;
class QMessageBox;
class QtPrompts;
class QuitGuard;
class SettingsWindow;
class SingleInstance;
struct CommandLine;

// The application: the process identity, the Fusion style with the platform palette and the brand
// blue as its only highlight, the one main window with its menus, the one settings window, the Qt
// prompts the engines use, the launch (AppDelegate) and the one way out (QuitGuard).
// main, the widget tests and the start-up probe build it. UI thread only; one at a time.
// Modules built apart plug in through FrameHooks (the launch steps, the update check, the maker
// module's test commands among opened URLs) and
// quitGuard().addWriter() (another engine's writes that a quit must wait for). The Photos engine is
// reached through a PhotosPort (for now the empty NullPhotosPort), whose writing() the quit guard
// waits for. A null armTestMode hook becomes the frame's own test mode (ui/testmode/testmode.h),
// which arms only when "testModu" reads true.
// URLs opened with the program (its command line, a later start through SingleInstance, a link
// the maker module sends to this application: NuvBaglanti's opened-URL handler is this object's
// while it lives) go through OpenUrls, after the launch steps.
class FovaApp : public QObject {
    Q_OBJECT
public:
    // The program over the shared engines: the command line's "-key value" overrides reach the
    // settings first, then the language of language::startChoice() is started; its URLs are
    // opened once the launch has run. The maker module's own-application slug is set at launch.
    // Creating it creates Library::shared().
    explicit FovaApp(const CommandLine& line);
    // The same with the overrides of this process's command line, opening nothing (the start-up
    // probe, whose other arguments are its own).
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

    // Opens the URLs through OpenUrls: now when the launch has run, else right after it, in the
    // order given. The token is the requester's, for bringing the window forward.
    void open(const QList<QUrl>& urls, const QString& token = {});
    // The main window to the front (OpenUrls::bringToFront).
    void activate(const QString& token = {});
    // Takes the requests of later starts from the instance (the window comes forward for Activate,
    // Open opens its URIs), each after the D-Bus call has been answered, and gives its name up
    // before a restart. The instance must outlive this object.
    void serve(SingleInstance& instance);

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
    std::unique_ptr<OpenUrls> openUrls_;
    struct Held {
        QList<QUrl> urls;
        QString token;
    };
    QList<Held> held_;  // opened before the launch
    bool launched_ = false;
};
