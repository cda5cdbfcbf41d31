/*
 * Keeps a copy of the groups and serves their titles by row; a list equal to the one held is
 * dropped, so views see a reset only when something differs.
 */
#include "ui/folder/grouplistmodel.h"

GroupListModel::GroupListModel(QObject* parent) : QAbstractListModel(parent) {}

void GroupListModel::setGroups(const QList<MediaGroup>& groups)
{
    if (groups == groups_)
        return;
    beginResetModel();
    groups_ = groups;
    endResetModel();
}

int GroupListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(groups_.size());
}

QVariant GroupListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= groups_.size() || role != Qt::DisplayRole)
        return {};
    return groups_.at(index.row()).title;
}
