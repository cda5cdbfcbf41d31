#include "ui/testmode/commands.h"

#include "core/library/library.h"
#include "core/library/mediagroup.h"
#include "core/library/section.h"
#include "platform/l10n.h"
#include "ui/testmode/runner.h"

namespace testmode {

namespace {

void markAllButBest(Library& lib, const QList<MediaGroup>& groups)
{
    const QList<qint64> ids = idsExceptBest(groups);
    lib.setMarked(QSet<qint64>(ids.begin(), ids.end()));
}

}  // namespace

void addMarkCommands(Runner& r)
{
    r.add(QStringLiteral("kopya-isaretle"), [&r](const QString&) {
        Library& lib = r.engines().library;
        markAllButBest(lib, lib.exactGroups());
    });
    r.add(QStringLiteral("benzer-isaretle"), [&r](const QString&) {
        Library& lib = r.engines().library;
        markAllButBest(lib, lib.similarGroups());
    });
    // A text that names no section marks the blurry photos; a section that is no quality list
    // ("exact") gives no marks.
    r.add(QStringLiteral("isaretle"), [&r](const QString& raw) {
        Library& lib = r.engines().library;
        const QList<qint64> ids = lib.ids(section::fromRaw(raw).value_or(Section::blurry));
        lib.setMarked(QSet<qint64>(ids.begin(), ids.end()));
    });
    // The steps follow the items' order: the marks are a set, whose order changes from run to run.
    r.add(QStringLiteral("cop"), [&r](const QString&) {
        Library& lib = r.engines().library;
        QList<qint64> ids;
        for (const MediaItem& m : lib.items())
            if (lib.marked().contains(m.id))
                ids << m.id;
        lib.makeTrashPlan(ids, l10n::t("Çöp Kutusu'na taşı"));
    });
}

}  // namespace testmode
