// The state file's fields of a RecyclingList: "rows" (the model's), "top" (the first visible row,
// -1 for none) and "live" (the row widgets bound now).
#include "labstate.h"

#include "ui/kit/recyclinglist.h"

namespace {

const labstate::Fields recyclingListFields([](const QWidget& w, QJsonObject& entry) {
    if (const auto* list = qobject_cast<const RecyclingList*>(&w)) {
        entry.insert(QStringLiteral("rows"), list->rowCount());
        entry.insert(QStringLiteral("top"), list->firstVisibleRow());
        entry.insert(QStringLiteral("live"), list->liveWidgetCount());
    }
});

}  // namespace
