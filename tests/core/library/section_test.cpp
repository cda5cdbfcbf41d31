/*
 * Pins the value types of the library to fixed tables: section and organize-format texts, step
 * action texts, media group identity and the TestHook callback. The texts are checked as exact
 * keys, so round trips through rawValue and fromRaw, or actionText and actionFromText, stand next
 * to near misses that must give nullopt. The hook is set through calls that need no object, so its
 * test empties it again before ending.
 */
#include "core/library/section.h"

#include "core/library/mediagroup.h"
#include "core/library/plan.h"
#include "core/library/testhook.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Row i is compared with all()[i], whose enum value must also be i, so the rows have to follow the
// enum's order. "exact" is the fourth row, for example, and its Section must convert to 3.
TEST(Section, TableOfAllCases)
{
    using P = PaletteColor;
    struct Row {
        const char* raw;
        const char* title;
        const char* symbol;
        PaletteColor color;
        bool photos;
    };
    // Titles, symbols and colors repeat between library and photo sections ("Bulanık" belongs to
    // both blurry and pBlurry); only the raw text tells two rows apart.
    const Row rows[] = {
        {"overview", "Genel Bakış", "square.grid.2x2", P::blue, false},
        {"organize", "Tarihe Göre Klasörle", "calendar", P::teal, false},
        {"rename", "Yeniden Adlandır", "character.cursor.ibeam", P::navy, false},
        {"exact", "Birebir Kopyalar", "doc.on.doc", P::orange, false},
        {"similar", "Benzerler", "square.on.square", P::amber, false},
        {"blurry", "Bulanık", "aqi.medium", P::purple, false},
        {"dark", "Çok Karanlık", "moon", P::navy, false},
        {"screenshots", "Ekran Görüntüleri", "rectangle.dashed", P::turquoise, false},
        {"documents", "Belge Fotoğrafları", "doc.text.viewfinder", P::green, false},
        {"faces", "Kişiler", "person.2.crop.square.stack", P::pink, false},
        {"places", "Yerler", "map", P::red, false},
        {"history", "Geçmiş", "clock.arrow.circlepath", P::gray, false},
        {"pOverview", "Fotoğraflar Arşivi", "photo.stack", P::pink, true},
        {"pExact", "Kopyalar", "doc.on.doc", P::orange, true},
        {"pSimilar", "Benzer Kareler", "square.on.square", P::amber, true},
        {"pVideos", "Benzer Videolar", "film.stack", P::purple, true},
        {"pBlurry", "Bulanık", "aqi.medium", P::purple, true},
        {"pDark", "Çok Karanlık", "moon", P::navy, true},
        {"pScreenshots", "Ekran Görüntüleri", "rectangle.dashed", P::turquoise, true},
        {"pDocuments", "Belge Fotoğrafları", "doc.text.viewfinder", P::green, true},
        {"pAlbums", "Otomatik Albümler", "rectangle.stack.badge.plus", P::teal, true},
    };
    // Fatal on purpose: the loop indexes all() by row, so a shorter list would be read past its
    // end.
    ASSERT_EQ(section::all().size(), std::size(rows));
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].raw);
        const Section s = section::all()[i];
        EXPECT_EQ(static_cast<size_t>(s), i);
        EXPECT_EQ(section::rawValue(s), QLatin1String(rows[i].raw));
        EXPECT_EQ(section::fromRaw(QLatin1String(rows[i].raw)), s);
        EXPECT_EQ(section::title(s), QString::fromUtf8(rows[i].title));
        EXPECT_EQ(section::symbol(s), QLatin1String(rows[i].symbol));
        EXPECT_EQ(section::color(s), rows[i].color);
        EXPECT_EQ(section::isPhotos(s), rows[i].photos);
        // A section has to hash like its raw text under the same seed; a qHash that ignored the 7
        // would fail here.
        EXPECT_EQ(qHash(s, 7), qHash(section::rawValue(s), 7));
    }
}

TEST(Section, StoredTextsMatchExactly)
{
    // Matching neither trims nor folds case, and the photo prefix alone names no section.
    for (const char* bad : {"Overview", "", "overview ", "palbums", "p"})
        EXPECT_EQ(section::fromRaw(QString::fromLatin1(bad)), std::nullopt) << bad;
    EXPECT_EQ(section::fromRaw(QStringLiteral("pAlbums")), Section::pAlbums);
}

TEST(OrganizeFormat, StoredTexts)
{
    ASSERT_EQ(organizeformat::all().size(), 3u);
    const char* raws[] = {"yearMonth", "yearMonthDay", "yearDate"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(organizeformat::rawValue(organizeformat::all()[i]), QLatin1String(raws[i]));
        EXPECT_EQ(organizeformat::fromRaw(QLatin1String(raws[i])), organizeformat::all()[i]);
    }
    EXPECT_EQ(organizeformat::fromRaw(QStringLiteral("YearMonth")), std::nullopt);
    EXPECT_EQ(organizeformat::fromRaw(QStringLiteral("year")), std::nullopt);
}

TEST(MediaGroup, IdentityComesWithEveryBuild)
{
    const MediaGroup a{QUuid::createUuid(), QStringLiteral("t"), {3, 1, 2}, 3, std::nullopt};
    MediaGroup b = a;
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b));
    b.id = QUuid::createUuid();  // the same members built again
    EXPECT_NE(a, b);
    MediaGroup c = a;
    c.detail = QString();  // present but empty is not absent
    EXPECT_NE(a, c);
    // Unequal values may share a hash in general; this asks that the presence of detail feeds the
    // hash, since a and c differ in nothing else.
    EXPECT_NE(qHash(a), qHash(c));
}

TEST(Step, ActionTextsAreExact)
{
    for (Step::Action a : {Step::Action::move, Step::Action::copy, Step::Action::trash, Step::Action::rename})
        EXPECT_EQ(Step::actionFromText(Step::actionText(a)), a);
    for (const char* bad : {"delete", "Move", "", "copy "})
        EXPECT_EQ(Step::actionFromText(QString::fromLatin1(bad)), std::nullopt) << bad;
}

TEST(TestHook, DumpIsQuietUntilInstalledAndNeverThrows)
{
    TestHook::dump();  // nothing installed
    int calls = 0;
    // The count goes up before the throw, so calls == 1 shows that the callback ran and that
    // dump() kept its exception in.
    TestHook::install([&] {
        ++calls;
        throw std::runtime_error("disk full");
    });
    EXPECT_NO_THROW(TestHook::dump());
    EXPECT_EQ(calls, 1);
    // The callback holds a reference to the local calls, so it must be gone before the test
    // returns; the second dump() proves that an empty function uninstalls it.
    TestHook::install({});
    TestHook::dump();
    EXPECT_EQ(calls, 1);
}

}  // namespace
