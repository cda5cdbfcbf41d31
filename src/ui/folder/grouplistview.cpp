#include "ui/folder/grouplistview.h"

#include "ui/folder/grouplistmodel.h"

GroupListView::GroupListView(Library& lib, ThumbCache& cache, GroupCard::Badge badge, bool showBest, QWidget* parent)
    : RecyclingList(
          GroupCard::rowHeight(),
          [&lib, &cache, badge, showBest](QWidget* parent) { return new GroupCard(lib, cache, badge, showBest, parent); },
          [this](QWidget* widget, const QModelIndex& index) {
              static_cast<GroupCard*>(widget)->bind(model_->group(index.row()), index.row(), objectName());
          },
          parent),
      model_(new GroupListModel(this))
{
    setModel(model_);
}

GroupListView::~GroupListView()
{
    // The model is a child, deleted after the list's own part is gone: let go of it first.
    setModel(nullptr);
}

void GroupListView::setGroups(const QList<MediaGroup>& groups)
{
    model_->setGroups(groups);
}

GroupCard* GroupListView::card(int row) const
{
    return qobject_cast<GroupCard*>(rowWidget(row));
}
