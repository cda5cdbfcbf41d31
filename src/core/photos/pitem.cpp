/*
 * Maps photo sources to their stored names and display titles through one table, and hashes photo
 * items. The hash takes in the fields one after another, so it stays consistent with the defaulted
 * equality.
 */
#include "core/photos/pitem.h"

#include "platform/l10n.h"

namespace psource {

namespace {
struct Row {
    PSource source;
    const char* text;
    const char* title;
};
// Rows stand in the enum's order because row() indexes by the enum value: PSource::download is 3
// and takes the fourth row. Titles are only marked for translation here; title() looks them up on
// each call.
constexpr Row kRows[] = {
    {PSource::camera, "camera", QT_TRANSLATE_NOOP("l10n", "Kamera")},
    {PSource::whatsapp, "whatsapp", QT_TRANSLATE_NOOP("l10n", "WhatsApp")},
    {PSource::screenshot, "screenshot", QT_TRANSLATE_NOOP("l10n", "Ekran Görüntüleri")},
    {PSource::download, "download", QT_TRANSLATE_NOOP("l10n", "İndirilenler")},
    {PSource::other, "other", QT_TRANSLATE_NOOP("l10n", "Diğer")},
};
const Row& row(PSource s)
{
    return kRows[static_cast<int>(s)];
}
}  // namespace

QString text(PSource s)
{
    return QString::fromLatin1(row(s).text);
}

std::optional<PSource> fromText(const QString& text)
{
    for (const Row& r : kRows)
        if (text == QLatin1String(r.text))
            return r.source;
    return std::nullopt;
}

QString title(PSource s)
{
    return l10n::t(row(s).title);
}

}  // namespace psource

size_t qHash(const PItem& m, size_t seed)
{
    QtPrivate::QHashCombine combine;
    // Presence is hashed before the value, so an absent latitude (0) and a latitude of 0.0 (1,
    // then the value) feed different sequences.
    const auto optional = [&](const auto& v) {
        seed = combine(seed, v ? 1 : 0);
        if (v)
            seed = combine(seed, *v);
    };
    seed = combine(seed, m.id);
    seed = combine(seed, m.date);
    seed = combine(seed, m.modified);
    seed = combine(seed, m.isVideo);
    seed = combine(seed, m.width);
    seed = combine(seed, m.height);
    seed = combine(seed, m.duration);
    optional(m.lat);
    optional(m.lon);
    optional(m.burst);
    seed = combine(seed, m.favorite);
    seed = combine(seed, m.filename);
    seed = combine(seed, m.fileSize);
    seed = combine(seed, m.source);
    seed = combine(seed, m.isScreenshot);
    return seed;
}
