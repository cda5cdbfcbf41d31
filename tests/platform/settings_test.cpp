/*
 * Checks a store of typed settings kept in one JSON file. Most tests write through one Store, or
 * put a file in place by hand, and then open a second Store on the same path to see what really
 * reached the disk. The clock, the save routine and the command line are replaced through hooks
 * that hold for the whole process, so each test that sets one also clears it. The tests cover type
 * rules, change notices, damaged files, failing saves and delayed saves.
 */
#include "platform/settings.h"

#include "platform/clock.h"
#include "platform/storedfile.h"
#include "support/fileops_fixtures.h"
#include "support/tempenv.h"
#include "support/waits.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <sys/stat.h>
#include <thread>
#include <vector>
#include <unistd.h>

namespace {

// An ASSERT that fails in here ends this helper and not the calling test, though the test is still
// marked as failed.
void writeFile(const QString& path, const QByteArray& json)
{
    ASSERT_TRUE(fovatest::putFile(path, {}));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(json);
}

}  // namespace

TEST(Settings, TypedValuesRoundTripAndKeepTheirTypes)
{
    fovatest::TempEnv env;
    const QString file = env.path(QStringLiteral("s.json"));
    {
        // The inner block destroys this store before the next one opens the file, so the values
        // checked below have come from disk.
        settings::Store s(file);
        s.setBool(QStringLiteral("b"), true);
        s.setInt(QStringLiteral("i"), 7);
        s.setDouble(QStringLiteral("d"), 29.5);
        s.setText(QStringLiteral("t"), QStringLiteral("yearDate"));
        s.setDate(QStringLiteral("when"), QDateTime(QDate(2024, 5, 17), QTime(8, 30), QTimeZone::utc()));
        s.setTextArray(QStringLiteral("a"), {QStringLiteral("/x"), QStringLiteral("/y")});
        s.setMap(QStringLiteral("m"), QJsonObject{{QStringLiteral("12"), QStringLiteral("Ayşe")}});
    }
    settings::Store s(file);
    EXPECT_EQ(s.boolValue(QStringLiteral("b")), true);
    EXPECT_EQ(s.intValue(QStringLiteral("i")), 7);
    EXPECT_EQ(s.doubleValue(QStringLiteral("d")), 29.5);
    EXPECT_EQ(s.text(QStringLiteral("t")), QStringLiteral("yearDate"));
    EXPECT_EQ(s.date(QStringLiteral("when")), QDateTime(QDate(2024, 5, 17), QTime(8, 30), QTimeZone::utc()));
    EXPECT_EQ(s.textArray(QStringLiteral("a")), (QStringList{QStringLiteral("/x"), QStringLiteral("/y")}));
    EXPECT_EQ(s.map(QStringLiteral("m"))->value(QStringLiteral("12")).toString(), QStringLiteral("Ayşe"));
    // A value of another type reads as absent.
    EXPECT_FALSE(s.intValue(QStringLiteral("t")));
    EXPECT_FALSE(s.text(QStringLiteral("i")));
    // boolValue is strict and does not take the number 7 for true; boolReading, tested further
    // down, is the lenient one.
    EXPECT_FALSE(s.boolValue(QStringLiteral("i")));
    EXPECT_FALSE(s.map(QStringLiteral("when")));  // a date is no map
    EXPECT_FALSE(s.intValue(QStringLiteral("d")));  // 29.5 is no integer
    // Numbers convert one way: a stored integer reads as a double, while 29.5 does not read as an
    // integer.
    EXPECT_EQ(s.doubleValue(QStringLiteral("i")), 7.0);
    EXPECT_FALSE(s.textArray(QStringLiteral("m")));
}

