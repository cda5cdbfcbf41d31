/*
 * Turns a fixed-size face chip into a 128-value vector with a residual network assembled layer by
 * layer in OpenCV. Construction loads the tensors, checks them against a list derived from the
 * block table, adds the layers, and makes one trial run before the object counts as usable. The
 * same block table drives the check and the build, so an edit there reaches both. Later calls
 * scale the pixels into colour planes and run the graph under a mutex, because all runs share one
 * network.
 */
#include "platform/vision/facenet.h"

#include "platform/vision/facemodel.h"

#include <opencv2/core.hpp>
#include <opencv2/dnn.hpp>

#include <mutex>
#include <vector>

namespace vision {

namespace {

// The residual blocks after the 7 × 7 stem, in manifest order. A down block halves the side with a
// stride-2 convolution on one path and a 2 × 2 average pool on the shortcut.
struct Block {
    const char* name;
    int in;
    int out;
    bool down;
};
// Each `in` equals the `out` of the row before, and the first equals kStemChannels; breaking this
// chain would give layers whose channel counts do not fit. The table holds 14 blocks of two
// convolutions, which with the stem makes 29, and at four tensors each plus the final matrix 117
// tensors.
constexpr Block kBlocks[] = {
    {"conv32_1", 32, 32, false},       {"conv32_2", 32, 32, false},     {"conv32_3", 32, 32, false},
    {"conv64_down", 32, 64, true},     {"conv64_1", 64, 64, false},     {"conv64_2", 64, 64, false},
    {"conv64_3", 64, 64, false},       {"conv128_down", 64, 128, true}, {"conv128_1", 128, 128, false},
    {"conv128_2", 128, 128, false},    {"conv256_down", 128, 256, true}, {"conv256_1", 256, 256, false},
    {"conv256_2", 256, 256, false},    {"conv256_down_out", 256, 256, true},
};
constexpr int kStemChannels = 32;
constexpr int kStemKernel = 7;
constexpr char kStem[] = "conv32_down/conv";
constexpr char kMatrix[] = "fc";
// Averaging leaves one value per channel, so this must equal the `out` of the last block.
constexpr int kFeatures = 256;

// Input scaling: (v − mean) / 256 per channel, R, G, B planes.
constexpr float kMean[3] = {122.782f, 117.001f, 104.298f};
constexpr float kInputScale = 1.0f / 256.0f;

// Every tensor the network reads, in the order the manifest must list them.
QList<std::pair<QString, QList<int>>> expectedTensors()
{
    QList<std::pair<QString, QList<int>>> out;
    auto conv = [&out](const QString& p, int k, int in, int n) {
        out.append({p + QStringLiteral("/conv/filters"), {k, k, in, n}});
        out.append({p + QStringLiteral("/conv/bias"), {n}});
        out.append({p + QStringLiteral("/scale/weights"), {n}});
        out.append({p + QStringLiteral("/scale/biases"), {n}});
    };
    conv(QStringLiteral("conv32_down"), kStemKernel, 3, kStemChannels);
    for (const Block& b : kBlocks) {
        conv(QLatin1String(b.name) + QStringLiteral("/conv1"), 3, b.in, b.out);
        conv(QLatin1String(b.name) + QStringLiteral("/conv2"), 3, b.out, b.out);
    }
    out.append({QString::fromLatin1(kMatrix), {kFeatures, FaceNet::kLength}});
    return out;
}

// Name, shape and position must all match, and extra tensors are refused. The builder depends on
// this: it dereferences what find() returns without a null check and indexes the values by the
// expected shape.
QString checkTensors(const facemodel::Weights& w)
{
    const auto expected = expectedTensors();
    if (w.tensors.size() != std::size_t(expected.size()))
        return QStringLiteral("the manifest lists %1 tensors, the network has %2").arg(w.tensors.size()).arg(expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const facemodel::Tensor& t = w.tensors[std::size_t(i)];
        if (t.name != expected[i].first || t.shape != expected[i].second)
            return QStringLiteral("tensor %1 is %2, the network expects %3").arg(i).arg(t.name, expected[i].first);
    }
    return {};
}

// Appends layers to the net and hands back each one's id, which the caller uses to wire the next
// layer. Id 0 is the network's input. The net and the weights are held by reference and must
// outlive the builder.
class Builder {
public:
    Builder(cv::dnn::Net& net, const facemodel::Weights& w)
        : net_(net), w_(w)
    {
    }

