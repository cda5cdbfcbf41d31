/*
 * Describes the lab's current state as one JSON object and writes it to a file. snapshot()
 * combines an entry for each named widget with the state of the library, the journal, the
 * thumbnail cache, the focus, the sheet and the Trash. Field writers registered through Fields add
 * to the widget entries, so they must be registered before the snapshot is taken. Sets and folder
 * listings are sorted, which keeps the output comparable between runs.
 */
#include "labstate.h"

#include "fova-viewlab/fixtures/labengines.h"
#include "lab.h"
#include "platform/fileops.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QJsonDocument>
#include <QSaveFile>

#include <algorithm>

namespace labstate {

namespace {

QList<FieldWriter>& writers()
{
    // A static inside the function is constructed on first use, so a Fields object that is itself
    // a static in another source file can register whatever the initialization order.
    static QList<FieldWriter> w;
    return w;
}

QJsonValue optionalText(const std::optional<QString>& t)
{
    // Absent text becomes null and not "", so a reader can tell no message from an empty one.
    return t ? QJsonValue(*t) : QJsonValue(QJsonValue::Null);
}

// A widget without a name is reported by its class name; null means there is no widget at all.
QJsonValue nameOf(const QWidget* w)
{
    if (!w)
        return QJsonValue::Null;
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

QJsonObject widgetEntry(const QWidget& w)
{
    QJsonObject o{{QStringLiteral("class"), QString::fromLatin1(w.metaObject()->className())},
                  {QStringLiteral("enabled"), w.isEnabled()},
                  {QStringLiteral("visible"), w.isVisible()}};
    // The first of these properties the widget has is reported under the one key "text". A combo
    // box has no "text" and is read through "currentText", a plain text editor through
    // "plainText". An empty string still counts and ends the search.
    for (const char* property : {"text", "currentText", "plainText"}) {
        const QVariant v = w.property(property);
        if (v.isValid() && v.canConvert<QString>()) {
            o.insert(QStringLiteral("text"), v.toString());
            break;
        }
    }
    // The key is left out for buttons that cannot be checked, so its absence differs from false.
    if (const auto* b = qobject_cast<const QAbstractButton*>(&w); b && b->isCheckable())
        o.insert(QStringLiteral("checked"), b->isChecked());
    // A view without a model reports 0 rows. Otherwise only the rows directly under the root index
    // are counted, not those nested below them.
    if (const auto* v = qobject_cast<const QAbstractItemView*>(&w))
        o.insert(QStringLiteral("rows"), v->model() ? v->model()->rowCount(v->rootIndex()) : 0);
    else if (const auto* c = qobject_cast<const QComboBox*>(&w))
        o.insert(QStringLiteral("rows"), c->count());
    if (const QVariant tint = w.property("tint"); tint.isValid())
        o.insert(QStringLiteral("tint"), tint.toString());
    // The writers run last and in the order of their registration. Inserting an existing key
    // replaces its value, so a writer can override the fields set above.
    for (const FieldWriter& f : writers())
        f(w, o);
    return o;
}

QJsonObject engineState(const Library& lib, const Journal& journal)
{
    QList<qint64> marked(lib.marked().cbegin(), lib.marked().cend());
    // The marks have no dependable order of their own; sorting by number makes equal sets give
    // equal output, 3 before 12.
    std::sort(marked.begin(), marked.end());
    QJsonArray markedJson;
    for (qint64 id : marked)
        markedJson << id;

    QJsonValue plan = QJsonValue::Null;
    if (const auto& p = lib.plan())
        plan = QJsonObject{{QStringLiteral("title"), p->title},
                           {QStringLiteral("steps"), p->steps.size()},
                           {QStringLiteral("skipped"), p->skipped.size()}};

    // Each operation becomes a single string of title, number of steps and undone flag, such as
    // "Move|3|false".
    QJsonArray ops;
    for (const Operation& op : journal.operations())
        ops << QStringLiteral("%1|%2|%3").arg(op.title).arg(op.steps.size()).arg(op.undone ? "true" : "false");

    // The entries for exact, similar, faces and places count groups and not the photos in them.
    const QJsonObject counts{{QStringLiteral("exact"), lib.exactGroups().size()},
                             {QStringLiteral("similar"), lib.similarGroups().size()},
                             {QStringLiteral("blurry"), lib.blurry().size()},
                             {QStringLiteral("dark"), lib.dark().size()},
                             {QStringLiteral("screenshots"), lib.screenshots().size()},
                             {QStringLiteral("documents"), lib.documents().size()},
                             {QStringLiteral("faces"), lib.faceGroups().size()},
                             {QStringLiteral("places"), lib.placeGroups().size()}};

    return QJsonObject{{QStringLiteral("section"), section::rawValue(lib.section())},
                       {QStringLiteral("sources"), QJsonArray::fromStringList(lib.sources())},
                       {QStringLiteral("items"), lib.items().size()},
                       {QStringLiteral("marked"), markedJson},
                       {QStringLiteral("busy"), optionalText(lib.busy())},
                       {QStringLiteral("message"), optionalText(lib.message())},
                       {QStringLiteral("plan"), plan},
                       {QStringLiteral("journal"), ops},
                       {QStringLiteral("counts"), counts}};
}

// The names in the home Trash, sorted.
QStringList trashed()
{
    // Hidden includes dot files and System includes broken symbolic links, which the listing would
    // otherwise leave out. A folder that does not exist gives an empty list.
    return QDir(fileops::homeTrash() + QStringLiteral("/files"))
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

}  // namespace

Fields::Fields(FieldWriter writer)
{
    writers().append(std::move(writer));
}

QJsonObject snapshot(const Lab& lab, LabEngines& engines, const Inputs& inputs)
{
    QJsonObject widgets;
    for (const QWidget* w : lab.namedWidgets()) {
        // Of two widgets with one name the visible one is reported, as find() picks it.
        const QString name = w->objectName();
        const bool shownOverHidden =
            w->isVisible() && !widgets.value(name).toObject().value(QStringLiteral("visible")).toBool();
        // With a hidden, a visible and another visible widget of one name, the second replaces the
        // first and the third is ignored, because the stored entry already says visible.
        if (!widgets.contains(name) || shownOverHidden)
            widgets.insert(name, widgetEntry(*w));
    }
    // The statistics are copied once, so all five numbers below come from the same call.
    const ThumbCache::Stats t = engines.thumbs.stats();
    const QJsonObject thumbs{{QStringLiteral("requested"), t.requested},
                             {QStringLiteral("decoded"), t.decoded},
                             {QStringLiteral("cancelled"), t.cancelled},
                             {QStringLiteral("coalesced"), t.coalesced},
                             {QStringLiteral("pending"), t.pending}};
    // The sheet may exist without being shown; it is then reported as null, just as when there is
    // none.
    const QDialog* sheet = lab.sheet();
    return QJsonObject{{QStringLiteral("view"), inputs.view},
                       {QStringLiteral("fixture"), inputs.fixture},
                       {QStringLiteral("widgets"), widgets},
                       {QStringLiteral("engine"), engineState(engines.library, engines.journal)},
                       {QStringLiteral("thumbs"), thumbs},
                       {QStringLiteral("focus"), nameOf(QApplication::focusWidget())},
                       {QStringLiteral("sheet"), sheet && sheet->isVisible() ? nameOf(sheet) : QJsonValue::Null},
                       {QStringLiteral("prompts"), engines.prompts.asked()},
                       {QStringLiteral("trash"), QJsonArray::fromStringList(trashed())},
                       {QStringLiteral("opened"), inputs.opened}};
}

bool write(const QString& path, const QJsonObject& state, QString* error)
{
    QSaveFile f(path);
    // QSaveFile writes to a temporary file and replaces the target only in commit(). When an
    // earlier step fails, commit() is not reached and a file already at that path keeps its
    // content.
    if (!f.open(QIODevice::WriteOnly) || f.write(QJsonDocument(state).toJson(QJsonDocument::Indented)) < 0 || !f.commit()) {
        *error = QStringLiteral("could not write %1").arg(path);
        return false;
    }
    return true;
}

}  // namespace labstate
