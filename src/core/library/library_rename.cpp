#include "core/library/library.h"

#include "platform/clock.h"
#include "platform/fileops.h"
#include "platform/l10n.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace {

QString padded(qint64 v, int width)
{
    return QString::number(v).rightJustified(width, QLatin1Char('0'));
}

bool isBlank(QChar c)
{
    return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space;
}

}  // namespace

QString Library::renamed(const MediaItem& item, const QString& templ, qint64 index)
{
    return renamed(item, templ, index, sysclock::timeZone());
}

QString Library::renamed(const MediaItem& item, const QString& templ, qint64 index, const QTimeZone& zone)
{
    QDate d;
    QTime t;
    if (item.date.isValid()) {
        const QDateTime local = item.date.toTimeZone(zone);
        d = local.date();
        t = local.time();
    }
    const QString fileStem = paths::stem(item.url);
    const QList<QPair<QString, QString>> tokens{
        {QStringLiteral("{Y}"), padded(d.isValid() ? d.year() : 0, 4)},
        {QStringLiteral("{M}"), padded(d.isValid() ? d.month() : 0, 2)},
        {QStringLiteral("{D}"), padded(d.isValid() ? d.day() : 0, 2)},
        {QStringLiteral("{h}"), padded(t.isValid() ? t.hour() : 0, 2)},
        {QStringLiteral("{m}"), padded(t.isValid() ? t.minute() : 0, 2)},
        {QStringLiteral("{s}"), padded(t.isValid() ? t.second() : 0, 2)},
        {QStringLiteral("{kamera}"), item.camera.value_or(QString())},
        {QStringLiteral("{ad}"), fileStem},
        {QStringLiteral("{n}"), padded(index, 3)},
    };
    QString s = templ;
    for (const auto& [token, value] : tokens)
        s.replace(token, value);
    s.replace(QLatin1Char('/'), QLatin1Char('-'));
    s.replace(QLatin1Char(':'), QLatin1Char('-'));
    s = text::trimmedBlanks(s);
    while (s.contains(QLatin1String("__")))
        s.replace(QLatin1String("__"), QLatin1String("_"));
    // A leading dot would hide the file, and the next scan would no longer list it.
    qsizetype lead = 0;
    while (lead < s.size() && (s.at(lead) == QLatin1Char('.') || isBlank(s.at(lead))))
        ++lead;
    s.remove(0, lead);
    if (s.isEmpty())
        s = fileStem;
    return s + QLatin1Char('.') + paths::extension(item.url).toLower();
}

namespace {

// The rename plan of these items: pure but for the look-ups on disk, so it runs off the UI thread.
Plan buildRenamePlan(const QList<MediaItem>& items, const QStringList& sources, const QString& templ)
{
    Plan plan;
    plan.title = l10n::t("Yeniden adlandır");
    plan.root = sources;
    QSet<QString> taken;
    const QTimeZone zone = sysclock::timeZone();
    for (qsizetype p = 0; p < items.size(); ++p) {
        const MediaItem& m = items.at(p);
        const QString folder = paths::parent(m.url);
        QString dest = paths::appending(folder, Library::renamed(m, templ, p + 1, zone));
        if (text::equalCanonical(dest, m.url)) {
            plan.skipped << Plan::Skip{paths::lastComponent(m.url), l10n::t("adı zaten böyle")};
            continue;
        }
        // Only the file itself may answer at its new name (a case-only rename where case is
        // ignored); beside a.JPG on a volume that keeps case, a.jpg is another file.
        const bool clash = (paths::exists(dest) && !fileops::isCaseAlias(dest, m.url)) ||
                           taken.contains(text::folded(dest));
        if (clash) {
            const QString stem = paths::stem(dest);
            const QString ext = paths::extension(m.url).toLower();
            for (qint64 j = 2;; ++j) {
                const QString candidate =
                    paths::appending(folder, stem + QLatin1Char('-') + QString::number(j) + QLatin1Char('.') + ext);
                if (!paths::exists(candidate) && !taken.contains(text::folded(candidate))) {
                    dest = candidate;
                    break;
                }
            }
        }
        taken.insert(text::folded(dest));
        Step step;
        step.action = Step::Action::rename;
        step.from = m.url;
        step.to = dest;
        plan.steps << step;
    }
    return plan;
}

}  // namespace

void Library::makeRenamePlan()
{
    // The organise plan being made would replace this one; a scan or job owns `busy`.
    if (planning_ || busy_)
        return;
    // Every target is looked up on disk: on a large archive that is the background's work.
    planInBackground([items = items_, sources = sources_, templ = renameTemplate_] {
        return buildRenamePlan(items, sources, templ);
    });
}
