#pragma once

#include "core/library/plan.h"
#include "ui/folder/planpaths.h"

#include <QAbstractTableModel>
#include <QList>

#include <optional>
#include <vector>

// The steps of a plan as the plan sheet lists them: the first kMaxRows steps in plan order, two
// columns, "Dosya" (the source's short form, the full path as its tooltip) and "Nereye" ("Çöp
// Kutusu" in red for a trash step, else the target's short form in teal; the note under
// NoteRole). A short form (planpaths::rel) is worked out the first time a view asks for the cell
// and kept, so a view that paints a page of rows pays for that page only. Read-only; UI thread.
class PlanStepsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kMaxRows = 2000;
    enum Column { fileColumn = 0, targetColumn = 1 };
    // The step's note (a QString) on the target column; no value without one.
    static constexpr int NoteRole = Qt::UserRole + 1;

    PlanStepsModel(const QList<Step>& steps, planpaths::Roots roots, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Whether any listed step has a note (rows are then two lines high).
    bool hasNotes() const { return hasNotes_; }
    // How many short forms were worked out so far.
    qint64 relComputed() const { return relComputed_; }

private:
    const QString& shortForm(int row, int column) const;

    QList<Step> steps_;  // the listed ones
    planpaths::Roots roots_;
    QString trashText_;
    bool hasNotes_ = false;
    mutable std::vector<std::optional<QString>> cache_;  // row * 2 + column
    mutable qint64 relComputed_ = 0;
};
