/*
 * Turns an operation into a text file and hands back its path. write() needs the folder first,
 * then saves text() under fileName(); a non-zero result of either step ends it with no path.
 */
#include "ui/folder/operationreport.h"

#include "platform/storedfile.h"

#include <QStandardPaths>
#include <QStringList>

namespace OperationReport {

QString text(const Operation& op)
{
    QStringList lines;
    // The cap is for steps only: 1000 steps and 3 failures give 400 step lines and 3 failure
    // lines.
    const qsizetype shown = std::min(op.steps.size(), kMaxSteps);
    lines.reserve(shown + op.failed.size());
    for (qsizetype i = 0; i < shown; ++i) {
        const Step& s = op.steps.at(i);
        lines << s.from + QStringLiteral("  →  ") + s.to.value_or(QString());
    }
    for (const QString& failure : op.failed)
        lines << QStringLiteral("! ") + failure;
    return op.title + QStringLiteral("\n\n") + lines.join(QLatin1Char('\n'));
}

QString folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/Fova/Raporlar");
}

QString fileName(const Operation& op)
{
    // An id starting 3f2a9c01 gives "Fova-3F2A9C01.txt". Braces would use up one of the eight
    // characters.
    return QStringLiteral("Fova-") + op.id.toString(QUuid::WithoutBraces).toUpper().left(8) + QStringLiteral(".txt");
}

std::optional<QString> write(const Operation& op)
{
    const QString dir = folder();
    if (storedfile::privateFolder(dir) != 0)
        return std::nullopt;
    const QString path = dir + QLatin1Char('/') + fileName(op);
    if (storedfile::save(path, text(op).toUtf8(), 0600) != 0)
        return std::nullopt;
    return path;
}

}  // namespace OperationReport
