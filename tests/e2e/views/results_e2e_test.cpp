// The exact-copies and quality views end to end: in the view lab on the small fixture, and the exact
// view in the built program through its test mode.
#include "e2e/support/e2efixtures.h"
#include "e2e/support/fovaprocess.h"
#include "support/fovadev.h"
#include "support/tempenv.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

QJsonObject readState(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return QJsonDocument::fromJson(f.readAll()).object();
}

// Runs the lab with the given steps and returns the state it ends in. The list is taken by value,
// so adding the --state arguments leaves the caller's copy alone. A failing exit code is recorded
// with EXPECT, because ASSERT can only be used in functions that return void, and the caller then
// continues with whatever state could be read.
QJsonObject labRun(fovatest::TempEnv& env, QStringList args)
{
    const QString state = env.path(QStringLiteral("state.json"));
    // Removing any earlier dump makes sure that a run which writes nothing shows up as an
    // unreadable file and not as old results.
    QFile::remove(state);
    args << QStringLiteral("--state") << state;
    const fovatest::DevRun run = fovatest::viewLab(args, 180000);
    EXPECT_EQ(run.code, 0) << run.err.toStdString();
    return readState(state);
}

}  // namespace

// The suite is named for the ctest entries "views.results.…".
TEST(results, labExactCopiesMarkedAndPlanned)
{
    fovatest::TempEnv env;
    const QJsonObject s = labRun(env, {QStringLiteral("--view"), QStringLiteral("exact"), QStringLiteral("--fixture"),
                                       QStringLiteral("small"), QStringLiteral("--do"), QStringLiteral("wait-idle"),
                                       QStringLiteral("--do"), QStringLiteral("click:exact.markRedundant"),
                                       QStringLiteral("--do"), QStringLiteral("click:markBar.trash"),
                                       QStringLiteral("--do"), QStringLiteral("wait-idle")});
    const QJsonObject engine = s[QStringLiteral("engine")].toObject();
    // Three marks have to become three plan steps, and the marks are still set while the plan
    // waits for review.
    EXPECT_EQ(engine[QStringLiteral("marked")].toArray().size(), 3);
    const QJsonObject plan = engine[QStringLiteral("plan")].toObject();
    // The plan was started from the general mark bar, yet its title has to name the exact copies.
    EXPECT_EQ(plan[QStringLiteral("title")].toString(), QStringLiteral("Birebir kopyaları Çöp Kutusu'na taşı"));
    EXPECT_EQ(plan[QStringLiteral("steps")].toInt(), 3);
    EXPECT_EQ(s[QStringLiteral("widgets")][QStringLiteral("exact.list")][QStringLiteral("rows")].toInt(), 3);
}

TEST(results, labDarkPhotosMovedIntoAFolder)
{
    fovatest::TempEnv env;
    // This path is passed as --answer-folder, which answers the folder question that the move
    // asks, so the run needs nobody at the dialog.
    const QString out = env.path(QStringLiteral("out"));
    const QJsonObject s = labRun(env, {QStringLiteral("--view"), QStringLiteral("dark"), QStringLiteral("--fixture"),
                                       QStringLiteral("small+jobs"), QStringLiteral("--answer-folder"), out,
                                       QStringLiteral("--do"), QStringLiteral("wait-idle"), QStringLiteral("--do"),
                                       QStringLiteral("click:quality.move"), QStringLiteral("--do"),
                                       QStringLiteral("wait-idle")});
    const QJsonObject engine = s[QStringLiteral("engine")].toObject();
    const int dark = engine[QStringLiteral("counts")][QStringLiteral("dark")].toInt();
    // A dark count of zero would let the step comparison below pass with no plan at all, since a
    // missing "steps" also reads as 0.
    EXPECT_GT(dark, 0);
    const QJsonObject plan = engine[QStringLiteral("plan")].toObject();
    EXPECT_EQ(plan[QStringLiteral("title")].toString(), QStringLiteral("“Çok Karanlık” klasörüne taşı"));
    // The expected number comes from the engine's own count, so the test does not depend on how
    // many dark photos the fixture contains.
    EXPECT_EQ(plan[QStringLiteral("steps")].toInt(), dark);
    const QJsonArray asked = s[QStringLiteral("prompts")].toArray();
    // The question must have been asked exactly once, and the assertion also guards the index
    // below.
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0][QStringLiteral("message")].toString(), QStringLiteral("“Çok Karanlık” klasörü nerede açılsın?"));
}

TEST(results, labChipShowsTheOtherSection)
{
    fovatest::TempEnv env;
    // The lab opens on "dark", so ending on "blurry" can only come from the click on the chip.
    const QJsonObject s = labRun(env, {QStringLiteral("--view"), QStringLiteral("dark"), QStringLiteral("--fixture"),
                                       QStringLiteral("small+jobs"), QStringLiteral("--do"),
                                       QStringLiteral("click:quality.chip.blurry"), QStringLiteral("--do"),
                                       QStringLiteral("wait-idle")});
    EXPECT_EQ(s[QStringLiteral("engine")][QStringLiteral("section")].toString(), QStringLiteral("blurry"));
    const QJsonObject widgets = s[QStringLiteral("widgets")].toObject();
    // The engine's section and the chips are checked separately, because the engine could switch
    // while the old chip stayed checked. Exactly one of these two may be on.
    EXPECT_TRUE(widgets[QStringLiteral("quality.chip.blurry")][QStringLiteral("checked")].toBool());
    EXPECT_FALSE(widgets[QStringLiteral("quality.chip.dark")][QStringLiteral("checked")].toBool());
}

// "kaynak", "bolum:exact", "cek", "kopya-isaretle", "cop", "cek" (the sheet), "vazgec".
TEST(results, testModeExactCopiesToTheTrashSheet)
{
    fovatest::FovaProcess fova;
    ASSERT_TRUE(fovatest::e2e::startOnFivePhotos(fova));
    fova.send(QStringLiteral("bolum:exact"));
    // The commands are sent without waiting for their effect, so each step polls the state before
    // the next one relies on it. Here the picture must not be taken while another section is still
    // showing.
    ASSERT_TRUE(fova.waitState([](const QJsonObject& s) { return s["bolum"].toString() == QStringLiteral("exact"); }));
    const QImage view = fovatest::e2e::picture(fova, fova.path(QStringLiteral("cek/exact.png")));
    ASSERT_FALSE(view.isNull());

    fova.send(QStringLiteral("kopya-isaretle"));
    // Among the five photos only one is a redundant copy, so a single mark is expected.
    ASSERT_TRUE(fova.waitState([](const QJsonObject& s) { return s["isaretli"].toInt() == 1; }));
    fova.send(QStringLiteral("cop"));
    ASSERT_TRUE(fova.waitState([](const QJsonObject& s) { return fovatest::e2e::idle(s) && s.contains("plan"); }));
    const QImage sheet = fovatest::e2e::picture(fova, fova.path(QStringLiteral("cek/sayfa.png")));
    ASSERT_FALSE(sheet.isNull());
    // The sheet has its own size, which tells its picture apart from that of the view taken
    // earlier.
    EXPECT_NE(sheet.size(), view.size());
    fova.send(QStringLiteral("vazgec"));
    // The plan is cancelled before the program is stopped, so this test never moves the copy to
    // the trash.
    EXPECT_TRUE(fova.waitState([](const QJsonObject& s) { return !s.contains("plan"); }));
    EXPECT_EQ(fova.stop(), 0);
}
