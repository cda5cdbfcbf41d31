#pragma once

#include "core/library/section.h"

#include <QList>
#include <QWidget>

class ChipRow;
class EmptyView;
class FolderTileModel;
class Gate;
class Header;
class Library;
class QPushButton;
class QStackedWidget;
class ThumbCache;
class TileGridView;

// The view of the four quality sections (blurry, dark, screenshots, documents): the start screen
// ("Fotoğrafları Çözümle") until the quality job has run, then the header ("%lld fotoğraf · " and
// the section's explanation), the chips of the four sections with their counts ("quality.chip.<raw
// value>"; another chip switches the library's section), "Tümünü İşaretle" ("quality.markAll": the
// section's ids join the marks), the section's tiles ("quality.grid", 132, marks on) or "Bu grupta
// fotoğraf yok.", and the mark bar that plans "%@: Çöp Kutusu'na taşı" with "Klasöre Taşı…"
// ("quality.move": the marks, else the section's ids, moved into a folder named after the section,
// the library asking where). Follows the library through one coalesced refresh. Registered with
// SectionViews for the four sections. The library and the cache must outlive the view. UI thread.
class QualityView : public QWidget {
    Q_OBJECT
public:
    QualityView(Section section, Library& lib, ThumbCache& cache, QWidget* parent = nullptr);

    // The quality sections in their chip order.
    static const QList<Section>& sections();
    // The one-line explanation of a section.
    static QString explain(Section section);
    static QString startExplanation();

    // Adds every id of the section to the marks, in one assignment.
    void markAll();
    // What "Klasöre Taşı…" moves: the marks when there are any, else the section's ids; ascending.
    QList<qint64> idsToMove() const;
    // Asks the library, queued, for the move plan into a folder named after the section.
    void move();

    Section section() const { return section_; }
    Gate* gate() const { return gate_; }
    TileGridView* grid() const { return grid_; }
    ChipRow* chips() const { return chips_; }

private:
    QWidget* makeContent();
    void refresh();

    Section section_;
    Library& lib_;
    ThumbCache& cache_;
    Gate* gate_;
    Header* header_ = nullptr;
    ChipRow* chips_ = nullptr;
    QPushButton* markAll_ = nullptr;
    QPushButton* move_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    EmptyView* empty_ = nullptr;
    TileGridView* grid_ = nullptr;
    FolderTileModel* tiles_ = nullptr;
};
