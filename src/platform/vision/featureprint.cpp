#include "platform/vision/featureprint.h"

namespace vision {

int featurePrintLength()
{
    return 0;
}

QVector<float> featurePrint(const QImage&)
{
    return {};  // TODO: the calibrated descriptor
}

}  // namespace vision
