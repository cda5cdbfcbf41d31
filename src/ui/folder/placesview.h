#pragma once

#include <QWidget>

class GroupsGrid;
class Library;
class ThumbCache;

// The view of the places section: the cities' GroupsGrid at once (no start screen, no naming), with
// whole thumbnails as covers. Follows the library's place groups through one coalesced refresh.
// Registered with SectionViews for Section::places. The engines must outlive the view. UI thread.
class PlacesView : public QWidget {
    Q_OBJECT
public:
    PlacesView(Library& lib, ThumbCache& thumbs, QWidget* parent = nullptr);

    GroupsGrid* grid() const { return grid_; }

private:
    GroupsGrid* grid_;
};
