/*
 * Checks a photo library whose catalogue is an SQLite file inside a library folder, using
 * throwaway libraries in a temporary environment. Most tests describe the assets and albums as
 * JSON, let a fixture write the library, and read it back through the fetch calls. Where a test
 * needs a state the fixture does not give, it runs SQL on the catalogue through its own connection
 * or swaps entries on disk, then looks at what the library object answers. Results refer to assets
 * by generated identifiers, so expected values are either translated back to fixture names or
 * built from the fixture's name lookup.
 */
#include "platform/photolib/photolibrary.h"

#include "support/fileops_fixtures.h"
#include "support/photolib_fixtures.h"
#include "support/tempenv.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QRandomGenerator>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <random>
#include <thread>
#include <sys/stat.h>
#include <unistd.h>

using photolib::Asset;
using photolib::FetchOptions;
using photolib::FetchResult;
using photolib::PhotoLibrary;

namespace {

// The asset names of a result, through the fixture's name → identifier map.
QStringList names(const fovatest::FixtureLibrary& f, const QStringList& all, const FetchResult<Asset>& r)
{
    // The fixture looks up identifiers by name while a result carries identifiers, so the lookup
    // is turned round here. An identifier outside the given names is put out as it is, so a
    // surplus asset shows up in the failure message instead of as an empty string.
    QHash<QString, QString> byId;
    for (const QString& n : all)
        byId.insert(f.id(n), n);
    QStringList out;
    r.enumerate([&](const Asset& a, qsizetype, bool&) { out << byId.value(a.localIdentifier, a.localIdentifier); });
    return out;
}

// Runs the statement on a connection of its own, apart from the library's, and closes it before
// returning, so a change is in the database by the time the caller goes on. It returns false if
// opening or running fails.
bool sql(const QString& file, const char* statement)
{
    sqlite3* db = nullptr;
    bool ok = sqlite3_open(QFile::encodeName(file).constData(), &db) == SQLITE_OK &&
              sqlite3_exec(db, statement, nullptr, nullptr, nullptr) == SQLITE_OK;
    // Closed on the failure path too: sqlite3_open normally hands out a handle even when it
    // reports an error, and closing a null one does nothing.
    sqlite3_close(db);
    return ok;
}

// The rows are chosen so that the orders differ from each other: a and c share a creation date, n
// has no creation date, c has no modification date, h is hidden and t is trashed. The album lists
// its members in an order that is neither that of adding nor that of a date.
const char* kTable = R"({
  "assets": [
    {"name": "a", "created": "2023-01-02T00:00:00Z", "modified": "2023-03-01T00:00:00Z", "content": "none"},
    {"name": "b", "created": "2023-01-01T00:00:00Z", "modified": "2023-01-05T00:00:00Z", "content": "none"},
    {"name": "c", "created": "2023-01-02T00:00:00Z", "content": "none"},
    {"name": "n", "modified": "2023-02-01T00:00:00Z", "content": "none"},
    {"name": "h", "created": "2022-12-31T00:00:00Z", "modified": "2023-01-03T00:00:00Z", "hidden": true, "content": "none"},
    {"name": "t", "created": "2022-06-01T00:00:00Z", "trashed": true, "content": "none"},
    {"name": "s", "kind": "audio", "created": "2023-01-03T00:00:00Z", "modified": "2023-01-04T00:00:00Z"}
  ],
  "albums": [{"title": "X", "assets": ["c", "t", "h", "a"]}]
})";

}  // namespace

