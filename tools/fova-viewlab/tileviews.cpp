// Lab pages of the tiles: "tilegrid" (every item of the library in a tile grid, marks on) and
// "strip" (tile strips in a scrolling list: every item, then one strip per exact-copy group), with
// the file actions' menu; and the state the tile views and the preview report.
#include "labstate.h"
#include "labviews.h"

#include "core/library/library.h"
#include "platform/text.h"
#include "ui/engines.h"
#include "ui/folder/fileactions.h"
#include "ui/folder/previewdialog.h"
#include "ui/tiles/foldertilemodel.h"
#include "ui/tiles/tilegridview.h"
#include "ui/tiles/tilestripview.h"

#include <QJsonArray>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int kGridSide = 128;
constexpr int kStripSide = 96;

// Keeps the order of lib.items(), so the grid page and the first strip of the strip page are given
// the same sequence.
QList<qint64> allIds(const Library& lib)
{
    QList<qint64> ids;
    ids.reserve(lib.items().size());
    for (const MediaItem& m : lib.items())
        ids << m.id;
    return ids;
}

// The best items of the result groups, and a badge (the byte size) on every member of an exact group.
void dressUp(FolderTileModel& model, const Library& lib)
{
    // Sets, because one item can be the best of several groups, exact and similar, and is then
    // entered once; a group without a best item adds nothing.
    QSet<qint64> best, copies;
    for (const QList<MediaGroup>* groups : {&lib.exactGroups(), &lib.similarGroups()})
        for (const MediaGroup& g : *groups)
            if (g.best)
                best.insert(*g.best);
    for (const MediaGroup& g : lib.exactGroups())
        for (qint64 id : g.items)
            copies.insert(id);
    model.setBestIds(best);
    // The function can run long after this call has returned, so it owns its copy of the set. The
    // model is held by reference and must outlive the function. Exact groups found later do not
    // change which tiles get a badge.
    model.setBadge([&model, copies](qint64 id) {
        // Both an id outside the exact groups and an id the model has no item for end in a null
        // pointer, which gives an empty badge text.
        const MediaItem* m = copies.contains(id) ? model.item(id) : nullptr;
        return m ? text::byteCount(m->size) : QString();
    });
}

// The model becomes a child of the given parent. Both callers pass the view that will show it, so
// the model is deleted together with that view and needs no other owner.
FolderTileModel* folderModel(const Engines& e, const QList<qint64>& ids, QObject* parent)
{
    auto* model = new FolderTileModel(e.library, e.thumbs, parent);
    model->setMarking(true);
    model->setIds(ids);
    dressUp(*model, e.library);
    return model;
}

// Runs during static initialisation, before main(), and only stores the factory; widgets are made
// when the lab asks for the page. The name has no ':' at its end, so the page takes no argument,
// and the factory has no failure to report.
const LabViews::Registration gridPage(QStringLiteral("tilegrid"),
                                      [](const Engines& e, const QString&, QWidget* parent, QString*) -> QWidget* {
                                          auto* page = new QWidget(parent);
                                          auto* column = new QVBoxLayout(page);
                                          column->setContentsMargins(12, 12, 12, 12);
                                          auto* grid = new TileGridView(kGridSide, 10, page);
                                          // The view has to exist before its model, as it is the
                                          // model's parent.
                                          auto* model = folderModel(e, allIds(e.library), grid);
                                          grid->setTileModel(model);
                                          FileActions::attach(*grid, *model);
                                          column->addWidget(grid);
                                          return page;
                                      });

TileStripView* strip(const Engines& e, const QList<qint64>& ids, std::optional<qint64> best, QWidget* parent)
{
    auto* view = new TileStripView(kStripSide, 8, parent);
    auto* model = folderModel(e, ids, view);
    // Comes after folderModel(), which has already given the model the best ids of the whole
    // library. For a group's strip its own best item is therefore set last; without one, as in the
    // strip of every item, the library-wide ids stay.
    if (best)
        model->setBestIds({*best});
    view->setTileModel(model);
    FileActions::attach(*view, *model);
    return view;
}

