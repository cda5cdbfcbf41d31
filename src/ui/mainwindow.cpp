/*
 * Builds the main window's widgets and wires them to the two engines. The constructor sets up the
 * split first, then the layers over the detail column, the sheets, the drop filter and the
 * toolbar. From then on signals drive it: busy changes of either engine choose the overlay, source
 * and busy changes switch the rescan action, and palette or direction changes remake the toolbar
 * icons. Input goes the other way, from toolbar actions and dropped folders into calls on the
 * library.
 */
#include "ui/mainwindow.h"

#include "core/library/library.h"
#include "platform/l10n.h"
#include "ui/busyoverlay.h"
#include "ui/detailhost.h"
#include "ui/dropfilter.h"
#include "ui/engines.h"
#include "ui/framehooks.h"
#include "ui/kit/symbols.h"
#include "ui/kit/theme.h"
#include "ui/messagecapsule.h"
#include "ui/photosport.h"
#include "ui/sheethost.h"
#include "ui/sidebar.h"

#include <QAction>
#include <QEvent>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr int kToolIcon = 20;

// Differs from Symbols::icon in its colours: window text instead of button text, and the tertiary
// tone when disabled. Each state gets a 20 px and a 40 px pixmap, both 20 logical pixels wide.
QIcon toolIcon(const QString& symbol, const QPalette& palette, Qt::LayoutDirection direction)
{
    QIcon icon;
    const QColor normal = palette.color(QPalette::Active, QPalette::WindowText);
    const QColor disabled = Theme::tertiary(palette);
    for (const qreal dpr : {1.0, 2.0}) {
        icon.addPixmap(Symbols::pixmap(symbol, normal, kToolIcon, dpr, direction), QIcon::Normal);
        icon.addPixmap(Symbols::pixmap(symbol, disabled, kToolIcon, dpr, direction), QIcon::Disabled);
    }
    return icon;
}

}  // namespace

// The split, the sidebar column and the detail host are created without a parent; addWidget() and
// setCentralWidget() later hand them to the window, which then deletes them.
MainWindow::MainWindow(Library& lib, PhotosPort& photos, std::function<Engines()> engines, const FrameHooks& hooks,
                       QWidget* parent)
    : QMainWindow(parent), lib_(lib), photos_(photos), split_(new QSplitter(Qt::Horizontal)),
      sidebar_(new QWidget), detail_(new DetailHost(lib, engines, hooks.updateBanner))
{
    setObjectName(QStringLiteral("ana"));
    setWindowTitle(QStringLiteral("Fova"));

    sidebar_->setObjectName(QStringLiteral("sidebarColumn"));
    sidebar_->setMinimumWidth(kSidebarMin);
    sidebar_->setMaximumWidth(kSidebarMax);
    auto* sidebarLayout = new QVBoxLayout(sidebar_);
    sidebarLayout->setContentsMargins(0, 0, 0, 0);
    sidebarLayout->addWidget(new Sidebar(lib_, photos_));
    split_->setObjectName(QStringLiteral("split"));
    split_->addWidget(sidebar_);
    split_->addWidget(detail_);
    split_->setCollapsible(0, false);
    split_->setCollapsible(1, false);
    split_->setStretchFactor(0, 0);
    split_->setStretchFactor(1, 1);
    split_->setSizes({kSidebarFirst, firstSize.width() - kSidebarFirst});
    split_->setMinimumSize(minimumContent);
    setCentralWidget(split_);

    // The layers over the detail column, in stacking order: the message under the overlays.
    capsule_ = new MessageCapsule(lib_, detail_);
    // Siblings stack in order of creation, so the overlays have to be made after the capsule to
    // cover it.
    busy_ = new BusyOverlay(lib_, detail_);
    photosBusy_ = new PBusyOverlay(photos_, detail_);
    connect(&lib_, &Library::busyChanged, this, &MainWindow::followBusy);
    connect(&photos_, &PhotosPort::changed, this, &MainWindow::followBusy);
    // The signals report only changes, so a job already running needs this first call. Both
    // overlays must exist by now.
    followBusy();

    sheets_ = new SheetHost(lib_, photos_, engines, this, this);
    drops_ = new DropFilter(this, this);
    // With the library as context object, the connection ends when either side is destroyed.
    connect(drops_, &DropFilter::dropped, &lib_, [&lib = lib_](const QStringList& paths) { lib.addSources(paths); });

    buildToolBar();
    resize(firstSize);
    // The sizes are kept when the window grows; the first split needs the first width.
    split_->setSizes({kSidebarFirst, firstSize.width() - kSidebarFirst});
}

