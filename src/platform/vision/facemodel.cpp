/*
 * Loads network weights from a JSON manifest and a flat binary file into named float tensors. Both
 * files are read under a size cap; one pass over the manifest then builds a layout that is checked
 * against the binary's exact size, and a second pass decodes the bytes with a running offset.
 * Failures come back as text in the result, and the weights are set only once the last tensor has
 * been decoded. The folder search at the end picks a directory that can be handed to the loader.
 */
#include "platform/vision/facemodel.h"

#include "platform/storedfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <cstring>

namespace vision::facemodel {

namespace {

// The model's manifest is about 20 KB and its weights 6.4 MB (25 MB were every tensor float32):
// caps well above both, far below what could exhaust memory.
constexpr qint64 kManifestCap = 1 << 20;
constexpr qint64 kWeightsCap = 64 << 20;
// No tensor of a network this size has more elements; also keeps the products below overflow.
constexpr qint64 kTensorCap = 1 << 24;

QString describe(const QString& path, const storedfile::ReadResult& r)
{
    return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), r.why());
}

}  // namespace

// The search is linear and the first match wins. The pointer points into the tensors vector, so it
// lasts only as long as that vector is neither changed nor destroyed.
const Tensor* Weights::find(const QString& name) const
{
    for (const Tensor& t : tensors)
        if (t.name == name)
            return &t;
    return nullptr;
}

Loaded load(const QString& dir)
{
    return load(dir + QLatin1Char('/') + QLatin1String(kManifestName), dir + QLatin1Char('/') + QLatin1String(kWeightsName));
}

