/*
 * Connects a row to the painter: each paint asks the model for the row's current face, so the
 * delegate holds only sizes and no tile state.
 */
#include "ui/tiles/tiledelegate.h"

#include "ui/tiles/tilemodelbase.h"
#include "ui/tiles/tilepainter.h"
#include "ui/tiles/tilespinner.h"

#include <QPainter>

TileDelegate::TileDelegate(int side, QObject* parent) : QAbstractItemDelegate(parent), side_(side), cell_(side, side)
{
}

QRect TileDelegate::squareIn(const QRect& cell, int side)
{
    // A side of 180 in a cell 200 wide starts 10 px in.
    return QRect(cell.left() + (cell.width() - side) / 2, cell.top() + (cell.height() - side) / 2, side, side);
}

void TileDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Another kind of model, a proxy included, fails this cast and its rows stay blank.
    const auto* model = qobject_cast<const TileModelBase*>(index.model());
    if (!model)
        return;
    TilePainter::paint(*painter, squareIn(option.rect, side_), model->face(index.row()), option.palette,
                       option.direction, TileSpinnerClock::shared().angle());
}

QSize TileDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return cell_;
}
