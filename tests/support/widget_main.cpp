#include "support/samples.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QStyleFactory>

#include <gtest/gtest.h>

// Widget tests run under a QApplication on the offscreen platform with the Fusion style and one fixed
// font, so sizes measured in one run hold in every other.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("FOVA_REAL_CACHE")) {
        const QString xdg = qEnvironmentVariable("XDG_CACHE_HOME");
        qputenv("FOVA_REAL_CACHE", (xdg.isEmpty() ? QDir::homePath() + QStringLiteral("/.cache") : xdg).toUtf8());
    }
    if (qEnvironmentVariableIsEmpty("FOVA_SOURCE_DIR"))
        qputenv("FOVA_SOURCE_DIR", FOVA_TEST_SOURCE_DIR);
    if (qEnvironmentVariableIsEmpty("FOVA_BINARY_DIR"))
        qputenv("FOVA_BINARY_DIR", FOVA_TEST_BINARY_DIR);
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
