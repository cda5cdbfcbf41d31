#pragma once

#include <QLayout>
#include <QList>

// A grid of equal columns that fills its width: as many columns of at least minColumnWidth as fit
// (at least one), columns = max(1, ⌊(W + spacing) / (minColumnWidth + spacing)⌋), rows as high as
// their highest item (height for width where an item has it). A resize only moves the items.
class AdaptiveGrid : public QLayout {
    Q_OBJECT
public:
    AdaptiveGrid(int minColumnWidth, int columnSpacing, int rowSpacing, QWidget* parent = nullptr);
    ~AdaptiveGrid() override;

    static int columnsFor(int width, int minColumnWidth, int spacing);
    // The number of columns of the last geometry.
    int columns() const { return columns_; }

    void addItem(QLayoutItem* item) override;
    int count() const override { return int(items_.size()); }
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;

    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;
    void invalidate() override;

private:
    int doLayout(const QRect& rect, bool apply) const;
    QList<QLayoutItem*> visibleItems() const;

    QList<QLayoutItem*> items_;
    int minColumnWidth_;
    int columnSpacing_;
    int rowSpacing_;
    int columns_ = 1;
    mutable int cachedWidth_ = -1;
    mutable int cachedHeight_ = 0;
};
