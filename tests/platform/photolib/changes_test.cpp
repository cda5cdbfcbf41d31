/*
 * Runs changes on throwaway photo libraries and checks what they leave in the catalogue and on
 * disk: imports, deletion with its question, restore and purge, folders and albums, and add-only
 * access. change() drives performChanges from a local event loop, while changeAndWait() takes the
 * blocking form off the UI thread, with an empty return meaning success; importFiles() builds on
 * the latter. withFacts() replaces the reading of media facts by fixed values, so results can be
 * compared exactly. The clock and the before-commit hook are set through free functions and
 * outlive a single library object, so a test that sets them must put them back.
 */
#include "platform/photolib/photolibrary.h"

#include "platform/clock.h"
#include "platform/photolib/consent.h"
#include "platform/prompts.h"
#include "platform/work.h"
#include "support/fileops_fixtures.h"
#include "support/photolib_fixtures.h"
#include "support/scan_fixtures.h"
#include "support/tempenv.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using photolib::Asset;
using photolib::ChangeBlock;
using photolib::Error;
using photolib::FetchResult;
using photolib::PhotoLibrary;
using photolib::ResourceType;

namespace {

// What the completion of performChanges reported. success and error are kept apart because a
// refused deletion gives neither: success is false and error is empty.
struct Done {
    bool success = false;
    std::optional<Error> error;
    // Derived from not being on the UI thread; it does not tell which other thread ran the
    // completion.
    bool onWriterThread = false;
};

// Runs a change through performChanges and waits for its completion, handling UI events meanwhile
// (a deletion asks there).
std::optional<Done> change(const PhotoLibrary& lib, PhotoLibrary::ChangeBlockFunction block)
{
    QEventLoop loop;
    std::optional<Done> got;
    lib.performChanges(std::move(block), [&](bool success, const std::optional<Error>& error) {
        got = Done{success, error, !work::onUiThread()};
        // The quit is queued because the completion runs on another thread. It is handled by the
        // loop's own thread once exec() runs, so a change finishing before exec() starts still
        // ends the wait. The result is stored first, so it is there when the loop returns.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    // After 20 seconds the loop ends anyway and the empty optional goes back, which the callers'
    // ASSERT_TRUE reports in place of a test that hangs.
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    loop.exec();
    return got;
}

// The same through performChangesAndWait, off the UI thread.
std::optional<Error> changeAndWait(const PhotoLibrary& lib, PhotoLibrary::ChangeBlockFunction block)
{
    std::optional<Error> out;
    // EXPECT and not ASSERT, as a fatal assertion cannot be used in a function that returns a
    // value. If the run off the UI thread fails, the returned optional is empty and looks like
    // success; only this failed expectation tells them apart.
    EXPECT_TRUE(fovatest::runOffUi([&] { out = lib.performChangesAndWait(std::move(block)); }));
    return out;
}

// Facts as a client would read them, told apart by the file's name.
photolib::AssetFacts stubFacts(const QString& path, photolib::MediaType type)
{
    photolib::AssetFacts f;
    // The half second is exactly representable in a double, so the date can be compared with
    // EXPECT_EQ after its trip through the catalogue.
    f.creationDate = 1600000000.5;
    // A photo is said to be 3000 by 4000 while the test's JPEG is 320 by 240: finding 3000 in the
    // catalogue proves that the width came from readFacts and not from the file.
    f.pixelWidth = type == photolib::MediaType::video ? 320 : 3000;
    f.pixelHeight = type == photolib::MediaType::video ? 240 : 4000;
    if (type == photolib::MediaType::image)
        f.location = photolib::Coordinate{41.0, 29.0};
    f.screenshot = QFileInfo(path).fileName().startsWith(QLatin1String("Screenshot"));
    f.duration = type == photolib::MediaType::video ? 1.0 : 0;
    return f;
}

// Takes the config by value, so the caller's own stays unchanged. Without a second argument
// prompts is set to null, whatever the config held. The config holds a bare pointer, so the
// prompts object has to outlive the library: declare it first.
PhotoLibrary::Config withFacts(PhotoLibrary::Config c, prompts::Prompts* p = nullptr)
{
    c.readFacts = stubFacts;
    c.prompts = p;
    return c;
}

struct File {
    ResourceType type;
    QString path;
};

// Imports the files as one asset each in one change.
std::optional<Error> importFiles(const PhotoLibrary& lib, const QList<File>& files, QStringList* ids = nullptr)
{
    // All files go into one block, so one bad file fails the good ones with it. The identifiers
    // are placeholders noted while the block runs, before the outcome is known; use them only when
    // no error comes back.
    return changeAndWait(lib, [&](ChangeBlock& b) {
        for (const File& f : files) {
            auto* r = b.creationRequestForAsset();
            r->addResource(f.type, f.path);
            if (ids)
                *ids << r->placeholderForCreatedAsset().localIdentifier;
        }
    });
}

// The library's own files: originals and staged copies.
QStringList libraryFiles(const QString& folder)
{
    QStringList out;
    // Filters on paths relative to the library folder, leaving out the catalogue's own files,
    // which are there even in an empty library.
    for (const QString& p : fovatest::filesBelow(folder))
        if (p.startsWith(QLatin1String("ozgunler/")) || p.startsWith(QLatin1String("gelen/")))
            out << p;
    return out;
}

}  // namespace

// Each case imports into a fresh, empty library, so the counts start at zero and one case cannot
// help or spoil the next. A failing case has to leave no row and no file; a good one is compared
// field by field with the stub facts and the source.
TEST(PhotoLibraryChanges, ImportTable)
{
    fovatest::TempEnv env;
    const QString src = env.path(QStringLiteral("kaynak"));
    QDir().mkpath(src);
    auto at = [&](const char* name) { return src + QLatin1Char('/') + QString::fromUtf8(name); };
    ASSERT_TRUE(fovatest::writeJpeg(at("foto.jpg"), QSize(320, 240)));
    ASSERT_TRUE(fovatest::writeVideo(at("klip.mov")));
    // Content and suffix are set against each other here: a JPEG under an unknown suffix has to be
    // taken as a photo, and a video named .jpg refused as one. The first copy's name also starts
    // with “Screenshot”, which makes stubFacts set its flag.
    ASSERT_TRUE(QFile::copy(at("foto.jpg"), at("Screenshot 2024.xyz")));
    ASSERT_TRUE(QFile::copy(at("klip.mov"), at("video.jpg")));
    ASSERT_TRUE(fovatest::putFile(at("metin.jpg"), "yalnızca metin\n"));
    ASSERT_TRUE(fovatest::putFile(at("metin.xyz"), "yalnızca metin\n"));
    // Opening a FIFO for reading normally blocks until a writer comes, and none ever does here, so
    // an import that simply opened it would hang.
    ASSERT_EQ(::mkfifo(QFile::encodeName(at("boru.jpg")).constData(), 0600), 0);
    ASSERT_EQ(::symlink(QFile::encodeName(at("foto.jpg")).constData(), QFile::encodeName(at("bag.jpg")).constData()), 0);
    const QMap<QString, QString> sources = fovatest::treeDigests(src);

    // The error is the bare code compared with Error::code. With several bad files the first in
    // the list is the one named: in the FIFO case boru.jpg, although metin.jpg after it is no
    // photo either.
    struct Case {
        const char* name;
        QList<File> files;
        int error;           // 0: imported
        const char* names;   // the file the error names
        bool failBeforeCommit = false;
    } cases[] = {
        {"a photo and a video", {{ResourceType::photo, at("foto.jpg")}, {ResourceType::video, at("klip.mov")}}, 0, ""},
        {"a FIFO among good files fails on it",
         {{ResourceType::photo, at("foto.jpg")}, {ResourceType::photo, at("boru.jpg")}, {ResourceType::photo, at("metin.jpg")}},
         3, "boru.jpg"},
        {"a JPEG named .xyz is a photo", {{ResourceType::photo, at("Screenshot 2024.xyz")}}, 0, ""},
        {"text named .xyz", {{ResourceType::photo, at("metin.xyz")}}, 3, "metin.xyz"},
        {"a video named .jpg, so a photo", {{ResourceType::photo, at("video.jpg")}}, 3, "video.jpg"},
        {"a link to a good file", {{ResourceType::photo, at("bag.jpg")}}, 0, ""},
        {"a missing file", {{ResourceType::photo, at("foto.jpg")}, {ResourceType::photo, at("yok.jpg")}}, 4, "yok.jpg"},
        {"a failure just before the commit", {{ResourceType::photo, at("foto.jpg")}, {ResourceType::video, at("klip.mov")}}, 5, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fovatest::FixtureLibrary f{QByteArray("{}")};
        ASSERT_TRUE(f.ok()) << f.error().toStdString();
        PhotoLibrary lib(withFacts(f.config()));
        // The hook's error stands in for a failure at the last moment, when the block has already
        // run, so the case shows that a late failure is undone as fully as an early one.
        if (c.failBeforeCommit)
            photolib::testing::setBeforeCommit([] { return Error::make(Error::cannotOpen, {"deneme"}); });
        QStringList ids;
        const double before = double(sysclock::now().toMSecsSinceEpoch()) / 1000.0;
        const std::optional<Error> e = importFiles(lib, c.files, &ids);
        // Cleared before the first assertion that can leave the test, so that the hook cannot
        // reach a later case or test.
        photolib::testing::setBeforeCommit({});
        EXPECT_EQ(fovatest::treeDigests(src), sources);  // the sources stay as they were

        if (c.error) {
            ASSERT_TRUE(e);
            EXPECT_EQ(e->code, c.error);
            EXPECT_EQ(e->domain(), QStringLiteral("photolib"));
            if (*c.names) {
                // By its name, not its path.
                EXPECT_TRUE(e->description.startsWith(QStringLiteral("“%1”").arg(QString::fromUtf8(c.names))))
                    << e->description.toStdString();
            }
            // The change is all or nothing: in the missing-file case foto.jpg is good and comes
            // first, yet neither its row nor a copy of it may stay.
            EXPECT_EQ(lib.summary()->assets, 0);
            EXPECT_EQ(libraryFiles(f.folder()), QStringList());
            EXPECT_EQ(fovatest::names(f.folder() + QStringLiteral("/ozgunler")), QStringList());
            continue;
        }
        ASSERT_FALSE(e) << e->description.toStdString();
        // The loop below pairs asset i with file i, so it also relies on the fetch giving the
        // assets in the order they were created.
        const FetchResult<Asset> assets = lib.fetchAssets(ids);
        ASSERT_EQ(assets.count(), c.files.size());
        for (qsizetype i = 0; i < assets.count(); ++i) {
            const Asset a = assets.objectAt(i);
            const File& file = c.files.at(i);
            const bool video = file.type == ResourceType::video;
            EXPECT_EQ(a.mediaType, video ? photolib::MediaType::video : photolib::MediaType::image);
            EXPECT_EQ(a.sourceType, photolib::SourceType::userLibrary);
            EXPECT_EQ(a.creationDate, 1600000000.5);
            EXPECT_EQ(a.pixelWidth, video ? 320 : 3000);
            EXPECT_EQ(a.location.has_value(), !video);
            EXPECT_EQ(a.duration, video ? 1.0 : 0);
            // The screenshot flag of the facts arrives in the catalogue as subtype value 4.
            EXPECT_EQ(a.mediaSubtypes, QFileInfo(file.path).fileName().startsWith(QLatin1String("Screenshot")) ? 4 : 0);
            ASSERT_TRUE(a.modificationDate);
            EXPECT_GE(*a.modificationDate, before);
            EXPECT_EQ(a.addedDate, *a.modificationDate);
            ASSERT_EQ(a.resources.size(), 1);
            const photolib::AssetResource& r = a.resources.first();
            EXPECT_EQ(r.type, file.type);
            EXPECT_EQ(r.originalFilename, QFileInfo(file.path).fileName());  // a link's own name
            const auto inLibrary = lib.resourceFile(r);
            ASSERT_TRUE(inLibrary);
            // Reading through the canonical path matters for the link: the asset keeps the name
            // bag.jpg, but its bytes must be those of foto.jpg.
            EXPECT_EQ(fovatest::readFile(*inLibrary), fovatest::readFile(QFileInfo(file.path).canonicalFilePath()));
            EXPECT_EQ(r.fileSize, QFileInfo(*inLibrary).size());
        }
        EXPECT_EQ(fovatest::names(f.folder() + QStringLiteral("/gelen")), QStringList());
    }
}

// One story whose steps build on each other: a is trashed, b's deletion is refused twice, a is
// restored and trashed again, then the clock moves on and a is purged. The later counts hold only
// if the earlier steps ran.
TEST(PhotoLibraryChanges, DeletionRestoreAndPurge)
{
    fovatest::TempEnv env;
    fovatest::FixtureLibrary f{QByteArray(R"({"assets": [
        {"name": "a.png", "width": 8, "height": 8}, {"name": "b.png", "width": 8, "height": 8}, {"name": "c.png", "width": 8, "height": 8}],
      "albums": [{"title": "X", "assets": ["a.png", "b.png"]}]})")};
    ASSERT_TRUE(f.ok()) << f.error().toStdString();
    prompts::FakePrompts p;
    PhotoLibrary lib(withFacts(f.config(), &p));
    // Filled with nothing but the identifier, which is enough for the album fetches below.
    photolib::AssetCollection album;
    album.localIdentifier = f.albumId(QStringLiteral("X"));
    const QString a = f.id(QStringLiteral("a.png"));
    const QString b = f.id(QStringLiteral("b.png"));
    // Looked up while a is still live: once it is trashed, a fetch by its identifier is empty and
    // there is no first object to ask for the file.
    const QString fileA = *lib.resourceFile(lib.fetchAssets(QStringList{a}).objectAt(0).resources.first());
    auto live = [&] { return lib.fetchAssets().localIdentifiers(); };
    // Fetches anew at each call, so the asset must be live at that moment. The block holds its own
    // copy of the result, since it runs on another thread.
    auto trash = [&](const QString& id) {
        const FetchResult<Asset> r = lib.fetchAssets(QStringList{id});
        return change(lib, [r](ChangeBlock& blk) { blk.deleteAssets(r); });
    };

    // Files named like the layer's own with no row, and foreign ones.
    const QString orphan = QStringLiteral("ozgunler/0A/0A1B2C3D-0000-4000-8000-000000000000_0.jpg");
    // Neither foreign name has the identifier form of the orphan's, and kendi.jpg even lies in the
    // orphan's own subfolder, so tidying has to judge file by file and may not clear a whole
    // folder.
    const QString foreign = QStringLiteral("ozgunler/not.txt");
    const QString foreignInside = QStringLiteral("ozgunler/0A/kendi.jpg");
    for (const QString& rel : {orphan, foreign, foreignInside})
        ASSERT_TRUE(fovatest::putFile(f.folder() + QLatin1Char('/') + rel, "x"));

    // Accepted: out of every fetch, in the recently deleted ones.
    p.askAnswers = {0};
    // The answers are indexes into the question's buttons: 0 is “Sil” and deletes, 1 is “Vazgeç”
    // and refuses.
    const auto accepted = trash(a);
    ASSERT_TRUE(accepted);
    EXPECT_TRUE(accepted->success);
    EXPECT_FALSE(accepted->error);
    EXPECT_TRUE(accepted->onWriterThread);
    ASSERT_EQ(p.questions.size(), 1);
    EXPECT_EQ(p.questions.at(0).message, QStringLiteral("1 öğe silinsin mi?"));
    EXPECT_EQ(p.questions.at(0).informative,
              QStringLiteral("Silinenler Fotoğraflar arşivinde “Son Silinenler”e gider ve 30 gün içinde geri alınabilir."));
    EXPECT_EQ(p.questions.at(0).buttons, (QStringList{QStringLiteral("Sil"), QStringLiteral("Vazgeç")}));
    EXPECT_EQ(live(), (QStringList{b, f.id(QStringLiteral("c.png"))}));
    EXPECT_EQ(lib.fetchAssets(QStringList{a}).count(), 0);
    EXPECT_EQ(lib.fetchAssets(album).localIdentifiers(), QStringList{b});
    EXPECT_EQ(lib.fetchRecentlyDeleted().localIdentifiers(), QStringList{a});
    // Trashing only marks the row; the original has to stay on disk, or the restore below would
    // bring back an asset without its file.
    EXPECT_TRUE(QFileInfo::exists(fileA));

    // Refused: nothing changes, and no error.
    p.askAnswers = {1};
    const auto refused = trash(b);
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->success);
    EXPECT_FALSE(refused->error);
    EXPECT_EQ(lib.fetchAssets(album).localIdentifiers(), QStringList{b});
    // The blocking form of a refusal is an error, never a success.
    p.askAnswers = {1};
    const FetchResult<Asset> rb = lib.fetchAssets(QStringList{b});
    const auto refusedWait = changeAndWait(lib, [rb](ChangeBlock& blk) { blk.deleteAssets(rb); });
    ASSERT_TRUE(refusedWait);
    // The blocking form returns nothing but the error, and an empty one means success, so a
    // refusal needs a code of its own here.
    EXPECT_EQ(refusedWait->code, Error::cancelled);
    EXPECT_EQ(live().size(), 2);

    // Restored: with its album membership.
    std::optional<Error> restored;
    ASSERT_TRUE(fovatest::runOffUi([&] { restored = lib.restore({a}); }));
    EXPECT_FALSE(restored);
    EXPECT_EQ(lib.fetchAssets(album).localIdentifiers(), (QStringList{a, b}));
    EXPECT_TRUE(lib.fetchRecentlyDeleted().isEmpty());
    std::optional<Error> again;
    ASSERT_TRUE(fovatest::runOffUi([&] { again = lib.restore({a}); }));  // no longer trashed
    ASSERT_TRUE(again);
    EXPECT_EQ(again->code, Error::notFound);
    p.askAnswers = {0};
    // Trashed a second time so that the purge below has a row and a file to remove.
    ASSERT_TRUE(trash(a)->success);

    // The library was tidied before the first change above: the orphan was still fresh.
    EXPECT_TRUE(QFileInfo::exists(f.folder() + QLatin1Char('/') + orphan));
    EXPECT_EQ(lib.fetchRecentlyDeleted().localIdentifiers(), QStringList{a});
    // Tidying comes before an object's first change, and lib has long made its own. A new object
    // with an empty block sets it off without changing anything else.
    auto tidyWithNewObject = [&] {
        PhotoLibrary fresh(f.config());
        EXPECT_FALSE(changeAndWait(fresh, {}));
    };

    // 31 days on: the trashed row and its file are gone, the old orphan too; foreign files stay.
    const QDateTime now = sysclock::now();
    // The question promises 30 days, so 31 is just past the limit. The moment is captured by
    // value: the clock stands still at that time until it is reset.
    sysclock::setNow([now] { return now.addDays(31); });
    tidyWithNewObject();
    sysclock::setNow({});
    EXPECT_TRUE(lib.fetchRecentlyDeleted().isEmpty());
    // lib did not do the purge itself; it sees the result because both objects read the same
    // catalogue.
    EXPECT_EQ(lib.summary()->trashed, 0);
    EXPECT_FALSE(QFileInfo::exists(fileA));
    EXPECT_FALSE(QFileInfo::exists(f.folder() + QLatin1Char('/') + orphan));
    EXPECT_TRUE(QFileInfo::exists(f.folder() + QLatin1Char('/') + foreign));
    EXPECT_TRUE(QFileInfo::exists(f.folder() + QLatin1Char('/') + foreignInside));
    EXPECT_EQ(live().size(), 2);
}

TEST(PhotoLibraryChanges, Collections)
{
    fovatest::TempEnv env;
    fovatest::FixtureLibrary f{QByteArray(R"({"assets": [{"name": "a", "content": "none"}, {"name": "b", "content": "none"}],
                                             "albums": [{"path": ["Ust"], "title": "Eski", "assets": ["a"]}]})")};
    ASSERT_TRUE(f.ok()) << f.error().toStdString();
    PhotoLibrary& lib = f.library();
    const FetchResult<Asset> both = lib.fetchAssets();

    // A folder and an album made through placeholders in one block, the album filled.
    QString folderId, albumId;
    EXPECT_FALSE(changeAndWait(lib, [&](ChangeBlock& b) {
        auto* folder = b.creationRequestForCollectionList(QStringLiteral("Fova"));
        auto* album = b.creationRequestForAssetCollection(QStringLiteral("Yeni"));
        folderId = folder->placeholderForCreatedCollectionList().localIdentifier;
        albumId = album->placeholderForCreatedAssetCollection().localIdentifier;
        // The album is not in the catalogue yet, but its placeholder identifier can already be
        // used as a child within the same block, and the same identifiers find both objects after
        // the commit.
        folder->addChildCollections({albumId});
        album->addAssets(both);
    }));
    photolib::CollectionList folder;
    folder.localIdentifier = folderId;
    photolib::AssetCollection album;
    album.localIdentifier = albumId;
    QStringList top;
    lib.fetchTopLevelUserCollections().enumerate([&](const photolib::Collection& c, qsizetype, bool&) { top << *c.localizedTitle; });
    // Only the top level is listed: Eski lies under Ust, and Yeni went into Fova in the same
    // change that made it.
    EXPECT_EQ(top, (QStringList{QStringLiteral("Ust"), QStringLiteral("Fova")}));
    EXPECT_EQ(lib.fetchCollections(folder).localIdentifiers(), QStringList{albumId});
    EXPECT_EQ(lib.fetchAssets(album).localIdentifiers(), both.localIdentifiers());

    // Adding again keeps one membership each, in the first order.
    for (int i = 0; i < 2; ++i) {
        // The album already holds a, b. Adding b again must neither append it, giving a, b, b, nor
        // move it.
        const FetchResult<Asset> onlyB = lib.fetchAssets(QStringList{f.id(QStringLiteral("b"))});
        EXPECT_FALSE(changeAndWait(lib, [&](ChangeBlock& b) { b.changeRequest(album)->addAssets(onlyB); }));
    }
    EXPECT_EQ(lib.fetchAssets(album).localIdentifiers(), both.localIdentifiers());

    // A folder object carrying an album's identifier. The change request for it is still handed
    // out; the wrong kind shows only as the error of the whole change.
    photolib::CollectionList albumAsFolder;
    albumAsFolder.localIdentifier = albumId;
    photolib::CollectionList gone;
    gone.localIdentifier = QStringLiteral("0A1B2C3D-0000-4000-8000-000000000000");
    struct Case {
        const char* name;
        PhotoLibrary::ChangeBlockFunction block;
        int error;
    } cases[] = {
        {"an album as parent",
         [&](ChangeBlock& b) {
             auto* r = b.changeRequest(albumAsFolder);
             // A fatal assertion in here leaves only the block, not the test. The change would
             // then end without an error, and the ASSERT_TRUE(e) below would stop the test.
             ASSERT_TRUE(r);
             r->addChildCollections({b.creationRequestForCollectionList(QStringLiteral("x"))->placeholderForCreatedCollectionList().localIdentifier});
         },
         Error::invalid},
        {"a folder into its own child",
         [&](ChangeBlock& b) {
             // Putting Fova into the new folder is fine by itself; the next request, putting that
             // folder into Fova, closes the circle, so the check has to count moves made earlier
             // in the same block.
             auto* inner = b.creationRequestForCollectionList(QStringLiteral("ic"));
             inner->addChildCollections({folderId});
             b.changeRequest(folder)->addChildCollections({inner->placeholderForCreatedCollectionList().localIdentifier});
         },
         Error::invalid},
        {"an unknown child", [&](ChangeBlock& b) { b.changeRequest(folder)->addChildCollections({gone.localIdentifier}); },
         Error::notFound},
    };
    const QStringList before = fovatest::filesBelow(f.folder());
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto e = changeAndWait(lib, c.block);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->code, c.error);
        // Still Ust and Fova: the folders “x” and “ic” created in the failing blocks must be gone
        // with the rest of their change.
        EXPECT_EQ(lib.summary()->folders, 2);
        EXPECT_EQ(lib.fetchCollections(folder).localIdentifiers(), QStringList{albumId});
    }
    bool wasNull = false;
    // An unknown identifier gives a null request and no error, so a block that ignores it still
    // succeeds. A client has to test the pointer, unlike with an unknown child, which fails the
    // change.
    EXPECT_FALSE(changeAndWait(lib, [&](ChangeBlock& b) { wasNull = b.changeRequest(gone) == nullptr; }));
    EXPECT_TRUE(wasNull);

    // The UI thread must stay free to ask: a blocking change there is refused.
    const auto onUi = lib.performChangesAndWait([](ChangeBlock& b) { b.creationRequestForCollectionList(QStringLiteral("ui")); });
    ASSERT_TRUE(onUi);
    EXPECT_EQ(onUi->code, Error::onUiThread);
    EXPECT_EQ(onUi->description, QStringLiteral("Bu işlem arayüz iş parçacığında çalıştırılamaz."));
    EXPECT_EQ(lib.summary()->folders, 2);
}

