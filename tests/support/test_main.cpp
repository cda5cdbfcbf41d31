#include "support/mainenv.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

// Engine and platform tests run under a QGuiApplication on the offscreen platform (images, fonts,
// queued calls to the UI thread).
int main(int argc, char** argv)
{
    fovatest::prepareMainEnvironment(FOVA_TEST_SOURCE_DIR, FOVA_TEST_BINARY_DIR);
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
