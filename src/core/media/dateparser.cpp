/*
 * Turns EXIF texts and file names into UTC moments, and tests names for screenshot words. Both
 * date readers extract numeric fields and hand them to localMoment, which applies the user's time
 * zone; only an EXIF text with a usable offset bypasses it. EXIF results are checked against the
 * lower date limit alone, file-name dates against the upper one too. The patterns and word lists
 * are local statics, built on first use and only read afterwards.
 */
#include "core/media/dateparser.h"

#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace DateParser {

QDateTime minDate()
{
    // 3,652 days of 86,400 s: ten years with the leap days of 1972 and 1976.
    return QDateTime::fromSecsSinceEpoch(315532800, QTimeZone::utc());
}

bool isPlausible(const QDateTime& d)
{
    // The two days of slack let through a wall-clock time that was read in a time zone up to a day
    // off.
    return d.isValid() && d > minDate() && d < sysclock::now().addSecs(172800);
}

const QList<QRegularExpression>& patterns()
{
    static const QList<QRegularExpression> p = [] {
        // With Unicode properties on, \d also matches digits of other scripts, so a match alone
        // does not prove that the fields convert; asciiInt decides that.
        const auto opts = QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption;
        QList<QRegularExpression> l;
        // Separated form: "Screenshot 2023-07-14 at 18.22.05" captures 2023, 07, 14, 18, 22, 05.
        // The time is optional as a whole, and so are its seconds. The lookbehind keeps a year
        // from starting inside a longer run of digits.
        l << QRegularExpression(QString::fromUtf8(
                 R"((?<!\d)((?:19|20)\d{2})[-_.]([01]\d)[-_.]([0-3]\d)(?:[ _T]+(?:at |um |в |à )?([0-2]?\d)[.:\-h]([0-5]\d)[.:\-m]?([0-5]\d)?)?)"),
                 opts);
        // Compact form: "IMG_20230714_182205". Here the time needs all six digits; with only
        // "_1822" the date still matches and the time groups stay unset.
        l << QRegularExpression(QString::fromUtf8(
                 R"((?<!\d)((?:19|20)\d{2})([01]\d)([0-3]\d)(?:[_\-T ]?([0-2]\d)([0-5]\d)([0-5]\d))?)"), opts);
        for (auto& r : l)
            r.optimize();
        return l;
    }();
    return p;
}

const QStringList& shotWords()
{
    static const QStringList w = [] {
        QStringList l;
        for (const char* s : {"screenshot", "screen shot", "ekran resmi", "ekran görüntüsü", "ekran goruntusu",
                              "bildschirmfoto", "снимок экрана", "скриншот", "スクリーンショット", "截屏", "屏幕快照",
                              "스크린샷", "لقطة شاشة", "capture d\u2019écran", "capture d'écran"})
            l << text::canonical(QString::fromUtf8(s));
        return l;
    }();
    return w;
}

std::optional<QDateTime> localMoment(int y, int mo, int d, int h, int mi, int s)
{
    const QDate date(y, mo, d);
    const QTime time(h, mi, s);
    // Rejects 30 February, hour 24 or second 60 before a time zone is involved.
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    const QTimeZone tz = sysclock::timeZone();
    const QDateTime dt(date, time, tz);
    // Qt may report a time inside a gap as invalid or move it to one that exists, so validity and
    // an unchanged wall clock are both required.
    if (dt.isValid() && dt.date() == date && dt.time() == time)
        return dt.toUTC();
    // Inside a daylight-saving gap: read the wall clock with the offset in force before the gap, so
    // the moment lands after the gap by its length (02:30 in a 02:00→03:00 gap is 03:30).
    const QDateTime naive(date, time, QTimeZone::utc());
    // One day earlier the old offset still applies. With +01:00 before the gap, 02:30 becomes
    // 01:30 UTC, which the new +02:00 shows as 03:30.
    return naive.addSecs(-tz.offsetFromUtc(naive.addSecs(-86400)));
}

namespace {

// Accepts ASCII digits only and leaves `out` untouched on failure.
bool asciiInt(const QString& s, int& out)
{
    if (s.isEmpty())
        return false;
    int v = 0;
    for (QChar c : s) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        v = v * 10 + (c.unicode() - '0');
        // Checked after each digit, so the next step starts from at most 100,000 and v cannot
        // overflow, however long the text is.
        if (v > 100000)
            return false;
    }
    out = v;
    return true;
}

