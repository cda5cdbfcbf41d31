// The tile grid end to end: the lab on the "small" fixture shows every item with its picture (the
// undecodable file with the glyph); a click marks a tile, a second one unmarks it.
#include "support/fovadev.h"
#include "support/tempenv.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

QJsonObject read(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return QJsonDocument::fromJson(f.readAll()).object();
}

// Any missing level on the way gives an empty object, so a state without the grid fails the size
// check in the test and does not crash.
QJsonObject grid(const QJsonObject& state)
{
    return state[QStringLiteral("widgets")].toObject()[QStringLiteral("tiles.grid")].toObject();
}

// The array holds the ids of the marked items, not their rows.
QJsonArray marked(const QJsonObject& state)
{
    return state[QStringLiteral("engine")].toObject()[QStringLiteral("marked")].toArray();
}

}  // namespace

// The suite is named for the ctest entry "views.tiles.…".
TEST(tiles, gridShowsEveryPictureAndClicksMark)
{
    fovatest::TempEnv env;
    const QString idle = env.path(QStringLiteral("idle.json")), once = env.path(QStringLiteral("once.json")),
                  twice = env.path(QStringLiteral("twice.json"));
    // One run writes three dumps: before any click, after the first click on row 0, and after the
    // second click on the same row.
    const fovatest::DevRun run = fovatest::viewLab(
        {QStringLiteral("--view"), QStringLiteral("tilegrid"), QStringLiteral("--fixture"), QStringLiteral("small"),
         QStringLiteral("--do"), QStringLiteral("wait-idle"), QStringLiteral("--do"), QStringLiteral("state:") + idle,
         QStringLiteral("--do"), QStringLiteral("click-row:tiles.grid:0"), QStringLiteral("--do"), QStringLiteral("state:") + once,
         QStringLiteral("--do"), QStringLiteral("click-row:tiles.grid:0"), QStringLiteral("--state"), twice},
        120000);
    ASSERT_EQ(run.code, 0) << run.err.toStdString();

    const QJsonObject first = read(idle);
    const QJsonArray shown = grid(first)[QStringLiteral("shown")].toArray();
    ASSERT_EQ(shown.size(), 24);  // every item fits the window
    int glyphs = 0;
    // No real tile is expected to have the id -1, so if row 0 is never found the comparison with
    // the marked ids fails.
    qint64 firstId = -1;
    for (const QJsonValue& v : shown) {
        const QJsonObject tile = v.toObject();
        // The tip's first line is the file name: section() cuts "IMG_0060.jpg\n…" down to
        // "IMG_0060.jpg".
        const QString name = tile[QStringLiteral("tip")].toString().section(QLatin1Char('\n'), 0, 0);
        SCOPED_TRACE(name.toStdString());
        const bool undecodable = name == QLatin1String("IMG_0060.jpg");
        EXPECT_EQ(tile[QStringLiteral("picture")].toString(), undecodable ? QStringLiteral("glyph") : QStringLiteral("image"));
        // The bool adds 0 or 1, and the total of 1 checked after the loop proves that the
        // undecodable file was really among the tiles.
        glyphs += undecodable;
        // Comparing with QJsonValue(false) also rejects a missing key, which toBool() would have
        // turned into false.
        EXPECT_EQ(tile[QStringLiteral("marked")], QJsonValue(false));
        if (tile[QStringLiteral("row")].toInt() == 0)
            firstId = tile[QStringLiteral("id")].toInteger();
    }
    EXPECT_EQ(glyphs, 1);
    const QJsonObject prefetch = grid(first)[QStringLiteral("prefetch")].toObject();
    EXPECT_EQ(prefetch[QStringLiteral("first")].toInt(), 0);
    // Both ends are inclusive, so rows 0 to 23 cover all 24 items.
    EXPECT_EQ(prefetch[QStringLiteral("last")].toInt(), 23);
    EXPECT_EQ(first[QStringLiteral("thumbs")].toObject()[QStringLiteral("pending")].toInt(), 0);

    EXPECT_EQ(marked(read(once)), QJsonArray({firstId}));
    EXPECT_EQ(grid(read(once))[QStringLiteral("shown")].toArray()[0].toObject()[QStringLiteral("marked")], QJsonValue(true));
    EXPECT_TRUE(marked(read(twice)).isEmpty());
}
