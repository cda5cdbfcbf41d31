#pragma once

#include "platform/photolib/asset.h"
#include "platform/photolib/collection.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace photolib {

namespace detail {
template <class T>
class FetchData;
}

// The ordered answer of a fetch. Immutable and implicitly shared: copies are cheap and equal to
// each other, and a result is equal only to itself and its copies (two fetches of the same rows are
// two results). Usable on any thread at once. The identifiers are held from the fetch on; the rows
// are read when first asked for, a page of 256 at a time, each thread through its own read-only
// connection, and stay readable after the library object is gone. A row that vanished from the
// catalogue before its page was read comes back with its identifier only and MediaType::unknown.
template <class T>
class FetchResult {
public:
    FetchResult();  // empty
    explicit FetchResult(std::shared_ptr<const detail::FetchData<T>> d);  // layer only

    qsizetype count() const;
    bool isEmpty() const { return count() == 0; }
    // 0 <= index < count(); an index outside gives a default value and a log line.
    T objectAt(qsizetype index) const;
    std::optional<T> firstObject() const;
    std::optional<T> lastObject() const;
    QStringList localIdentifiers() const;
    // Calls f for each object in order until it sets stop.
    void enumerate(const std::function<void(const T& object, qsizetype index, bool& stop)>& f) const;

    class const_iterator {
    public:
        const_iterator(const FetchResult* r, qsizetype i) : r_(r), i_(i) {}
        T operator*() const { return r_->objectAt(i_); }
        const_iterator& operator++()
        {
            ++i_;
            return *this;
        }
        bool operator==(const const_iterator& o) const { return i_ == o.i_; }

    private:
        const FetchResult* r_;
        qsizetype i_;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, count()}; }

    friend bool operator==(const FetchResult& a, const FetchResult& b) { return a.d_ == b.d_; }

    // Layer-internal: the shared state (row keys, catalogue).
    const detail::FetchData<T>& data() const;

private:
    std::shared_ptr<const detail::FetchData<T>> d_;
};

extern template class FetchResult<Asset>;
extern template class FetchResult<Collection>;
extern template class FetchResult<CollectionList>;
extern template class FetchResult<AssetCollection>;

}  // namespace photolib
