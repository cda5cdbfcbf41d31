/*
 * Imports a photo and a video into a library through fova-dev, first without consent and then with
 * it, and looks at both sides. The live assets show what was added and with which date, while
 * digests of the source folder, taken before the first run, show that the originals were left
 * alone. The count before the imports is kept too, since the library does not start from a known
 * size.
 */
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

using fovatest::lastMessage;
using fovatest::liveAssets;

// Returns the first asset with that name, or an empty object, whose missing values then fail the
// checks on date and media type.
QJsonObject liveNamed(const QString& filename)
{
    for (const QJsonValue& v : liveAssets())
        if (v.toObject().value(QStringLiteral("filename")).toString() == filename)
            return v.toObject();
    return {};
}

}  // namespace

// Without --yes the question is closed unanswered and nothing is said; with it both files are
// copied in, with the capture date the folder reader finds, and stay where they were; no file is a
// usage error.
TEST(PhotosImportE2E, AskedThenAdded)
{
    fovatest::TempEnv env;
    fovatest::makeGrantedLibrary(env, QStringLiteral("small.json"));
    if (HasFatalFailure())
        return;
    const QString a = env.path(QStringLiteral("kaynak/a.jpg"));
    const QString b = env.path(QStringLiteral("kaynak/b.mov"));
    // The offset of +00:00 ties the capture time to UTC, so the expected 18:22:05 does not depend
    // on the time zone of the machine.
    ASSERT_TRUE(fovatest::writeJpeg(a, QSize(160, 120),
                                    {{QStringLiteral("Exif.Photo.DateTimeOriginal"), QStringLiteral("2023:07:14 18:22:05")},
                                     {QStringLiteral("Exif.Photo.OffsetTimeOriginal"), QStringLiteral("+00:00")}}));
    ASSERT_TRUE(fovatest::writeVideo(b));
    const auto sources = fovatest::treeDigests(env.path(QStringLiteral("kaynak")));
    const qsizetype before = liveAssets().size();

    fovatest::DevRun run = fovatest::fovaDev({QStringLiteral("photos"), QStringLiteral("--import"), a, b});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    // Closing the question is no failure, so the code is 0; the empty message and the unchanged
    // count show that nothing was added.
    EXPECT_EQ(lastMessage(run), QString());
    EXPECT_EQ(liveAssets().size(), before);

    run = fovatest::fovaDev({QStringLiteral("photos"), QStringLiteral("--import"), a, b, QStringLiteral("--yes")});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_EQ(lastMessage(run), QStringLiteral("2 dosya Fotoğraflar'a eklendi."));
    EXPECT_EQ(liveAssets().size(), before + 2);
    EXPECT_TRUE(liveNamed(QStringLiteral("a.jpg")).value(QStringLiteral("creationDate")).toString().startsWith(
        QStringLiteral("2023-07-14T18:22:05")))
        << QJsonDocument(liveNamed(QStringLiteral("a.jpg"))).toJson().toStdString();
    EXPECT_EQ(liveNamed(QStringLiteral("b.mov")).value(QStringLiteral("mediaType")).toInt(), 2);
    EXPECT_EQ(fovatest::treeDigests(env.path(QStringLiteral("kaynak"))), sources);

    // The --yes flag does not count as a file, so this call has nothing to import.
    EXPECT_EQ(fovatest::fovaDev({QStringLiteral("photos"), QStringLiteral("--import"), QStringLiteral("--yes")}).code, 2);
}
