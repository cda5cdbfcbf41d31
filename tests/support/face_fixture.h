#pragma once

#include "platform/vision/facedetector.h"
#include "platform/vision/facemodel.h"
#include "platform/vision/facenet.h"

#include <gtest/gtest.h>

namespace fovatest {

// Tests that need the real face detector: one detector for the whole test program (its landmark
// model takes a second to read), and a skip with a message when the model is not installed.
class WithFaceDetector : public ::testing::Test {
protected:
    static vision::FaceDetector& detector()
    {
        static vision::FaceDetector d;
        return d;
    }
    void SetUp() override
    {
        if (!detector().available())
            GTEST_SKIP() << "the landmark model " << vision::FaceDetector::defaultModelPath().toStdString()
                         << " is missing (libdlib-data): skipping";
    }
};

}  // namespace fovatest

// Skips the test with a message when the face print model (fetched by scripts/setup) is not there.
#define FOVA_REQUIRE_FACE_MODEL()                                                                    \
    if (!vision::FaceNet::shared().ok())                                                             \
    GTEST_SKIP() << "the face print model is not there (scripts/setup fetches it): "                 \
                 << vision::FaceNet::shared().error().toStdString() << ": skipping"
