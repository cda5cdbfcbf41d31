#include "ui/fovaapp.h"

#include "core/media/thumbcache.h"

#include "core/library/journal.h"
#include "core/library/library.h"
#include "core/library/section.h"
#include "core/photos/assetfacts.h"
#include "core/photos/photosbridge.h"
#include "core/update/updater.h"
#include "nuvortak/nuvbaglanti.h"
#include "platform/buildinfo.h"
#include "platform/bus/singleinstance.h"
#include "platform/l10n.h"
#include "platform/language.h"
#include "platform/settings.h"
#include "ui/appdelegate.h"
#include "ui/brand.h"
#include "ui/commandline.h"
#include "ui/folder/groupsgrid.h"
#include "ui/kit/plainlabel.h"
#include "ui/kit/symbols.h"
#include "ui/kit/theme.h"
#include "ui/mainwindow.h"
#include "ui/openurls.h"
#include "ui/photosport.h"
#include "ui/qtprompts.h"
#include "ui/quitguard.h"
#include "ui/settings/generalsettings.h"
#include "ui/settings/settingswindow.h"
#include "ui/testmode/testmode.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPalette>
#include <QStyleFactory>
#include <QVBoxLayout>

#include <utility>

namespace {

void applyIdentity()
{
    QCoreApplication::setApplicationName(QStringLiteral("Fova"));
    QCoreApplication::setOrganizationDomain(buildinfo::makerHost());
    QCoreApplication::setApplicationVersion(buildinfo::version());
    QGuiApplication::setDesktopFileName(buildinfo::appId());
    // Only the quit guard ends the application.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(Symbols::applicationIcon());
}

void applyLook()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // The platform's palette, with the brand blue as its one change.
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Active, QPalette::Highlight, Theme::color(PaletteColor::blue));
    palette.setColor(QPalette::Inactive, QPalette::Highlight, Theme::color(PaletteColor::blue));
    QApplication::setPalette(palette);
}

Library& sharedEngines(const QStringList& overrides)
{
    // The overrides must be in before the settings store is first read.
    settings::Store::setCommandLine(overrides);
    // Before any widget and any text.
    FovaApp::startLanguage(language::startChoice(settings::Store::shared()));
    // What Fova adds to the photo library carries the facts the folder reader finds (its capture
    // date first), and raw files are decoded as raw.
    photolib::PhotoLibrary::setApplicationSetup(AssetFacts::configure);
    return Library::shared();
}

// The maker module's parts the program plugs in (the module's test commands are not among them yet).
FrameHooks makerHooks()
{
    FrameHooks hooks;
    hooks.setOwnApp = [](const QString& slug) { NuvBaglanti::setBuUygulama(slug); };
    return hooks;
}

void setShortcut(QAction* action, const QKeySequence& keys)
{
    action->setShortcut(keys);
    // The settings window has no menu bar; the menus' keys work there too.
    action->setShortcutContext(Qt::ApplicationShortcut);
}

}  // namespace

FovaApp::FovaApp(const CommandLine& line) : FovaApp(sharedEngines(line.overrides), makerHooks())
{
    // An update's hand-over ends the application through the guard: an apply or undo that runs
    // finishes first, and only the relaunch waits for it.
    Updater::setApplicationQuit([guard = QPointer<QuitGuard>(guard_)] {
        if (guard)
            guard->requestQuit();
        else
            QCoreApplication::quit();
    });
    // "Fotoğraflar'a Aktar…" of a person or place card copies its files into the application's photo
    // library; both shared engines live as long as the process.
    GroupsGrid::setPhotosImport([](const QStringList& paths) { PhotosBridge::add(paths); });
    open(line.urls);
}

FovaApp::FovaApp() : FovaApp(CommandLine{CommandLine::read().overrides, {}, {}}) {}

bool FovaApp::startLanguage(const QString& code)
{
    const bool ok = language::install(code);
    // Explicitly, after the catalogues: Qt would otherwise take the direction from its own one.
    QGuiApplication::setLayoutDirection(UIDirection::current());
    return ok;
}

