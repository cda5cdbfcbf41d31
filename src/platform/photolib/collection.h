#pragma once

#include <QString>

#include <optional>

// Folders (collection lists) and albums (asset collections) of the library. A folder holds folders
// and albums; an album holds assets. Plain values, usable on any thread.
namespace photolib {

enum class CollectionKind { folder = 1, album = 2 };

struct CollectionList;
struct AssetCollection;

// A folder or an album, as the sibling lists give them.
struct Collection {
    QString localIdentifier;
    CollectionKind kind = CollectionKind::album;
    std::optional<QString> localizedTitle;  // absent for an untitled collection
    friend bool operator==(const Collection&, const Collection&) = default;
};

struct CollectionList : Collection {
    CollectionList() { kind = CollectionKind::folder; }
};

struct AssetCollection : Collection {
    AssetCollection() { kind = CollectionKind::album; }
};

// The same collection as a folder or an album; none when it is of the other kind.
std::optional<CollectionList> asCollectionList(const Collection& c);
std::optional<AssetCollection> asAssetCollection(const Collection& c);

namespace detail {
// The identifier and title of `c` in a value of type T, whatever its kind.
template <class T>
T retyped(const Collection& c)
{
    T t;
    t.localIdentifier = c.localIdentifier;
    t.localizedTitle = c.localizedTitle;
    return t;
}
}  // namespace detail

}  // namespace photolib
