/*
 * Checks how plan paths are shortened for display and how a plan's steps are counted. roots()
 * resolves and orders the source folders, and rel() then uses them to turn a full path into a
 * short one, so the order tested in the second test is what lets the inner root win in the first.
 * The last test builds small plans by hand and reads the counts both directly and through
 * PlanSheet::subtitle().
 */
#include "ui/folder/planpaths.h"

#include "support/tempenv.h"
#include "ui/folder/plansheet.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Leaves the destination unset, as counting goes by the action alone.
Step step(Step::Action action, const QString& from)
{
    Step s;
    s.action = action;
    s.from = from;
    return s;
}

}  // namespace

// Roots "A", "A/B" and "L", a link to "R"; the home folder is "/home/u".
TEST(PlanPaths, RelTable)
{
    fovatest::TempEnv env;
    // The temporary folder may itself lie behind a link. Its canonical form is used because roots
    // are resolved, and expected texts built from an unresolved path could differ.
    const QString root = QDir(env.root()).canonicalPath();
    QDir().mkpath(root + QStringLiteral("/A/B"));
    QDir().mkpath(root + QStringLiteral("/R"));
    ASSERT_TRUE(QFile::link(root + QStringLiteral("/R"), root + QStringLiteral("/L")));
    env.set("HOME", QStringLiteral("/home/u"));
    const QString trash = env.dataHome() + QStringLiteral("/Trash/files/x.jpg");
    // The outer root is passed before the inner one, so the first case would give "A/B/c.jpg" if
    // the roots were tried in the order given.
    const planpaths::Roots roots =
        planpaths::roots({root + QStringLiteral("/A"), root + QStringLiteral("/A/B"), root + QStringLiteral("/L")});

    // A path under a root keeps the root's last name: /A/2031/12/x.jpg becomes A/2031/12/x.jpg.
    // Matching goes by whole path parts, so A2 is not under A and u2 is not under u. What matches
    // nothing is shown in full, and no path gives an empty text.
    struct Case {
        const char* name;
        std::optional<QString> path;
        QString shown;
    } cases[] = {
        {"the inner root wins", root + QStringLiteral("/A/B/c.jpg"), QStringLiteral("B/c.jpg")},
        {"outer root", root + QStringLiteral("/A/c.jpg"), QStringLiteral("A/c.jpg")},
        {"through the link: the resolved root's name", root + QStringLiteral("/L/x.jpg"), QStringLiteral("R/x.jpg")},
        {"prefix look-alike", root + QStringLiteral("/A2/x.jpg"), root + QStringLiteral("/A2/x.jpg")},
        {"a root itself", root + QStringLiteral("/A"), root + QStringLiteral("/A")},
        {"not yet made", root + QStringLiteral("/A/2031/12/x.jpg"), QStringLiteral("A/2031/12/x.jpg")},
        {"a volume's Trash", QStringLiteral("/m/.Trash-1000/files/x"), QStringLiteral("Çöp Kutusu")},
        {"the home Trash", trash, QStringLiteral("Çöp Kutusu")},
        {"home", QStringLiteral("/home/u/x"), QStringLiteral("~/x")},
        {"home itself", QStringLiteral("/home/u"), QStringLiteral("~")},
        {"another home", QStringLiteral("/home/u2/x"), QStringLiteral("/home/u2/x")},
        {"a home path further in", QStringLiteral("/mnt/b/home/u/x"), QStringLiteral("/mnt/b/home/u/x")},
        {"no path", std::nullopt, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(planpaths::rel(c.path, roots), c.shown);
    }
}

TEST(PlanPaths, RootsLongestFirstAndResolved)
{
    fovatest::TempEnv env;
    const QString root = QDir(env.root()).canonicalPath();
    QDir().mkpath(root + QStringLiteral("/R"));
    ASSERT_TRUE(QFile::link(root + QStringLiteral("/R"), root + QStringLiteral("/L")));
    const planpaths::Roots r = planpaths::roots({root + QStringLiteral("/Q"), root + QStringLiteral("/L"),
                                                 root + QStringLiteral("/Q/Yeni/2031"), root + QStringLiteral("/P")});
    // "/Q/Yeni/2031" is the longest and moves to the front. "/Q", the resolved "/R" and "/P" are
    // equally long and keep the order they were given in. "/Q" and "/P" do not exist on disk and
    // are kept all the same.
    EXPECT_EQ(r.folders, (QStringList{root + QStringLiteral("/Q/Yeni/2031"), root + QStringLiteral("/Q"),
                                      root + QStringLiteral("/R"), root + QStringLiteral("/P")}));
}

TEST(PlanPaths, CountsInFixedOrderWithoutZeros)
{
    Plan plan;
    // The trash step comes first in the plan yet last in the text, so the order of the counts is
    // not that of the steps.
    plan.steps = {step(Step::Action::trash, QStringLiteral("/a/1.jpg")), step(Step::Action::move, QStringLiteral("/a/2.jpg")),
                  step(Step::Action::move, QStringLiteral("/a/3.jpg"))};
    EXPECT_EQ(PlanSheet::subtitle(plan), QStringLiteral("2 taşınacak · 1 Çöp Kutusu'na gidecek"));

    plan.steps.prepend(step(Step::Action::rename, QStringLiteral("/a/4.jpg")));
    plan.steps.prepend(step(Step::Action::copy, QStringLiteral("/a/5.jpg")));
    QStringList labels;
    for (const planpaths::Count& c : planpaths::counts(plan))
        labels << QString::number(c.number) + QLatin1Char(' ') + c.label;
    // The plan now reads copy, rename, trash, move, move, which is still counted as moves, copies,
    // renames, trash.
    EXPECT_EQ(labels, (QStringList{QStringLiteral("2 taşınacak"), QStringLiteral("1 kopyalanacak"),
                                   QStringLiteral("1 yeniden adlandırılacak"), QStringLiteral("1 Çöp Kutusu'na gidecek")}));

    plan.skipped = {{QStringLiteral("x.jpg"), QStringLiteral("zaten yerinde")}};
    EXPECT_TRUE(PlanSheet::subtitle(plan).endsWith(QStringLiteral(" · 1 atlanacak")));
    EXPECT_TRUE(planpaths::counts(Plan{}).isEmpty());
}
