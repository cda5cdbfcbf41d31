#include "ui/settings/settingswindow.h"

#include "platform/l10n.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace {
SettingsWindow* sharedWindow = nullptr;
}

SettingsWindow::SettingsWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), tabs_(new QTabWidget(this)), general_(new QWidget), update_(new QWidget)
{
    setObjectName(QStringLiteral("ayarlarPenceresi"));
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(560, 470);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tabs_);
    tabs_->setDocumentMode(true);
    tabs_->addTab(general_, l10n::t("Genel"));
    tabs_->addTab(update_, l10n::t("Güncelleme"));
    auto follow = [this](int index) { setWindowTitle(tabs_->tabText(index)); };
    connect(tabs_, &QTabWidget::currentChanged, this, follow);
    follow(tabs_->currentIndex());
    if (!sharedWindow)
        sharedWindow = this;
}

SettingsWindow::~SettingsWindow()
{
    if (sharedWindow == this)
        sharedWindow = nullptr;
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
