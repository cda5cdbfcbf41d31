#pragma once

#include "core/library/mediagroup.h"

#include <QWidget>

#include <functional>

class FitLabel;
class FolderTileModel;
class Library;
class ThumbCache;
class TileStripView;

// One card of a group list, made once and bound to one group after another by the list: on a
// rounded wash (radius 12, 10 padding), the title line (the group's title, 12.5 semibold, elided;
// with best shown, the detail text, 11 secondary, and, in the similar section only, "· öneri: " and
// the library's explanation of the best, 11 green, when there is one), then a strip of 128 tiles of
// the group's ids the library knows, marks on, the best framed when best is shown, each tile with
// the badge function's text. A click on a tile toggles its mark in the library. Its parts are named
// "<list>.rowN.title", ".detail", ".advice" and ".strip" after the row N it shows. UI thread; the
// library and the cache must outlive the card.
class GroupCard : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTileSide = 128;
    // The space around the card inside its row: half the gap between cards above and below, the
    // list's side padding left and right.
    static constexpr int kRowMarginV = 7;
    static constexpr int kRowMarginH = 22;

    using Badge = std::function<QString(qint64 id)>;

    GroupCard(Library& lib, ThumbCache& cache, Badge badge, bool showBest, QWidget* parent = nullptr);

    // Shows the group as row `row` of the list named `list`.
    void bind(const MediaGroup& group, int row, const QString& list);

    // The height a row needs, in the fonts and style of this run.
    static int rowHeight();

    // The recommendation line's text for a group ("· öneri: …"), empty when it is not shown.
    static QString adviceText(const Library& lib, const MediaGroup& group, bool showBest);

    FitLabel* title() const { return title_; }
    FitLabel* detail() const { return detail_; }
    FitLabel* advice() const { return advice_; }
    TileStripView* strip() const { return strip_; }
    FolderTileModel* tiles() const { return tiles_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    Library& lib_;
    bool showBest_;
    FitLabel* title_;
    FitLabel* detail_;
    FitLabel* advice_;
    TileStripView* strip_;
    FolderTileModel* tiles_;
};
