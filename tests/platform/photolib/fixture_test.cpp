/*
 * Checks that a JSON spec turns into the library it describes, with its pictures, copied files,
 * sizes and resources, and that a bad spec leaves no files. Each test sets up a TempEnv, builds a
 * FixtureLibrary in it and mostly reads the result back through PhotoLibrary, so the catalogue
 * entries and the stored files are checked together.
 */
#include "platform/photolib/fixture.h"

#include "platform/photolib/photolibrary.h"
#include "support/fileops_fixtures.h"
#include "support/photolib_fixtures.h"
#include "support/tempenv.h"

#include <QDirIterator>
#include <QImage>

#include <gtest/gtest.h>

using photolib::Asset;
using photolib::ResourceType;

namespace {

// Finds the asset by its name in the spec. A failed read becomes an empty array, and two failed
// reads would compare equal, so a caller has to rule out emptiness before it trusts a match.
QByteArray originalBytes(fovatest::FixtureLibrary& f, const char* name, int resource = 0)
{
    const Asset a = f.library().fetchAssets(QStringList{f.id(QString::fromUtf8(name))}).objectAt(0);
    return f.library().readResource(a.resources.value(resource), 64 << 20).value_or(QByteArray());
}

int filesUnder(const QString& dir)
{
    int n = 0;
    // Hidden and system files count too, so leftovers under odd names are found. Directories do
    // not count, and a missing directory gives 0.
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        ++n;
    }
    return n;
}

}  // namespace

// A seed fixes the encoded bytes, not just the look: a.png and b.png share seed 7 and must be
// identical files. Pictures without a seed still differ from one another.
TEST(Fixture, GeneratedPicturesFollowTheirSeeds)
{
    fovatest::TempEnv env;
    fovatest::FixtureLibrary f{QByteArray(R"({"assets": [
        {"name": "a.png", "width": 64, "height": 48, "content": {"generated": 7}},
        {"name": "b.png", "width": 64, "height": 48, "content": {"generated": 7}},
        {"name": "c.png", "width": 64, "height": 48, "content": {"generated": 8}},
        {"name": "d.png", "width": 64, "height": 48},
        {"name": "e.png", "width": 64, "height": 48},
        {"name": "f.jpg"}]})")};
    ASSERT_TRUE(f.ok()) << f.error().toStdString();
    const QByteArray a = originalBytes(f, "a.png");
    // Guards the comparisons below, which would mean nothing if the read had failed.
    ASSERT_FALSE(a.isEmpty());
    EXPECT_EQ(a, originalBytes(f, "b.png"));
    EXPECT_NE(a, originalBytes(f, "c.png"));
    EXPECT_NE(originalBytes(f, "d.png"), originalBytes(f, "e.png"));
    EXPECT_NE(originalBytes(f, "d.png"), a);
    const QImage png = QImage::fromData(a);
    EXPECT_EQ(png.size(), QSize(64, 48));
    // Unrelated pictures: most pixels differ.
    const QImage other = QImage::fromData(originalBytes(f, "c.png"));
    int same = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            same += png.pixel(x, y) == other.pixel(x, y);
    // 64 * 48 is 3072 pixels, so fewer than 768 may agree by chance.
    EXPECT_LT(same, 64 * 48 / 4);
    const QByteArray jpeg = originalBytes(f, "f.jpg");
    // FF D8 opens every JPEG file, which shows that the name's extension picks the encoding. The
    // spec gives f.jpg no size, so the next check also pins the default of 1600 by 1200.
    EXPECT_TRUE(jpeg.startsWith("\xFF\xD8"));
    EXPECT_EQ(QImage::fromData(jpeg).size(), QSize(1600, 1200));
    const Asset fa = f.library().fetchAssets(QStringList{f.id("f.jpg")}).objectAt(0);
    EXPECT_EQ(fa.pixelWidth, 1600);
    EXPECT_EQ(fa.resources.first().fileSize, jpeg.size());
    EXPECT_EQ(fa.resources.first().fileExtension, QStringLiteral("jpg"));
}

