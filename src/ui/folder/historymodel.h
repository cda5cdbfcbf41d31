#pragma once

#include "core/library/plan.h"

#include <QAbstractListModel>
#include <QList>

class Journal;

// The journal's operations as a list model, newest first as the journal keeps them: one row per
// operation, its title as the display text. Reset whenever the journal's list changes. The journal
// must outlive the model. UI thread.
class HistoryModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit HistoryModel(Journal& journal, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The operation of a row (0 ≤ row < rowCount()).
    const Operation& operation(int row) const { return operations_.at(row); }

private:
    void handleOperationsChanged();

    Journal& journal_;
    QList<Operation> operations_;
};
