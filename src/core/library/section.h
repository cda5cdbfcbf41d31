#pragma once

#include <QHash>
#include <QString>

#include <array>
#include <optional>

// The colours of the frame's palette a section can carry; the frame maps them to real colours.
enum class PaletteColor { blue, teal, orange, amber, purple, turquoise, green, pink, red, navy, gray };

// Every navigation destination of the main window. Stored text = case name; the Photos sections
// are the texts "p" + a capital ("pOverview" … "pAlbums"; "places" is a folder section).
enum class Section {
    overview, organize, rename, exact, similar, blurry, dark, screenshots, documents, faces, places, history,
    pOverview, pExact, pSimilar, pVideos, pBlurry, pDark, pScreenshots, pDocuments, pAlbums
};

namespace section {
const std::array<Section, 21>& all();
QString rawValue(Section s);
std::optional<Section> fromRaw(const QString& raw);  // exact, case-sensitive
QString title(Section s);                             // localised
QString symbol(Section s);                            // symbol name (not localised)
PaletteColor color(Section s);                        // gray for history
bool isPhotos(Section s);                            // cases 12-20
}  // namespace section

inline size_t qHash(Section s, size_t seed = 0) { return qHash(section::rawValue(s), seed); }

// The date-folder layout of the organise plan. Stored text = case name.
enum class OrganizeFormat { yearMonth, yearMonthDay, yearDate };

namespace organizeformat {
const std::array<OrganizeFormat, 3>& all();
QString rawValue(OrganizeFormat f);
std::optional<OrganizeFormat> fromRaw(const QString& raw);
}  // namespace organizeformat

inline size_t qHash(OrganizeFormat f, size_t seed = 0) { return qHash(organizeformat::rawValue(f), seed); }
