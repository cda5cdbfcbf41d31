#include "support/mainenv.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>

#include <gtest/gtest.h>

// Widget tests run under a QApplication on the offscreen platform with the Fusion style and one fixed
// font, so sizes measured in one run hold in every other. The shots tests run the same main on the
// platform scripts/shots chooses.
int main(int argc, char** argv)
{
    fovatest::prepareMainEnvironment(FOVA_TEST_SOURCE_DIR, FOVA_TEST_BINARY_DIR);
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
