#pragma once

#include <QWidget>

class Library;
class QAbstractButton;

// What the detail column shows while there is no source folder and a folder section other than
// history is chosen (objectName "welcome"): the application icon (96), the title and the
// introduction, the drop box — a dashed rounded outline in teal around the tray symbol, "Bir klasörü
// ya da diski buraya sürükle" and two buttons, "Klasör Seç…" ("welcome.choose", Library::
// chooseSource) and "İndirilenler" ("welcome.downloads", Library::addSources with
// downloadsFolder()) — and the three privacy points on one row. Dropping a folder is the main
// window's business, anywhere on it. Both buttons lead to Library::addSources, which starts the
// scan; the main window then replaces this view. The handlers run queued on the engine (the folder
// panel and the engine's alerts run their own loops) and touch nothing of the view after. UI
// thread.
class WelcomeView : public QWidget {
    Q_OBJECT
public:
    explicit WelcomeView(Library& lib, QWidget* parent = nullptr);

    // The user's Downloads folder as the desktop names it (QStandardPaths::DownloadLocation).
    static QString downloadsFolder();

    QAbstractButton* chooseButton() const;
    QAbstractButton* downloadsButton() const;

private:
    QAbstractButton* choose_;
    QAbstractButton* downloads_;
};
