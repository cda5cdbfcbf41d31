#pragma once

#include <QString>

namespace fovatest {

// The folder where scripts/setup unpacked the sample images Debian ships (python3-skimage,
// opencv-doc); empty when they are not there.
QString samplesRoot();
// A sample file by its path under the unpacked root ("usr/share/…"); empty when missing.
QString sample(const QString& relative);
// Finds a sample by file name anywhere under the root; empty when missing.
QString findSample(const QString& fileName);

}  // namespace fovatest

// Skips the test with a message when a sample is missing.
#define FOVA_REQUIRE_SAMPLE(var, name)                                                          \
    const QString var = fovatest::findSample(QStringLiteral(name));                             \
    if (var.isEmpty())                                                                          \
        GTEST_SKIP() << "sample image " name " is not unpacked (run scripts/setup): skipping"
