#pragma once

#include <QImage>
#include <QPointF>
#include <QVector>

#include <optional>
#include <utility>

// Our own face descriptor: the crop is aligned by the eye centres to a small grey square, its
// lighting normalised, then described by uniform-LBP histograms on a grid and gradient-orientation
// histograms; the result is centred by a fixed corpus mean and has unit length. Two prints of one
// face under other light, scale, a small roll, JPEG or a light blur stay below 0.45; different
// people lie above 0.62. Thread-safe, no shared state.
namespace vision::faceprint {

// Side of the aligned square.
constexpr int kSide = 80;
// Where the eye centres land in the square, as fractions of the side.
constexpr double kEyeY = 0.30;
constexpr double kLeftEyeX = 0.32;
constexpr double kRightEyeX = 0.68;

using EyeCentres = std::pair<QPointF, QPointF>;  // image-left eye, image-right eye (crop pixels)

int length();

// Eye centres guessed for a crop that is a face box enlarged by 15 % a side (no landmarks known).
EyeCentres guessedEyes(const QSize& cropSize);

// The aligned square, kSide × kSide values, lighting normalised (zero mean, unit spread); empty for
// an empty crop.
QVector<float> alignedSquare(const QImage& crop, const std::optional<EyeCentres>& eyes);

// How the blocks are taken: the blur before coding and the LBP noise margin (in units of the
// square's spread). The defaults are the frozen descriptor's; the calibration tool tries others.
struct Options {
    double blurSigma;
    float lbpThreshold;
};
Options frozenOptions();

// The descriptor blocks before centring (each block of unit length); empty for an empty crop.
QVector<float> rawBlocks(const QImage& crop, const std::optional<EyeCentres>& eyes, const Options& options = frozenOptions());

// The face print (length() floats, unit length); empty for an empty crop.
QVector<float> facePrint(const QImage& crop, const std::optional<EyeCentres>& eyes);

// The constants that turn raw blocks into a print: raw − alpha·mean, blocks weighted, unit length,
// then a constant last component `tail` (which scales all distances by 1/√(1+tail²)).
struct Constants {
    const float* mean = nullptr;  // lbpBlockLength() + gradientBlockLength() values
    float alpha = 1;
    float lbpWeight = 1;
    float gradWeight = 1;
    float tail = 0;
};
Constants frozenConstants();
// The calibration tool tries constants through this; facePrint uses the frozen ones.
QVector<float> finish(const QVector<float>& raw, const Constants& k);

// Sizes of the two blocks of rawBlocks().
int lbpBlockLength();
int gradientBlockLength();

}  // namespace vision::faceprint
