#pragma once

#include <QList>
#include <QString>

#include <optional>

// The values a fetch gives: one asset of the library and the files (resources) that make it up.
// Plain values, copied freely and usable on any thread; they are a snapshot of the row as it was
// read and never change afterwards.
namespace photolib {

enum class MediaType { unknown = 0, image = 1, video = 2, audio = 3 };

// Bits of Asset::mediaSubtypes; other bits are kept as stored.
namespace MediaSubtype {
inline constexpr int photoScreenshot = 1 << 2;
}

// Bits of Asset::sourceType.
namespace SourceType {
inline constexpr int userLibrary = 1 << 0;
inline constexpr int cloudShared = 1 << 1;
}

// The role of a file in its asset; other numbers are kept as stored.
enum class ResourceType {
    photo = 1,
    video = 2,
    audio = 3,
    alternatePhoto = 4,
    fullSizePhoto = 5,
    fullSizeVideo = 6,
};

struct Coordinate {
    double latitude = 0;
    double longitude = 0;
    friend bool operator==(const Coordinate&, const Coordinate&) = default;
};

struct AssetResource {
    QString assetLocalIdentifier;
    ResourceType type = ResourceType::photo;
    QString originalFilename;           // text only: the file is named by the library, not by it
    std::optional<qint64> fileSize;     // bytes, as recorded; absent when unknown
    int ordinal = 0;                    // place among the asset's resources; names its file
    QString fileExtension;              // lower case, [a-z0-9]{0,10}; names its file
    friend bool operator==(const AssetResource&, const AssetResource&) = default;
};

struct Asset {
    QString localIdentifier;  // upper-case UUID, never changed or reused
    MediaType mediaType = MediaType::unknown;
    int mediaSubtypes = 0;
    int sourceType = 0;
    // Seconds since 1970-01-01 UTC exactly as stored (never rounded through a date type).
    std::optional<double> creationDate;
    std::optional<double> modificationDate;
    qint64 pixelWidth = 0;
    qint64 pixelHeight = 0;
    double duration = 0;  // seconds; 0 for photos
    std::optional<Coordinate> location;
    std::optional<QString> burstIdentifier;
    bool favorite = false;
    bool hidden = false;
    double addedDate = 0;
    std::optional<double> trashedDate;
    // The asset's resources in ordinal order, loaded with the row (PhotoLibrary::resources gives
    // them).
    QList<AssetResource> resources;
    friend bool operator==(const Asset&, const Asset&) = default;
};

// The resource that stands for the asset: the first photo, video or full-size photo in one pass;
// else the first resource; null when there is none.
const AssetResource* mainResource(const QList<AssetResource>& resources);

}  // namespace photolib
