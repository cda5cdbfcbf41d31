#pragma once

#include <QByteArray>
#include <QList>
#include <QVector>

#include <optional>

// The analysis record of one photo-library asset, as the analysis cache keeps it. A default record
// is a new one: the jobs set `mod` to the asset's `modified` and fill the rest. Valid only while
// `mod` equals the asset's current `modified`. No equality of its own.
struct PCache {
    double mod = 0;                               // the asset's `modified` when a job last processed it
    std::optional<QByteArray> print;              // image feature print (a video's first frame), packed
    std::optional<QList<QByteArray>> framePrints; // a video's frame prints, packed; empty: ran, got none
    double sharp = 0;
    double bright = 0.5;
    double tail = 0.5;
    double textCov = 0;
    qint64 textLines = 0;
    qint64 faces = 0;
    double eyesOpen = -1;                         // share of open eyes among the known; -1: none known
    double faceQ = -1;                            // mean capture quality; -1: none has one
    std::optional<QList<QByteArray>> facePrints;  // packed; empty: a face pass looked, kept no print
    bool quality = false;                         // the quality job processed the asset
    bool facesDone = false;                       // the faces job processed the asset
};

// The stored form of a float vector: each 32-bit IEEE float as its four bytes, little-endian, in
// order; no header, count or padding. Bit-exact for every value, NaN and infinities included.
namespace pcache {
QByteArray pack(const QVector<float>& v);
// (size ÷ 4) floats, integer division: a remainder is ignored.
QVector<float> unpack(const QByteArray& bytes);
}  // namespace pcache
