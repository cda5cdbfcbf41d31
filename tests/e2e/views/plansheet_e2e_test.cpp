// The plan sheet end to end: in the view lab, a trash plan of two marked files reviewed and applied;
// in the program, an organise plan pictured in its sheet and cancelled through the test mode.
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

// An unreadable file fails the test without stopping it, and the empty object returned makes the
// checks on its contents fail in turn.
QJsonObject readState(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return QJsonDocument::fromJson(f.readAll()).object();
}

}  // namespace

// The suite is named for the ctest entries "views.plansheet.…".
TEST(plansheet, labTrashPlanReviewedAndApplied)
{
    fovatest::TempEnv env;
    const QString planned = env.path(QStringLiteral("planned.json"));
    const QString applied = env.path(QStringLiteral("applied.json"));
    // The "state:" step writes a dump in the middle of the run, while the sheet is open and before
    // apply is clicked, and --state writes another at the end. One run therefore gives a before
    // and an after to compare.
    const fovatest::DevRun run = fovatest::viewLab(
        {QStringLiteral("--view"), QStringLiteral("markbar"), QStringLiteral("--fixture"), QStringLiteral("small"),
         QStringLiteral("--do"), QStringLiteral("mark:1,2"), QStringLiteral("--do"), QStringLiteral("click:markBar.trash"),
         QStringLiteral("--do"), QStringLiteral("wait-idle"), QStringLiteral("--do"), QStringLiteral("state:") + planned,
         QStringLiteral("--do"), QStringLiteral("click:planSheet.apply"), QStringLiteral("--do"), QStringLiteral("wait-idle"),
         QStringLiteral("--state"), applied},
        120000);
    ASSERT_EQ(run.code, 0) << run.err.toStdString();

    const QJsonObject before = readState(planned);
    EXPECT_EQ(before[QStringLiteral("sheet")].toString(), QStringLiteral("planSheet"));
    const QJsonObject apply = before[QStringLiteral("widgets")][QStringLiteral("planSheet.apply")].toObject();
    // The number on the button is the plan's size, here the two files marked by "mark:1,2".
    EXPECT_EQ(apply[QStringLiteral("text")].toString(), QStringLiteral("Uygula (2)"));
    EXPECT_EQ(apply[QStringLiteral("tint")].toString(), QStringLiteral("red"));
    EXPECT_TRUE(apply[QStringLiteral("enabled")].toBool());
    // Reviewing the plan must not touch the files: the trash stays empty until apply is clicked.
    EXPECT_TRUE(before[QStringLiteral("trash")].toArray().isEmpty());

    const QJsonObject after = readState(applied);
    const QJsonObject engine = after[QStringLiteral("engine")].toObject();
    // These two keys have to be present and null, since isNull() does not accept a missing one.
    EXPECT_TRUE(after[QStringLiteral("sheet")].isNull());
    EXPECT_TRUE(engine[QStringLiteral("plan")].isNull());
    const QJsonArray journal = engine[QStringLiteral("journal")].toArray();
    ASSERT_FALSE(journal.isEmpty());
    // The entry ends in the number of files and the undone flag, so "|2|false" means two files
    // moved and not undone.
    EXPECT_TRUE(journal.first().toString().endsWith(QStringLiteral("|2|false"))) << journal.first().toString().toStdString();
    EXPECT_EQ(after[QStringLiteral("trash")].toArray().size(), 2);
    // The count is compared with the earlier dump instead of a fixed number: 24 items before would
    // have to be 22 now.
    EXPECT_EQ(engine[QStringLiteral("items")].toInt(), before[QStringLiteral("engine")][QStringLiteral("items")].toInt() - 2);
}

// "kaynak", "klasorle": the picture of the program is the sheet's; "vazgec" ends the plan.
TEST(plansheet, testModeOrganisePicturedAndCancelled)
{
    fovatest::FovaProcess fova;
    ASSERT_TRUE(fovatest::e2e::startOnFivePhotos(fova));
    // The window is pictured before there is a plan, to have a size that the sheet's picture can
    // be told apart from.
    const QImage window = fovatest::e2e::picture(fova, fova.path(QStringLiteral("bilder/ana.png")));
    ASSERT_FALSE(window.isNull());

    fova.send(QStringLiteral("klasorle"));
    ASSERT_TRUE(fova.waitState([](const QJsonObject& s) { return fovatest::e2e::idle(s) && s.contains("plan"); }));
    const QImage sheet = fovatest::e2e::picture(fova, fova.path(QStringLiteral("bilder/sayfa.png")));
    ASSERT_FALSE(sheet.isNull());
    fova.send(QStringLiteral("vazgec"));
    // Cancelling removes the "plan" key from the state altogether, unlike the lab's dump, where it
    // is null.
    EXPECT_TRUE(fova.waitState([](const QJsonObject& s) { return !s.contains("plan"); }));
    fova.stop();
    EXPECT_EQ(sheet.size(), QSize(780, 560));
    // Had the second picture been of the main window again, both sizes would be equal.
    EXPECT_NE(sheet.size(), window.size());
}