// Each fetch runs while the case array is being built, so the results exist side by side before
// the first is checked.
TEST(PhotoLibrary, FetchTable)
{
    fovatest::TempEnv env;
    fovatest::FixtureLibrary f{QByteArray(kTable)};
    ASSERT_TRUE(f.ok()) << f.error().toStdString();
    PhotoLibrary& lib = f.library();
    const QStringList all{"a", "b", "c", "n", "h", "t", "s"};
    photolib::AssetCollection album;
    // The album value is made by hand with its identifier alone, which is enough to fetch its
    // members.
    album.localIdentifier = f.albumId(QStringLiteral("X"));
    auto sorted = [](const char* key, bool ascending, bool hidden) {
        FetchOptions o;
        o.sortDescriptors = {{QString::fromLatin1(key), ascending}};
        o.includeHiddenAssets = hidden;
        return o;
    };
    FetchOptions withHidden;
    withHidden.includeHiddenAssets = true;

    // Descending is the full reverse of ascending, ties and missing dates included: n, b, a, c, s
    // becomes s, c, a, b, n, so c now precedes a and n comes last. By modification date c leads
    // because it has none, followed by s (4 January), b (5 January), n (February) and a (March).
    // In a fetch by identifiers the first mention sets the place, so the second c adds nothing,
    // and the text with quotes and brackets counts as one more unknown identifier.
    struct Case {
        const char* name;
        FetchResult<Asset> result;
        QStringList expected;
    } cases[] = {
        // No date first; equal dates in the order the assets were added.
        {"by creation date", lib.fetchAssets(sorted("creationDate", true, false)), {"n", "b", "a", "c", "s"}},
        {"with hidden assets", lib.fetchAssets(sorted("creationDate", true, true)), {"n", "h", "b", "a", "c", "s"}},
        {"by creation date, descending", lib.fetchAssets(sorted("creationDate", false, false)), {"s", "c", "a", "b", "n"}},
        {"by modification date", lib.fetchAssets(sorted("modificationDate", true, false)), {"c", "s", "b", "n", "a"}},
        {"unsorted: the order added", lib.fetchAssets(), {"a", "b", "c", "n", "s"}},
        {"by ids: shuffled, a duplicate, hidden kept, trashed and unknown dropped",
         lib.fetchAssets(QStringList{f.id("c"), f.id("h"), f.id("t"), f.id("a"), f.id("c"),
                                     QStringLiteral("\"]) OR 1=1 --"), f.id("b")}),
         {"c", "h", "a", "b"}},
        {"album members", lib.fetchAssets(album), {"c", "a"}},
        {"album members with hidden", lib.fetchAssets(album, withHidden), {"c", "h", "a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The names come from walking the rows and the count is asked for separately, so this pair
        // also shows that the two agree.
        EXPECT_EQ(names(f, all, c.result), c.expected);
        EXPECT_EQ(c.result.count(), c.expected.size());
    }

    // Values as stored: the audio asset and its one resource; the dates exact.
    const Asset s = lib.fetchAssets(QStringList{f.id("s")}).objectAt(0);
    EXPECT_EQ(s.mediaType, photolib::MediaType::audio);
    // 2023-01-03T00:00:00Z in seconds since the Unix epoch: 1672531200 for 1 January plus two days
    // of 86400.
    EXPECT_EQ(s.creationDate, 1672704000.0);
    ASSERT_EQ(lib.resources(s).size(), 1);
    EXPECT_EQ(lib.resources(s).first().type, photolib::ResourceType::audio);
    EXPECT_EQ(lib.resources(s).first().originalFilename, QStringLiteral("s"));
    EXPECT_FALSE(lib.resources(s).first().fileSize);
    // The asset n has a modification date, which must not stand in for the creation date it lacks.
    EXPECT_FALSE(lib.fetchAssets(QStringList{f.id("n")}).objectAt(0).creationDate);
}

// 40000 identifiers exceed SQLite's usual default limit of 32766 bound parameters in a statement,
// so a query with one parameter for each identifier would fail here under that default.
TEST(PhotoLibrary, FortyThousandIdsKeepTheirOrder)
{
    fovatest::TempEnv env;
    const QString dir = env.path(QStringLiteral("Kirk.photoslibrary"));
    // create gives back an error value, so false means that the library was made.
    ASSERT_FALSE(PhotoLibrary::create(dir));
    // The rows are made in one statement: the fixture writer's own speed is not what is tested.
    ASSERT_TRUE(sql(dir + QStringLiteral("/katalog.sqlite"),
                    "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 39999)"
                    " INSERT INTO asset (local_id, media_type, added_date)"
                    " SELECT printf('%08X-0000-4000-8000-%012X', i, i), 1, 0 FROM n"));
    // These must match the text that printf made in the SQL, character for character. For i = 255
    // both give 000000FF-0000-4000-8000-0000000000FF; arg writes lower-case hex digits, hence the
    // toUpper at the end.
    QStringList ids;
    for (int i = 0; i < 40000; ++i)
        ids << QStringLiteral("%1-0000-4000-8000-%2").arg(i, 8, 16, QLatin1Char('0')).arg(i, 12, 16, QLatin1Char('0')).toUpper();
    // Shuffled so that the asked order differs from the order of the rows in the table. The fixed
    // seed lets a failure be repeated with the same standard library.
    std::shuffle(ids.begin(), ids.end(), std::mt19937(7));
    PhotoLibrary lib({dir});
    const FetchResult<Asset> r = lib.fetchAssets(ids);
    ASSERT_EQ(r.count(), 40000);
    EXPECT_EQ(r.localIdentifiers(), ids);
    QStringList enumerated;
    int loaded = 0;
    for (const Asset& a : r) {
        enumerated << a.localIdentifier;
        loaded += a.mediaType == photolib::MediaType::image;  // its row was read, not just its id
    }
    EXPECT_EQ(enumerated, ids);
    EXPECT_EQ(loaded, 40000);
}

// Each case changes one header field of a freshly made catalogue. An application_id of 0 is what
// an SQLite file carries when no program has set one, so the last case looks like an ordinary
// database.
TEST(PhotoLibrary, RefusesANewerOrForeignCatalogueAndWritesNothing)
{
    struct Case {
        const char* name;
        const char* tamper;
    } cases[] = {
        {"newer user_version", "PRAGMA user_version = 2"},
        {"foreign application_id", "PRAGMA application_id = 42"},
        {"plain database", "PRAGMA application_id = 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fovatest::TempEnv env;
        const QString dir = env.path(QStringLiteral("A.photoslibrary"));
        ASSERT_FALSE(PhotoLibrary::create(dir));
        const QString file = dir + QStringLiteral("/katalog.sqlite");
        ASSERT_TRUE(sql(file, c.tamper));
        // The reference is taken after the change and before the library object exists. File names
        // are kept as well as bytes, because SQLite can put a journal, -wal or -shm file beside
        // the database without altering the database file itself.
        const QStringList namesBefore = fovatest::names(dir);
        const QByteArray before = fovatest::readFile(file);

        PhotoLibrary lib({dir});
        EXPECT_TRUE(lib.fetchAssets().isEmpty());
        EXPECT_TRUE(lib.fetchTopLevelUserCollections().isEmpty());
        ASSERT_TRUE(lib.openError());
        EXPECT_EQ(lib.openError()->code, 5);
        // Just the beginning is compared, which leaves the reason after the colon free to differ
        // between the cases.
        EXPECT_TRUE(lib.openError()->description.startsWith(QStringLiteral("Fotoğraflar arşivi açılamadı: ")));
        EXPECT_FALSE(lib.summary());
        EXPECT_TRUE(PhotoLibrary::create(dir));  // never made again over it

        EXPECT_EQ(fovatest::readFile(file), before);
        EXPECT_EQ(fovatest::names(dir), namesBefore);
    }
}

TEST(PhotoLibrary, CreateChecksTheFolder)
{
    fovatest::TempEnv env;
    // The test makes neither a nor b beforehand, so create has to make the parent folders as well.
    const QString ok = env.root() + QStringLiteral("/a/b/Yeni.photoslibrary");
    EXPECT_FALSE(PhotoLibrary::create(ok));
    PhotoLibrary lib({ok});
    EXPECT_FALSE(lib.openError());
    // 36 is the length of the hyphenated 8-4-4-4-12 form: 32 digits and 4 hyphens. The next check
    // adds that the letters are upper case.
    EXPECT_EQ(lib.libraryIdentifier().size(), 36);
    EXPECT_EQ(lib.libraryIdentifier(), lib.libraryIdentifier().toUpper());
    EXPECT_TRUE(QFileInfo(ok + QStringLiteral("/ozgunler")).isDir());
    EXPECT_TRUE(QFileInfo(ok + QStringLiteral("/gelen")).isDir());
    EXPECT_EQ(fovatest::mode(ok + QStringLiteral("/katalog.sqlite")), 0600u);

    // Three refusals follow: a folder that already holds a file, a name without the .photoslibrary
    // ending, and a folder that is a library already.
    const QString notEmpty = env.path(QStringLiteral("Dolu.photoslibrary/x.jpg"));
    ASSERT_TRUE(fovatest::putFile(notEmpty, "x"));
    EXPECT_TRUE(PhotoLibrary::create(env.root() + QStringLiteral("/Dolu.photoslibrary")));
    EXPECT_TRUE(PhotoLibrary::create(env.root() + QStringLiteral("/Sonek")));
    EXPECT_TRUE(PhotoLibrary::create(ok));

    // A library folder made after the object was: found on the next fetch.
    const QString later = env.root() + QStringLiteral("/Sonra.photoslibrary");
    // No fetch stands between the two openError calls below, so openError itself has to look at
    // the folder again and not repeat a remembered failure.
    PhotoLibrary early({later});
    EXPECT_TRUE(early.openError());
    ASSERT_FALSE(PhotoLibrary::create(later));
    EXPECT_FALSE(early.openError());
}

// One text full of SQL punctuation serves as folder name, album title and stem of a file name. It
// must come back unchanged from each place, and the asset table must still hold its one row
// afterwards.
TEST(PhotoLibrary, HostileTitlesRoundTrip)
{
    fovatest::TempEnv env;
    const QString title = QStringLiteral("x'); DROP TABLE asset;--");
    // The path entry names the folders around the album, so the same title is expected twice: on a
    // top-level folder and on the album inside it.
    QJsonObject spec{
        {QStringLiteral("assets"), QJsonArray{QJsonObject{{QStringLiteral("name"), title + QStringLiteral(".jpg")},
                                                          {QStringLiteral("content"), QStringLiteral("none")}}}},
        {QStringLiteral("albums"), QJsonArray{QJsonObject{{QStringLiteral("path"), QJsonArray{title}},
                                                          {QStringLiteral("title"), title},
                                                          {QStringLiteral("assets"), QJsonArray{title + QStringLiteral(".jpg")}}}}}};
    fovatest::FixtureLibrary f(spec);
    ASSERT_TRUE(f.ok()) << f.error().toStdString();
    PhotoLibrary& lib = f.library();
    const FetchResult<photolib::Collection> top = lib.fetchTopLevelUserCollections();
    ASSERT_EQ(top.count(), 1);
    EXPECT_EQ(top.objectAt(0).localizedTitle, title);
    // The two conversions tell folders and albums apart: asCollectionList gives a value for the
    // folder but none for the album further down.
    const auto folder = photolib::asCollectionList(top.objectAt(0));
    ASSERT_TRUE(folder);
    const FetchResult<photolib::Collection> inside = lib.fetchCollections(*folder);
    ASSERT_EQ(inside.count(), 1);
    EXPECT_EQ(inside.objectAt(0).localizedTitle, title);
    const auto album = photolib::asAssetCollection(inside.objectAt(0));
    ASSERT_TRUE(album);
    EXPECT_FALSE(photolib::asCollectionList(*album));
    ASSERT_EQ(lib.fetchAssets(*album).count(), 1);
    EXPECT_EQ(lib.fetchAssets(*album).objectAt(0).resources.first().originalFilename, title + QStringLiteral(".jpg"));
    EXPECT_EQ(lib.fetchAssets().count(), 1);
    // Identifiers of the wrong kind are dropped, not reported. Folder and album together give one
    // folder here; in the next line folder, album and album again give one album.
    EXPECT_EQ(lib.fetchCollectionLists({folder->localIdentifier, album->localIdentifier}).count(), 1);
    EXPECT_EQ(lib.fetchAssetCollections({folder->localIdentifier, album->localIdentifier, album->localIdentifier}).count(), 1);
}

TEST(PhotoLibrary, ReadsOnlyRegularFilesInsideTheLibrary)
{
    fovatest::TempEnv env;
    fovatest::FixtureLibrary f{QByteArray(R"({"assets": [
        {"name": "iyi.png", "width": 16, "height": 16},
        {"name": "link.png", "width": 16, "height": 16},
        {"name": "fifo.png", "width": 16, "height": 16}]})")};
    // Alone in its library, so its folder of originals holds nothing else.
    fovatest::FixtureLibrary g{QByteArray(R"({"assets": [{"name": "klasor.png", "width": 16, "height": 16}]})")};
    ASSERT_TRUE(f.ok()) << f.error().toStdString();
    ASSERT_TRUE(g.ok()) << g.error().toStdString();
    auto resourceIn = [](fovatest::FixtureLibrary& l, const char* name) {
        return l.library().fetchAssets(QStringList{l.id(QString::fromLatin1(name))}).objectAt(0).resources.first();
    };
    // Rebuilds the place of an original on disk: under ozgunler, a folder named after the first
    // two characters of the identifier, then the identifier with _0.png. An identifier starting
    // with 3F lies in ozgunler/3F/.
    auto fileIn = [](const fovatest::FixtureLibrary& l, const char* name) {
        const QString id = l.id(QString::fromLatin1(name));
        return l.folder() + QStringLiteral("/ozgunler/") + id.left(2) + QLatin1Char('/') + id + QStringLiteral("_0.png");
    };
    PhotoLibrary& lib = f.library();
    auto resource = [&](const char* name) { return resourceIn(f, name); };
    auto fileOf = [&](const char* name) { return fileIn(f, name); };
    const QString secret = env.path(QStringLiteral("dis/gizli.png"));
    ASSERT_TRUE(fovatest::putFile(secret, "secret"));

    // A link planted in place of an original.
    ASSERT_EQ(::unlink(QFile::encodeName(fileOf("link.png")).constData()), 0);
    ASSERT_EQ(::symlink(QFile::encodeName(secret).constData(), QFile::encodeName(fileOf("link.png")).constData()), 0);
    // A folder of originals replaced by a link to a folder that holds the same file.
    const QString linkedDir = QFileInfo(fileIn(g, "klasor.png")).absolutePath();
    const QString outside = env.root() + QStringLiteral("/dis2");
    ASSERT_TRUE(QDir().rename(linkedDir, outside));
    ASSERT_EQ(::symlink(QFile::encodeName(outside).constData(), QFile::encodeName(linkedDir).constData()), 0);
    // The file can still be reached by following the link, so the two refusals below are due to
    // the link in the path and not to a missing file.
    ASSERT_TRUE(QFileInfo::exists(fileIn(g, "klasor.png")));
    EXPECT_FALSE(g.library().resourceFile(resourceIn(g, "klasor.png")));
    EXPECT_FALSE(g.library().readResource(resourceIn(g, "klasor.png"), 1 << 20));
    // A FIFO where an original should be: refused without blocking.
    ASSERT_EQ(::unlink(QFile::encodeName(fileOf("fifo.png")).constData()), 0);
    // An ordinary open of a FIFO for reading waits for a writer. None ever comes here, so a reader
    // that opened it that way would hang the test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fileOf("fifo.png")).constData(), 0600), 0);

    // The untouched original in the same library still reads, which shows that the refusals
    // concern single files and not the library.
    EXPECT_EQ(lib.resourceFile(resource("iyi.png")), fileOf("iyi.png"));
    const auto bytes = lib.readResource(resource("iyi.png"), 1 << 20);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, fovatest::readFile(fileOf("iyi.png")));
    // A file larger than the cap gives nothing at all, not its first 10 bytes.
    EXPECT_FALSE(lib.readResource(resource("iyi.png"), 10));  // over the cap
    for (const char* name : {"link.png", "fifo.png"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(lib.resourceFile(resource(name)));
        EXPECT_FALSE(lib.readResource(resource(name), 1 << 20));
    }
    // A resource value naming a path outside through its identifier.
    photolib::AssetResource forged = resource("iyi.png");
    forged.assetLocalIdentifier = QStringLiteral("../../dis/gizli");
    EXPECT_FALSE(lib.resourceFile(forged));
}

TEST(FetchResult, SharedImmutableAndUsableAnywhere)
{
    fovatest::TempEnv env;
    QJsonArray assets;
    for (int i = 0; i < 700; ++i)
        assets.append(QJsonObject{{QStringLiteral("name"), QString::number(i)},
                                  {QStringLiteral("created"), QStringLiteral("2020-01-01T00:00:%1Z").arg(i % 60, 2, 10, QLatin1Char('0'))},
                                  {QStringLiteral("content"), QStringLiteral("none")}});
    fovatest::FixtureLibrary f(QJsonObject{{QStringLiteral("assets"), assets}});
    ASSERT_TRUE(f.ok()) << f.error().toStdString();
    // A library object separate from the fixture's own, so that it can be destroyed below while
    // the fixture and its files live on.
    auto lib = std::make_unique<PhotoLibrary>(f.config());
    const FetchResult<Asset> r = lib->fetchAssets();
    const FetchResult<Asset> copy = r;
    // Equality means sharing the same result, not having equal contents: a copy is equal, a second
    // fetch of the same rows is not, and neither are two default-made results.
    EXPECT_TRUE(copy == r);
    EXPECT_FALSE(lib->fetchAssets() == r);
    EXPECT_FALSE(FetchResult<Asset>() == FetchResult<Asset>());
    lib.reset();  // the rows stay readable

    QStringList expected;
    for (int i = 0; i < 700; ++i)
        expected << f.id(QString::number(i));
    // A row gone before its page is read: its identifier stays, with no facts.
    ASSERT_TRUE(sql(f.folder() + QStringLiteral("/katalog.sqlite"),
                    QByteArray("DELETE FROM asset WHERE local_id = '" + expected.at(5).toLatin1() + "'").constData()));
    // No row of r has been read before the delete, and that order matters: facts loaded earlier
    // could still show asset 5 as an image. The neighbours 4 and 6 show that the gap does not
    // shift or blank the rows around it.
    EXPECT_EQ(r.objectAt(5).localIdentifier, expected.at(5));
    EXPECT_EQ(r.objectAt(5).mediaType, photolib::MediaType::unknown);
    EXPECT_EQ(r.objectAt(6).mediaType, photolib::MediaType::image);
    EXPECT_EQ(r.objectAt(4).mediaType, photolib::MediaType::image);
    std::vector<std::thread> threads;
    // Sized before the threads start, so the elements do not move. Each thread appends to its own
    // list, which is why no lock is needed.
    std::vector<QStringList> seen(4);
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            // Each thread walks the pages in its own order.
            for (qsizetype i = 0; i < r.count(); ++i) {
                // The strides are 1, 3, 5 and 7 and the starts 0, 97, 194 and 291, so thread 1
                // reads rows 97, 100, 103 and so on. Strides 5 and 7 divide 700 and go round 140
                // and 100 rows several times; each thread still makes 700 steps.
                const qsizetype k = (i * (2 * t + 1) + t * 97) % r.count();
                // A wrong row ends the thread early, and its list then falls short of the 700
                // checked after the join.
                if (r.objectAt(k).localIdentifier != expected.at(k))
                    return;
                seen[size_t(t)] << r.objectAt(k).localIdentifier;
            }
        });
    // The lists may be read only after the join, which orders the threads' writes before the
    // checks.
    for (auto& t : threads)
        t.join();
    for (const QStringList& s : seen)
        EXPECT_EQ(s.size(), 700);
    EXPECT_EQ(r.firstObject()->localIdentifier, expected.first());
    EXPECT_EQ(r.lastObject()->localIdentifier, expected.last());
    int visited = 0;
    // Setting stop ends the walk after the current row, so indices 0 to 300 are visited: 301
    // calls.
    r.enumerate([&](const Asset&, qsizetype i, bool& stop) {
        ++visited;
        stop = i == 300;
    });
    EXPECT_EQ(visited, 301);
}
