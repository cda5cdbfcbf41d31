/*
 * Pins the application catalogue: lookup by slug, order, the fields derived from the slug, bundle
 * ids and equality. Much of it rests on naming rules, for example slug "halvo" with name "Halvo"
 * and id "io.nuv.Halvo", so a new entry has to follow them or be excepted here.
 */
#include "nuvortak/nuvuygulama.h"

#include "platform/buildinfo.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

// No trimming and no case folding: a leading space or a capital finds nothing, and neither does an
// empty slug.
TEST(NuvUygulama, BulComparesTheSlugExactly)
{
    struct Case {
        const char* slug;
        const char* ad;  // nullptr: nothing found
    } cases[] = {
        {"fova", "Fova"}, {"halvo", "Halvo"}, {"", nullptr}, {"FOVA", nullptr}, {"Halvo", nullptr}, {" fova", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slug);
        const auto u = NuvUygulama::bul(QString::fromLatin1(c.slug));
        // Stops on a mismatch, so a null name is never read below.
        ASSERT_EQ(u.has_value(), c.ad != nullptr);
        if (u) {
            EXPECT_EQ(u->ad, QString::fromLatin1(c.ad));
        }
    }
}

TEST(NuvUygulama, TenEntriesInCatalogueOrder)
{
    const std::pair<const NuvUygulama&, const char*> sabitler[] = {
        {NuvUygulama::dranol(), "dranol"}, {NuvUygulama::quismo(), "quismo"}, {NuvUygulama::halvo(), "halvo"},
        {NuvUygulama::nifta(), "nifta"},   {NuvUygulama::gorvan(), "gorvan"}, {NuvUygulama::fova(), "fova"},
        {NuvUygulama::pemsa(), "pemsa"},   {NuvUygulama::ludra(), "ludra"},   {NuvUygulama::oskal(), "oskal"},
        {NuvUygulama::trevin(), "trevin"},
    };
    const auto& hepsi = NuvUygulama::hepsi();
    // Guards the loop, which reads the table of ten by the indexes of hepsi().
    ASSERT_EQ(hepsi.size(), 10);
    for (qsizetype i = 0; i < hepsi.size(); ++i) {
        const auto& [sabit, slug] = sabitler[i];
        SCOPED_TRACE(slug);
        EXPECT_EQ(hepsi[i], sabit);
        EXPECT_EQ(sabit.slug, QString::fromLatin1(slug));
        EXPECT_EQ(sabit.id(), sabit.slug);
        EXPECT_EQ(sabit.sema, sabit.slug);
        // The name is the slug with its first letter raised: "fova" gives "Fova".
        EXPECT_EQ(sabit.ad, sabit.slug.left(1).toUpper() + sabit.slug.mid(1));
        EXPECT_FALSE(sabit.simge.isEmpty());
        EXPECT_EQ(sabit.sayfa(), QUrl(QStringLiteral("https://") + buildinfo::makerHost() + QLatin1Char('/') +
                                      QString::fromLatin1(slug) + QLatin1Char('/')));
    }
    EXPECT_EQ(NuvUygulama::fova().sayfa().toString(), QStringLiteral("https://nuv.io/fova/"));
    EXPECT_EQ(NuvUygulama::oskal().simge, QStringLiteral("arrow.down.right.and.arrow.up.left.circle.fill"));
}

// Each id names the desktop entry `<id>.desktop` and is a D-Bus well-known name.
TEST(NuvUygulama, BundleIdsAreDesktopIdsAndBusNames)
{
    // Requires at least two parts joined by dots, none of them starting with a digit.
    static const QRegularExpression busName(QStringLiteral("^[A-Za-z_][A-Za-z0-9_-]*(\\.[A-Za-z_][A-Za-z0-9_-]*)+$"));
    QSet<QString> seen;
    for (const NuvUygulama& u : NuvUygulama::hepsi()) {
        SCOPED_TRACE(u.slug.toStdString());
        EXPECT_TRUE(busName.match(u.bundleID).hasMatch()) << u.bundleID.toStdString();
        // D-Bus limits a name to 255 characters.
        EXPECT_LE(u.bundleID.size(), 255);
        EXPECT_FALSE(seen.contains(u.bundleID));
        seen.insert(u.bundleID);
        // Fova is excepted because its id has to equal the one in the build information, checked
        // at the end.
        if (u.slug != QLatin1String("fova")) {
            EXPECT_EQ(u.bundleID, QStringLiteral("io.nuv.") + u.ad);
        }
    }
    EXPECT_EQ(NuvUygulama::halvo().bundleID, QStringLiteral("io.nuv.Halvo"));
    EXPECT_EQ(NuvUygulama::fova().bundleID, buildinfo::appId());
}

TEST(NuvUygulama, EqualOnlyWhenEveryFieldIs)
{
    const NuvUygulama a = NuvUygulama::halvo();
    NuvUygulama b = a;
    EXPECT_EQ(a, b);
    // Equal values must hash alike, or a hash container would miss them.
    EXPECT_EQ(qHash(a), qHash(b));
    // Walks the fields through member pointers; a new field has to be added to this list to be
    // covered.
    for (QString NuvUygulama::*alan : {&NuvUygulama::slug, &NuvUygulama::ad, &NuvUygulama::bundleID,
                                       &NuvUygulama::sema, &NuvUygulama::simge}) {
        // Starts from an equal copy each time, so exactly one field differs and a comparison that
        // skips it is caught.
        b = a;
        b.*alan += QLatin1Char('x');
        EXPECT_NE(a, b);
    }
}
