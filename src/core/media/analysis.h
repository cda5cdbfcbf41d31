#pragma once

#include <QList>
#include <QRectF>
#include <QVector>

#include <optional>

// The length of a face print: the learned descriptor's 128 floats. A stored print of another length
// (an older descriptor) counts as not made: the persons job analyses that photo again.
inline constexpr qsizetype kFacePrintLength = 128;

// One face of an analysed image.
struct FaceInfo {
    QRectF box;                        // normalised to the image (0…1), origin at the lower left
    std::optional<bool> eyesOpen;      // absent when the landmarks lack an eye
    std::optional<float> quality;      // capture quality 0…1 of the paired quality reading
    std::optional<QVector<float>> print;  // face print; only when faces were asked for

    // A print of the current descriptor (kFacePrintLength floats).
    bool hasCurrentPrint() const { return print && print->size() == kFacePrintLength; }

    friend bool operator==(const FaceInfo&, const FaceInfo&) = default;
};

// One image's analysis result. Plain value; the Photos cache converts it to a record of its own.
struct Analysis {
    std::optional<QVector<float>> print;  // feature print of the whole image
    double sharpness = 0;                 // largest Laplacian variance of the 16 tiles
    double brightness = 0.5;              // mean grey / 255
    double darkTail = 0.5;                // grey level / 255 where the histogram reaches 95 %
    QList<FaceInfo> faces;
    double textCoverage = 0;              // sum of the text boxes' areas (can exceed 1)
    qint64 textLines = 0;
    bool didQuality = false;
    bool didFaces = false;
    // The face pass ran (faces, eye state and capture quality are known, face prints only with
    // didFaces), so an empty `faces` means nobody is in the picture rather than not looked for.
    bool didFacePass = false;

    friend bool operator==(const Analysis&, const Analysis&) = default;
};
