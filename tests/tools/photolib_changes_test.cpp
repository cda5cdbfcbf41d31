#include "support/fileops_fixtures.h"
#include "support/fovadev.h"
#include "support/scan_fixtures.h"
#include "support/tempenv.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

fovatest::DevRun photolibTool(const QStringList& args)
{
    return fovatest::runProgram(QFileInfo(fovatest::fovaDevPath()).absolutePath() + QStringLiteral("/fova-photolib"), args);
}

}  // namespace

// Import, trash, restore and check through the owner's tool, each a process of its own.
TEST(PhotolibChangesE2E, ImportTrashRestoreCheck)
{
    fovatest::TempEnv env;
    const QString dir = env.root() + QStringLiteral("/D.photoslibrary");
    const QString a = env.path(QStringLiteral("kaynak/a.jpg"));
    const QString b = env.path(QStringLiteral("kaynak/b.mov"));
    ASSERT_TRUE(fovatest::writeJpeg(a, QSize(320, 240)));
    ASSERT_TRUE(fovatest::writeVideo(b));
    const auto sources = fovatest::treeDigests(env.root() + QStringLiteral("/kaynak"));
    auto run = [&](QStringList args) {
        args.prepend(dir);
        args.prepend(QStringLiteral("--library"));
        const fovatest::DevRun r = photolibTool(args);
        EXPECT_EQ(r.code, 0) << args.join(u' ').toStdString() << ": " << r.err.toStdString();
        return r;
    };

    ASSERT_EQ(photolibTool({QStringLiteral("create"), dir}).code, 0);
    const QStringList ids = QString::fromUtf8(run({QStringLiteral("import"), a, b}).out).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(ids.size(), 2);
    run({QStringLiteral("trash"), QStringLiteral("--yes"), ids.at(0)});
    EXPECT_EQ(QJsonDocument::fromJson(run({QStringLiteral("list"), QStringLiteral("--json")}).out).array().size(), 1);
    run({QStringLiteral("restore"), QStringLiteral("--all")});

    const QJsonArray listed = QJsonDocument::fromJson(run({QStringLiteral("list"), QStringLiteral("--json")}).out).array();
    QStringList listedIds, names;
    for (const QJsonValue& v : listed) {
        listedIds << v.toObject().value(QStringLiteral("id")).toString();
        names << v.toObject().value(QStringLiteral("filename")).toString();
    }
    listedIds.sort();
    QStringList expected = ids;
    expected.sort();
    EXPECT_EQ(listedIds, expected);
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("a.jpg"), QStringLiteral("b.mov")}));

    const QJsonObject check = QJsonDocument::fromJson(run({QStringLiteral("check"), QStringLiteral("--json")}).out).object();
    EXPECT_EQ(check.value(QStringLiteral("missingFiles")).toArray().size(), 0);
    EXPECT_EQ(check.value(QStringLiteral("orphanFiles")).toArray().size(), 0);
    EXPECT_EQ(check.value(QStringLiteral("sizeMismatches")).toArray().size(), 0);
    EXPECT_TRUE(check.value(QStringLiteral("integrityOk")).toBool());
    EXPECT_EQ(fovatest::treeDigests(env.root() + QStringLiteral("/kaynak")), sources);

    // Refusals exit with 1 and say why in Turkish.
    struct Case {
        const char* name;
        QStringList args;
    } cases[] = {
        {"trash of an unknown id", {QStringLiteral("trash"), QStringLiteral("--yes"), QStringLiteral("0A1B2C3D-0000-4000-8000-000000000000")}},
        {"restore of a live asset", {QStringLiteral("restore"), ids.at(1)}},
        {"import of a text file", {QStringLiteral("import"), env.path(QStringLiteral("kaynak/../metin.jpg"))}},
    };
    ASSERT_TRUE(fovatest::putFile(env.root() + QStringLiteral("/metin.jpg"), "metin"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fovatest::DevRun r = photolibTool(QStringList{QStringLiteral("--library"), dir} + c.args);
        EXPECT_EQ(r.code, 1);
        EXPECT_TRUE(QString::fromUtf8(r.err).contains(QStringLiteral("Hata: "))) << r.err.toStdString();
    }
    // Without --yes the question is asked on the terminal; "2" is "Vazgeç".
    QProcess asked;
    asked.start(QFileInfo(fovatest::fovaDevPath()).absolutePath() + QStringLiteral("/fova-photolib"),
                {QStringLiteral("--library"), dir, QStringLiteral("trash"), ids.at(0)});
    asked.write("2\n");
    asked.closeWriteChannel();
    ASSERT_TRUE(asked.waitForFinished(30000));
    EXPECT_EQ(asked.exitCode(), 1);
    EXPECT_TRUE(QString::fromUtf8(asked.readAllStandardError()).contains(QStringLiteral("1 öğe silinsin mi?")));
    EXPECT_EQ(QJsonDocument::fromJson(run({QStringLiteral("list"), QStringLiteral("--json")}).out).array().size(), 2);
}