FovaApp::FovaApp(Library& lib, FrameHooks hooks, PhotosPort* photos)
    : lib_(lib), hooks_(std::move(hooks)), ownPhotos_(photos ? nullptr : std::make_unique<NullPhotosPort>()),
      photos_(photos ? photos : ownPhotos_.get())
{
    if (!hooks_.armTestMode)
        hooks_.armTestMode = [this] { TestHook::installIfEnabled(engines(), this); };
    applyIdentity();
    applyLook();
    prompts_ = std::make_unique<QtPrompts>();
    main_ = std::make_unique<MainWindow>(lib_, *photos_, [this] { return engines(); }, hooks_);
    settings_ = std::make_unique<SettingsWindow>();
    delegate_ = new AppDelegate(lib_, hooks_, this);
    guard_ = new QuitGuard(lib_, this);
    guard_->addWriter([p = photos_] { return p->writing(); }, photos_, &PhotosPort::changed);

    prompts_->setWindow(main_.get());
    prompts::install(prompts_.get());
    buildMenus();
    buildSettings();

    guard_->watch(main_.get());
    guard_->watchSignals();
    connect(guard_, &QuitGuard::stopping, this, [this] {
        // Saved before a relaunch reads them (the language just chosen, say).
        lib_.store().flush();
        if (about_)
            about_->close();
        settings_->close();
        main_->hide();
    });

    openUrls_ = std::make_unique<OpenUrls>(OpenUrls::Deps{
        [this](const QStringList& folders) { lib_.addSources(folders); },
        [this] { return lib_.section(); },
        [this](Section s) { lib_.setSection(s); },
        [this](const QString& token) { activate(token); },
        hooks_.moduleTestCommand,
    });
    connect(delegate_, &AppDelegate::launched, this, [this] {
        launched_ = true;
        const QList<Held> held = std::exchange(held_, {});
        for (const Held& h : held)
            openUrls_->open(h.urls, h.token);
    });
    // A request the maker module sends to this very application comes in as an opened URL.
    NuvBaglanti::setAcilanAdresIsleyici([this](const QUrl& url) { open({url}); });
}

FovaApp::~FovaApp()
{
    NuvBaglanti::setAcilanAdresIsleyici({});
    if (&prompts::current() == prompts_.get())
        prompts::install(nullptr);
}

void FovaApp::open(const QList<QUrl>& urls, const QString& token)
{
    if (urls.isEmpty())
        return;
    if (launched_)
        openUrls_->open(urls, token);
    else
        held_ << Held{urls, token};
}

void FovaApp::activate(const QString& token)
{
    OpenUrls::bringToFront(*main_, token);
}

void FovaApp::serve(SingleInstance& instance)
{
    // Queued: the caller has its answer before the work, and an alert the work may open does not
    // keep it waiting.
    connect(
        &instance, &SingleInstance::activateRequested, this,
        [this](const QVariantMap& platformData) { activate(SingleInstance::activationToken(platformData)); },
        Qt::QueuedConnection);
    connect(
        &instance, &SingleInstance::openRequested, this,
        [this](const QStringList& uris, const QVariantMap& platformData) {
            QList<QUrl> urls;
            for (const QString& u : uris)
                urls << QUrl(u);
            open(urls, SingleInstance::activationToken(platformData));
        },
        Qt::QueuedConnection);
    guard_->setReleaseInstance([i = QPointer<SingleInstance>(&instance)] {
        if (i)
            i->release();
    });
}

Engines FovaApp::engines() const
{
    return {lib_, lib_.journal(), *photos_, lib_.store(), ThumbCache::shared()};
}

void FovaApp::start()
{
    main_->show();
    delegate_->finishLaunching(main_.get());
}

int FovaApp::exec()
{
    start();
    const int rc = QCoreApplication::exec();
    // Whatever ended the loop, no task may outlive it.
    guard_->quitNow();
    return rc;
}

