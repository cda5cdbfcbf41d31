/*
 * Checks what fova-photolib reports and refuses, by running it as a separate process against
 * libraries in a temporary folder. The listing test derives its expectation from the fixture's
 * spec and compares it with the tool's JSON, the consent test follows one stored record through a
 * chain of commands, and the image test measures the pictures written. The fixture or create
 * command has to come first in each test, since the later commands work on the library it leaves
 * behind. Failing commands are held to exit code 1 and a message on standard error.
 */
#include "support/fovadev.h"
#include "support/tempenv.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// fova-photolib sits beside fova-dev in build/tools.
fovatest::DevRun photolibTool(const QStringList& args)
{
    return fovatest::runProgram(QFileInfo(fovatest::fovaDevPath()).absolutePath() + QStringLiteral("/fova-photolib"), args);
}

// Gives an empty object when the file cannot be opened or does not hold a JSON object. The caller
// notices through its check that the assets are not empty.
QJsonObject readSpec(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(f.readAll()).object();
}

}  // namespace

// The fixture of tests/data/photolib/small.json, listed by the tool: its live, unhidden assets in
// creation order (no date first, equal dates in the order given).
TEST(PhotolibFetchE2E, FixtureThenListJson)
{
    fovatest::TempEnv env;
    const QString spec = qEnvironmentVariable("FOVA_SOURCE_DIR") + QStringLiteral("/tests/data/photolib/small.json");
    const QString dir = env.root() + QStringLiteral("/D.photoslibrary");
    const fovatest::DevRun made = photolibTool({QStringLiteral("fixture"), spec, dir});
    ASSERT_EQ(made.code, 0) << made.err.toStdString();

    struct Expected {
        QString name;
        // Kept as a JSON value, not a string, so that "no date" stays distinguishable from a text.
        QJsonValue created;
        qsizetype order;
    };
    QList<Expected> expected;
    const QJsonArray assets = readSpec(spec).value(QStringLiteral("assets")).toArray();
    ASSERT_FALSE(assets.isEmpty());
    for (qsizetype i = 0; i < assets.size(); ++i) {
        const QJsonObject a = assets.at(i).toObject();
        if (a.value(QStringLiteral("hidden")).toBool() || a.value(QStringLiteral("trashed")).toBool())
            continue;
        // An undated asset needs an explicit null in the spec: a missing key gives an undefined
        // value, for which isNull() is false.
        expected << Expected{a.value(QStringLiteral("name")).toString(), a.value(QStringLiteral("created")), i};
    }
    // ISO texts in UTC with a "Z" sort as their times do.
    std::stable_sort(expected.begin(), expected.end(), [](const Expected& x, const Expected& y) {
        return x.created.isNull() != y.created.isNull() ? x.created.isNull()
                                                        : x.created.toString() < y.created.toString();
    });
    // Makes sure the spec holds at least one hidden or trashed asset; without one, the listing
    // could not show that they are left out.
    ASSERT_LT(expected.size(), assets.size());

    const fovatest::DevRun listed = photolibTool({QStringLiteral("--library"), dir, QStringLiteral("list"), QStringLiteral("--json")});
    ASSERT_EQ(listed.code, 0) << listed.err.toStdString();
    const QJsonArray rows = QJsonDocument::fromJson(listed.out).array();
    // Must be fatal, because the loop uses the row's index to read from expected.
    ASSERT_EQ(rows.size(), expected.size()) << listed.out.toStdString();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QJsonObject r = rows.at(i).toObject();
        SCOPED_TRACE(expected.at(i).name.toStdString());
        EXPECT_EQ(r.value(QStringLiteral("filename")).toString(), expected.at(i).name);
        // The length of a UUID in text form: 32 hexadecimal digits and 4 hyphens.
        EXPECT_EQ(r.value(QStringLiteral("id")).toString().size(), 36);
        EXPECT_FALSE(r.value(QStringLiteral("hidden")).toBool());
        // Qt reports every JSON number as a double, so this asks for a number rather than a text.
        EXPECT_TRUE(r.value(QStringLiteral("mediaType")).isDouble());
        EXPECT_TRUE(r.value(QStringLiteral("favorite")).isBool());
        EXPECT_EQ(r.value(QStringLiteral("creationDate")).isNull(), expected.at(i).created.isNull());
    }

    const fovatest::DevRun withHidden = photolibTool({QStringLiteral("--library"), dir, QStringLiteral("list"), QStringLiteral("--hidden"), QStringLiteral("--json")});
    // With --hidden the list grows by the one hidden asset; the trashed one still stays out.
    EXPECT_EQ(QJsonDocument::fromJson(withHidden.out).array().size(), expected.size() + 1);
    const fovatest::DevRun info = photolibTool({QStringLiteral("--library"), dir, QStringLiteral("info"), QStringLiteral("--json")});
    ASSERT_EQ(info.code, 0);
    const QJsonObject o = QJsonDocument::fromJson(info.out).object();
    EXPECT_EQ(o.value(QStringLiteral("assets")).toInt(), expected.size());
    EXPECT_EQ(o.value(QStringLiteral("hidden")).toInt(), 1);
    EXPECT_EQ(o.value(QStringLiteral("trashed")).toInt(), 1);
    // Only albums count here, not the folders that hold them.
    EXPECT_EQ(o.value(QStringLiteral("albums")).toInt(), 2);

    // Errors are Turkish and exit with 1.
    struct Case {
        const char* name;
        QStringList args;
    } cases[] = {
        {"library missing", {QStringLiteral("--library"), env.root() + QStringLiteral("/Yok.photoslibrary"), QStringLiteral("list")}},
        {"created twice", {QStringLiteral("create"), dir}},
        {"fixture over a library", {QStringLiteral("fixture"), spec, dir}},
        {"unknown option", {QStringLiteral("--library"), dir, QStringLiteral("list"), QStringLiteral("--tumu")}},
        {"unknown command", {QStringLiteral("sil")}},
    };
    // The cases "created twice" and "fixture over a library" depend on dir already being a library
    // from the start of the test.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fovatest::DevRun r = photolibTool(c.args);
        EXPECT_EQ(r.code, 1);
        EXPECT_FALSE(r.err.isEmpty());
    }
}

