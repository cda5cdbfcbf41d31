#pragma once

#include <QImage>

#include <array>
#include <vector>

// The parts of the feature print before they are centred and weighted. Only the print itself and
// the calibration tool use this; everyone else calls vision::featurePrint.
namespace vision::fpblocks {

enum Block {
    LightLayout,   // 8×8 grid of L* (Lab), normalised per image
    ChromaLayout,  // 4×4 grid of a*, b*
    Gradients,     // gradient-orientation histograms on a 1×1, 2×2, 4×4 pyramid
    Dct,           // low-frequency DCT of a 32×32 grey reduction
    ColourHist,    // soft HSV histogram, square-root weighted
    Texture,       // uniform LBP histogram, square-root weighted
    FineTexture,   // the same and the stroke orientations at twice the resolution
    Detail,        // 16×16 fine layout residual; weighted by how much the image looks like a text page
    BlockCount
};

inline constexpr std::array<int, BlockCount> kBlockSizes = {64, 32, 168, 35, 78, 59, 67, 256};

constexpr int blockOffset(int b)
{
    int o = 0;
    for (int i = 0; i < b; ++i)
        o += kBlockSizes[size_t(i)];
    return o;
}

inline constexpr int kRawLength = blockOffset(BlockCount);

struct Raw {
    std::array<std::vector<float>, BlockCount> blocks;
    float textness = 0;  // 0…1: a page of text on bright paper
};

// What a block's weight is scaled by for this picture: the fine layout only counts on text pages.
inline float gate(const Raw& raw, int block)
{
    return block == Detail ? raw.textness : 1.0f;
}

// False for a null image.
bool computeRaw(const QImage& image, Raw& out);

struct Params {
    const float* mean = nullptr;             // kRawLength values
    std::array<float, BlockCount> floor{};   // a block shorter than this after centring is not stretched
    std::array<float, BlockCount> weight{};
};

// Centres each block by the corpus mean and divides it by the larger of its length and its floor.
void centre(Raw& raw, const Params& params);

// The unit-length print of a centred Raw.
std::vector<float> assemble(const Raw& centred, const Params& params);

}  // namespace vision::fpblocks