void MainWindow::followBusy()
{
    // The folder engine's overlay wins when both run.
    const bool folder = lib_.busy().has_value();
    busy_->setVisible(folder);
    // At most one overlay shows. If both engines are busy the Photos one stays hidden, and it
    // appears at the first call after the folder engine is done.
    photosBusy_->setVisible(!folder && photos_.busy().has_value());
}

void MainWindow::buildToolBar()
{
    toolBar_ = new QToolBar(this);
    toolBar_->setObjectName(QStringLiteral("toolbar"));
    toolBar_->setMovable(false);
    toolBar_->setFloatable(false);
    toolBar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    toolBar_->setIconSize(QSize(kToolIcon, kToolIcon));
    // Not to be hidden by the window's context menu.
    toolBar_->toggleViewAction()->setVisible(false);
    toolBar_->setContextMenuPolicy(Qt::PreventContextMenu);
    auto* spacer = new QWidget;
    // Takes all the free width and so pushes the actions to the trailing end.
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    toolBar_->addWidget(spacer);

    addFolder_ = toolBar_->addAction(l10n::t("Klasör Ekle"));
    addFolder_->setObjectName(QStringLiteral("toolbar.add"));
    addFolder_->setToolTip(l10n::t("Düzenlenecek klasörü ya da diski seç"));
    connect(addFolder_, &QAction::triggered, &lib_, [this] { lib_.chooseSource(); });

    // An action of its own: the File menu's twin stays enabled while a job runs.
    rescan_ = toolBar_->addAction(l10n::t("Yeniden Tara"));
    rescan_->setObjectName(QStringLiteral("toolbar.rescan"));
    rescan_->setToolTip(l10n::t("Kaynakları yeniden tara"));
    connect(rescan_, &QAction::triggered, &lib_, [this] { lib_.scan(); });
    // Needs at least one source and an idle folder engine; a running Photos job does not disable
    // it.
    auto followRescan = [this] { rescan_->setEnabled(!lib_.sources().isEmpty() && !lib_.busy()); };
    connect(&lib_, &Library::sourcesChanged, rescan_, followRescan);
    connect(&lib_, &Library::busyChanged, rescan_, followRescan);
    followRescan();

    // The button is a widget of its own and does not take over the action's object name. Both now
    // share it, so a lookup by name has to give the type as well. With icons only, the accessible
    // name is what a screen reader can read out.
    for (QAction* a : {addFolder_, rescan_}) {
        if (QWidget* button = toolBar_->widgetForAction(a)) {
            button->setObjectName(a->objectName());
            button->setAccessibleName(a->text());
        }
    }
    paintToolBarIcons();
    addToolBar(Qt::TopToolBarArea, toolBar_);
}

void MainWindow::paintToolBarIcons()
{
    // A change event can arrive before buildToolBar() has made the actions.
    if (!addFolder_)
        return;
    const Qt::LayoutDirection direction = layoutDirection();
    addFolder_->setIcon(toolIcon(QStringLiteral("folder.badge.plus"), palette(), direction));
    rescan_->setIcon(toolIcon(QStringLiteral("arrow.clockwise"), palette(), direction));
}

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Tint and mirroring are baked into the pixmaps, so either change calls for new ones.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::LayoutDirectionChange)
        paintToolBarIcons();
}
