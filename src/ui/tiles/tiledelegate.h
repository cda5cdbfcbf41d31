#pragma once

#include <QAbstractItemDelegate>
#include <QSize>

// Paints the rows of a TileModelBase as tiles (TilePainter): a side × side square centred in the
// cell the view gives, the spinner turned by the shared clock. The cell size is the view's (its
// sizeHint); the tooltip is the model's. UI thread.
class TileDelegate : public QAbstractItemDelegate {
    Q_OBJECT
public:
    explicit TileDelegate(int side, QObject* parent = nullptr);

    int side() const { return side_; }
    void setCellSize(QSize cell) { cell_ = cell; }
    QSize cellSize() const { return cell_; }

    // The tile's square in its cell: side × side, centred.
    static QRect squareIn(const QRect& cell, int side);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int side_;
    QSize cell_;
};
