#pragma once

#include <QStyledItemDelegate>

// Paints the cells of PlanStepsModel: the text on one line at the leading edge, elided at its head
// so a path keeps its file name ("…/2024/05/IMG_0001.jpg"), in the model's foreground colour (the
// palette's text colour where it gives none); under it, where the cell has a note
// (PlanStepsModel::NoteRole), the note on a second line in orange at 10 px, cut at its end. The
// lines are centred in the row together. Every row has the same height (rowHeight()), so a view with fixed sections
// never measures a row. UI thread.
class StepDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // twoLines: the rows have room for a note.
    explicit StepDelegate(bool twoLines, QObject* parent = nullptr);

    // The height of every row for the view's font.
    int rowHeight(const QFont& font) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    bool twoLines_;
};
