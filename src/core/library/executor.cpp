#include "core/library/executor.h"

#include "platform/l10n.h"

// Placeholder until the executor lands.
namespace Executor {

QString errText(Err e)
{
    return e == Err::missing ? l10n::t("dosya artık yerinde değil") : l10n::t("eski yerinde aynı adlı başka bir dosya var");
}

Operation apply(const QString& title, const QList<Step>&, qint64 skipped, const std::function<void(double)>& progress)
{
    Operation op;
    op.date = QDateTime::currentDateTimeUtc();
    op.title = title;
    op.skipped = skipped;
    if (progress)
        progress(1.0);
    return op;
}

UndoResult undo(const Operation&)
{
    return {};
}

QString uniqueURL(const QString& path, const QSet<QString>&)
{
    return path;
}

}  // namespace Executor