    // A convolution with its bias, the per-channel scale and shift folded into its weights.
    // Filters come as [k][k][in][out], the library wants [out][in][k][k].
    int conv(int input, const QString& prefix, int k, int in, int out, int stride, int pad)
    {
        const std::vector<float>& f = w_.find(prefix + QStringLiteral("/filters"))->values;
        const std::vector<float>& b = w_.find(prefix + QStringLiteral("/bias"))->values;
        // Swaps the last part of the prefix: "conv64_1/conv1/conv" leads to
        // "conv64_1/conv1/scale/".
        const QString scalePrefix = prefix.left(prefix.lastIndexOf(QLatin1Char('/'))) + QStringLiteral("/scale/");
        const std::vector<float>& s = w_.find(scalePrefix + QStringLiteral("weights"))->values;
        const std::vector<float>& t = w_.find(scalePrefix + QStringLiteral("biases"))->values;

        cv::Mat weights(std::vector<int>{out, in, k, k}, CV_32F);
        cv::Mat bias(out, 1, CV_32F);
        float* wp = weights.ptr<float>();
        // Folding works because s · (f·x + b) + t equals (s·f)·x + (s·b + t). With s = 2, b = 3
        // and t = 1 the filter doubles and the bias becomes 7.
        for (int ky = 0; ky < k; ++ky)
            for (int kx = 0; kx < k; ++kx)
                for (int ci = 0; ci < in; ++ci)
                    for (int co = 0; co < out; ++co)
                        wp[((std::size_t(co) * in + ci) * k + ky) * k + kx] =
                            f[((std::size_t(ky) * k + kx) * in + ci) * out + co] * s[std::size_t(co)];
        for (int co = 0; co < out; ++co)
            bias.at<float>(co) = b[std::size_t(co)] * s[std::size_t(co)] + t[std::size_t(co)];

        cv::dnn::LayerParams lp;
        lp.set("kernel_size", k);
        lp.set("stride", stride);
        lp.set("pad", pad);
        lp.set("num_output", out);
        lp.set("bias_term", true);
        lp.blobs = {weights, bias};
        return add("Convolution", lp, input);
    }

    int relu(int input)
    {
        cv::dnn::LayerParams lp;
        return add("ReLU", lp, input);
    }

    int pool(int input, const char* kind, int k, int stride)
    {
        cv::dnn::LayerParams lp;
        lp.set("pool", kind);
        lp.set("kernel_size", k);
        lp.set("stride", stride);
        lp.set("pad", 0);
        // Rounding up would make a 35-pixel map 18 pixels wide instead of 17 under the 2 × 2 pool,
        // which no longer agrees with the sides computed in build().
        lp.set("ceil_mode", false);  // the library's default rounds the output size up
        return add("Pooling", lp, input);
    }

    int globalAverage(int input)
    {
        cv::dnn::LayerParams lp;
        lp.set("pool", "ave");
        lp.set("global_pooling", true);
        return add("Pooling", lp, input);
    }

    // Zeros appended: `channels` after the last channel, `pixels` below and right of the map.
    int pad(int input, int channels, int pixels)
    {
        if (channels == 0 && pixels == 0)
            return input;
        cv::dnn::LayerParams lp;
        // The numbers are before and after pairs for batch, channel, row and column; the before
        // entries stay zero.
        const int p[] = {0, 0, 0, channels, 0, pixels, 0, pixels};
        lp.set("paddings", cv::dnn::DictValue::arrayInt(p, 8));
        lp.set("value", 0.0);
        return add("Padding", lp, input);
    }

