/*
 * Answers lookups about navigation sections from one static table, and maps the date-folder
 * formats to and from their stored text. The section getters index the table with the enum value,
 * while fromRaw and all() walk it from the front. The rows must therefore stand in enum order, or
 * a section would answer with another one's text, title, symbol and colour. The formats have no
 * table: the switch in rawValue holds their texts, and fromRaw tries it on each format in turn.
 */
#include "core/library/section.h"

#include "platform/l10n.h"

namespace section {

namespace {
struct Row {
    Section s;
    // Compared with saved text by fromRaw, so changing one makes values saved earlier unknown.
    const char* raw;
    // Only marked for translation here; title() translates it on each call. It is no key: blurry
    // and pBlurry share the same text.
    const char* title;
    const char* symbol;
    PaletteColor color;
};

// Built on first call, so it does not depend on the order of static initialisation across files. A
// new section needs a row at its enum position and a larger array size here and in all().
const std::array<Row, 21>& rows()
{
    using P = PaletteColor;
    static const std::array<Row, 21> r{{
        {Section::overview, "overview", QT_TRANSLATE_NOOP("l10n", "Genel Bakış"), "square.grid.2x2", P::blue},
        {Section::organize, "organize", QT_TRANSLATE_NOOP("l10n", "Tarihe Göre Klasörle"), "calendar", P::teal},
        {Section::rename, "rename", QT_TRANSLATE_NOOP("l10n", "Yeniden Adlandır"), "character.cursor.ibeam", P::navy},
        {Section::exact, "exact", QT_TRANSLATE_NOOP("l10n", "Birebir Kopyalar"), "doc.on.doc", P::orange},
        {Section::similar, "similar", QT_TRANSLATE_NOOP("l10n", "Benzerler"), "square.on.square", P::amber},
        {Section::blurry, "blurry", QT_TRANSLATE_NOOP("l10n", "Bulanık"), "aqi.medium", P::purple},
        {Section::dark, "dark", QT_TRANSLATE_NOOP("l10n", "Çok Karanlık"), "moon", P::navy},
        {Section::screenshots, "screenshots", QT_TRANSLATE_NOOP("l10n", "Ekran Görüntüleri"), "rectangle.dashed", P::turquoise},
        {Section::documents, "documents", QT_TRANSLATE_NOOP("l10n", "Belge Fotoğrafları"), "doc.text.viewfinder", P::green},
        {Section::faces, "faces", QT_TRANSLATE_NOOP("l10n", "Kişiler"), "person.2.crop.square.stack", P::pink},
        {Section::places, "places", QT_TRANSLATE_NOOP("l10n", "Yerler"), "map", P::red},
        {Section::history, "history", QT_TRANSLATE_NOOP("l10n", "Geçmiş"), "clock.arrow.circlepath", P::gray},
        {Section::pOverview, "pOverview", QT_TRANSLATE_NOOP("l10n", "Fotoğraflar Arşivi"), "photo.stack", P::pink},
        {Section::pExact, "pExact", QT_TRANSLATE_NOOP("l10n", "Kopyalar"), "doc.on.doc", P::orange},
        {Section::pSimilar, "pSimilar", QT_TRANSLATE_NOOP("l10n", "Benzer Kareler"), "square.on.square", P::amber},
        {Section::pVideos, "pVideos", QT_TRANSLATE_NOOP("l10n", "Benzer Videolar"), "film.stack", P::purple},
        {Section::pBlurry, "pBlurry", QT_TRANSLATE_NOOP("l10n", "Bulanık"), "aqi.medium", P::purple},
        {Section::pDark, "pDark", QT_TRANSLATE_NOOP("l10n", "Çok Karanlık"), "moon", P::navy},
        {Section::pScreenshots, "pScreenshots", QT_TRANSLATE_NOOP("l10n", "Ekran Görüntüleri"), "rectangle.dashed", P::turquoise},
        {Section::pDocuments, "pDocuments", QT_TRANSLATE_NOOP("l10n", "Belge Fotoğrafları"), "doc.text.viewfinder", P::green},
        {Section::pAlbums, "pAlbums", QT_TRANSLATE_NOOP("l10n", "Otomatik Albümler"), "rectangle.stack.badge.plus", P::teal},
    }};
    return r;
}

// Needs a declared enumerator, as operator[] checks no range. Section::places has the value 10 and
// reads the eleventh row.
const Row& row(Section s)
{
    return rows()[static_cast<size_t>(s)];
}
}  // namespace

const std::array<Section, 21>& all()
{
    static const std::array<Section, 21> a = [] {
        std::array<Section, 21> out{};
        for (size_t i = 0; i < out.size(); ++i)
            out[i] = rows()[i].s;
        return out;
    }();
    return a;
}

QString rawValue(Section s)
{
    return QString::fromLatin1(row(s).raw);
}

// Unknown, empty or differently cased text ends as nullopt, which leaves the fallback to the
// caller.
std::optional<Section> fromRaw(const QString& raw)
{
    for (const Row& r : rows())
        if (raw == QLatin1String(r.raw))
            return r.s;
    return std::nullopt;
}

QString title(Section s)
{
    return l10n::t(row(s).title);
}

QString symbol(Section s)
{
    return QString::fromLatin1(row(s).symbol);
}

PaletteColor color(Section s)
{
    return row(s).color;
}

bool isPhotos(Section s)
{
    // "p" plus a capital: the bare prefix would also claim the folder section "places".
    const QString raw = rawValue(s);
    // "pDark" passes with 'p' and 'D'; "places" fails on its small 'l'. The size test comes first
    // because raw[1] needs a second character.
    return raw.size() > 1 && raw[0] == QLatin1Char('p') && raw[1].isUpper();
}

}  // namespace section

namespace organizeformat {

const std::array<OrganizeFormat, 3>& all()
{
    static const std::array<OrganizeFormat, 3> a{OrganizeFormat::yearMonth, OrganizeFormat::yearMonthDay,
                                                 OrganizeFormat::yearDate};
    return a;
}

QString rawValue(OrganizeFormat f)
{
    switch (f) {
    case OrganizeFormat::yearMonth: return QStringLiteral("yearMonth");
    case OrganizeFormat::yearMonthDay: return QStringLiteral("yearMonthDay");
    case OrganizeFormat::yearDate: return QStringLiteral("yearDate");
    }
    // Reached only by a value outside the enum, and gives a null string.
    return {};
}

std::optional<OrganizeFormat> fromRaw(const QString& raw)
{
    for (OrganizeFormat f : all())
        if (rawValue(f) == raw)
            return f;
    return std::nullopt;
}

}  // namespace organizeformat
