#pragma once

#include <QWidget>

class EmptyView;
class GroupListView;
class Header;
class Library;
class QPushButton;
class QStackedWidget;
class ThumbCache;

// The view of the exact section: its header ("%lld grup · fazlalıklar %@ yer kaplıyor", none
// without groups), then "Birebir kopya bulunmadı." alone while there are no exact groups; else the
// hint, "Fazlalıkları İşaretle" ("exact.markRedundant": the marks become every copy but each group's
// best), the group list ("exact.list", file names as badges, the best framed) and the mark bar that
// plans "Birebir kopyaları Çöp Kutusu'na taşı". Follows the groups, the items and the section
// through one coalesced refresh. Registered with SectionViews for Section::exact. The library and
// the cache must outlive the view. UI thread.
class ExactView : public QWidget {
    Q_OBJECT
public:
    ExactView(Library& lib, ThumbCache& cache, QWidget* parent = nullptr);

    // The header's subtitle for the library's exact groups; empty without groups.
    static QString subtitle(const Library& lib);
    // Replaces the marks with every exact copy but each group's best.
    void markRedundant();

    GroupListView* list() const { return list_; }

private:
    void refresh();

    Library& lib_;
    Header* header_;
    QStackedWidget* pages_;
    EmptyView* empty_;
    QWidget* content_;
    GroupListView* list_;
};