    int sum(int a, int b)
    {
        cv::dnn::LayerParams lp;
        lp.set("operation", "sum");
        // add() wires `a` to input 0, and the second summand goes to input 1. Both must have the
        // same shape, which the padding in build() provides.
        const int id = add("Eltwise", lp, a);
        net_.connect(b, 0, id, 1);
        return id;
    }

    int matrix(int input)
    {
        const std::vector<float>& m = w_.find(QString::fromLatin1(kMatrix))->values;
        // The file stores the matrix as 256 inputs by 128 outputs while the layer wants one row
        // per output, so it is transposed.
        cv::Mat weights(FaceNet::kLength, kFeatures, CV_32F);
        for (int i = 0; i < kFeatures; ++i)
            for (int j = 0; j < FaceNet::kLength; ++j)
                weights.at<float>(j, i) = m[std::size_t(i) * FaceNet::kLength + j];
        cv::dnn::LayerParams lp;
        lp.set("num_output", FaceNet::kLength);
        lp.set("bias_term", false);
        lp.set("axis", 1);
        lp.blobs = {weights};
        return add("InnerProduct", lp, input);
    }

private:
    int add(const char* type, cv::dnn::LayerParams& lp, int input)
    {
        // The counter keeps layer names unique within the net: the stem becomes Convolution1,
        // ReLU2 and Pooling3.
        const std::string name = std::string(type) + std::to_string(++count_);
        lp.name = name;
        lp.type = type;
        const int id = net_.addLayer(name, type, lp);
        net_.connect(input, 0, id, 0);
        return id;
    }

    cv::dnn::Net& net_;
    const facemodel::Weights& w_;
    int count_ = 0;
};

}  // namespace

struct FaceNet::Impl {
    cv::dnn::Net net;
    mutable std::mutex lock;  // one run at a time: the library's network keeps its buffers
    QString error;
    bool ok = false;

    void build(const facemodel::Weights& w)
    {
        Builder b(net, w);
        // Stem: 7 × 7 stride 2 without padding, then a 3 × 3 max pool of stride 2 (150 → 72 → 35).
        int x = b.relu(b.conv(0, QString::fromLatin1(kStem), kStemKernel, 3, kStemChannels, 2, 0));
        x = b.pool(x, "max", 3, 2);
        int side = ((kChipSide - kStemKernel) / 2 + 1 - 3) / 2 + 1;
        for (const Block& blk : kBlocks) {
            const QString name = QLatin1String(blk.name);
            int path, shortcut = x;
            if (blk.down) {
                // The stride-2 path can come out a pixel smaller than the pooled shortcut: it is
                // padded with zeros below and right; a wider block's shortcut gets zero channels.
                const int convSide = (side - 3) / 2 + 1;
                // The four down blocks take the side from 35 to 17, 8, 4 and 2. From 35 both
                // formulas give 17 and no padding is needed; from 8 they give 3 and 4, so the path
                // gets one row and one column of zeros.
                const int poolSide = (side - 2) / 2 + 1;
                path = b.relu(b.conv(x, name + QStringLiteral("/conv1/conv"), 3, blk.in, blk.out, 2, 0));
                path = b.conv(path, name + QStringLiteral("/conv2/conv"), 3, blk.out, blk.out, 1, 1);
                path = b.pad(path, 0, poolSide - convSide);
                shortcut = b.pad(b.pool(x, "ave", 2, 2), blk.out - blk.in, 0);
                side = poolSide;
            } else {
                path = b.relu(b.conv(x, name + QStringLiteral("/conv1/conv"), 3, blk.in, blk.out, 1, 1));
                path = b.conv(path, name + QStringLiteral("/conv2/conv"), 3, blk.out, blk.out, 1, 1);
            }
            x = b.relu(b.sum(path, shortcut));
        }
        // Averaging reduces the final 2 × 2 map to 256 values, which the matrix projects onto the
        // 128 of the print.
        b.matrix(b.globalAverage(x));
        net.setPreferableBackend(cv::dnn::DNN_BACKEND_OPENCV);
        net.setPreferableTarget(cv::dnn::DNN_TARGET_CPU);
    }

