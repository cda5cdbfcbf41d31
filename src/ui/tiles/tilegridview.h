#pragma once

#include "ui/tiles/tileviewbase.h"

// The wrapping grid of tiles: as many columns as fit tiles of the given side with at least `spacing`
// between them (AdaptiveGrid::columnsFor), the cells sharing the width equally and the square centred
// in each; rows side + spacing high. Vertical scrolling by pixels; the prefetch is one tile row above
// and one below. Everything else as TileViewBase.
class TileGridView : public TileViewBase {
    Q_OBJECT
public:
    explicit TileGridView(int side, int spacing = 10, QWidget* parent = nullptr);

    int columns() const { return columns_; }
    QSize cellSize() const;

protected:
    Range visibleRows() const override;
    int prefetch() const override { return columns_; }
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateCells();

    int spacing_;
    int columns_ = 1;
};
