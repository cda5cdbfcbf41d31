/*
 * Builds a fixed-size window of two tabs and keeps its title and icons in step with the current
 * tab, the palette and the layout direction. A file-level pointer to the first window made lets
 * showShared() reach it from anywhere; the pointer does not own the window.
 */
#include "ui/settings/settingswindow.h"

#include "platform/l10n.h"
#include "ui/kit/symbols.h"
#include "ui/kit/theme.h"

#include <QEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
SettingsWindow* sharedWindow = nullptr;
constexpr int kTabIconSize = 16;
}

SettingsWindow::SettingsWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), tabs_(new QTabWidget(this)), general_(new QWidget), update_(new QWidget)
{
    setObjectName(QStringLiteral("ayarlarPenceresi"));
    setAttribute(Qt::WA_QuitOnClose, false);
    QPalette tint = palette();
    // The disabled group keeps the highlight it had.
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        tint.setColor(group, QPalette::Highlight, Theme::color(PaletteColor::blue));
    setPalette(tint);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The window is as large as what it holds: the tab area, and whatever comes under it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(tabs_);
    tabs_->setFixedSize(kTabArea);
    tabs_->setDocumentMode(true);
    tabs_->setIconSize(QSize(kTabIconSize, kTabIconSize));
    tabs_->addTab(general_, l10n::t("Genel"));
    tabs_->addTab(update_, l10n::t("Güncelleme"));
    paintTabIcons();
    auto follow = [this](int index) { setWindowTitle(tabs_->tabText(index)); };
    connect(tabs_, &QTabWidget::currentChanged, this, follow);
    // The first addTab() selected its tab before the connection existed, so the title is set once
    // by hand.
    follow(tabs_->currentIndex());
    // While a shared window lives, a second one does not take its place, and the destructor clears
    // the pointer only for the window it names.
    if (!sharedWindow)
        sharedWindow = this;
}

SettingsWindow::~SettingsWindow()
{
    if (sharedWindow == this)
        sharedWindow = nullptr;
}

void SettingsWindow::changeEvent(QEvent* event)
{
    // setPalette() in the constructor can bring this event before any tab is added; the icon loop
    // then runs zero times.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::LayoutDirectionChange)
        paintTabIcons();
    QWidget::changeEvent(event);
}

void SettingsWindow::paintTabIcons()
{
    // Indexed by tab, in the order of the addTab() calls: a third tab needs a third symbol here,
    // or the loop reads past the end.
    static const char* const symbols[] = {"gearshape", "arrow.triangle.2.circlepath"};
    for (int i = 0; i < tabs_->count(); ++i)
        tabs_->setTabIcon(i, Symbols::icon(QString::fromLatin1(symbols[i]), palette(), kTabIconSize, layoutDirection()));
}

SettingsWindow* SettingsWindow::shared()
{
    return sharedWindow;
}

void SettingsWindow::showShared()
{
    SettingsWindow* w = sharedWindow;
    if (!w)
        return;
    w->show();
    w->raise();
    w->activateWindow();
}
