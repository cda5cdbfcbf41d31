/*
 * Checks how NuvIstek::oku() turns a received URL into path, sender and file list, and how
 * kaynakAdi() maps the sender's slug to a display name. The files are created first because oku()
 * looks at the disk, so the expected lists hold only paths that exist.
 */
#include "nuvortak/nuvistek.h"

#include "support/fileops_fixtures.h"
#include "support/tempenv.h"

#include <gtest/gtest.h>

using namespace fovatest;

namespace {

// Encodes a path for a dosya value but leaves slashes plain, as the sender writes them.
QString kodla(const QString& s)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(s, "/"));
}

}  // namespace

TEST(NuvIstek, Oku)
{
    TempEnv env;
    const QString a = env.path(QStringLiteral("a.jpg"));
    // If plus were decoded as a space, oku() would look for "a b.jpg", find nothing and drop the
    // item.
    const QString arti = env.path(QStringLiteral("a+b.jpg"));
    ASSERT_TRUE(putFile(a, "x"));
    ASSERT_TRUE(putFile(arti, "x"));
    // Deliberately not created, to stand for a file that is gone.
    const QString yok = env.path(QStringLiteral("yok.jpg"));

    // sema is the scheme the receiver answers to, and nullopt in beklenen means the URL is refused
    // as a whole.
    struct Case {
        const char* name;
        QString url;
        QString sema;
        std::optional<NuvIstek> beklenen;
    };
    const QString fova = QStringLiteral("fova");
    // A wrong or missing scheme refuses the request, with case ignored; a bad dosya item is only
    // left out. Dropped are relative, missing and empty paths, and those holding a NUL: a.jpg%00
    // must not pass as the existing a.jpg. The remaining files keep their order and duplicates.
    // The sender is not checked against the catalogue, so "unknown" is kept.
    const Case cases[] = {
        {"the sender's own example", QStringLiteral("FOVA://Benzer?kaynak=halvo&dosya=") + a, fova,
         NuvIstek{QStringLiteral("benzer"), QStringLiteral("halvo"), {a}}},
        {"relative and missing dropped",
         QStringLiteral("fova://ac?dosya=tmp/a.jpg&dosya=") + yok + QStringLiteral("&dosya=") + a, fova,
         NuvIstek{QStringLiteral("ac"), std::nullopt, {a}}},
        {"the first kaynak decides", QStringLiteral("fova://ac?kaynak=dranol&kaynak=halvo"), fova,
         NuvIstek{QStringLiteral("ac"), QStringLiteral("dranol"), {}}},
        {"another scheme", QStringLiteral("halvo://ac?dosya=") + a, fova, std::nullopt},
        {"scheme given in capitals", QStringLiteral("fova://ac"), QStringLiteral("FOVA"),
         NuvIstek{QStringLiteral("ac"), std::nullopt, {}}},
        {"no scheme", QStringLiteral("ac?dosya=") + a, fova, std::nullopt},
        {"unknown sender", QStringLiteral("fova://duzenle?kaynak=unknown"), fova,
         NuvIstek{QStringLiteral("duzenle"), QStringLiteral("unknown"), {}}},
        {"encoded slashes", QStringLiteral("fova://ac?dosya=") + QString::fromLatin1(QUrl::toPercentEncoding(a)), fova,
         NuvIstek{QStringLiteral("ac"), std::nullopt, {a}}},
        {"a plus stays a plus", QStringLiteral("fova://ac?dosya=") + arti, fova,
         NuvIstek{QStringLiteral("ac"), std::nullopt, {arti}}},
        {"items without a value", QStringLiteral("fova://ac?kaynak&dosya&dosya=&dosya=") + kodla(a), fova,
         NuvIstek{QStringLiteral("ac"), std::nullopt, {a}}},
        {"an empty kaynak is one", QStringLiteral("fova://ac?kaynak="), fova,
         NuvIstek{QStringLiteral("ac"), QString(), {}}},
        {"a NUL cuts nothing short", QStringLiteral("fova://ac?dosya=") + kodla(a) + QStringLiteral("%00&dosya=") +
                                         kodla(a) + QStringLiteral("%00.txt"),
         fova, NuvIstek{QStringLiteral("ac"), std::nullopt, {}}},
        {"twice stands twice", QStringLiteral("fova://ac?dosya=") + a + QStringLiteral("&dosya=") + a, fova,
         NuvIstek{QStringLiteral("ac"), std::nullopt, {a, a}}},
        {"any existing folder, even the root", QStringLiteral("fova://ac?dosya=/&dosya=") + env.root(), fova,
         NuvIstek{QStringLiteral("ac"), std::nullopt, {QStringLiteral("/"), env.root()}}},
        {"no host, no query", QStringLiteral("fova:"), fova, NuvIstek{QString(), std::nullopt, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto istek = NuvIstek::oku(QUrl(c.url), c.sema);
        // Both sides must agree on presence before either optional is dereferenced below.
        ASSERT_EQ(istek.has_value(), c.beklenen.has_value());
        if (!istek)
            continue;
        EXPECT_EQ(istek->yol, c.beklenen->yol);
        // Distinguishes a sender that is absent from one that is empty: "kaynak" without a value
        // gives nullopt, "kaynak=" an empty string.
        EXPECT_EQ(istek->kaynak, c.beklenen->kaynak);
        EXPECT_EQ(istek->dosyalar, c.beklenen->dosyalar);
    }
}

// Only an exact slug has a name: "halvo" gives "Halvo", while "Halvo" itself, an unlisted slug, an
// empty one and none at all give nullopt.
TEST(NuvIstek, KaynakAdi)
{
    struct Case {
        std::optional<QString> kaynak;
        std::optional<QString> ad;
    } cases[] = {
        {QStringLiteral("halvo"), QStringLiteral("Halvo")},
        {QStringLiteral("Halvo"), std::nullopt},
        {QStringLiteral("unknown"), std::nullopt},
        {QString(), std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kaynak.value_or(QStringLiteral("(none)")).toStdString());
        // The outer parentheses keep the macro from splitting its argument at the commas inside
        // the braces.
        EXPECT_EQ((NuvIstek{QStringLiteral("ac"), c.kaynak, {}}.kaynakAdi()), c.ad);
    }
}
