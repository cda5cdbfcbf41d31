#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

// A set of asset identifiers that keeps the order of first insertion, so the identifiers come out
// as they came in. Equal when it holds the same identifiers, in any order. A plain value.
class OrderedIds {
public:
    OrderedIds() = default;
    OrderedIds(std::initializer_list<QString> ids)
    {
        for (const QString& id : ids)
            insert(id);
    }

    // False when the identifier was there already (it keeps its place).
    bool insert(const QString& id)
    {
        if (members_.contains(id))
            return false;
        members_.insert(id);
        order_.append(id);
        return true;
    }
    bool contains(const QString& id) const { return members_.contains(id); }
    qsizetype size() const { return order_.size(); }
    bool isEmpty() const { return order_.isEmpty(); }
    // In the order of first insertion.
    const QStringList& values() const { return order_; }

    friend bool operator==(const OrderedIds& a, const OrderedIds& b) { return a.members_ == b.members_; }

private:
    QStringList order_;
    QSet<QString> members_;
};
