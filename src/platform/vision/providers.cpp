#include "platform/vision/providers.h"

#include "platform/vision/facedetector.h"
#include "platform/vision/textdetector.h"

#include <atomic>

namespace vision {

namespace {
std::atomic<FaceProvider*> faceOverride{nullptr};
std::atomic<TextProvider*> textOverride{nullptr};

FaceProvider& defaultFaceProvider()
{
    static FaceDetector p;
    return p;
}

TextProvider& defaultTextProvider()
{
    static TextDetector p;
    return p;
}
}  // namespace

FaceProvider& faceProvider()
{
    FaceProvider* p = faceOverride.load();
    return p ? *p : defaultFaceProvider();
}

TextProvider& textProvider()
{
    TextProvider* p = textOverride.load();
    return p ? *p : defaultTextProvider();
}

void setFaceProvider(FaceProvider* p)
{
    faceOverride.store(p);
}

void setTextProvider(TextProvider* p)
{
    textOverride.store(p);
}

}  // namespace vision
