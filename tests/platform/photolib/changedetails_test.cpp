#include "platform/photolib/changeobserver.h"

#include "platform/photolib/assetquery.h"
#include "platform/photolib/photolibrary.h"
#include "platform/prompts.h"
#include "support/photolib_fixtures.h"
#include "support/scan_fixtures.h"
#include "support/tempenv.h"

#include <QFile>

#include <gtest/gtest.h>
#include <sqlite3.h>

using photolib::Asset;
using photolib::ChangeBlock;
using photolib::FetchResult;

namespace {

std::optional<photolib::Error> changeAndWait(const photolib::PhotoLibrary& lib, photolib::PhotoLibrary::ChangeBlockFunction block)
{
    std::optional<photolib::Error> out;
    EXPECT_TRUE(fovatest::runOffUi([&] { out = lib.performChangesAndWait(std::move(block)); }));
    return out;
}

// Statements run on the catalogue from outside the layer.
bool exec(const QString& file, const char* statements)
{
    sqlite3* db = nullptr;
    const bool ok = sqlite3_open(QFile::encodeName(file).constData(), &db) == SQLITE_OK &&
                    sqlite3_exec(db, statements, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// The first column of the first row of a query on the catalogue, read from outside the layer.
qint64 scalar(const QString& file, const char* statement)
{
    sqlite3* db = nullptr;
    sqlite3_stmt* st = nullptr;
    qint64 out = -1;
    if (sqlite3_open(QFile::encodeName(file).constData(), &db) == SQLITE_OK &&
        sqlite3_prepare_v2(db, statement, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        out = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

}  // namespace

// The details of a fetch of every asset come from the rows stamped since it was read: each kind of
// change between two looks, the order of the result after, a row purged without a stamp the
// result still held (alone, and hidden by an import that keeps the row count), and a fetch with
// the hidden assets, all as a fresh fetch sees them.
TEST(PhotoLibraryChangeDetails, StampedRowsGiveWhatAFreshFetchGives)
{
    fovatest::TempEnv env;
    fovatest::FixtureLibrary f{QByteArray(R"({"assets": [{"name": "a", "content": "none"}, {"name": "b", "content": "none"},
        {"name": "c", "content": "none"}, {"name": "d", "content": "none"}, {"name": "e", "content": "none", "trashed": true},
        {"name": "h", "content": "none", "hidden": true}]})")};
    ASSERT_TRUE(f.ok()) << f.error().toStdString();
    prompts::FakePrompts answers;
    answers.askAnswers = {0, 0, 0};
    prompts::install(&answers);
    photolib::PhotoLibrary& lib = f.library();
    const auto id = [&](const char* name) { return f.id(QString::fromLatin1(name)); };
    const FetchResult<Asset> before = lib.fetchAssets();
    ASSERT_EQ(before.localIdentifiers(), (QStringList{id("a"), id("b"), id("c"), id("d")}));

    const FetchResult<Asset> b = lib.fetchAssets(QStringList{id("b")});
    ASSERT_FALSE(changeAndWait(lib, [&](ChangeBlock& blk) { blk.deleteAssets(b); }));
    std::optional<photolib::Error> restored;
    ASSERT_TRUE(fovatest::runOffUi([&] { restored = lib.restore({id("e")}); }));
    ASSERT_FALSE(restored);
    const Asset c = lib.fetchAssets(QStringList{id("c")}).objectAt(0);
    const Asset h = lib.fetchAssets(QStringList{id("h")}).objectAt(0);
    const QString photo = env.path(QStringLiteral("n.jpg"));
    ASSERT_TRUE(fovatest::writeJpeg(photo, QSize(32, 24)));
    QString fresh;
    ASSERT_FALSE(changeAndWait(lib, [&](ChangeBlock& blk) {
        blk.changeRequest(c)->setFavorite(true);
        blk.changeRequest(h)->setFavorite(true);  // hidden: not in the result before or after
        photolib::AssetCreationRequest* r = blk.creationRequestForAsset();
        r->addResource(photolib::ResourceType::photo, photo);
        fresh = r->placeholderForCreatedAsset().localIdentifier;
    }));

    const photolib::Change change(lib.catalog());
    const auto d = change.changeDetailsForFetchResult(before);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->insertedObjects.localIdentifiers(), (QStringList{id("e"), fresh}));
    EXPECT_EQ(d->removedObjects.localIdentifiers(), QStringList{id("b")});
    EXPECT_EQ(d->changedObjects.localIdentifiers(), QStringList{id("c")});
    EXPECT_EQ(d->fetchResultAfterChanges.localIdentifiers(), lib.fetchAssets().localIdentifiers());
    EXPECT_EQ(d->fetchResultAfterChanges.localIdentifiers(), (QStringList{id("a"), id("c"), id("d"), id("e"), fresh}));
    EXPECT_FALSE(change.changeDetailsForFetchResult(d->fetchResultAfterChanges)) << "nothing since";

    // Trashed and purged between two looks: the row is gone without a stamp left.
    const FetchResult<Asset> after = d->fetchResultAfterChanges;
    const FetchResult<Asset> a = lib.fetchAssets(QStringList{id("a")});
    ASSERT_FALSE(changeAndWait(lib, [&](ChangeBlock& blk) { blk.deleteAssets(a); }));
    std::optional<photolib::Error> purged;
    ASSERT_TRUE(fovatest::runOffUi([&] { purged = lib.purge(4102444800.0); }));  // trashed before 2100
    ASSERT_FALSE(purged);
    const auto gone = change.changeDetailsForFetchResult(after);
    ASSERT_TRUE(gone);
    EXPECT_EQ(gone->removedObjects.localIdentifiers(), QStringList{id("a")});
    EXPECT_TRUE(gone->insertedObjects.isEmpty());
    EXPECT_EQ(gone->fetchResultAfterChanges.localIdentifiers(), lib.fetchAssets().localIdentifiers());

    // With the hidden assets: an edit of a hidden one is a change, and hiding one changes it, where
    // the same interval removes it from a fetch without them.
    photolib::FetchOptions withHidden;
    withHidden.includeHiddenAssets = true;
    const FetchResult<Asset> all = lib.fetchAssets(withHidden);
    ASSERT_EQ(all.localIdentifiers(), (QStringList{id("c"), id("d"), id("e"), id("h"), fresh}));
    const FetchResult<Asset> visible = lib.fetchAssets();
    ASSERT_FALSE(changeAndWait(lib, [&](ChangeBlock& blk) {
        blk.changeRequest(h)->setFavorite(false);
        blk.changeRequest(c)->setHidden(true);
    }));
    const auto hiddenToo = change.changeDetailsForFetchResult(all);
    ASSERT_TRUE(hiddenToo);
    EXPECT_EQ(hiddenToo->changedObjects.localIdentifiers(), (QStringList{id("c"), id("h")}));
    EXPECT_TRUE(hiddenToo->insertedObjects.isEmpty());
    EXPECT_TRUE(hiddenToo->removedObjects.isEmpty());
    EXPECT_EQ(hiddenToo->fetchResultAfterChanges.localIdentifiers(), lib.fetchAssets(withHidden).localIdentifiers());
    const auto hiding = change.changeDetailsForFetchResult(visible);
    ASSERT_TRUE(hiding);
    EXPECT_EQ(hiding->removedObjects.localIdentifiers(), QStringList{id("c")});
    EXPECT_TRUE(hiding->changedObjects.isEmpty());
    EXPECT_EQ(hiding->fetchResultAfterChanges.localIdentifiers(), lib.fetchAssets().localIdentifiers());

    // Trashed and purged with one imported in the same interval: the row count stays, and only the
    // rows keyed above the old highest key tell that an old one went.
    const FetchResult<Asset> same = hiding->fetchResultAfterChanges;
    const FetchResult<Asset> dd = lib.fetchAssets(QStringList{id("d")});
    ASSERT_FALSE(changeAndWait(lib, [&](ChangeBlock& blk) { blk.deleteAssets(dd); }));
    ASSERT_TRUE(fovatest::runOffUi([&] { purged = lib.purge(4102444800.0); }));
    ASSERT_FALSE(purged);
    const QString photo2 = env.path(QStringLiteral("m.jpg"));
    ASSERT_TRUE(fovatest::writeJpeg(photo2, QSize(32, 24)));
    QString swapped;
    ASSERT_FALSE(changeAndWait(lib, [&](ChangeBlock& blk) {
        photolib::AssetCreationRequest* r = blk.creationRequestForAsset();
        r->addResource(photolib::ResourceType::photo, photo2);
        swapped = r->placeholderForCreatedAsset().localIdentifier;
    }));
    ASSERT_EQ(lib.fetchAssets().count(), same.count());
    const auto swap = change.changeDetailsForFetchResult(same);
    ASSERT_TRUE(swap);
    EXPECT_EQ(swap->removedObjects.localIdentifiers(), QStringList{id("d")});
    EXPECT_EQ(swap->insertedObjects.localIdentifiers(), QStringList{swapped});
    EXPECT_TRUE(swap->changedObjects.isEmpty());
    EXPECT_EQ(swap->fetchResultAfterChanges.localIdentifiers(), (QStringList{id("e"), fresh, swapped}));
    EXPECT_EQ(swap->fetchResultAfterChanges.localIdentifiers(), lib.fetchAssets().localIdentifiers());
    prompts::install(nullptr);
}

// A catalogue made and written by a build without the stamp index: the details are the same
// without it, and the first write through the layer adds it.
TEST(PhotoLibraryChangeDetails, CatalogueWithoutTheStampIndex)
{
    fovatest::TempEnv env;
    fovatest::FixtureLibrary f{QByteArray(R"({"assets": [{"name": "a", "content": "none"}, {"name": "b", "content": "none"}]})")};
    ASSERT_TRUE(f.ok()) << f.error().toStdString();
    const QString catalogue = f.folder() + QStringLiteral("/katalog.sqlite");
    const char* hasIndex = "SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = 'asset_stamp'";
    ASSERT_EQ(scalar(catalogue, hasIndex), 1);
    ASSERT_TRUE(exec(catalogue, "DROP INDEX asset_stamp"));
    ASSERT_EQ(scalar(catalogue, hasIndex), 0);

    photolib::PhotoLibrary& lib = f.library();
    const QString a = f.id(QStringLiteral("a")), b = f.id(QStringLiteral("b"));
    const FetchResult<Asset> before = lib.fetchAssets();
    // The other build's edit: the row and the catalogue stamped as the layer stamps them.
    const QByteArray edit = "BEGIN; UPDATE meta SET change_seq = change_seq + 1;"
                            " UPDATE asset SET favorite = 1, change_seq = (SELECT change_seq FROM meta) WHERE local_id = '" +
                            a.toLatin1() + "'; COMMIT";
    ASSERT_TRUE(exec(catalogue, edit.constData()));
    const auto d = photolib::Change(lib.catalog()).changeDetailsForFetchResult(before);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->changedObjects.localIdentifiers(), QStringList{a});
    EXPECT_TRUE(d->insertedObjects.isEmpty());
    EXPECT_TRUE(d->removedObjects.isEmpty());
    EXPECT_EQ(d->fetchResultAfterChanges.localIdentifiers(), (QStringList{a, b}));

    const Asset first = lib.fetchAssets(QStringList{b}).objectAt(0);
    ASSERT_FALSE(changeAndWait(lib, [&](ChangeBlock& blk) { blk.changeRequest(first)->setFavorite(true); }));
    EXPECT_EQ(scalar(catalogue, hasIndex), 1);
    const auto next = photolib::Change(lib.catalog()).changeDetailsForFetchResult(d->fetchResultAfterChanges);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->changedObjects.localIdentifiers(), QStringList{b});
}

// An empty result reads the change number in a second look; a commit landing between the two is
// still told as a change of that result, not taken as already seen.
TEST(PhotoLibraryChangeDetails, ACommitBetweenTheLooksOfAnEmptyFetchIsNotLost)
{
    fovatest::TempEnv env;
    fovatest::FixtureLibrary f{QByteArray(R"({"assets": [{"name": "h", "content": "none", "hidden": true}]})")};
    ASSERT_TRUE(f.ok()) << f.error().toStdString();
    const QString catalogue = f.folder() + QStringLiteral("/katalog.sqlite");
    const QString h = f.id(QStringLiteral("h"));
    photolib::PhotoLibrary& lib = f.library();
    const QByteArray unhide = "BEGIN; UPDATE meta SET change_seq = change_seq + 1;"
                              " UPDATE asset SET hidden = 0, change_seq = (SELECT change_seq FROM meta) WHERE local_id = '" +
                              h.toLatin1() + "'; COMMIT";
    bool committed = false;
    photolib::testing::setBetweenLooks([&] { committed = exec(catalogue, unhide.constData()); });
    const FetchResult<Asset> before = lib.fetchAssets();
    photolib::testing::setBetweenLooks({});
    ASSERT_TRUE(committed);
    EXPECT_EQ(before.count(), 0);

    const auto d = photolib::Change(lib.catalog()).changeDetailsForFetchResult(before);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->insertedObjects.localIdentifiers(), QStringList{h});
    EXPECT_EQ(d->fetchResultAfterChanges.localIdentifiers(), QStringList{h});
}
