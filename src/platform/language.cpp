#include "platform/language.h"

#include <QLocale>

namespace language {

QString preferredLocalisation()
{
    const QStringList ui = QLocale().uiLanguages();
    if (ui.isEmpty())
        return QStringLiteral("tr");
    const QString& first = ui.first();
    if (first.isEmpty() || first == QLatin1String("C") || first == QLatin1String("POSIX"))
        return QStringLiteral("tr");
    return first;
}

}  // namespace language
