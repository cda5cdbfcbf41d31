#pragma once

#include <QString>
#include <QStringList>

#include <deque>
#include <optional>

// Dialogs the engines need: a folder chooser and an alert. The Qt dialogs live in the ui layer and
// are installed by the application; tests install the scripted fake. Called on the UI thread. The
// chooser blocks until the user answers; an alert may return before the user has seen it (the Qt
// one queues it), so a caller never waits on it.
namespace prompts {

struct FolderRequest {
    QString message;           // shown above the list
    QString confirm;           // the confirm button's text
    QString startDir;          // empty: the chooser's own default
    bool multiple = false;     // several folders may be picked
    bool canCreateFolders = false;
};

// A question with buttons, the first one the default.
struct Question {
    QString message;
    QString informative;  // may be empty
    QStringList buttons;
};

class Prompts {
public:
    virtual ~Prompts() = default;
    // The chosen folders (absolute paths); empty when the user cancelled.
    virtual QStringList chooseFolders(const FolderRequest& request) = 0;
    virtual void alert(const QString& message, const QString& informative) = 0;
    // A question with buttons, asked on the UI thread; blocks until answered. The index of the
    // button pressed; -1 when the dialog was closed without one. The base class answers -1, as a
    // closed dialog.
    virtual int ask(const Question& question);
};

// The installed implementation (a fake that answers "cancel" until one is installed).
Prompts& current();
void install(Prompts* p);  // not owned

// Scripted answers for tests; records every question it was asked.
class FakePrompts : public Prompts {
public:
    std::deque<QStringList> folderAnswers;  // popped per chooseFolders call; empty → cancelled
    QList<FolderRequest> folderRequests;
    QList<QPair<QString, QString>> alerts;
    std::deque<int> askAnswers;  // popped per ask call; empty → -1 (closed)
    QList<Question> questions;

    QStringList chooseFolders(const FolderRequest& request) override;
    void alert(const QString& message, const QString& informative) override;
    int ask(const Question& question) override;
};

}  // namespace prompts
