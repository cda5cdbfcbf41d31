#pragma once
// Bootstrap constants; tools/fova-calibrate rewrites this file.
namespace vision::fpconst {
inline constexpr int kLength = 656;
inline constexpr float kMean[656] = {};
inline constexpr float kFloor[7] = {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f};
inline constexpr float kWeight[7] = {1, 1, 1, 1, 1, 1, 1};
}  // namespace vision::fpconst
