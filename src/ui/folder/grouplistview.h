#pragma once

#include "core/library/mediagroup.h"
#include "ui/folder/groupcard.h"
#include "ui/kit/recyclinglist.h"

class GroupListModel;
class Library;
class ThumbCache;

// The vertical list of media groups of the duplicate tasks: a RecyclingList of GroupCards, so only
// the cards in view (and one either side) exist and ask for thumbnails. New groups (rebuilt with new
// ids) rebind the cards by row and keep the scroll position. The library and the cache must outlive
// the list. UI thread.
class GroupListView : public RecyclingList {
    Q_OBJECT
public:
    GroupListView(Library& lib, ThumbCache& cache, GroupCard::Badge badge, bool showBest, QWidget* parent = nullptr);
    ~GroupListView() override;

    void setGroups(const QList<MediaGroup>& groups);
    GroupListModel* groupModel() const { return model_; }
    // The card bound to the row, or null when the row has none now.
    GroupCard* card(int row) const;

private:
    GroupListModel* model_;
};