TEST(Fixture, CopiesSizesAndResources)
{
    fovatest::TempEnv env;
    // Not a real video: copied content is taken byte for byte and never decoded. The relative name
    // clip.bin is resolved against the directory given as the second argument.
    ASSERT_TRUE(fovatest::putFile(env.path(QStringLiteral("spec/clip.bin")), QByteArray(5000, 'v')));
    fovatest::FixtureLibrary f(QByteArray(R"({"assets": [
        {"name": "V.MOV", "kind": "video", "duration": 2.5, "content": {"copy": "clip.bin"}},
        {"name": "big.jpg", "size": 123456789, "content": "none"},
        {"name": "unknown.jpg", "size": null, "width": 8, "height": 8},
        {"name": "live.heic", "resources": [
            {"type": "fullSizePhoto", "name": "edit.jpg", "content": "none"},
            {"type": "photo", "content": "none"},
            {"type": 9, "name": "live.mov", "size": 10}]},
        {"name": "bare.jpg", "resources": []},
        {"name": "yer.jpg", "lat": -33.5, "lon": 151.25, "burst": "S1", "favorite": true, "subtypes": 4,
         "sourceType": 2, "content": "none"}]})"),
                              env.path(QStringLiteral("spec")));
    ASSERT_TRUE(f.ok()) << f.error().toStdString();
    photolib::PhotoLibrary& lib = f.library();
    auto asset = [&](const char* name) { return lib.fetchAssets(QStringList{f.id(QString::fromLatin1(name))}).objectAt(0); };

    const Asset v = asset("V.MOV");
    EXPECT_EQ(v.mediaType, photolib::MediaType::video);
    EXPECT_EQ(v.duration, 2.5);
    EXPECT_EQ(v.resources.first().type, ResourceType::video);
    EXPECT_EQ(v.resources.first().fileSize, 5000);
    // The extension is stored in lower case, although the name is V.MOV.
    EXPECT_EQ(v.resources.first().fileExtension, QStringLiteral("mov"));
    EXPECT_EQ(originalBytes(f, "V.MOV"), QByteArray(5000, 'v'));
    // The source must survive, as content is copied and not moved.
    EXPECT_TRUE(QFileInfo::exists(env.path(QStringLiteral("spec/clip.bin"))));

    EXPECT_EQ(asset("big.jpg").resources.first().fileSize, 123456789);
    EXPECT_FALSE(lib.resourceFile(asset("big.jpg").resources.first()));  // "none": recorded, no file
    // A null size leaves the recorded size empty even though the file exists, as the next line
    // shows.
    EXPECT_FALSE(asset("unknown.jpg").resources.first().fileSize);
    EXPECT_FALSE(originalBytes(f, "unknown.jpg").isEmpty());

    const Asset live = asset("live.heic");
    ASSERT_EQ(live.resources.size(), 3);
    EXPECT_EQ(live.resources.at(0).originalFilename, QStringLiteral("edit.jpg"));
    // A resource without a name of its own takes the asset's name. Ordinals follow the order in
    // the spec, counted from 0.
    EXPECT_EQ(live.resources.at(1).originalFilename, QStringLiteral("live.heic"));
    EXPECT_EQ(int(live.resources.at(2).type), 9);
    EXPECT_EQ(live.resources.at(2).ordinal, 2);
    // The full-size photo comes first in one pass over the resources.
    EXPECT_EQ(photolib::mainResource(live.resources), &live.resources.at(0));
    EXPECT_TRUE(asset("bare.jpg").resources.isEmpty());
    EXPECT_EQ(photolib::mainResource(asset("bare.jpg").resources), nullptr);

    const Asset y = asset("yer.jpg");
    ASSERT_TRUE(y.location);
    // Both numbers are exact in binary, so plain equality is enough.
    EXPECT_EQ(*y.location, (photolib::Coordinate{-33.5, 151.25}));
    EXPECT_EQ(y.burstIdentifier, QStringLiteral("S1"));
    EXPECT_TRUE(y.favorite);
    EXPECT_EQ(y.mediaSubtypes, photolib::MediaSubtype::photoScreenshot);
    EXPECT_EQ(y.sourceType, photolib::SourceType::cloudShared);
    EXPECT_FALSE(asset("V.MOV").location);
}

// Every refused spec must name the offending part in its error and leave an empty library without
// stored files.
TEST(Fixture, RefusesBadSpecsAndLeavesNothing)
{
    struct Case {
        const char* name;
        const char* spec;
        // For a bad key or value this is its path in the spec. A latitude alone is reported as the
        // absent lon, not as a wrong lat.
        const char* errorPart;
    } cases[] = {
        {"unknown key", R"({"assets": [{"nmae": "a.jpg"}]})", "assets[0].nmae"},
        {"latitude without longitude", R"({"assets": [{"lat": 1}]})", "assets[0].lon"},
        {"bad kind", R"({"assets": [{"kind": "raw"}]})", "assets[0].kind"},
        {"bad date", R"({"assets": [{"created": "dün"}]})", "assets[0].created"},
        {"unknown album member", R"({"assets": [{"name": "a.jpg"}], "albums": [{"assets": ["b.jpg"]}]})", "b.jpg"},
        {"picture in a video name", R"({"assets": [{"name": "a.mov", "content": {"generated": 1}}]})", "a.mov"},
        {"missing copy", R"({"assets": [{"name": "a.jpg", "width": 8, "height": 8}, {"content": {"copy": "/yok/x.mov"}}]})",
         "/yok/x.mov"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fovatest::TempEnv env;
        fovatest::FixtureLibrary f{QByteArray(c.spec)};
        EXPECT_FALSE(f.ok());
        EXPECT_TRUE(f.error().contains(QString::fromUtf8(c.errorPart))) << f.error().toStdString();
        // The library can still be asked after a failure. In the missing copy case the first asset
        // is valid on its own, yet it must not appear either.
        EXPECT_TRUE(f.library().fetchAssets().isEmpty());
        // The folder itself may or may not exist after a refusal; only files left in these two
        // subfolders count as a failure.
        if (QFileInfo::exists(f.folder())) {
            EXPECT_EQ(filesUnder(f.folder() + QStringLiteral("/ozgunler")), 0);
            EXPECT_EQ(filesUnder(f.folder() + QStringLiteral("/gelen")), 0);
        }
    }
}
