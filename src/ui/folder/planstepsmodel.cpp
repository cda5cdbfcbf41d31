/*
 * Hands a table view the steps of a plan as short paths, with colours, tooltips and notes chosen
 * by column and role. data() screens the index and asks shortForm() for path text, which fills one
 * cache slot per cell on first use. The steps and the cache get their size together in the
 * constructor, and neither is resized later.
 */
#include "ui/folder/planstepsmodel.h"

#include "platform/l10n.h"
#include "ui/kit/plaintext.h"
#include "ui/kit/theme.h"

#include <algorithm>

PlanStepsModel::PlanStepsModel(const QList<Step>& steps, planpaths::Roots roots, QObject* parent)
    : QAbstractTableModel(parent), steps_(steps.mid(0, kMaxRows)), roots_(std::move(roots)),
      trashText_(l10n::t("Çöp Kutusu")), cache_(size_t(steps_.size()) * 2)
{
    // cache_ takes its size from the capped steps_, which works because steps_ is declared before
    // it: 3000 steps give 2000 rows and 4000 slots.
    hasNotes_ = std::any_of(steps_.cbegin(), steps_.cend(), [](const Step& s) { return s.note.has_value(); });
}

int PlanStepsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(steps_.size());
}

int PlanStepsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

const QString& PlanStepsModel::shortForm(int row, int column) const
{
    // Row 3's target column uses slot 3 * 2 + 1 = 7. The returned reference stays good because the
    // vector never grows.
    std::optional<QString>& slot = cache_[size_t(row) * 2 + size_t(column)];
    if (!slot) {
        const Step& s = steps_.at(row);
        slot = planpaths::rel(column == fileColumn ? std::optional<QString>(s.from) : s.to, roots_);
        ++relComputed_;
    }
    return *slot;
}

QVariant PlanStepsModel::data(const QModelIndex& index, int role) const
{
    // A column past the target would land in the next row's slots, so it is turned away here.
    if (!index.isValid() || index.row() >= steps_.size() || index.column() > targetColumn)
        return {};
    const Step& s = steps_.at(index.row());
    const bool trash = s.action == Step::Action::trash;
    if (index.column() == fileColumn) {
        switch (role) {
        case Qt::DisplayRole: return shortForm(index.row(), fileColumn);
        case Qt::ToolTipRole: return plainTip(s.from);
        default: return {};
        }
    }
    switch (role) {
    // A trash step's target never reaches shortForm(), so its slot stays empty.
    case Qt::DisplayRole: return trash ? trashText_ : shortForm(index.row(), targetColumn);
    case Qt::ForegroundRole: return Theme::color(trash ? PaletteColor::red : PaletteColor::teal);
    case NoteRole: return s.note ? QVariant(*s.note) : QVariant();
    default: return {};
    }
}

QVariant PlanStepsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case fileColumn: return l10n::t("Dosya");
    case targetColumn: return l10n::t("Nereye");
    default: return {};
    }
}
