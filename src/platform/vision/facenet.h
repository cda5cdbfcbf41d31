#pragma once

#include <QImage>
#include <QString>
#include <QVector>

#include <memory>

// The learned face print: a 29-convolution residual network that turns an aligned 150 × 150 face
// chip into 128 floats; two photos of one person lie about 0.6 or less apart (Euclidean), two people
// further. The graph is built in code from the fetched weights (facemodel.h) and run by OpenCV's
// DNN module. One network per process (shared()): it is built on first use and serves every thread;
// runs are serialised, and each run spreads over the cores itself.
namespace vision {

class FaceNet {
public:
    static constexpr int kChipSide = 150;
    static constexpr int kLength = 128;

    // Builds the network from the model in `dir` (both files); ok() is false and error() says why
    // when a file is missing or broken or does not describe this network.
    explicit FaceNet(const QString& dir);
    ~FaceNet();
    FaceNet(const FaceNet&) = delete;
    FaceNet& operator=(const FaceNet&) = delete;

    bool ok() const;
    QString error() const;

    // The print of a kChipSide × kChipSide chip (any colour format): kLength floats; empty when the
    // network is not ok or the chip has another size. Any thread.
    QVector<float> describe(const QImage& chip) const;

    // The process's network, from facemodel::defaultDir(), built on the first call (any thread).
    static FaceNet& shared();

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

}  // namespace vision
