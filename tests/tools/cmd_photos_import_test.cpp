#include "photolibrun.h"
#include "support/fileops_fixtures.h"
#include "support/fovadev.h"
#include "support/scan_fixtures.h"
#include "support/tempenv.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

using fovatest::photolibTool;

qsizetype liveCount()
{
    return QJsonDocument::fromJson(photolibTool({QStringLiteral("list"), QStringLiteral("--json")}).out).array().size();
}

QString message(const fovatest::DevRun& run)
{
    return QJsonDocument::fromJson(run.out.trimmed().split('\n').last()).object().value(QStringLiteral("message")).toString();
}

}  // namespace

// Without --yes the question is answered "Vazgeç" and nothing is said; with it both files are
// copied in and stay where they were; no file is a usage error.
TEST(PhotosImportE2E, AskedThenAdded)
{
    fovatest::TempEnv env;
    fovatest::makeGrantedLibrary(env, QStringLiteral("small.json"));
    if (HasFatalFailure())
        return;
    const QString a = env.path(QStringLiteral("kaynak/a.jpg"));
    const QString b = env.path(QStringLiteral("kaynak/b.mov"));
    ASSERT_TRUE(fovatest::writeJpeg(a, QSize(160, 120)));
    ASSERT_TRUE(fovatest::writeVideo(b));
    const auto sources = fovatest::treeDigests(env.path(QStringLiteral("kaynak")));
    const qsizetype before = liveCount();

    fovatest::DevRun run = fovatest::fovaDev({QStringLiteral("photos"), QStringLiteral("--import"), a, b});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_EQ(message(run), QString());
    EXPECT_EQ(liveCount(), before);

    run = fovatest::fovaDev({QStringLiteral("photos"), QStringLiteral("--import"), a, b, QStringLiteral("--yes")});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_EQ(message(run), QStringLiteral("2 dosya Fotoğraflar'a eklendi."));
    EXPECT_EQ(liveCount(), before + 2);
    EXPECT_EQ(fovatest::treeDigests(env.path(QStringLiteral("kaynak"))), sources);

    EXPECT_EQ(fovatest::fovaDev({QStringLiteral("photos"), QStringLiteral("--import"), QStringLiteral("--yes")}).code, 2);
}
