/*
 * Hands out one installed prompt object or, until there is one, a scripted fake; the fake logs
 * each request before it takes the next prepared answer from the front of its queue.
 */
#include "platform/prompts.h"

namespace prompts {

namespace {
FakePrompts& fallback()
{
    static FakePrompts f;
    return f;
}
Prompts* installed = nullptr;
}  // namespace

Prompts& current()
{
    return installed ? *installed : fallback();
}

// Null makes current() return the fake again, with everything it has recorded so far.
void install(Prompts* p)
{
    installed = p;
}

QStringList FakePrompts::chooseFolders(const FolderRequest& request)
{
    folderRequests << request;
    if (folderAnswers.empty())
        return {};
    QStringList a = folderAnswers.front();
    folderAnswers.pop_front();
    return a;
}

void FakePrompts::alert(const QString& message, const QString& informative)
{
    alerts << qMakePair(message, informative);
}

int Prompts::ask(const Question&)
{
    return -1;
}

int FakePrompts::ask(const Question& question)
{
    questions << question;
    if (askAnswers.empty())
        return -1;
    const int a = askAnswers.front();
    askAnswers.pop_front();
    return a;
}

}  // namespace prompts
