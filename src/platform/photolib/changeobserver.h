#pragma once

#include "platform/photolib/asset.h"
#include "platform/photolib/fetchresult.h"

#include <functional>
#include <memory>
#include <optional>

// Observing the library's changes, whoever makes them: this process, the owner's tool or another
// program. See PhotoLibrary::registerChangeObserver.
namespace photolib {

namespace detail {
class Catalog;
}

// How an asset fetch's answer differs now from a result it gave earlier.
struct FetchResultChangeDetails {
    FetchResult<Asset> fetchResultBeforeChanges;
    // The same fetch asked again; the next change is compared with this one.
    FetchResult<Asset> fetchResultAfterChanges;
    FetchResult<Asset> insertedObjects;  // in the new result only, in its order
    FetchResult<Asset> removedObjects;   // in the old result only, in its order
    FetchResult<Asset> changedObjects;   // in both, changed since the old result was read, in the new order
};

// One or more commits to the library, seen at once. A plain value; any thread.
class Change {
public:
    // The details for a result of an asset fetch (all assets, by identifiers or an album's, with its
    // options): the rows stamped since the result was read, for a fetch of every asset in key
    // order whose rows were only added or stamped meanwhile; else that fetch asked again now. None
    // when nothing differs, and for a result that cannot be asked again (an empty default one,
    // change details, the recently deleted) or that belongs to another library. Blocking: a read of
    // ids and change numbers.
    std::optional<FetchResultChangeDetails> changeDetailsForFetchResult(const FetchResult<Asset>& result) const;

    // Layer-internal.
    explicit Change(std::shared_ptr<detail::Catalog> catalog) : catalog_(std::move(catalog)) {}

private:
    std::shared_ptr<detail::Catalog> catalog_;
};

class ChangeObserver {
public:
    virtual ~ChangeObserver() = default;
    // Called on the library's watcher thread, one call at a time for all the observers of a library
    // object.
    virtual void photoLibraryDidChange(const Change& change) = 0;
};

namespace testing {
// Called on the watcher thread before each look at the catalogue; a test may hold it there. An
// empty function removes it.
void setBeforePoll(std::function<void()> hook);
// Called when an unregistration starts to wait for a callback that is running.
void setUnregisterWaits(std::function<void()> hook);
// Called on the watcher thread each time a look is skipped because an ObserverHold lives.
void setHeldLookSkipped(std::function<void()> hook);
// Called when taking an ObserverHold starts to wait for a look under way.
void setHoldWaits(std::function<void()> hook);
}  // namespace testing

}  // namespace photolib
