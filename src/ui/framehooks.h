#pragma once

#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

// What modules built apart from the frame plug into it. A null hook is skipped at launch, and the
// menu item it would serve stays disabled.
struct FrameHooks {
    // At launch, first: the maker module's own-application slug, called with "fova".
    std::function<void(const QString& slug)> setOwnApp;
    // At launch: arms the periodic update checks (they decide themselves whether automatic checking is on).
    std::function<void()> scheduleUpdateChecks;
    // At launch, after the update schedule and before the scan: arms the test mode when it is asked for.
    std::function<void()> armTestMode;
    // "Güncellemeleri Denetle…": a check the user asked for.
    std::function<void()> checkForUpdates;
    // The update banner above the section view, made under the given parent once, with the window.
    std::function<QWidget*(QWidget* parent)> updateBanner;
    // The content of the settings window's "Güncelleme" tab, made under the given parent once;
    // null: a line with the program's name and version.
    std::function<QWidget*(QWidget* parent)> updateSettings;
    // An opened URL that is no file URL goes here first: true when it was one of the maker
    // module's test commands and has been carried out. Null answers false.
    std::function<bool(const QUrl&)> moduleTestCommand;
};
