#pragma once

#include "platform/prompts.h"

// The prompts of the engines as Qt dialogs: a non-native folder chooser that can pick several
// folders at once, and a modal message box. Installed by main; UI thread only.
class QtPrompts : public prompts::Prompts {
public:
    // A modal message box with the question's buttons; Escape and the title bar's close give -1.
    int ask(const prompts::Question& question) override;
    QStringList chooseFolders(const prompts::FolderRequest& request) override;
    void alert(const QString& message, const QString& informative) override;
};
