#pragma once

#include "ui/tiles/tileviewbase.h"

// One row of tiles of the given side, `spacing` apart, that scrolls sideways and shows no scroll
// bars; as high as a tile. A vertical wheel is left to the list the strip stands in; Shift+wheel or
// a horizontal wheel scrolls the strip. The prefetch is one tile either side. Everything else as
// TileViewBase.
class TileStripView : public TileViewBase {
    Q_OBJECT
public:
    explicit TileStripView(int side, int spacing = 8, QWidget* parent = nullptr);

protected:
    Range visibleRows() const override;
    int prefetch() const override { return 1; }
    void wheelEvent(QWheelEvent* event) override;

private:
    int spacing_;
};
