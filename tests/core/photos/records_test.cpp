/*
 * Checks the plain records of the Photos engine: source names, packed floats, the analysis record,
 * groups and album plans. They are values without an engine behind them, so each test builds its
 * own and checks defaults, conversions, equality or hashes directly.
 */
#include "core/photos/pcache.h"
#include "core/photos/pgroup.h"
#include "core/photos/photoplans.h"
#include "core/photos/pitem.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

TEST(PhotosRecords, SourceFromItsStoredTextOnly)
{
    EXPECT_EQ(psource::fromText(QStringLiteral("camera")), PSource::camera);
    // Matching is exact: neither another letter case nor a Turkish word in place of the stored
    // text is accepted.
    EXPECT_FALSE(psource::fromText(QStringLiteral("Camera")));
    EXPECT_FALSE(psource::fromText(QStringLiteral("Kamera")));
    EXPECT_FALSE(psource::fromText(QString()));
    // Each source has to come back from its own text, so two sources sharing one text would fail
    // here.
    for (PSource s : psource::all)
        EXPECT_EQ(psource::fromText(psource::text(s)), s);
    EXPECT_EQ(psource::title(PSource::screenshot), QStringLiteral("Ekran Görüntüleri"));
    EXPECT_EQ(psource::title(PSource::download), QStringLiteral("İndirilenler"));
}

TEST(PhotosRecords, FloatsPackLittleEndianBitExact)
{
    const QVector<float> v{1.0f, -2.5f, 0.0f};
    const QByteArray packed = pcache::pack(v);
    // Three floats of four bytes each, with no header or length in front.
    ASSERT_EQ(packed.size(), 12);
    EXPECT_EQ(packed.left(4), QByteArray("\x00\x00\x80\x3f", 4));  // 1.0f, low byte first
    EXPECT_EQ(pcache::unpack(packed), v);
    // 13 bytes hold three whole floats, and the one byte left over is dropped. The three bytes
    // below hold none, so the result is empty.
    EXPECT_EQ(pcache::unpack(packed + QByteArray("\x7f", 1)), v) << "a remainder is ignored";
    EXPECT_TRUE(pcache::unpack(QByteArray("abc")).isEmpty());
    EXPECT_TRUE(pcache::pack({}).isEmpty());

    // Special values keep their bits, a NaN's payload and sign included.
    const QVector<float> special{std::bit_cast<float>(0x7fc00001u), std::bit_cast<float>(0xffa00000u),
                                 std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                                 -0.0f, std::numeric_limits<float>::denorm_min()};
    const QVector<float> back = pcache::unpack(pcache::pack(special));
    // Fatal, since the loop reads both lists by the same index.
    ASSERT_EQ(back.size(), special.size());
    // Bits are compared, not floats: a NaN is unequal even to itself, and -0.0f equals 0.0f, so a
    // lost sign would go unnoticed.
    for (qsizetype i = 0; i < special.size(); ++i)
        EXPECT_EQ(std::bit_cast<quint32>(back.at(i)), std::bit_cast<quint32>(special.at(i))) << i;
}

TEST(PhotosRecords, NewAnalysisRecord)
{
    const PCache c;
    EXPECT_FALSE(c.print);
    EXPECT_FALSE(c.framePrints);
    EXPECT_FALSE(c.facePrints);
    EXPECT_EQ(c.sharp, 0);
    EXPECT_EQ(c.bright, 0.5);
    EXPECT_EQ(c.tail, 0.5);
    EXPECT_EQ(c.textCov, 0);
    EXPECT_EQ(c.textLines, 0);
    EXPECT_EQ(c.faces, 0);
    // Starts at -1 and not at 0, unlike the face count above.
    EXPECT_EQ(c.eyesOpen, -1);
    EXPECT_EQ(c.faceQ, -1);
    EXPECT_FALSE(c.quality);
    EXPECT_FALSE(c.facesDone);
}

TEST(PhotosRecords, GroupsBuiltApartAreUnequal)
{
    PGroup a;
    a.title = QStringLiteral("Aynı");
    a.items = {QStringLiteral("x"), QStringLiteral("y")};
    a.best = QStringLiteral("x");
    // A copy keeps the id, so it is equal and hashes alike.
    PGroup b = a;
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b));
    // The id alone sets the two apart; title, items and best are still the same.
    b.id = QUuid::createUuid();
    EXPECT_NE(a, b);
    PGroup c = a;
    c.detail = QString();  // an empty detail is not no detail
    EXPECT_NE(a, c);
    EXPECT_NE(qHash(a), qHash(c));
}

TEST(PhotosRecords, AlbumPlanTotalCountsEachAssetOnce)
{
    AlbumPlan plan;
    EXPECT_EQ(plan.total(), 0);
    plan.entries = {AlbumPlan::Entry{QUuid::createUuid(), {QStringLiteral("Yıllar")}, QStringLiteral("2024"),
                                     {QStringLiteral("a"), QStringLiteral("a")}},
                    AlbumPlan::Entry{QUuid::createUuid(), {QStringLiteral("Kurallarım")}, QStringLiteral("Tatil"),
                                     {QStringLiteral("a"), QStringLiteral("b")}}};
    // The entries list a, a, a and b. Repeats within an entry and across entries count once, so
    // the total is 2 and not 4.
    EXPECT_EQ(plan.total(), 2);
    AlbumPlan::Entry copy = plan.entries.at(0);
    EXPECT_EQ(copy, plan.entries.at(0));
    EXPECT_EQ(qHash(copy), qHash(plan.entries.at(0)));
    copy.items.append(QStringLiteral("c"));
    EXPECT_NE(copy, plan.entries.at(0));
}
