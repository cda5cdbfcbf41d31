/*
 * Gives each variable a value only when it is unset or empty, so what the caller exported wins and
 * a second call changes nothing.
 */
#include "support/mainenv.h"

#include <QDir>
#include <QString>

namespace fovatest {

void prepareMainEnvironment(const char* sourceDir, const char* binaryDir)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // An empty XDG_CACHE_HOME counts as unset and falls back to .cache in the home folder.
    if (qEnvironmentVariableIsEmpty("FOVA_REAL_CACHE")) {
        const QString xdg = qEnvironmentVariable("XDG_CACHE_HOME");
        qputenv("FOVA_REAL_CACHE", (xdg.isEmpty() ? QDir::homePath() + QStringLiteral("/.cache") : xdg).toUtf8());
    }
    if (qEnvironmentVariableIsEmpty("FOVA_SOURCE_DIR"))
        qputenv("FOVA_SOURCE_DIR", sourceDir);
    if (qEnvironmentVariableIsEmpty("FOVA_BINARY_DIR"))
        qputenv("FOVA_BINARY_DIR", binaryDir);
}

}  // namespace fovatest