// Two objects share one library folder: gated is bound by the consent record, while f.library() is
// used to look at the outcome, as add-only access does not allow fetching.
TEST(PhotoLibraryChanges, AddOnlyAccessCreatesButCannotDelete)
{
    fovatest::TempEnv env;
    fovatest::FixtureLibrary f{QByteArray(R"({"assets": [{"name": "a", "content": "none"}]})")};
    ASSERT_TRUE(f.ok()) << f.error().toStdString();
    ASSERT_FALSE(photolib::Consent(photolib::Consent::defaultRecordFile()).decide(f.folder(), {photolib::AccessLevel::addOnly}, 3));
    PhotoLibrary::Config config = withFacts(f.config());
    // Has to be the same record file the decision above was written to, or gated would not find
    // its access level.
    config.consentFile = photolib::Consent::defaultRecordFile();
    PhotoLibrary gated(config);
    ASSERT_EQ(gated.authorizationStatus(photolib::AccessLevel::addOnly), photolib::AuthorizationStatus::authorized);
    const QString photo = env.path(QStringLiteral("f.jpg"));
    ASSERT_TRUE(fovatest::writeJpeg(photo, QSize(64, 48)));

    EXPECT_FALSE(importFiles(gated, {{ResourceType::photo, photo}}));
    // The fixture's one asset plus the imported one. The same count at the end shows that the
    // denied deletion removed nothing.
    EXPECT_EQ(f.library().summary()->assets, 2);
    const FetchResult<Asset> owners = f.library().fetchAssets();  // the gated object fetches nothing
    // The block is given a result that really holds assets, so the error comes from the missing
    // right and not from an empty selection.
    const auto e = changeAndWait(gated, [&](ChangeBlock& b) { b.deleteAssets(owners); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->code, Error::accessDenied);
    EXPECT_EQ(e->description, QStringLiteral("Fotoğraflar arşivine erişim izni yok."));
    EXPECT_EQ(f.library().summary()->assets, 2);
}