void FovaApp::buildMenus()
{
    QMenuBar* bar = main_->menuBar();

    // There is no application menu on this desktop: the first menu, named after the program, holds
    // its items. The settings item is its first with ",".
    QMenu* appMenu = bar->addMenu(QStringLiteral("Fova"));
    connect(appMenu->addAction(l10n::t("Fova Hakkında")), &QAction::triggered, this, &FovaApp::showAbout);
    QAction* settingsItem = appMenu->addAction(l10n::t("Ayarlar…"));
    setShortcut(settingsItem, QKeySequence(Qt::CTRL | Qt::Key_Comma));
    connect(settingsItem, &QAction::triggered, this, [] { SettingsWindow::showShared(); });
    QAction* updateItem = appMenu->addAction(l10n::t("Güncellemeleri Denetle…"));
    updateItem->setEnabled(bool(hooks_.checkForUpdates));
    connect(updateItem, &QAction::triggered, this, [this] {
        if (hooks_.checkForUpdates)
            hooks_.checkForUpdates();
    });
    appMenu->addSeparator();
    QAction* quitItem = appMenu->addAction(l10n::t("Çık"));
    setShortcut(quitItem, QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(quitItem, &QAction::triggered, guard_, &QuitGuard::requestQuit);

    QMenu* fileMenu = bar->addMenu(l10n::t("Dosya"));
    QAction* addItem = fileMenu->addAction(l10n::t("Klasör Ekle…"));
    setShortcut(addItem, QKeySequence(Qt::CTRL | Qt::Key_O));
    connect(addItem, &QAction::triggered, this, [this] { lib_.chooseSource(); });
    QAction* rescanItem = fileMenu->addAction(l10n::t("Yeniden Tara"));
    setShortcut(rescanItem, QKeySequence(Qt::CTRL | Qt::Key_R));
    // Enabled while a job runs too: the engine ignores a scan then.
    auto followSources = [this, rescanItem] { rescanItem->setEnabled(!lib_.sources().isEmpty()); };
    connect(&lib_, &Library::sourcesChanged, rescanItem, followSources);
    followSources();
    connect(rescanItem, &QAction::triggered, this, [this] { lib_.scan(); });

    // The trailing blank keeps this menu apart from a standard Edit menu.
    QMenu* sectionMenu = bar->addMenu(l10n::t("Düzenle "));
    for (const Section s : section::all()) {
        connect(sectionMenu->addAction(section::title(s)), &QAction::triggered, this, [this, s] {
            if (lib_.section() != s)
                lib_.setSection(s);
        });
    }

    QMenu* helpMenu = bar->addMenu(l10n::t("Yardım"));
    connect(helpMenu->addAction(l10n::t("%@ Web Sayfası", {"Fova"})), &QAction::triggered, this,
            [] { QDesktopServices::openUrl(Brand::page()); });
}

void FovaApp::buildSettings()
{
    auto* general = new QVBoxLayout(settings_->generalPage());
    general->setContentsMargins(0, 0, 0, 0);
    general->addWidget(new GeneralSettings(lib_.store(), [this] { guard_->requestRestart(); }));

    QWidget* page = settings_->updatePage();
    auto* update = new QVBoxLayout(page);
    update->setContentsMargins(20, 20, 20, 20);
    if (hooks_.updateSettings) {
        update->addWidget(hooks_.updateSettings(page));
        return;
    }
    // Until the updater's own settings plug in: the program and the version it runs.
    auto* line = new PlainLabel(QStringLiteral("Fova ") + buildinfo::version());
    line->setFont(Theme::font(13, QFont::DemiBold));
    update->addWidget(line);
    update->addStretch(1);
}

QMessageBox* FovaApp::aboutBox() const
{
    return about_.data();
}

void FovaApp::showAbout()
{
    if (!about_) {
        auto* box = new QMessageBox(main_.get());
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::NonModal);
        box->setWindowTitle(l10n::t("Fova Hakkında"));
        box->setTextFormat(Qt::PlainText);
        box->setText(QStringLiteral("Fova"));
        box->setInformativeText(l10n::t("Sürüm %@", {buildinfo::version()}));
        box->setIconPixmap(Symbols::applicationIcon().pixmap(64, 64));
        if (auto* name = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            QFont font = name->font();
            font.setBold(true);
            font.setPointSizeF(font.pointSizeF() * 1.3);
            name->setFont(font);
        }
        box->setStandardButtons(QMessageBox::Ok);
        about_ = box;
    }
    about_->show();
    about_->raise();
    about_->activateWindow();
}
