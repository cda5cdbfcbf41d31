// fova-dev under faults, as a user at a terminal meets them: a run killed halfway, undo in the
// wrong order, failing steps, a FIFO where a photo should be.
#include "support/fovadev.h"
#include "support/fileops_fixtures.h"
#include "support/tempenv.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace fovatest;

namespace {

// The stdout lines of a run that are JSON objects.
QList<QJsonObject> lines(const DevRun& r)
{
    QList<QJsonObject> o;
    for (const QByteArray& l : r.out.split('\n'))
        if (const QJsonDocument d = QJsonDocument::fromJson(l); d.isObject())
            o << d.object();
    return o;
}

// `count` small distinct photos in ten folders, dated over six months of 2023 by their file times.
void photos(const QString& dir, int count)
{
    for (int i = 0; i < count; ++i) {
        const QString p = dir + QStringLiteral("/kamera%1/IMG_%2.jpg").arg(i % 10).arg(i, 5, 10, QLatin1Char('0'));
        ASSERT_TRUE(putFile(p, QByteArray("photo ") + QByteArray::number(i) + QByteArray(i % 97, 'x')));
        const qint64 t = 1672531200LL + qint64(i % 6) * 31 * 86400 + i;  // 2023-01-01 onwards
        ASSERT_TRUE(setTimes(p, {t * 1000000000, t * 1000000000}));
    }
}

#define FOVA_REQUIRE_DEV_TOOL()                         \
    if (!QFileInfo(fovaDevPath()).isExecutable())       \
    GTEST_SKIP() << "fova-dev is not built beside the tests: skipping"

// Organising 5,000 photos, killed by SIGKILL after half of the moves: the journal lists one
// operation holding every file that was moved, and undoing it gives back the tree byte for byte.
TEST(FovaDevFaults, KilledOrganiseIsInTheHistoryAndUndoesByteForByte)
{
    FOVA_REQUIRE_DEV_TOOL();
    TempEnv env;
    const QString src = env.root() + QStringLiteral("/arsiv"), dest = env.root() + QStringLiteral("/duzenli");
    photos(src, 5000);
    const QMap<QString, QString> before = treeDigests(src);

    qputenv("FOVA_DEV_KILL_AT_STEP", "2513");
    const DevRun run = fovaDev({QStringLiteral("library"), src, QStringLiteral("--scan"), QStringLiteral("--organise"),
                                QStringLiteral("--dest"), dest, QStringLiteral("--apply")});
    qunsetenv("FOVA_DEV_KILL_AT_STEP");
    ASSERT_EQ(run.code, -1) << "not killed: " << run.err.toStdString();
    const QMap<QString, QString> moved = treeDigests(dest);
    ASSERT_EQ(moved.size(), 2513);

    const DevRun list = fovaDev({QStringLiteral("journal"), QStringLiteral("list")});
    ASSERT_EQ(list.code, 0) << list.err.toStdString();
    ASSERT_EQ(lines(list).size(), 1);
    const QJsonObject op = lines(list).first();
    QSet<QString> recorded;
    for (const QJsonValue& s : op.value(QLatin1String("steps")).toArray())
        recorded.insert(s.toObject().value(QLatin1String("to")).toString());
    for (auto it = moved.cbegin(); it != moved.cend(); ++it)
        EXPECT_TRUE(recorded.contains(QString::fromUtf8(QUrl::fromLocalFile(dest + QLatin1Char('/') + it.key()).toEncoded())))
            << qPrintable(it.key());
    EXPECT_EQ(recorded.size(), moved.size());

    const DevRun undo = fovaDev({QStringLiteral("journal"), QStringLiteral("undo"), op.value(QLatin1String("id")).toString()});
    EXPECT_EQ(undo.code, 0) << undo.out.toStdString() << undo.err.toStdString();
    EXPECT_EQ(treeDigests(src), before);
    EXPECT_FALSE(QFile::exists(dest + QStringLiteral("/2023")));
}

// After an organise and then a rename, undoing the organise first brings nothing back: it stays
// undoable, and once the rename is undone, so is the organise.
TEST(FovaDevFaults, JournalUndoFollowsTheEngineRules)
{
    FOVA_REQUIRE_DEV_TOOL();
    TempEnv env;
    const QString a = env.path(QStringLiteral("src/a.jpg")), b = env.path(QStringLiteral("src/b.jpg"));
    ASSERT_TRUE(putFile(a, "A") && putFile(b, "B"));
    auto exec = [&](const QJsonArray& steps) {
        const QString plan = env.path(QStringLiteral("plan.json"));
        EXPECT_TRUE(putFile(plan, QJsonDocument(QJsonObject{{QStringLiteral("steps"), steps}}).toJson()));
        const DevRun r = fovaDev({QStringLiteral("exec"), plan});
        EXPECT_EQ(r.code, 0) << r.err.toStdString();
        return QJsonDocument::fromJson(r.out).object().value(QLatin1String("id")).toString();
    };
    auto move = [](const QString& action, const QString& from, const QString& to) {
        return QJsonObject{{QStringLiteral("action"), action}, {QStringLiteral("from"), from}, {QStringLiteral("to"), to}};
    };
    const QString org = exec({move(QStringLiteral("move"), a, env.root() + QStringLiteral("/dst/a.jpg")),
                              move(QStringLiteral("move"), b, env.root() + QStringLiteral("/dst/b.jpg"))});
    const QString ren = exec({move(QStringLiteral("rename"), env.root() + QStringLiteral("/dst/a.jpg"), env.root() + QStringLiteral("/dst/x.jpg")),
                              move(QStringLiteral("rename"), env.root() + QStringLiteral("/dst/b.jpg"), env.root() + QStringLiteral("/dst/y.jpg"))});
    auto undo = [&](const QString& id) { return fovaDev({QStringLiteral("journal"), QStringLiteral("undo"), id}); };

    const DevRun first = undo(org);
    EXPECT_EQ(first.code, 1);
    EXPECT_TRUE(first.err.contains("failed: a.jpg: dosya artık yerinde değil")) << first.err.toStdString();
    EXPECT_EQ(lines(first).value(0).value(QLatin1String("undone")), QJsonValue(false));
    EXPECT_EQ(undo(ren).code, 0);
    EXPECT_EQ(undo(org).code, 0);
    EXPECT_EQ(readFile(a), "A");
    EXPECT_EQ(readFile(b), "B");
    EXPECT_EQ(undo(org).code, 1);  // already undone
}

// A step that fails makes `library --apply` and `exec` exit 1 with the engine's message and the
// failed steps; a NUL in a plan path is refused; a FIFO given to analyze does not block it.
TEST(FovaDevFaults, FailuresAreReportedAndHostileInputRefused)
{
    FOVA_REQUIRE_DEV_TOOL();
    TempEnv env;
    const QString src = env.root() + QStringLiteral("/arsiv"), dest = env.root() + QStringLiteral("/duzenli");
    photos(src, 12);
    ASSERT_TRUE(putFile(dest + QStringLiteral("/2023"), "a file where a year folder would go"));
    const DevRun run = fovaDev({QStringLiteral("library"), src, QStringLiteral("--organise"), QStringLiteral("--dest"), dest,
                                QStringLiteral("--apply")});
    EXPECT_EQ(run.code, 1);
    bool message = false;
    for (const QJsonObject& o : lines(run))
        message = message || o.value(QLatin1String("message")).toString() == QStringLiteral("0 dosya tamam, 12 dosyada sorun çıktı.");
    EXPECT_TRUE(message) << run.out.toStdString();
    EXPECT_EQ(run.err.count("failed: IMG_"), 12);
    EXPECT_TRUE(run.err.contains(": yoldaki bir ad klasör değil")) << run.err.toStdString();

    const QString plan = env.path(QStringLiteral("plan.json"));
    ASSERT_TRUE(putFile(plan, R"({"steps":[{"action":"move","from":"/tmp/a.jpg\u0000/..","to":"/tmp/b.jpg"}]})"));
    EXPECT_EQ(fovaDev({QStringLiteral("exec"), plan}).code, 2);

    const QString fifo = env.path(QStringLiteral("pipe.jpg"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const DevRun analyze = fovaDev({QStringLiteral("analyze"), fifo});
    EXPECT_NE(analyze.code, -1);  // it returned
    EXPECT_TRUE(analyze.err.contains("not a regular file")) << analyze.err.toStdString();
}

}  // namespace
