/*
 * Keeps its own copy of the journal's operations, so row count and titles agree with each other
 * until the journal's signal brings a new list.
 */
#include "ui/folder/historymodel.h"

#include "core/library/journal.h"

HistoryModel::HistoryModel(Journal& journal, QObject* parent)
    : QAbstractListModel(parent), journal_(journal), operations_(journal.operations())
{
    connect(&journal, &Journal::operationsChanged, this, &HistoryModel::handleOperationsChanged);
}

int HistoryModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(operations_.size());
}

QVariant HistoryModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= operations_.size() || role != Qt::DisplayRole)
        return {};
    return operations_.at(index.row()).title;
}

void HistoryModel::handleOperationsChanged()
{
    beginResetModel();
    // Swapped inside the reset, since views must not see rows change outside one.
    operations_ = journal_.operations();
    endResetModel();
}
