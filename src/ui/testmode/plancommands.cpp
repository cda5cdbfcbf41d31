#include "ui/testmode/commands.h"

#include "core/library/journal.h"
#include "core/library/library.h"
#include "core/library/section.h"
#include "ui/testmode/runner.h"

namespace testmode {

void addPlanCommands(Runner& r)
{
    // Only "1" turns a switch on: "true", "0" and nothing turn it off.
    r.add(QStringLiteral("kopyala"), [&r](const QString& a) { r.engines().library.setOrgCopy(a == QLatin1String("1")); });
    r.add(QStringLiteral("video"),
          [&r](const QString& a) { r.engines().library.setOrgVideosApart(a == QLatin1String("1")); });
    r.add(QStringLiteral("bicim"), [&r](const QString& raw) {
        if (const std::optional<OrganizeFormat> f = organizeformat::fromRaw(raw))
            r.engines().library.setOrgFormat(*f);
    });
    // Empty: organise in place. The path is taken as it stands ("/a:b" is the folder /a:b).
    r.add(QStringLiteral("hedef"), [&r](const QString& path) {
        if (path.isEmpty())
            r.engines().library.setOrgDest(std::nullopt);
        else if (isAbsolute(path))
            r.engines().library.setOrgDest(path);
    });
    r.add(QStringLiteral("klasorle"), [&r](const QString&) { r.engines().library.makeOrganizePlan(); });
    r.add(QStringLiteral("sablon"), [&r](const QString& t) { r.engines().library.setRenameTemplate(t); });
    r.add(QStringLiteral("adlandir"), [&r](const QString&) { r.engines().library.makeRenamePlan(); });
    r.add(QStringLiteral("uygula"), [&r](const QString&) {
        Library& lib = r.engines().library;
        if (lib.plan())
            lib.apply(*lib.plan());
    });
    r.add(QStringLiteral("vazgec"), [&r](const QString&) { r.engines().library.setPlan(std::nullopt); });
    // The newest operation that is not undone yet (the journal lists newest first).
    r.add(QStringLiteral("geri"), [&r](const QString&) {
        for (const Operation& op : r.engines().journal.operations())
            if (!op.undone) {
                r.engines().library.undo(op);
                return;
            }
    });
}

}  // namespace testmode
