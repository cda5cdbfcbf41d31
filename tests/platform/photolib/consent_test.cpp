/*
 * Checks how a stored consent record, the state of the library folder and the user's answer
 * together decide the status a PhotoLibrary reports, and what that status lets it read. The tests
 * set up a TempEnv first, since the record file and the default folder are looked up inside it,
 * and then usually a fixture library. A record is written by hand, or a request with scripted
 * answers writes it, and a library opened with that record file is questioned. The last test
 * drives Consent directly, without a PhotoLibrary in between.
 */
#include "platform/photolib/consent.h"

#include "platform/photolib/photolibrary.h"
#include "platform/prompts.h"
#include "platform/work.h"
#include "support/fileops_fixtures.h"
#include "support/photolib_fixtures.h"
#include "support/tempenv.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using photolib::AccessLevel;
using photolib::AuthorizationStatus;
using photolib::Consent;
using photolib::PhotoLibrary;

namespace {

// One asset is enough: a fetch then counts 1 with access and 0 without. Its content "none" puts
// the asset in the catalogue without storing a picture.
const QByteArray kOneAsset = R"({"assets": [{"name": "a.jpg", "content": "none"}]})";

// Goes round Consent on purpose, so that a test can store values such as 7 or a foreign library
// id. The whole file is replaced, not merged.
bool writeRecord(const QJsonObject& o)
{
    return fovatest::putFile(Consent::defaultRecordFile(), QJsonDocument(o).toJson());
}

// The numbers are statuses in their stored form: 0 is undecided, 2 a refusal, 3 a grant. Key order
// is of no matter, because QJsonObject compares by key.
QJsonObject record(const QString& folder, const QString& id, int readWrite, int addOnly)
{
    return QJsonObject{{QStringLiteral("arsiv"), folder},
                       {QStringLiteral("arsivKimligi"), id},
                       {QStringLiteral("okumaYazma"), readWrite},
                       {QStringLiteral("ekleme"), addOnly}};
}

// Text that does not parse gives an empty object, so a comparison with an expected record fails
// instead of crashing.
QJsonObject storedRecord()
{
    return QJsonDocument::fromJson(fovatest::readFile(Consent::defaultRecordFile())).object();
}

// Setting consentFile is what makes the record count: the fixture's own library() can be read with
// no record at all. The prompts are held by plain pointer, so tests declare them before the
// library that uses them.
PhotoLibrary::Config gated(const QString& folder, prompts::Prompts* p = nullptr)
{
    PhotoLibrary::Config c;
    c.folder = folder;
    c.consentFile = Consent::defaultRecordFile();
    c.prompts = p;
    return c;
}

// Filled inside the handler, so it keeps what was true at that moment and not what is true once
// the loop has ended.
struct Answer {
    AuthorizationStatus status = AuthorizationStatus::restricted;
    bool beforeReturn = false;   // the handler ran inside the call
    bool offUiThread = false;
    // Stays apart from a real count: 0 would mean that the handler ran before any question was
    // put.
    qsizetype questionsSeen = -1;
};

// Requests access and waits (with a time-out) for the handler.
std::optional<Answer> request(const PhotoLibrary& lib, AccessLevel level, const prompts::FakePrompts& p)
{
    QEventLoop loop;
    std::optional<Answer> got;
    bool returned = false;
    lib.requestAuthorization(level, [&](AuthorizationStatus s) {
        got = Answer{s, !returned, !work::onUiThread(), p.questions.size()};
        // Queued because the handler may run on another thread, while the loop must be ended from
        // its own. A quit posted after the check of got but before exec() is not lost either:
        // exec() delivers it and returns.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    returned = true;
    // When the handler already ran inside the call, the loop is never entered.
    if (!got) {
        // The time-out ends the loop with got still empty, which callers catch with ASSERT_TRUE.
        // As &loop is the context object, the timer no longer fires once the loop is gone.
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return got;
}

}  // namespace

// Takes the status from files alone: no prompts are configured, so nothing can be asked. A record
// that does not fit the configured folder or library counts as undecided (0), while a folder whose
// catalogue cannot be used gives 1 for both levels, whatever was granted.
TEST(Consent, StatusTable)
{
    struct Case {
        const char* name;
        // Writes the record and changes the library as the case needs; gets the folder and its id.
        std::function<void(const QString& folder, const QString& id)> setUp;
        // Expected results, which can differ from the stored numbers. A read-write grant covers
        // add-only: stored 3 and 0 give 3 and 3, and stored 3 and 2 do too. A refusal does not
        // spread: 2 and 0 stay 2 and 0.
        int readWrite;
        int addOnly;
    } cases[] = {
        {"no record", [](const QString&, const QString&) {}, 0, 0},
        {"granted", [](const QString& f, const QString& id) { writeRecord(record(f, id, 3, 0)); }, 3, 3},
        {"denied", [](const QString& f, const QString& id) { writeRecord(record(f, id, 2, 0)); }, 2, 0},
        {"add-only alone", [](const QString& f, const QString& id) { writeRecord(record(f, id, 0, 3)); }, 0, 3},
        {"add-only denied, read-write granted", [](const QString& f, const QString& id) { writeRecord(record(f, id, 3, 2)); }, 3, 3},
        {"a stored 4", [](const QString& f, const QString& id) { writeRecord(record(f, id, 4, 0)); }, 4, 3},
        {"a value never written", [](const QString& f, const QString& id) { writeRecord(record(f, id, 7, 1)); }, 0, 0},
        {"another library's id",
         [](const QString& f, const QString&) { writeRecord(record(f, QStringLiteral("0A1B2C3D-0000-4000-8000-000000000000"), 3, 3)); },
         0, 0},
        {"another folder configured",
         [](const QString& f, const QString& id) { writeRecord(record(f + QStringLiteral("x"), id, 3, 3)); }, 0, 0},
        {"folder missing",
         [](const QString& f, const QString& id) {
             // The grant fits folder and id, so only the missing folder can turn it into 0.
             // Compare the next case, where the folder stays and just the catalogue goes: that
             // gives 1.
             writeRecord(record(f, id, 3, 3));
             QDir(f).removeRecursively();
         },
         0, 0},
        {"no catalogue",
         [](const QString& f, const QString& id) {
             writeRecord(record(f, id, 3, 3));
             QFile::remove(f + QStringLiteral("/katalog.sqlite"));
         },
         1, 1},
        {"not a database",
         [](const QString& f, const QString& id) {
             writeRecord(record(f, id, 3, 3));
             QFile::remove(f + QStringLiteral("/katalog.sqlite"));
             // 4096 bytes of x lack the header SQLite looks for, so the file exists but cannot be
             // read as a database. The result equals that of a missing catalogue.
             fovatest::putFile(f + QStringLiteral("/katalog.sqlite"), QByteArray(4096, 'x'));
         },
         1, 1},
        {"record unreadable as JSON",
         [](const QString&, const QString&) { fovatest::putFile(Consent::defaultRecordFile(), "{arsiv"); }, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fovatest::TempEnv env;
        fovatest::FixtureLibrary f(kOneAsset);
        ASSERT_TRUE(f.ok());
        // Must be read before setUp, which may delete the catalogue or the whole folder.
        const QString id = f.library().libraryIdentifier();
        c.setUp(f.folder(), id);
        // Opened only after setUp, so that it meets the changed record and folder from the start.
        PhotoLibrary lib(gated(f.folder()));
        EXPECT_EQ(int(lib.authorizationStatus(AccessLevel::readWrite)), c.readWrite);
        EXPECT_EQ(int(lib.authorizationStatus(AccessLevel::addOnly)), c.addOnly);
        // Without read-write access every fetch is empty; a 4 works as a 3.
        const bool access = c.readWrite == 3 || c.readWrite == 4;
        // An add-only grant opens nothing for reading: the case with 0 and 3 expects no assets, by
        // listing or by id, and no summary.
        EXPECT_EQ(lib.fetchAssets().count(), access ? 1 : 0);
        EXPECT_EQ(lib.fetchAssets(QStringList{f.id(QStringLiteral("a.jpg"))}).count(), access ? 1 : 0);
        EXPECT_EQ(lib.summary().has_value(), access);
    }
}

// A catalogue with a higher user_version must be left alone: the status is restricted, a request
// asks nothing, and no byte or file name in the folder changes.
TEST(Consent, NewerCatalogueIsUnusableAndUntouched)
{
    fovatest::TempEnv env;
    fovatest::FixtureLibrary f(kOneAsset);
    ASSERT_TRUE(f.ok());
    const QString id = f.library().libraryIdentifier();
    // Full access is on record, so the restricted status below can come only from the catalogue.
    ASSERT_TRUE(writeRecord(record(f.folder(), id, 3, 3)));
    const QString file = f.folder() + QStringLiteral("/katalog.sqlite");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(file).constData(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA user_version = 2", nullptr, nullptr, nullptr), SQLITE_OK);
    // Closed before the snapshot, so that the test's own change is complete and its connection
    // leaves nothing behind to be counted later.
    sqlite3_close(db);
    const QByteArray before = fovatest::readFile(file);
    // The names are compared as well as the bytes, because SQLite can create journal files beside
    // a database without changing the database itself.
    const QStringList names = fovatest::names(f.folder());

    PhotoLibrary lib(gated(f.folder()));
    EXPECT_EQ(lib.authorizationStatus(AccessLevel::readWrite), AuthorizationStatus::restricted);
    EXPECT_TRUE(lib.fetchAssets().isEmpty());
    prompts::FakePrompts p;
    // A grant lies ready, so if the request did ask, it would show both in the questions and in
    // the status.
    p.askAnswers = {0};
    PhotoLibrary asking(gated(f.folder(), &p));
    const auto a = request(asking, AccessLevel::readWrite, p);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->status, AuthorizationStatus::restricted);
    EXPECT_TRUE(p.questions.isEmpty());

    EXPECT_EQ(fovatest::readFile(file), before);
    EXPECT_EQ(fovatest::names(f.folder()), names);
}

// Being readable is not enough. With mode 0444 the catalogue could still be read, and the record
// grants everything, yet the status is restricted and fetches are empty.
TEST(Consent, ReadOnlyCatalogueIsUnusable)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "running as root, where every file is writable: a read-only catalogue cannot be made";
    fovatest::TempEnv env;
    fovatest::FixtureLibrary f(kOneAsset);
    ASSERT_TRUE(f.ok());
    ASSERT_TRUE(writeRecord(record(f.folder(), f.library().libraryIdentifier(), 3, 3)));
    const QString file = f.folder() + QStringLiteral("/katalog.sqlite");
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0444), 0);
    PhotoLibrary lib(gated(f.folder()));
    EXPECT_EQ(lib.authorizationStatus(AccessLevel::readWrite), AuthorizationStatus::restricted);
    EXPECT_TRUE(lib.fetchAssets().isEmpty());
    ::chmod(QFile::encodeName(file).constData(), 0600);
}

// Goes through three situations: a decision already on record, a first grant where no library
// exists yet, and each kind of answer for an existing library.
TEST(Consent, RequestTable)
{
    // A decided status answers at once, on the calling thread, and asks nothing; add-only after a
    // read-write grant is decided too.
    {
        fovatest::TempEnv env;
        fovatest::FixtureLibrary f(kOneAsset);
        ASSERT_TRUE(f.ok());
        ASSERT_TRUE(writeRecord(record(f.folder(), f.library().libraryIdentifier(), 3, 0)));
        prompts::FakePrompts p;
        PhotoLibrary lib(gated(f.folder(), &p));
        for (AccessLevel level : {AccessLevel::readWrite, AccessLevel::addOnly}) {
            const auto a = request(lib, level, p);
            ASSERT_TRUE(a);
            EXPECT_EQ(a->status, AuthorizationStatus::authorized);
            EXPECT_TRUE(a->beforeReturn);
        }
        EXPECT_TRUE(p.questions.isEmpty());
    }
    // A grant at the missing default folder creates the library and records it.
    {
        fovatest::TempEnv env;
        prompts::FakePrompts p;
        // Answers are button indexes: 0 is the first button, which grants, and 1 the second, which
        // refuses.
        p.askAnswers = {0};
        // The application's real configuration with just the prompts replaced, so that the default
        // folder and record file are tested too. It has to be built after TempEnv, which redirects
        // both.
        const PhotoLibrary::Config config = [&] {
            PhotoLibrary::Config c = PhotoLibrary::applicationConfig();
            c.prompts = &p;
            return c;
        }();
        const QString folder = PhotoLibrary::defaultFolder();
        EXPECT_EQ(config.folder, folder);
        EXPECT_TRUE(folder.startsWith(env.root()));
        // No fixture library is made in this block, as the grant itself has to create the folder.
        ASSERT_FALSE(QFileInfo::exists(folder));
        PhotoLibrary lib(config);
        // Opening a library on a missing folder decides nothing, so the request that follows has
        // something to ask.
        EXPECT_EQ(lib.authorizationStatus(AccessLevel::readWrite), AuthorizationStatus::notDetermined);
        const auto a = request(lib, AccessLevel::readWrite, p);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->status, AuthorizationStatus::authorized);
        EXPECT_FALSE(a->beforeReturn);
        EXPECT_TRUE(a->offUiThread);
        EXPECT_EQ(a->questionsSeen, 1);  // the handler ran after the question
        ASSERT_EQ(p.questions.size(), 1);
        EXPECT_EQ(p.questions.first().message, QStringLiteral("Fova, Fotoğraflar arşivine erişmek istiyor."));
        EXPECT_EQ(p.questions.first().informative,
                  QStringLiteral("Arşiv: ") + folder +
                      QStringLiteral("\nSilme ve albüm oluşturma için okuma-yazma izni gerekir; Fova sen onaylamadan "
                                     "hiçbir şeyi değiştirmez."));
        EXPECT_EQ(p.questions.first().buttons, (QStringList{QStringLiteral("Tam Erişime İzin Ver"), QStringLiteral("İzin Verme")}));
        // The same object becomes usable after the grant; it need not be constructed again to give
        // an identifier.
        EXPECT_FALSE(lib.openError());
        // Only the level asked about is stored: add-only stays 0 in the file, though its status is
        // reported as authorized through the read-write grant.
        EXPECT_EQ(storedRecord(), record(folder, lib.libraryIdentifier(), 3, 0));
        EXPECT_EQ(fovatest::mode(Consent::defaultRecordFile()), 0600u);
        EXPECT_EQ(lib.authorizationStatus(AccessLevel::readWrite), AuthorizationStatus::authorized);
        EXPECT_EQ(lib.authorizationStatus(AccessLevel::addOnly), AuthorizationStatus::authorized);
        // The application's configuration now names it.
        EXPECT_EQ(PhotoLibrary::applicationConfig().folder, folder);
    }
    // "İzin Verme" stores 2 for the level asked about; a closed dialog stores nothing.
    struct Case {
        const char* name;
        AccessLevel level;
        std::deque<int> answers;
        AuthorizationStatus expected;
        // The folder and id differ for each fixture library, so the table leaves them empty and
        // the loop inserts them. No value means that no record file may exist afterwards.
        std::optional<QJsonObject> stored;  // with the library id filled in
    } cases[] = {
        {"read-write refused", AccessLevel::readWrite, {1}, AuthorizationStatus::denied, record({}, {}, 2, 0)},
        {"add-only refused", AccessLevel::addOnly, {1}, AuthorizationStatus::denied, record({}, {}, 0, 2)},
        {"add-only granted", AccessLevel::addOnly, {0}, AuthorizationStatus::authorized, record({}, {}, 0, 3)},
        {"dialog closed", AccessLevel::readWrite, {-1}, AuthorizationStatus::notDetermined, std::nullopt},
        {"no answer at all", AccessLevel::readWrite, {}, AuthorizationStatus::notDetermined, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fovatest::TempEnv env;
        fovatest::FixtureLibrary f(kOneAsset);
        ASSERT_TRUE(f.ok());
        prompts::FakePrompts p;
        // An empty queue is a case of its own: the fake has no answer to give, and the result
        // equals that of a closed dialog, -1.
        p.askAnswers = c.answers;
        PhotoLibrary lib(gated(f.folder(), &p));
        const auto a = request(lib, c.level, p);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->status, c.expected);
        EXPECT_TRUE(a->offUiThread);
        // One question per request, even when it is refused or closed.
        ASSERT_EQ(p.questions.size(), 1);
        if (c.level == AccessLevel::addOnly) {
            EXPECT_EQ(p.questions.first().message, QStringLiteral("Fova, Fotoğraflar arşivine öğe eklemek istiyor."));
            EXPECT_TRUE(p.questions.first().informative.isEmpty());
            EXPECT_EQ(p.questions.first().buttons, (QStringList{QStringLiteral("Eklemeye İzin Ver"), QStringLiteral("İzin Verme")}));
        }
        if (c.stored) {
            QJsonObject expected = *c.stored;
            expected.insert(QStringLiteral("arsiv"), f.folder());
            expected.insert(QStringLiteral("arsivKimligi"), f.library().libraryIdentifier());
            EXPECT_EQ(storedRecord(), expected);
            // The library that asked sees the new decision without being reopened.
            EXPECT_EQ(lib.authorizationStatus(c.level), c.expected);
        } else {
            EXPECT_FALSE(QFileInfo::exists(Consent::defaultRecordFile()));
        }
    }
}