// The UTC label on the result is only a carrier for the wall-clock fields: exif() either subtracts
// the written offset or reads the fields again in the local zone.
std::optional<QDateTime> parseFixed(const QString& s, QChar dateSep)
{
    // "yyyy?MM?dd HH:mm:ss", exactly as the date formatter reads it (strict field values).
    static const QRegularExpression colon(QStringLiteral("^(\\d{1,4}):(\\d{1,2}):(\\d{1,2}) (\\d{1,2}):(\\d{1,2}):(\\d{1,2})$"));
    static const QRegularExpression dash(QStringLiteral("^(\\d{1,4})-(\\d{1,2})-(\\d{1,2}) (\\d{1,2}):(\\d{1,2}):(\\d{1,2})$"));
    const auto m = (dateSep == QLatin1Char(':') ? colon : dash).match(s);
    if (!m.hasMatch())
        return std::nullopt;
    int v[6];
    for (int i = 0; i < 6; ++i)
        if (!asciiInt(m.captured(i + 1), v[i]))
            return std::nullopt;
    const QDate d(v[0], v[1], v[2]);
    const QTime t(v[3], v[4], v[5]);
    if (!d.isValid() || !t.isValid())
        return std::nullopt;
    return QDateTime(d, t, QTimeZone::utc());
}

}  // namespace

std::optional<QDateTime> exif(const QString& textIn, const std::optional<QString>& offset)
{
    // 19 characters are exactly "yyyy:MM:dd HH:mm:ss"; anything after the seconds, such as a
    // fraction, would fail the anchored patterns.
    const QString head = textIn.left(19);
    if (offset && offset->size() >= 6) {
        static const QRegularExpression off(QStringLiteral("^([+-])(\\d\\d):(\\d\\d)$"));
        const auto m = off.match(*offset);
        if (m.hasMatch()) {
            if (auto naive = parseFixed(head, QLatin1Char(':'))) {
                const int secs = (m.captured(2).toInt() * 3600 + m.captured(3).toInt() * 60) *
                                 (m.captured(1) == QLatin1String("-") ? -1 : 1);
                // Zones east of Greenwich are ahead of UTC, so the offset is subtracted: 18:22:05
                // with "+03:00" (10,800 s) is 15:22:05 UTC.
                const QDateTime utc = naive->addSecs(-secs);
                if (utc > minDate())
                    return utc;
            }
        }
    }
    // Also the fallback when the offset is malformed or its result is too early; the text is then
    // read as local time.
    for (QChar sep : {QLatin1Char(':'), QLatin1Char('-')}) {
        if (auto naive = parseFixed(head, sep)) {
            const QDate d = naive->date();
            const QTime t = naive->time();
            if (auto local = localMoment(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second());
                local && *local > minDate())
                return local;
        }
    }
    return std::nullopt;
}

std::optional<QDateTime> fromFilename(const QString& name)
{
    const QString stemText = paths::stem(name);
    // The separated pattern searches the whole stem before the compact one starts. A rejected
    // match only moves the search on, so a later date in the same name can still be found.
    for (const QRegularExpression& re : patterns()) {
        auto it = re.globalMatch(stemText);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            auto group = [&](int i) -> std::optional<int> {
                // An optional group that took no part in the match has start -1.
                if (m.capturedStart(i) < 0 || m.captured(i).isEmpty())
                    return std::nullopt;
                int v = 0;
                if (!asciiInt(m.captured(i), v))
                    return std::nullopt;
                return v;
            };
            const auto y = group(1), mo = group(2), d = group(3);
            // The patterns let month 00 or 19 and day 00 or 39 through.
            if (!y || !mo || !d || *mo < 1 || *mo > 12 || *d < 1 || *d > 31)
                continue;
            // Without a usable time the date is taken at local noon, which keeps its calendar day
            // in UTC for offsets under twelve hours.
            int h = 12, mi = 0, s = 0;
            const auto gh = group(4), gm = group(5);
            // Hours 24 to 29 fit the patterns; they cost the name its time, not its date.
            if (gh && gm && *gh <= 23) {
                h = *gh;
                mi = *gm;
                s = group(6).value_or(0);
            }
            const auto moment = localMoment(*y, *mo, *d, h, mi, s);
            if (!moment)
                continue;  // a day that the month does not have (30 February)
            if (isPlausible(*moment))
                return moment;
        }
    }
    return std::nullopt;
}

bool looksLikeScreenshot(const QString& name)
{
    // Folded once: this runs for every file of a scan.
    static const QStringList words = [] {
        QStringList l;
        for (const QString& w : shotWords())
            l << text::folded(w);
        return l;
    }();
    const QString lower = text::folded(name);
    for (const QString& w : words)
        if (lower.contains(w))
            return true;
    // Counts only as a prefix: "my_scr_1.jpg" does not pass here.
    if (lower.startsWith(QLatin1String("scr_")))
        return true;
    return lower.startsWith(QLatin1String("screenshot_"));
}

}  // namespace DateParser
