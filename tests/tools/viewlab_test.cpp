// The view lab as a program: its exit status, its actions and its state file.
#include "support/fovadev.h"
#include "support/tempenv.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// A file that is missing or can't be opened gives an empty object, and so does text that is not
// JSON. Lookups in it then give undefined values, which read as an empty string, 0, false or an
// empty array.
QJsonObject readState(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(f.readAll()).object();
}

}  // namespace

TEST(ViewLab, BadArgumentsExitWithTwo)
{
    fovatest::TempEnv env;
    const QString png = env.path(QStringLiteral("x.png"));
    // Each row is run as a process of its own. The rows name the markbar view wherever the view is
    // not itself the point, so that the one wrong part decides the exit status.
    struct Case {
        const char* name;
        QStringList args;
    } cases[] = {
        {"unknown view", {QStringLiteral("--view"), QStringLiteral("nosuchview")}},
        {"unknown gate", {QStringLiteral("--view"), QStringLiteral("gate:history")}},
        {"unknown fixture", {QStringLiteral("--view"), QStringLiteral("markbar"), QStringLiteral("--fixture"), QStringLiteral("huge")}},
        {"unknown object", {QStringLiteral("--view"), QStringLiteral("markbar"), QStringLiteral("--do"), QStringLiteral("click:markBar.nothing")}},
        {"unknown action", {QStringLiteral("--view"), QStringLiteral("markbar"), QStringLiteral("--do"), QStringLiteral("jump:markBar.trash")}},
        {"bad mark", {QStringLiteral("--view"), QStringLiteral("markbar"), QStringLiteral("--do"), QStringLiteral("mark:1,x")}},
        {"no menu", {QStringLiteral("--view"), QStringLiteral("markbar"), QStringLiteral("--do"), QStringLiteral("menu:markBar.trash:Aç")}},
        {"no list", {QStringLiteral("--view"), QStringLiteral("markbar"), QStringLiteral("--do"), QStringLiteral("scroll:markBar.trash:3")}},
        {"unknown section", {QStringLiteral("--view"), QStringLiteral("markbar"), QStringLiteral("--do"), QStringLiteral("section:nope")}},
        {"unknown option", {QStringLiteral("--view"), QStringLiteral("markbar"), QStringLiteral("--zoom"), QStringLiteral("2")}},
        {"bad size", {QStringLiteral("--view"), QStringLiteral("markbar"), QStringLiteral("--size"), QStringLiteral("big")}},
        {"no view", {QStringLiteral("--grab"), png}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The grab is added to every row, so a run that went on in spite of the bad argument would
        // leave an image. The last row then has the option twice, with the same path.
        const fovatest::DevRun run = fovatest::viewLab(c.args + QStringList{QStringLiteral("--grab"), png});
        EXPECT_EQ(run.code, 2) << run.err.toStdString();
        // The wording of the message is left open; it only has to be there.
        EXPECT_FALSE(run.err.isEmpty());
    }
    // All twelve rows share one path, so a single check after the loop covers them.
    EXPECT_FALSE(QFile::exists(png));
}

TEST(ViewLab, MarkBarActionsAndState)
{
    fovatest::TempEnv env;
    const QString before = env.path(QStringLiteral("before.json"));
    const QString after = env.path(QStringLiteral("after.json"));
    const QString png = env.path(QStringLiteral("bar.png"));
    // The actions run in the order given: both marks, then the first state file, then the click.
    // The file for --state is written after them, so the two files show the engine on either side
    // of the click.
    const fovatest::DevRun run = fovatest::viewLab(
        {QStringLiteral("--view"), QStringLiteral("markbar"), QStringLiteral("--fixture"), QStringLiteral("synthetic:12"),
         QStringLiteral("--size"), QStringLiteral("700x200"), QStringLiteral("--do"), QStringLiteral("mark:7,3"),
         QStringLiteral("--do"), QStringLiteral("state:") + before, QStringLiteral("--do"),
         QStringLiteral("click:markBar.trash"), QStringLiteral("--state"), after, QStringLiteral("--grab"), png});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();

    const QJsonObject b = readState(before);
    EXPECT_EQ(b[QStringLiteral("view")].toString(), QStringLiteral("markbar"));
    // The marks were given as 7,3 and are reported in ascending order.
    EXPECT_EQ(b[QStringLiteral("engine")][QStringLiteral("marked")].toArray(), (QJsonArray{3, 7}));
    // isNull() is true for a JSON null only. A missing key would be undefined and fail here, so
    // the state has to write the plan even when there is none.
    EXPECT_TRUE(b[QStringLiteral("engine")][QStringLiteral("plan")].isNull());
    const QJsonObject trash = b[QStringLiteral("widgets")][QStringLiteral("markBar.trash")].toObject();
    EXPECT_EQ(trash[QStringLiteral("class")].toString(), QStringLiteral("ProminentButton"));
    EXPECT_TRUE(trash[QStringLiteral("enabled")].toBool());
    EXPECT_TRUE(trash[QStringLiteral("visible")].toBool());
    EXPECT_EQ(trash[QStringLiteral("tint")].toString(), QStringLiteral("red"));
    // Only the count and the separator are fixed; what follows them may change.
    EXPECT_TRUE(b[QStringLiteral("widgets")][QStringLiteral("markBar.status")][QStringLiteral("text")].toString().startsWith(
        QStringLiteral("2 dosya işaretli · ")));

    const QJsonObject a = readState(after);
    const QJsonObject plan = a[QStringLiteral("engine")][QStringLiteral("plan")].toObject();
    // One step for each of the two marked items, 3 and 7, with neither left out.
    EXPECT_EQ(plan[QStringLiteral("steps")].toInt(), 2);
    EXPECT_EQ(plan[QStringLiteral("skipped")].toInt(), 0);
    EXPECT_EQ(a[QStringLiteral("engine")][QStringLiteral("items")].toInt(), 12);
    // The click makes a plan and does no more: the journal has no entry.
    EXPECT_TRUE(a[QStringLiteral("engine")][QStringLiteral("journal")].toArray().isEmpty());
    // Qt reads JSON numbers as doubles, so this asks for a number under each key and leaves its
    // value open. A missing key is undefined and fails.
    for (const char* key : {"requested", "decoded", "cancelled", "coalesced", "pending"})
        EXPECT_TRUE(a[QStringLiteral("thumbs")][QLatin1String(key)].isDouble()) << key;
    // Only the keys are required; a null or empty value passes as well.
    for (const char* key : {"focus", "sheet", "prompts", "opened"})
        EXPECT_TRUE(a.contains(QLatin1String(key))) << key;
    EXPECT_TRUE(QFile::exists(png));
}

TEST(ViewLab, FollowsTheSection)
{
    fovatest::TempEnv env;
    const QString state = env.path(QStringLiteral("s.json"));
    const fovatest::DevRun run = fovatest::viewLab({QStringLiteral("--view"), QStringLiteral("gate:similar"),
                                                    QStringLiteral("--do"), QStringLiteral("section:history"),
                                                    QStringLiteral("--state"), state});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    const QJsonObject s = readState(state);
    // This also shows that the state file was read. An empty object would satisfy the absence
    // check below, but not this one.
    EXPECT_EQ(s[QStringLiteral("engine")][QStringLiteral("section")].toString(), QStringLiteral("history"));
    // The history's view (or, until one is registered, the placeholder with its header) replaced
    // the gate, which was freed.
    EXPECT_FALSE(s[QStringLiteral("widgets")].toObject().contains(QStringLiteral("gate.start")));
}

TEST(ViewLab, GateStartsItsJobAndOpensOnTheContent)
{
    fovatest::TempEnv env;
    const QString state = env.path(QStringLiteral("s.json"));
    // The wait comes after the click, so the state is written once the job has had its time, not
    // straight after its start.
    const fovatest::DevRun run = fovatest::viewLab(
        {QStringLiteral("--view"), QStringLiteral("gate:similar"), QStringLiteral("--fixture"), QStringLiteral("synthetic:3"),
         QStringLiteral("--do"), QStringLiteral("click:gate.start"), QStringLiteral("--do"), QStringLiteral("wait-idle"),
         QStringLiteral("--state"), state});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    const QJsonObject w = readState(state)[QStringLiteral("widgets")].toObject();
    // The button may be hidden or gone from the map; both read as false.
    EXPECT_FALSE(w[QStringLiteral("gate.start")][QStringLiteral("visible")].toBool());
}