const LabViews::Registration stripPage(QStringLiteral("strip"),
                                       [](const Engines& e, const QString&, QWidget* parent, QString*) -> QWidget* {
                                           auto* scroll = new QScrollArea(parent);
                                           // The state file lists widgets by objectName, so the
                                           // name is what makes the list appear there.
                                           scroll->setObjectName(QStringLiteral("strips.list"));
                                           // Lets the content follow the width of the visible
                                           // area; otherwise it would keep its own size and the
                                           // strips would not adapt to --size.
                                           scroll->setWidgetResizable(true);
                                           scroll->setFrameShape(QFrame::NoFrame);
                                           // Made without a parent, since setWidget() below takes
                                           // ownership. That call comes last, when the layout and
                                           // the strips are in place.
                                           auto* content = new QWidget;
                                           auto* column = new QVBoxLayout(content);
                                           column->setContentsMargins(12, 12, 12, 12);
                                           column->setSpacing(14);
                                           column->addWidget(strip(e, allIds(e.library), std::nullopt, content));
                                           for (const MediaGroup& g : e.library.exactGroups())
                                               column->addWidget(strip(e, g.items, g.best, content));
                                           // Takes up the spare height, so a few strips stay
                                           // together at the top instead of being spread over the
                                           // page.
                                           column->addStretch(1);
                                           scroll->setWidget(content);
                                           return scroll;
                                       });

// The words are part of the state file's format and name what is seen: a loading tile is written
// as "spinner", one without a picture as "glyph".
QString pictureName(TileFace::Picture p)
{
    switch (p) {
    case TileFace::Picture::image: return QStringLiteral("image");
    case TileFace::Picture::loading: return QStringLiteral("spinner");
    case TileFace::Picture::none: return QStringLiteral("glyph");
    }
    return {};
}

// A tile view: "shown", the tiles in view ({"row", "id", "picture": image|spinner|glyph, "marked"
// (null without marks), "best", "tip": the tooltip's text}), and "prefetch", the rows its model was
// asked for ({"first", "last"}).
const labstate::Fields tileFields([](const QWidget& w, QJsonObject& entry) {
    // Called for every named widget, so anything but a tile view leaves here, as does a tile view
    // that has no model yet.
    const auto* view = qobject_cast<const TileViewBase*>(&w);
    if (!view || !view->tileModel())
        return;
    const TileModelBase& model = *view->tileModel();
    QJsonArray shown;
    // Both ends of the range belong to it: 4 to 6 gives three entries. When last is below first
    // the loop does not run and "shown" is written as an empty array.
    const TileViewBase::Range rows = view->shownRows();
    for (int r = rows.first; r <= rows.last; ++r) {
        const TileFace face = model.face(r);
        // An invalid value means the model has no marks to report; it is written as null, so a
        // script can tell it from an unmarked tile, which is false.
        const QVariant marked = model.data(model.index(r), TileModelBase::MarkedRole);
        shown << QJsonObject{{QStringLiteral("row"), r},
                             {QStringLiteral("id"), model.idAt(r)},
                             {QStringLiteral("picture"), pictureName(face.picture)},
                             {QStringLiteral("marked"), marked.isValid() ? QJsonValue(marked.toBool()) : QJsonValue()},
                             {QStringLiteral("best"), face.look.bestTag},
                             {QStringLiteral("tip"), model.tooltipText(r)}};
    }
    entry.insert(QStringLiteral("shown"), shown);
    const TileViewBase::Range wanted = view->wantedRows();
    entry.insert(QStringLiteral("prefetch"),
                 QJsonObject{{QStringLiteral("first"), wanted.first}, {QStringLiteral("last"), wanted.last}});
});

// The preview: "state" (loading, shown, failed) and "path".
const labstate::Fields previewFields([](const QWidget& w, QJsonObject& entry) {
    const auto* preview = qobject_cast<const PreviewDialog*>(&w);
    if (!preview)
        return;
    // Indexed by the numeric value of the dialog's state, so the order here must follow that enum,
    // and a state added there needs its name here.
    static const char* const names[] = {"loading", "shown", "failed"};
    entry.insert(QStringLiteral("state"), QString::fromLatin1(names[int(preview->state())]));
    entry.insert(QStringLiteral("path"), preview->path());
});

}  // namespace
