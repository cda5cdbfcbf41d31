#include "support/samples.h"

#include <QDir>
#include <QGuiApplication>

#include <gtest/gtest.h>

// Engine and platform tests run under a QGuiApplication on the offscreen platform (images, fonts,
// queued calls to the UI thread).
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Remember the real cache before tests move HOME and XDG_CACHE_HOME.
    if (qEnvironmentVariableIsEmpty("FOVA_REAL_CACHE")) {
        const QString xdg = qEnvironmentVariable("XDG_CACHE_HOME");
        qputenv("FOVA_REAL_CACHE", (xdg.isEmpty() ? QDir::homePath() + QStringLiteral("/.cache") : xdg).toUtf8());
    }
    if (qEnvironmentVariableIsEmpty("FOVA_SOURCE_DIR"))
        qputenv("FOVA_SOURCE_DIR", FOVA_TEST_SOURCE_DIR);
    if (qEnvironmentVariableIsEmpty("FOVA_BINARY_DIR"))
        qputenv("FOVA_BINARY_DIR", FOVA_TEST_BINARY_DIR);
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
