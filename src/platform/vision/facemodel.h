#pragma once

#include <QList>
#include <QString>
#include <QVector>

#include <optional>
#include <vector>

// The weights of the learned face print, as fetched by scripts/setup: a JSON manifest that names
// every tensor with its shape and its storage (float32, or uint8 with a scale and a minimum per
// tensor), and one binary file holding the tensors back to back in manifest order. The loader reads
// both within fixed size caps and checks that the shapes account for every byte of the binary; it
// runs no code and trusts no count it has not checked. Thread-safe, no shared state.
namespace vision::facemodel {

inline constexpr char kManifestName[] = "face_recognition_model-weights_manifest.json";
inline constexpr char kWeightsName[] = "face_recognition_model.bin";

struct Tensor {
    QString name;
    QList<int> shape;
    std::vector<float> values;  // dequantised, in the manifest's (row-major) order
};

struct Weights {
    std::vector<Tensor> tensors;  // in manifest order
    const Tensor* find(const QString& name) const;
};

struct Loaded {
    std::optional<Weights> weights;
    QString error;  // why there are none (a developer's diagnosis, English); empty with weights
};

// Reads the manifest and the weights file of `dir` (the two names above).
Loaded load(const QString& dir);
Loaded load(const QString& manifestPath, const QString& weightsPath);

// Where the model is looked for: beside the program (`<program folder>/../share/fova/facemodel`,
// as an install lays it out), then the build tree's copy of the repository's data folder.
QStringList searchDirs();
// The first of searchDirs() that holds both files; empty when none does.
QString defaultDir();

}  // namespace vision::facemodel
