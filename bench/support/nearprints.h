#pragma once

#include <QVector>

#include <cmath>
#include <random>

namespace benchsupport {

// Unit feature prints of `dim` floats in runs of five near copies of one scene, the same sequence
// for the same generator: what the similar-group benchmarks compare.
class NearPrints {
public:
    explicit NearPrints(int dim) : scene_(dim) {}

    // The print of photo i; photos must come in order from 0.
    QVector<float> next(qint64 i)
    {
        if (i % 5 == 0)
            for (float& v : scene_)
                v = gauss_(rng_);
        QVector<float> p(scene_.size());
        float norm = 0;
        for (qsizetype k = 0; k < p.size(); ++k) {
            p[k] = scene_[k] + 0.15f * gauss_(rng_);
            norm += p[k] * p[k];
        }
        norm = std::sqrt(norm);
        for (float& v : p)
            v /= norm;
        return p;
    }

private:
    std::mt19937 rng_{7};
    std::normal_distribution<float> gauss_{0.f, 1.f};
    QVector<float> scene_;
};

}  // namespace benchsupport
