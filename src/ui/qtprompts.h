#pragma once

#include "platform/prompts.h"

#include <QObject>
#include <QPointer>

#include <deque>
#include <utility>

class QMessageBox;
class QWidget;

// The prompts of the engines as Qt dialogs. Installed by the application; UI thread only.
// Both open over the window given (else the active one).
// - chooseFolders: a non-native folder chooser that can pick several folders at once. It blocks
//   (its own event loop) because the engines read the answer.
// - alert: returns at once. The text goes into a window-modal, plain-text message box opened with
//   open(); alerts that come while one is shown wait and follow one at a time, in order.
// - ask: a plain-text box with the question's buttons. It blocks (its own event loop) because the
//   engines read the answer; Escape and the title bar's close give -1.
class QtPrompts : public prompts::Prompts {
public:
    QtPrompts();
    ~QtPrompts() override;

    void setWindow(QWidget* window);

    QStringList chooseFolders(const prompts::FolderRequest& request) override;
    void alert(const QString& message, const QString& informative) override;
    int ask(const prompts::Question& question) override;

    // The alert on screen, or null.
    QMessageBox* shownAlert() const;
    // Alerts waiting behind the one shown.
    qsizetype waitingAlerts() const { return qsizetype(waiting_.size()); }

private:
    void showNext();
    QWidget* parentWindow() const;

    QObject context_;  // receives the boxes' signals; gone with this object
    QPointer<QWidget> window_;
    QPointer<QMessageBox> shown_;
    std::deque<std::pair<QString, QString>> waiting_;
};