Loaded load(const QString& manifestPath, const QString& weightsPath)
{
    Loaded out;
    const storedfile::ReadResult manifest = storedfile::read(manifestPath, kManifestCap);
    if (!manifest.ok()) {
        out.error = describe(manifestPath, manifest);
        return out;
    }
    const storedfile::ReadResult bin = storedfile::read(weightsPath, kWeightsCap);
    if (!bin.ok()) {
        out.error = describe(weightsPath, bin);
        return out;
    }

    QJsonParseError parseError{};
    const QJsonDocument doc = QJsonDocument::fromJson(manifest.bytes, &parseError);
    // Returns `out` with the message set. The weights are still empty at each call, so even a
    // failure late in decoding hands out no partial set.
    auto fail = [&](const QString& why) {
        out.error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(manifestPath), why);
        return out;
    };
    if (parseError.error != QJsonParseError::NoError)
        return fail(QStringLiteral("not JSON (%1)").arg(parseError.errorString()));
    // One group of weights, stored in one file.
    if (!doc.isArray() || doc.array().size() != 1 || !doc.array().at(0).isObject())
        return fail(QStringLiteral("expected one weights group"));
    const QJsonObject group = doc.array().at(0).toObject();
    const QJsonArray entries = group.value(QStringLiteral("weights")).toArray();
    if (entries.isEmpty())
        return fail(QStringLiteral("no weights listed"));

    // First the layout: every tensor's shape and storage, and that together they fill the file.
    struct Layout {
        Tensor tensor;
        qint64 count = 0;
        bool quantised = false;
        float scale = 1;
        float minimum = 0;
    };
    std::vector<Layout> layout;
    layout.reserve(std::size_t(entries.size()));
    qint64 need = 0;
    for (const QJsonValue& v : entries) {
        const QJsonObject e = v.toObject();
        Layout l;
        Tensor& t = l.tensor;
        t.name = e.value(QStringLiteral("name")).toString();
        if (t.name.isEmpty())
            return fail(QStringLiteral("a tensor without a name"));
        if (e.value(QStringLiteral("dtype")).toString() != QLatin1String("float32"))
            return fail(QStringLiteral("%1: not a float32 tensor").arg(t.name));
        l.count = 1;
        for (const QJsonValue& d : e.value(QStringLiteral("shape")).toArray()) {
            // A dimension that is not a number reads as -1 and fails the range test below.
            const double n = d.toDouble(-1);
            if (!(n >= 1 && n <= kTensorCap) || n != std::floor(n))
                return fail(QStringLiteral("%1: bad shape").arg(t.name));
            // Both factors are at most 2^24 here, so the product stays within 2^48 and fits in 64
            // bits before the cap is tested.
            l.count *= qint64(n);
            if (l.count > kTensorCap)
                return fail(QStringLiteral("%1: too large").arg(t.name));
            t.shape << int(n);
        }
        if (t.shape.isEmpty())
            return fail(QStringLiteral("%1: no shape").arg(t.name));
        const QJsonValue q = e.value(QStringLiteral("quantization"));
        l.quantised = q.isObject();
        if (l.quantised) {
            const QJsonObject qo = q.toObject();
            if (qo.value(QStringLiteral("dtype")).toString() != QLatin1String("uint8"))
                return fail(QStringLiteral("%1: unknown quantisation").arg(t.name));
            l.scale = float(qo.value(QStringLiteral("scale")).toDouble(NAN));
            l.minimum = float(qo.value(QStringLiteral("min")).toDouble(NAN));
            if (!std::isfinite(l.scale) || !std::isfinite(l.minimum))
                return fail(QStringLiteral("%1: bad quantisation").arg(t.name));
        } else if (!q.isUndefined()) {
            return fail(QStringLiteral("%1: bad quantisation").arg(t.name));
        }
        // A 7 × 7 × 3 × 32 filter has 4704 elements and takes 4704 bytes when quantised, 18816 as
        // float32. Testing the cap after each tensor keeps the running sum small.
        need += l.quantised ? l.count : 4 * l.count;
        if (need > kWeightsCap)
            return fail(QStringLiteral("the shapes need more than %1 bytes").arg(kWeightsCap));
        layout.push_back(std::move(l));
    }
    // The decoding loops below index the bytes without bounds checks and rely on this equality. A
    // longer file is refused as well, since the manifest then does not describe it.
    if (need != bin.bytes.size())
        return fail(QStringLiteral("the shapes need %1 bytes, %2 holds %3")
                        .arg(need)
                        .arg(QDir::toNativeSeparators(weightsPath))
                        .arg(bin.bytes.size()));

    Weights w;
    w.tensors.reserve(layout.size());
    const auto* bytes = reinterpret_cast<const unsigned char*>(bin.bytes.constData());
    qint64 offset = 0;
    for (Layout& l : layout) {
        Tensor& t = l.tensor;
        t.values.resize(std::size_t(l.count));
        // With a scale of 0.5 and a minimum of -10, byte 0 gives -10, byte 20 gives 0 and byte 255
        // gives 117.5.
        if (l.quantised) {
            for (qint64 i = 0; i < l.count; ++i)
                t.values[std::size_t(i)] = float(bytes[offset + i]) * l.scale + l.minimum;
            offset += l.count;
        } else {
            // Little-endian float32, as the format stores them.
            for (qint64 i = 0; i < l.count; ++i) {
                const unsigned char* p = bytes + offset + 4 * i;
                // Assembling the word by shifts gives the same value on hosts of either byte
                // order; the memcpy then reinterprets the bits without breaking the aliasing
                // rules.
                const quint32 u = quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
                float f;
                std::memcpy(&f, &u, 4);
                if (!std::isfinite(f))
                    return fail(QStringLiteral("%1: a value that is not a number").arg(t.name));
                t.values[std::size_t(i)] = f;
            }
            offset += 4 * l.count;
        }
        w.tensors.push_back(std::move(t));
    }
    out.weights = std::move(w);
    return out;
}

QStringList searchDirs()
{
    // The program's folder is known only while a QCoreApplication exists; without one the install
    // location is left out.
    QStringList dirs;
    if (QCoreApplication::instance())
        dirs << QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/fova/facemodel"));
#ifdef FOVA_BUILD_FACEMODEL_DIR
    dirs << QStringLiteral(FOVA_BUILD_FACEMODEL_DIR);
#endif
    dirs.removeDuplicates();
    return dirs;
}

QString defaultDir()
{
    // Both files must sit in the same folder, so a manifest is never paired with weights from
    // elsewhere.
    for (const QString& d : searchDirs())
        if (QFileInfo(d + QLatin1Char('/') + QLatin1String(kManifestName)).isFile() &&
            QFileInfo(d + QLatin1Char('/') + QLatin1String(kWeightsName)).isFile())
            return d;
    return {};
}

}  // namespace vision::facemodel