    cv::Mat run(const cv::Mat& input)
    {
        std::lock_guard<std::mutex> g(lock);
        net.setInput(input);
        // The result of forward() can share the network's own buffer, which the next run
        // overwrites, so the clone is taken while the lock is still held.
        return net.forward().clone();
    }
};

// `ok` is set last, so each early return and each caught exception leaves an object that exists
// but refuses work, with the reason in `error`.
FaceNet::FaceNet(const QString& dir)
    : d_(std::make_unique<Impl>())
{
    if (dir.isEmpty()) {
        d_->error = QStringLiteral("no face model in %1").arg(facemodel::searchDirs().join(QStringLiteral(", ")));
        return;
    }
    facemodel::Loaded loaded = facemodel::load(dir);
    if (!loaded.weights) {
        d_->error = loaded.error;
        return;
    }
    d_->error = checkTensors(*loaded.weights);
    if (!d_->error.isEmpty())
        return;
    try {
        d_->build(*loaded.weights);
        loaded.weights.reset();  // the network holds its own (folded) copy
        // One run on a blank chip sets the network up, so a broken graph shows here and not later.
        const cv::Mat probe = d_->run(cv::Mat(std::vector<int>{1, 3, kChipSide, kChipSide}, CV_32F, cv::Scalar(0)));
        if (probe.total() != std::size_t(kLength)) {
            d_->error = QStringLiteral("the network gives %1 values, not %2").arg(probe.total()).arg(kLength);
            return;
        }
        d_->ok = true;
    } catch (const std::exception& e) {
        d_->error = QStringLiteral("the network cannot be built: %1").arg(QString::fromUtf8(e.what()));
    }
}

FaceNet::~FaceNet() = default;

bool FaceNet::ok() const
{
    return d_->ok;
}

QString FaceNet::error() const
{
    return d_->error;
}

QVector<float> FaceNet::describe(const QImage& chip) const
{
    if (!d_->ok || chip.width() != kChipSide || chip.height() != kChipSide)
        return {};
    const QImage rgb = chip.convertToFormat(QImage::Format_RGB888);
    cv::Mat input(std::vector<int>{1, 3, kChipSide, kChipSide}, CV_32F);
    float* planes = input.ptr<float>();
    constexpr int area = kChipSide * kChipSide;
    for (int y = 0; y < kChipSide; ++y) {
        // Rows are fetched one by one because QImage pads its lines to four bytes: 450 bytes of
        // pixels take up 452.
        const uchar* row = rgb.constScanLine(y);
        // Interleaved pixels become three planes of 22500 floats each; a red value of 255 becomes
        // (255 − 122.782) / 256, about 0.516.
        for (int x = 0; x < kChipSide; ++x)
            for (int c = 0; c < 3; ++c)
                planes[c * area + y * kChipSide + x] = (float(row[3 * x + c]) - kMean[c]) * kInputScale;
    }
    try {
        const cv::Mat out = d_->run(input);
        if (out.total() != std::size_t(kLength))
            return {};
        const float* p = out.ptr<float>();
        return QVector<float>(p, p + kLength);
    } catch (const std::exception&) {
        return {};
    }
}

FaceNet& FaceNet::shared()
{
    // The static is initialised once, even when several threads arrive first together. A failed
    // load is kept too: files that appear later are not picked up until the process restarts.
    static FaceNet net(facemodel::defaultDir());
    return net;
}

}  // namespace vision
