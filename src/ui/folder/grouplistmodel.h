#pragma once

#include "core/library/mediagroup.h"

#include <QAbstractListModel>
#include <QList>

// Media groups as a list model: one row per group, its title as the display text. setGroups() resets
// the model, so a list over it rebinds every row it shows and keeps its scroll offset (the groups are
// rebuilt wholesale with fresh ids; rows, not ids, are what stay put). UI thread.
class GroupListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit GroupListModel(QObject* parent = nullptr);

    void setGroups(const QList<MediaGroup>& groups);
    const QList<MediaGroup>& groups() const { return groups_; }
    // The group of a row (0 ≤ row < rowCount()).
    const MediaGroup& group(int row) const { return groups_.at(row); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QList<MediaGroup> groups_;
};
