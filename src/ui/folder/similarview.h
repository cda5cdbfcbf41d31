#pragma once

#include <QWidget>

class EmptyView;
class Gate;
class GroupListView;
class Header;
class Library;
class QPushButton;
class QStackedWidget;
class SegmentedControl;
class ThumbCache;

// The view of the similar section: the start screen ("Benzerleri Bul") until the similar job has
// run, then its header ("%lld grup"), the level picker ("similar.level", 300 wide, bound to the
// library's similarity: the library regroups at once), "En İyiler Dışındakileri İşaretle"
// ("similar.markAllButBest", disabled without groups), the group list ("similar.list", the best and
// its recommendation shown) or "Benzer fotoğraf bulunmadı.", and the mark bar that plans "Benzer
// kareleri Çöp Kutusu'na taşı", always. Follows the library through one coalesced refresh.
// Registered with SectionViews for Section::similar. The library and the cache must outlive the
// view. UI thread.
class SimilarView : public QWidget {
    Q_OBJECT
public:
    SimilarView(Library& lib, ThumbCache& cache, QWidget* parent = nullptr);

    Gate* gate() const { return gate_; }
    // Null until the job has run and the content is built.
    GroupListView* list() const { return list_; }
    SegmentedControl* level() const { return level_; }

    static QString explanation();

private:
    QWidget* makeContent();
    void refresh();

    Library& lib_;
    ThumbCache& cache_;
    Gate* gate_;
    Header* header_ = nullptr;
    SegmentedControl* level_ = nullptr;
    QPushButton* markButton_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    EmptyView* empty_ = nullptr;
    GroupListView* list_ = nullptr;
};