TEST(Settings, NumberStoredAsTextIsAbsent)
{
    fovatest::TempEnv env;
    const QString file = env.path(QStringLiteral("s.json"));
    // What counts is the value and not its spelling: 1.0 is whole and reads as the integer 1, but
    // "7" is text and has no integer reading. One number in arr makes the whole text array absent,
    // though array still returns it.
    writeFile(file, R"({"benzerlik": "7", "n": 7, "f": 1.0, "arr": ["a", 2]})");
    settings::Store s(file);
    EXPECT_FALSE(s.intValue(QStringLiteral("benzerlik")));
    EXPECT_EQ(s.intValue(QStringLiteral("n")), 7);
    EXPECT_EQ(s.intValue(QStringLiteral("f")), 1);
    EXPECT_FALSE(s.textArray(QStringLiteral("arr")));
    EXPECT_TRUE(s.array(QStringLiteral("arr")));
}

TEST(Settings, RemoveDeletesTheKey)
{
    fovatest::TempEnv env;
    const QString file = env.path(QStringLiteral("s.json"));
    settings::Store s(file);
    s.setText(QStringLiteral("klasorHedef"), QStringLiteral("/a"));
    s.remove(QStringLiteral("klasorHedef"));
    // Opened while the first store is still alive, so the removal must have been saved at once and
    // not on destruction.
    settings::Store again(file);
    EXPECT_FALSE(again.contains(QStringLiteral("klasorHedef")));
}