// The owner's tool sets the consent record the application reads.
TEST(PhotolibConsentE2E, UseAndAccess)
{
    fovatest::TempEnv env;
    const QString d = env.root() + QStringLiteral("/D.photoslibrary");
    const QString e = env.root() + QStringLiteral("/E.photoslibrary");
    // Adds no --library, unlike a call that names its library: commands without a path of their
    // own fall back on the one chosen with "use". The output is trimmed so that it compares as a
    // bare word.
    auto run = [](const QStringList& args) {
        const fovatest::DevRun r = photolibTool(args);
        EXPECT_EQ(r.code, 0) << args.join(u' ').toStdString() << ": " << r.err.toStdString();
        return QString::fromUtf8(r.out).trimmed();
    };
    // Starts a new process each time, so the answer comes from what earlier commands stored and
    // not from memory. In this test 0 follows "use" and "reset", 2 follows "deny" and 3 follows
    // "grant".
    auto status = [&] { return run({QStringLiteral("access"), QStringLiteral("status")}); };
    run({QStringLiteral("create"), d});
    run({QStringLiteral("create"), e});
    run({QStringLiteral("use"), d});
    EXPECT_EQ(status(), QStringLiteral("0"));
    run({QStringLiteral("access"), QStringLiteral("grant")});
    EXPECT_EQ(status(), QStringLiteral("3"));
    // The configured library is the one the other commands use.
    const fovatest::DevRun info = photolibTool({QStringLiteral("info"), QStringLiteral("--json")});
    EXPECT_EQ(QJsonDocument::fromJson(info.out).object().value(QStringLiteral("folder")).toString(), d);
    run({QStringLiteral("access"), QStringLiteral("deny")});
    EXPECT_EQ(status(), QStringLiteral("2"));
    run({QStringLiteral("access"), QStringLiteral("reset")});
    EXPECT_EQ(status(), QStringLiteral("0"));
    run({QStringLiteral("access"), QStringLiteral("grant")});
    // The grant was given while the first library was chosen. Choosing another one brings the
    // status back to 0, so consent does not carry over.
    run({QStringLiteral("use"), e});
    EXPECT_EQ(status(), QStringLiteral("0"));

    // A decision needs a library to name; a name that is no library's is refused.
    const QString missing = env.root() + QStringLiteral("/Yok.photoslibrary");
    // The three refusals: a decision about a library that does not exist, choosing a path without
    // the .photoslibrary ending, and a word that is no access command.
    for (const QStringList& args : {QStringList{QStringLiteral("--library"), missing, QStringLiteral("access"), QStringLiteral("grant")},
                                    QStringList{QStringLiteral("use"), env.root() + QStringLiteral("/Sonek")},
                                    QStringList{QStringLiteral("access"), QStringLiteral("ver")}}) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        const fovatest::DevRun r = photolibTool(args);
        EXPECT_EQ(r.code, 1);
        EXPECT_TRUE(QString::fromUtf8(r.err).contains(QStringLiteral("Hata: ")));
    }
    // The refused grant must not have left a decision behind.
    EXPECT_EQ(status(), QStringLiteral("0"));
}