// A record holds the decisions for one library at a time, so choosing another one drops them for
// good, even when the first is chosen again later.
TEST(Consent, UseForgetsTheDecisionsOfAnotherLibrary)
{
    fovatest::TempEnv env;
    fovatest::FixtureLibrary a(kOneAsset);
    // Same contents as a, but another folder and identity: decisions follow the library, not what
    // is in it.
    fovatest::FixtureLibrary b(kOneAsset);
    ASSERT_TRUE(a.ok() && b.ok());
    Consent consent(Consent::defaultRecordFile());
    // decide() and use() return something true only on failure, hence EXPECT_FALSE for the calls
    // that succeed.
    EXPECT_FALSE(consent.decide(a.folder(), {AccessLevel::readWrite, AccessLevel::addOnly}, 3));
    EXPECT_EQ(consent.status(AccessLevel::readWrite, a.folder()), AuthorizationStatus::authorized);
    EXPECT_FALSE(consent.use(a.folder()));  // the same library: kept
    EXPECT_EQ(consent.status(AccessLevel::readWrite, a.folder()), AuthorizationStatus::authorized);
    EXPECT_FALSE(consent.use(b.folder()));
    EXPECT_EQ(consent.status(AccessLevel::readWrite, b.folder()), AuthorizationStatus::notDetermined);
    EXPECT_EQ(consent.status(AccessLevel::readWrite, a.folder()), AuthorizationStatus::notDetermined);
    // Going back to a does not bring back its grant, which was erased when b was chosen.
    EXPECT_FALSE(consent.use(a.folder()));
    EXPECT_EQ(consent.status(AccessLevel::readWrite, a.folder()), AuthorizationStatus::notDetermined);
    // A refused folder must leave the earlier choice in place, as the next line checks.
    EXPECT_TRUE(consent.use(env.root() + QStringLiteral("/Sonek")));  // no library's name
    EXPECT_EQ(consent.configuredFolder(), a.folder());
}