// Every set and remove is told, with its key, on the UI thread: at once from there, after one turn of
// the event loop from another thread.
TEST(Settings, NotifierTellsOfEveryWriteOnTheUiThread)
{
    fovatest::TempEnv env;
    settings::Store s(env.path(QStringLiteral("s.json")));
    QStringList keys;
    QList<QThread*> threads;
    // Connected without a receiver object, the lambda runs directly in the thread that emits the
    // signal. The recorded thread therefore shows where the notifier emitted.
    QObject::connect(s.notifier(), &settings::Notifier::changed, [&](const QString& key) {
        keys << key;
        threads << QThread::currentThread();
    });
    s.setDouble(QStringLiteral("bulanikEsik"), 45);
    s.setDouble(QStringLiteral("bulanikEsik"), 45);  // the same value is a write too
    s.remove(QStringLiteral("bulanikEsik"));
    // Removing a key that was never there is told as well, which makes four notices for four
    // calls.
    s.remove(QStringLiteral("yok"));
    EXPECT_EQ(keys, QStringList({"bulanikEsik", "bulanikEsik", "bulanikEsik", "yok"}));

    keys.clear();
    threads.clear();
    std::thread writer([&] { s.setDouble(QStringLiteral("yuzEsik"), 0.5); });
    writer.join();
    // The writer has finished, yet nothing is recorded: the notice waits in the event queue of the
    // UI thread until processEvents delivers it.
    EXPECT_TRUE(keys.isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(keys, QStringList{QStringLiteral("yuzEsik")});
    EXPECT_EQ(threads, QList<QThread*>{QCoreApplication::instance()->thread()});
}

// A file that is no settings file is never read into memory whole, never hangs the start and is
// never written over: it is moved aside once, and the store goes on with the defaults.
TEST(Settings, UnusableFileIsMovedAsideOnce)
{
    struct Case {
        const char* name;
        std::function<void(const QString& file)> make;
    };
    // The first three are readable files with unsuitable content. The FIFO and the link to
    // /dev/zero would block or never end if they were simply read, and the last file is one byte
    // over the limit of 16777216.
    const Case cases[] = {
        {"not JSON", [](const QString& f) { writeFile(f, "{\"kaynaklar\": [\"/foto\""); }},
        {"a JSON array", [](const QString& f) { writeFile(f, "[1]"); }},
        {"empty", [](const QString& f) { writeFile(f, ""); }},
        {"a FIFO", [](const QString& f) { ASSERT_EQ(::mkfifo(QFile::encodeName(f).constData(), 0600), 0); }},
        {"a link to /dev/zero", [](const QString& f) { ASSERT_EQ(::symlink("/dev/zero", QFile::encodeName(f).constData()), 0); }},
        {"over 16 MB", [](const QString& f) {
             QFile file(f);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize((16 << 20) + 1));  // sparse
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fovatest::TempEnv env;
        // The clock is fixed because the time goes into the name of the moved file: 08:30:05 UTC
        // on 17 May 2024 becomes 20240517T083005Z.
        sysclock::setNow([] { return QDateTime(QDate(2024, 5, 17), QTime(8, 30, 5), QTimeZone::utc()); });
        const QString file = env.path(QStringLiteral("Fova/ayarlar.json"));
        c.make(file);
        const QString aside = file + QStringLiteral(".bozuk-20240517T083005Z");
        // lstat looks at the entry itself and does not follow a link, so the link to /dev/zero is
        // seen as a link. The result is the file type alone, or 0 if nothing is there.
        const auto kind = [](const QString& p) {
            struct stat st {};
            return ::lstat(QFile::encodeName(p).constData(), &st) == 0 ? int(st.st_mode & S_IFMT) : 0;
        };
        const int before = kind(file);
        // The move happens on opening, before any value is set.
        settings::Store s(file);
        EXPECT_FALSE(s.contains(QStringLiteral("kaynaklar")));
        EXPECT_EQ(kind(aside), before);  // the very entry, moved
        s.setInt(QStringLiteral("benzerlik"), 2);
        EXPECT_EQ(kind(file), int(S_IFREG));
        // Opening the path again must find the new, usable file. The exact list of two names below
        // shows that no second file was moved aside.
        settings::Store again(file);
        EXPECT_EQ(again.intValue(QStringLiteral("benzerlik")), 2);
        EXPECT_EQ(fovatest::names(env.path(QStringLiteral("Fova"))),
                  (QStringList{QStringLiteral("ayarlar.json"), QStringLiteral("ayarlar.json.bozuk-20240517T083005Z")}));
        // Gives the real clock back, since the replacement would otherwise outlast this test.
        sysclock::setNow({});
    }
}

// A save that fails (a full disk, a write error) leaves the file with every earlier value.
TEST(Settings, FailedSaveKeepsTheFile)
{
    fovatest::TempEnv env;
    // Mounting needs root. Without it the case of the full file system is left out with a note,
    // and the write error is still tested.
    fovatest::ScratchMount vol(env.path(QStringLiteral("small")));
    struct Case {
        const char* name;
        bool fullDisk;
    };
    for (const Case c : {Case{"write error", false}, Case{"full file system", true}}) {
        SCOPED_TRACE(c.name);
        if (c.fullDisk && !vol.mounted()) {
            std::printf("note: case \"%s\" left out: a small file system needs root (mounting a tmpfs)\n", c.name);
            continue;
        }
        const QString file = (c.fullDisk ? vol.path() : env.root()) + QStringLiteral("/Fova/ayarlar.json");
        {
            settings::Store s(file);
            s.setTextArray(QStringLiteral("kaynaklar"), {QStringLiteral("/foto")});
        }
        // The bytes after a good save are the reference; the failed save below must leave exactly
        // these.
        const QByteArray saved = fovatest::readFile(file);
        settings::Store s(file);
        if (c.fullDisk)
            ASSERT_TRUE(fovatest::fillVolume(vol.path()));
        else
            storedfile::testing::setFault([](const QString&, storedfile::testing::Stage st) {
                // Only the write stage fails, with EIO; 0 lets the other stages go on as usual.
                return st == storedfile::testing::Stage::write ? EIO : 0;
            });
        // One MiB of text, so that the new content cannot fit on the volume that was just filled.
        s.setText(QStringLiteral("adSablon"), QString(1 << 20, QLatin1Char('x')));
        storedfile::testing::setFault({});
        EXPECT_EQ(fovatest::readFile(file), saved);
        EXPECT_EQ(fovatest::mode(file), 0600u);
        // The settings file must be alone in its folder, so a failed save may not leave a partly
        // written file beside it.
        EXPECT_EQ(fovatest::names(QFileInfo(file).absolutePath()), QStringList{QStringLiteral("ayarlar.json")});
    }
}

TEST(Settings, CommandLineOverridesForOneRunOnly)
{
    fovatest::TempEnv env;
    const QString file = env.path(QStringLiteral("s.json"));
    writeFile(file, R"({"testModu": false})");
    // Arguments are taken in pairs of a name with a dash and its value; the last one has no dash
    // and sets nothing.
    settings::Store::setCommandLine({QStringLiteral("-testModu"), QStringLiteral("true"), QStringLiteral("-adSablon"),
                                     QStringLiteral("{ad}"), QStringLiteral("stray")});
    settings::Store s(file);
    // Cleared as soon as the store exists. The overrides still hold below, so the store took them
    // over when it was constructed.
    settings::Store::setCommandLine({});
    // The argument is the text true, and boolValue accepts it although text stored in the file has
    // no strict boolean reading.
    EXPECT_EQ(s.boolValue(QStringLiteral("testModu")), true);
    EXPECT_EQ(s.text(QStringLiteral("adSablon")), QStringLiteral("{ad}"));
    s.setInt(QStringLiteral("other"), 1);  // a write keeps the override out of the file
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("\"testModu\": false"));
}

// Changes saved soon are in memory at once and reach the file in one save, a little later, on the
// application's thread (a change from another thread too); a change saved at once takes them along.
TEST(Settings, ChangesSavedSoonGoInOneSave)
{
    fovatest::TempEnv env;
    const QString file = env.path(QStringLiteral("s.json"));
    // Opens a fresh store for each look, so it sees what is in the file and not what waits in the
    // memory of s.
    const auto onDisk = [&](const char* key) { return settings::Store(file).raw(QString::fromUtf8(key)); };
    int saves = 0;
    // The fault hook serves as a counter here: it returns 0, so no save fails, and it adds one
    // each time a save reaches its write stage.
    storedfile::testing::setFault([&](const QString&, storedfile::testing::Stage st) {
        saves += st == storedfile::testing::Stage::write;
        return 0;
    });
    using Save = settings::Store::Save;
    {
        settings::Store s(file);
        // Fifty changes, of which the last leaves 49 in memory; the file then gets that value in a
        // single save.
        for (int i = 0; i < 50; ++i)
            s.setText(QStringLiteral("adSablon"), QString::number(i), Save::soon);
        EXPECT_EQ(s.text(QStringLiteral("adSablon")), QStringLiteral("49"));
        EXPECT_TRUE(onDisk("adSablon").isUndefined()) << "not before the event loop runs";
        EXPECT_TRUE(fovatest::spinUntil([&] { return !onDisk("adSablon").isUndefined(); }, 5000));
        EXPECT_EQ(onDisk("adSablon"), QStringLiteral("49"));
        EXPECT_EQ(saves, 1);

        // This thread runs no event loop and has ended before the wait begins, so the save has to
        // be made by the application's thread while spinUntil turns its loop.
        std::thread([&] { s.setText(QStringLiteral("adSablon"), QStringLiteral("iş parçacığı"), Save::soon); }).join();
        EXPECT_TRUE(fovatest::spinUntil([&] { return onDisk("adSablon") == QStringLiteral("iş parçacığı"); }, 5000));

        s.setText(QStringLiteral("adSablon"), QStringLiteral("{n}"), Save::soon);
        // Without a Save argument the change is written at once, and the waiting adSablon goes
        // into the same file with it.
        s.setBool(QStringLiteral("klasorVideo"), true);
        EXPECT_EQ(onDisk("adSablon"), QStringLiteral("{n}")) << "taken along by a change saved at once";

        s.setText(QStringLiteral("adSablon"), QStringLiteral("{ad}"), Save::soon);
        s.flush();
        EXPECT_EQ(onDisk("adSablon"), QStringLiteral("{ad}"));
        s.setText(QStringLiteral("adSablon"), QStringLiteral("{Y}"), Save::soon);
        // Reset after the last change but before the closing brace, so the one save counted below
        // is the destructor's.
        saves = 0;
    }
    EXPECT_EQ(onDisk("adSablon"), QStringLiteral("{Y}")) << "the destructor saves what waits";
    EXPECT_EQ(saves, 1);
    // The hook refers to the local counter and must be removed before saves goes out of scope.
    storedfile::testing::setFault({});
}

TEST(Settings, DefaultPathFollowsXdgConfigHome)
{
    fovatest::TempEnv env;
    EXPECT_EQ(settings::Store::defaultPath(), env.settingsFile());
}

// A number is true unless it is zero. In text, leading white space, one sign and then zeros are
// passed over, and the next character decides: Y or T in either case, or a digit from 1 to 9,
// means true. So " +01" is true through its 1, "+000" runs out of characters, and "+-1" stops at
// the second sign. Arrays, objects and null read as false.
TEST(Settings, LenientBooleanReading)
{
    const std::vector<std::pair<QJsonValue, bool>> cases{
        {true, true},
        {false, false},
        {2, true},
        {-0.5, true},
        {0, false},
        {QStringLiteral("YES"), true},
        {QStringLiteral("yes"), true},
        {QStringLiteral("true"), true},
        {QStringLiteral("T"), true},
        {QStringLiteral(" +01"), true},
        {QStringLiteral("\t\n-007x"), true},
        {QStringLiteral("9"), true},
        {QStringLiteral("no"), false},
        {QStringLiteral("false"), false},
        {QStringLiteral("0"), false},
        {QStringLiteral("+000"), false},
        {QStringLiteral(""), false},
        {QStringLiteral("   "), false},
        {QStringLiteral("x1"), false},
        {QStringLiteral("+-1"), false},
        {QJsonArray{1}, false},
        {QJsonObject{{QStringLiteral("a"), 1}}, false},
        {QJsonValue(QJsonValue::Null), false},
    };
    fovatest::TempEnv env;
    settings::Store s(env.path(QStringLiteral("s.json")));
    // A key that is not there gives no value, which differs from false; a stored null does give
    // false.
    EXPECT_FALSE(s.boolReading(QStringLiteral("absent")));
    for (const auto& [stored, expected] : cases) {
        SCOPED_TRACE(QJsonDocument(QJsonArray{stored}).toJson(QJsonDocument::Compact).toStdString());
        s.setRaw(QStringLiteral("k"), stored);
        EXPECT_EQ(s.boolReading(QStringLiteral("k")), expected);
    }
}

TEST(Settings, BytesRoundTripAndOtherValuesReadAsAbsent)
{
    fovatest::TempEnv env;
    const QString file = env.path(QStringLiteral("s.json"));
    // The length is passed explicitly because the first byte is zero and would end an ordinary C
    // string. It counts two raw bytes and nine characters of text.
    const QByteArray bytes("\x00\xff[{\"a\":1}]", 11);
    {
        settings::Store s(file);
        s.setData(QStringLiteral("d"), bytes);
        s.setData(QStringLiteral("empty"), {});
    }
    settings::Store s(file);
    EXPECT_EQ(s.data(QStringLiteral("d")), bytes);
    // Empty bytes remain a value that is present, unlike the absent key checked below.
    EXPECT_EQ(s.data(QStringLiteral("empty")), QByteArray());
    // The stored form is an object whose $data key holds the bytes as base64 text.
    EXPECT_EQ(s.raw(QStringLiteral("d")).toObject().value(QStringLiteral("$data")).toString(),
              QString::fromLatin1(bytes.toBase64()));
    EXPECT_FALSE(s.map(QStringLiteral("d")));  // bytes are no map
    EXPECT_FALSE(s.data(QStringLiteral("absent")));
    // Each of these misses that form in one way: no object around the text, a value that is no
    // text, a second key beside $data, text that is not base64, or another key. The second key
    // matters because such an object could be an ordinary map.
    const std::vector<QJsonValue> others{
        QStringLiteral("W10="),  // base64 as plain text
        QJsonArray{1},
        QJsonObject{{QStringLiteral("$data"), 5}},
        QJsonObject{{QStringLiteral("$data"), QStringLiteral("W10=")}, {QStringLiteral("x"), 1}},
        QJsonObject{{QStringLiteral("$data"), QStringLiteral("not base64!")}},
        QJsonObject{{QStringLiteral("$date"), QStringLiteral("2024-01-01T00:00:00Z")}},
    };
    for (const QJsonValue& v : others) {
        SCOPED_TRACE(QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact).toStdString());
        s.setRaw(QStringLiteral("o"), v);
        EXPECT_FALSE(s.data(QStringLiteral("o")));
    }
}