// One 4000 × 3000 photo's picture as the image manager makes it: covering 320 × 320, inside 512 ×
// 512; bad arguments and an unknown asset fail in Turkish.
TEST(PhotolibImagesE2E, FillAndFit)
{
    fovatest::TempEnv env;
    const QString spec = env.path(QStringLiteral("spec.json"));
    QFile f(spec);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(R"({"assets": [{"name": "big.jpg", "width": 4000, "height": 3000}]})");
    // Closing flushes the buffered text; the tool reads the spec from another process and could
    // otherwise find it empty or cut short.
    f.close();
    const QString dir = env.root() + QStringLiteral("/D.photoslibrary");
    ASSERT_EQ(photolibTool({QStringLiteral("fixture"), spec, dir}).code, 0);
    const fovatest::DevRun listed = photolibTool({QStringLiteral("--library"), dir, QStringLiteral("list"), QStringLiteral("--json")});
    // On an empty list at(0) gives an undefined value and so an empty id, which the next assertion
    // catches together with the tool's output.
    const QString id = QJsonDocument::fromJson(listed.out).array().at(0).toObject().value(QStringLiteral("id")).toString();
    ASSERT_FALSE(id.isEmpty()) << listed.out.toStdString();

    struct Case {
        const char* size;
        const char* mode;
        // The size keeps the photo's proportions and nothing is cropped. "fill" takes the larger
        // of 320/4000 and 320/3000: 4000 × 320/3000 is 426.67, rounded to 427, by 320. "fit" takes
        // the smaller of 512/4000 and 512/3000, which is 0.128, and gives 512 by 384.
        QSize expected;
    } cases[] = {{"320x320", "fill", {427, 320}}, {"512x512", "fit", {512, 384}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // A file of its own for each mode, so the second case cannot pass on the picture of the
        // first.
        const QString out = env.path(QStringLiteral("o_%1.png").arg(QLatin1String(c.mode)));
        const fovatest::DevRun r = photolibTool({QStringLiteral("--library"), dir, QStringLiteral("image"), id,
                                                 QLatin1String(c.size), QLatin1String(c.mode), out});
        ASSERT_EQ(r.code, 0) << r.err.toStdString();
        // A missing or unreadable file gives a null image of size 0 × 0, so the size check also
        // proves that a picture was written.
        const QImage written(out);
        EXPECT_EQ(written.size(), c.expected);
        EXPECT_EQ(QString::fromUtf8(r.out).trimmed(),
                  QStringLiteral("%1x%2").arg(c.expected.width()).arg(c.expected.height()));
    }
    // Each case spoils one argument and keeps the others valid: a width of zero, an unknown mode,
    // an id that no asset has.
    for (const QStringList& args : {QStringList{id, QStringLiteral("0x320"), QStringLiteral("fill"), QStringLiteral("o.png")},
                                    QStringList{id, QStringLiteral("320x320"), QStringLiteral("crop"), QStringLiteral("o.png")},
                                    QStringList{QStringLiteral("00000000-0000-0000-0000-000000000000"),
                                                QStringLiteral("320x320"), QStringLiteral("fit"), QStringLiteral("o.png")}}) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        const fovatest::DevRun r = photolibTool(QStringList{QStringLiteral("--library"), dir, QStringLiteral("image")} + args);
        EXPECT_EQ(r.code, 1);
        EXPECT_TRUE(QString::fromUtf8(r.err).contains(QStringLiteral("Hata: ")));
    }
}
