/*
 * Checks how operations are turned into JSON records and how a folder of such records is kept as a
 * history. The JournalFormat tests work in memory with Journal::encode and Journal::decode, and
 * start from one sample and its exact stored text. The JournalFiles tests let a Journal load a
 * folder when it is built, then change it through save and forget and compare list and disk. A
 * second Journal on the same folder shows what really reached the disk. Records that cannot be
 * read are moved aside under a name with the time in it, so those tests fix the clock first.
 */
#include "core/library/journal.h"

#include "platform/clock.h"

#include "support/fileops_fixtures.h"
#include "support/tempenv.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace fovatest;

namespace {

// The explicit UTC zone keeps the local zone of the machine out of the expected values.
// Milliseconds matter just where a test shows that they get dropped.
QDateTime utc(int y, int mo, int d, int h, int mi, int s, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), QTimeZone::utc());
}

// Must match kSampleFile field by field, so a change to one needs the same change in the other.
// The values exercise the encoding: letters outside ASCII, a space and a # in paths, and hex
// letters in the ids. The second step has neither target nor note. Other tests alter the first
// step and count on it being a move.
Operation sample()
{
    Operation op;
    op.id = QUuid::fromString(QStringLiteral("5a4c1b8e-0f3d-4c9a-9e1b-2d7f6a3c8b10"));
    op.date = utc(2024, 5, 17, 8, 30, 0);
    op.title = QStringLiteral("Tarihe göre taşı");
    op.skipped = 2;
    op.failed = {QStringLiteral("b.jpg: dosya artık yerinde değil")};
    op.createdDirs = {QStringLiteral("/Arşiv/2024/05"), QStringLiteral("/Arşiv/2024")};
    Step moved;
    moved.id = QUuid::fromString(QStringLiteral("00000000-0000-4000-8000-0000000000AB"));
    moved.action = Step::Action::move;
    moved.from = QStringLiteral("/Arşiv/Yaz tatili/IMG_0001.JPG");
    moved.to = QStringLiteral("/Arşiv/2024/05/IMG_0001.JPG");
    moved.note = QStringLiteral("ad çakıştı");
    Step trashed;
    trashed.id = QUuid::fromString(QStringLiteral("00000000-0000-4000-8000-0000000000CD"));
    trashed.action = Step::Action::trash;
    trashed.from = QStringLiteral("/Arşiv/x#1.jpg");
    op.steps = {moved, trashed};
    return op;
}

// The stored form, as written by the other implementations of these rules too.
const char kSampleFile[] = R"({
  "createdDirs" : [
    "file:\/\/\/Ar%C5%9Fiv\/2024\/05\/",
    "file:\/\/\/Ar%C5%9Fiv\/2024\/"
  ],
  "date" : "2024-05-17T08:30:00Z",
  "failed" : [
    "b.jpg: dosya artık yerinde değil"
  ],
  "id" : "5A4C1B8E-0F3D-4C9A-9E1B-2D7F6A3C8B10",
  "skipped" : 2,
  "steps" : [
    {
      "action" : "move",
      "from" : "file:\/\/\/Ar%C5%9Fiv\/Yaz%20tatili\/IMG_0001.JPG",
      "id" : "00000000-0000-4000-8000-0000000000AB",
      "note" : "ad çakıştı",
      "to" : "file:\/\/\/Ar%C5%9Fiv\/2024\/05\/IMG_0001.JPG"
    },
    {
      "action" : "trash",
      "from" : "file:\/\/\/Ar%C5%9Fiv\/x%231.jpg",
      "id" : "00000000-0000-4000-8000-0000000000CD"
    }
  ],
  "title" : "Tarihe göre taşı",
  "undone" : false
}
)";

// Compares the whole text, so key order, indentation, escaped slashes and the final newline all
// count. Folders are stored with a trailing slash that the paths in memory lack, ids are in
// capitals, and an absent target or note gets no key at all.
TEST(JournalFormat, WritesTheStoredFormExactly)
{
    EXPECT_EQ(QString::fromUtf8(Journal::encode(sample())), QString::fromUtf8(kSampleFile));
}

TEST(JournalFormat, RoundTripKeepsEveryField)
{
    Operation op = sample();
    op.date = utc(2024, 5, 17, 8, 30, 0, 750);  // fractions are dropped on the way
    op.undone = true;
    op.steps[0].note.reset();
    // Characters with a meaning in URLs. Left unescaped, the ? would start a query and cut the
    // path short, and the % would be read as the start of an escape.
    op.steps[0].from = QStringLiteral("/a/100% ?&=[x].jpg");
    const auto back = Journal::decode(Journal::encode(op));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->date, utc(2024, 5, 17, 8, 30, 0));
    // The 750 milliseconds are lost as intended. Taking over the decoded date lets the next line
    // compare all other fields at once.
    op.date = back->date;
    EXPECT_EQ(*back, op);
    EXPECT_FALSE(back->steps[1].to.has_value());
    EXPECT_FALSE(back->steps[0].note.has_value());
}

TEST(JournalFormat, ReadsFilesOtherWritersMade)
{
    // Another whitespace, another key order, lower-case UUIDs, unknown keys and null for absent.
    const QByteArray compact =
        R"({"undone":true,"title":"t","steps":[{"id":"00000000-0000-4000-8000-0000000000ab","from":"file:///a/b.jpg","action":"copy","to":null,"extra":1}],"skipped":0,"id":"5a4c1b8e-0f3d-4c9a-9e1b-2d7f6a3c8b10","failed":[],"date":"2001-02-03T04:05:06Z","createdDirs":["file:///a/"],"v":2})";
    const auto op = Journal::decode(compact);
    ASSERT_TRUE(op);
    // The stored id is in small letters here. Ids are compared as values, so the case of the text
    // makes no difference.
    EXPECT_EQ(op->id, sample().id);
    EXPECT_EQ(op->date, utc(2001, 2, 3, 4, 5, 6));
    EXPECT_EQ(op->createdDirs, QStringList{QStringLiteral("/a")});
    ASSERT_EQ(op->steps.size(), 1);
    EXPECT_EQ(op->steps[0].action, Step::Action::copy);
    EXPECT_FALSE(op->steps[0].to.has_value());
}

TEST(JournalFormat, RefusesFilesThatBreakTheRules)
{
    const QJsonObject good = QJsonDocument::fromJson(kSampleFile).object();
    // The unaltered text has to pass first; otherwise the refusals below would prove nothing about
    // the single change each one makes.
    ASSERT_TRUE(Journal::decode(kSampleFile));

    // Every one of the eight keys is required.
    for (const QString& key : good.keys()) {
        QJsonObject o = good;
        o.remove(key);
        EXPECT_FALSE(Journal::decode(QJsonDocument(o).toJson())) << qPrintable(key);
    }

    struct Case {
        const char* name;
        const char* key;
        QJsonValue value;
    };
    // Some values look usable and are refused all the same: 11:30+03:00 is the same instant as
    // 08:30Z, but the stored form demands Z. The %00 decodes to a NUL, at which system calls
    // taking C strings would stop, so the path acted on would be shorter than the one recorded.
    const Case cases[] = {
        {"fractional seconds", "date", QStringLiteral("2024-05-17T08:30:00.5Z")},
        {"an offset instead of Z", "date", QStringLiteral("2024-05-17T11:30:00+03:00")},
        {"no zone", "date", QStringLiteral("2024-05-17T08:30:00")},
        {"no such day", "date", QStringLiteral("2024-02-30T08:30:00Z")},
        {"a number as text", "skipped", QStringLiteral("2")},
        {"a fraction", "skipped", 2.5},
        {"a Boolean as text", "undone", QStringLiteral("false")},
        {"a bad UUID", "id", QStringLiteral("5A4C1B8E")},
        {"a web URL", "createdDirs", QJsonArray{QStringLiteral("https://example.org/a/")}},
        {"a number among texts", "failed", QJsonArray{1}},
        {"steps as an object", "steps", QJsonObject{}},
        {"a NUL in a folder path", "createdDirs", QJsonArray{QStringLiteral("file:///Volumes/Arsiv%00/../../")}},
    };
    for (const Case& c : cases) {
        QJsonObject o = good;
        // Replaces the value under an existing key, so each record has exactly one thing wrong
        // with it.
        o.insert(QLatin1String(c.key), c.value);
        EXPECT_FALSE(Journal::decode(QJsonDocument(o).toJson())) << c.name;
    }

    struct StepCase {
        const char* name;
        const char* key;
        QJsonValue value;
    };
    // An undefined value means that the key is taken out. A target of 5 is refused while null is
    // accepted: an optional key may be absent, but not of the wrong type.
    const StepCase stepCases[] = {
        {"the action delete", "action", QStringLiteral("delete")},
        {"an action in capitals", "action", QStringLiteral("Move")},
        {"no from", "from", QJsonValue::Undefined},
        {"a target that is no URL", "to", 5},
        {"a note that is no text", "note", true},
        {"a NUL cutting the source short", "from", QStringLiteral("file:///photos%00/IMG_0001.JPG")},
        {"a NUL in the target", "to", QStringLiteral("file:///archive/2024%00")},
    };
    // Qt hands out copies of nested JSON values. The changed step must go back into the array and
    // the array into the object, or the record would still be the good one.
    for (const StepCase& c : stepCases) {
        QJsonObject o = good;
        QJsonArray steps = o.value(QLatin1String("steps")).toArray();
        QJsonObject s = steps[0].toObject();
        if (c.value.isUndefined())
            s.remove(QLatin1String(c.key));
        else
            s.insert(QLatin1String(c.key), c.value);
        steps[0] = s;
        o.insert(QLatin1String("steps"), steps);
        EXPECT_FALSE(Journal::decode(QJsonDocument(o).toJson())) << c.name;
    }
    // Text that breaks off in the middle, and valid JSON whose top level is not an object.
    EXPECT_FALSE(Journal::decode("{\"id\": "));
    EXPECT_FALSE(Journal::decode("[]"));
}

class JournalFiles : public ::testing::Test {
protected:
    QString folder() const { return env.path(QStringLiteral("Gunluk")); }
    // A new id each time, so that several records do not share a file; the minute alone decides
    // how they sort by date.
    Operation at(int minute) const
    {
        Operation op = sample();
        op.id = QUuid::createUuid();
        op.date = utc(2024, 5, 17, 8, minute, 0);
        return op;
    }
    // A failed ASSERT in here leaves this helper, not the calling test, which runs on with the
    // failure already recorded.
    void put(const QString& name, const QByteArray& data) const { ASSERT_TRUE(putFile(folder() + '/' + name, data)); }
    // The naming rule that save follows: the id in capitals without braces, then .json. Tests use
    // it to find a record on disk.
    static QString fileName(const Operation& op)
    {
        return op.id.toString(QUuid::WithoutBraces).toUpper() + QStringLiteral(".json");
    }
    TempEnv env;
};

// An empty folder name selects the default folder. It has to exist as soon as dir() has been
// called, before a Journal is built.
TEST_F(JournalFiles, DefaultFolderIsUnderTheDataFolder)
{
    const QString expected = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Fova/Gunluk");
    EXPECT_EQ(Journal::dir(), expected);
    EXPECT_TRUE(QFileInfo(expected).isDir());
    Journal j{QString()};
    const Operation op = at(1);
    EXPECT_TRUE(j.save(op));
    EXPECT_TRUE(QFile::exists(expected + '/' + fileName(op)));
}

TEST_F(JournalFiles, LoadKeepsGoodFilesNewestFirstAndMovesBadOnesAside)
{
    const Operation older = at(1), newer = at(2);
    put(fileName(older), Journal::encode(older));
    put(fileName(newer), Journal::encode(newer));
    QByteArray bad = Journal::encode(at(3));
    // Still valid JSON, but with an action that decode refuses, so it is the content and not the
    // syntax that sends the file aside.
    bad.replace("\"move\"", "\"delete\"");
    put(QStringLiteral("bad.json"), bad);
    // The suffix is matched with its case: caps.JSON is neither loaded nor moved aside, although
    // its content is good. notes.txt is passed over in the same way.
    const Operation capitals = at(4);
    put(QStringLiteral("caps.JSON"), Journal::encode(capitals));
    put(QStringLiteral(".hidden.json"), Journal::encode(at(0)));  // listed: hidden entries count
    put(QStringLiteral("notes.txt"), "x");

    // The name of a file moved aside contains the current time. Fixing the clock makes it
    // predictable: 20240601T120000Z.
    sysclock::setNow([] { return utc(2024, 6, 1, 12, 0, 0); });
    Journal j(folder());
    ASSERT_EQ(j.operations().size(), 3);
    EXPECT_EQ(j.operations()[0].id, newer.id);
    EXPECT_EQ(j.operations()[1].id, older.id);
    // The hidden record, dated 08:00, comes last behind those of 08:02 and 08:01.
    EXPECT_EQ(j.operations()[2].date, utc(2024, 5, 17, 8, 0, 0));
    // Never written over, never read again: the bad record is moved aside once.
    EXPECT_FALSE(QFile::exists(folder() + QStringLiteral("/bad.json")));
    EXPECT_EQ(readFile(folder() + QStringLiteral("/bad.json.bozuk-20240601T120000Z")), bad);
    EXPECT_TRUE(QFile::exists(folder() + QStringLiteral("/caps.JSON")));
    // The new name no longer ends in .json, so a second load passes the bad record by and still
    // finds three.
    Journal again(folder());
    EXPECT_EQ(again.operations().size(), 3);
    sysclock::setNow({});
}

// A record that is a FIFO, a link to a device or larger than any record never hangs or floods the
// start; it is moved aside, and the rest of the history is listed.
TEST_F(JournalFiles, HostileFilesAreNeitherReadNorKept)
{
    const Operation good = at(1);
    put(fileName(good), Journal::encode(good));
    const QString f = folder();
    // Opening a FIFO for reading blocks until someone writes to it, and /dev/zero never ends. Both
    // have to be recognised before any attempt to read them through.
    ASSERT_EQ(::mkfifo(QFile::encodeName(f + QStringLiteral("/fifo.json")).constData(), 0600), 0);
    ASSERT_EQ(::symlink("/dev/zero", QFile::encodeName(f + QStringLiteral("/zero.json")).constData()), 0);
    QFile big(f + QStringLiteral("/big.json"));
    // One byte over the limit. Resizing sets the length without writing data, so the test stays
    // quick and takes up hardly any disk space.
    ASSERT_TRUE(big.open(QIODevice::WriteOnly) && big.resize(Journal::kMaxRecordBytes + 1));  // sparse
    big.close();
    sysclock::setNow([] { return utc(2024, 6, 1, 12, 0, 0); });
    Journal j(f);
    sysclock::setNow({});
    ASSERT_EQ(j.operations().size(), 1);
    EXPECT_EQ(j.operations().first().id, good.id);
    // The link itself gets the new name; its target is not touched. The good record has a random
    // name, so the expected list is sorted before it is compared.
    QStringList want{QStringLiteral("big.json.bozuk-20240601T120000Z"), fileName(good),
                     QStringLiteral("fifo.json.bozuk-20240601T120000Z"), QStringLiteral("zero.json.bozuk-20240601T120000Z")};
    want.sort();
    EXPECT_EQ(names(f), want);
}

// The folder gives access to its owner alone, and so does each saved file: the records contain the
// paths of the user's files.
TEST_F(JournalFiles, FolderAndFilesAreOursAlone)
{
    Journal j{QString()};
    const Operation op = at(1);
    ASSERT_TRUE(j.save(op));
    EXPECT_EQ(mode(Journal::dir()), 0700u);
    EXPECT_EQ(mode(j.fileOf(op)), 0600u);
}

// Six records with one and the same date. Sorting by date must be stable, so that equal ones stay
// in the order in which the folder lists them.
TEST_F(JournalFiles, EqualDatesKeepTheListingOrder)
{
    QList<QUuid> ids;
    for (int i = 0; i < 6; ++i) {
        const Operation op = at(5);
        put(fileName(op), Journal::encode(op));
    }
    // Lists the folder unsorted after the last file is written. Nothing changes in it before the
    // Journal loads, so both see the same order, whatever the file system makes of it.
    QDirIterator it(folder(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext())
        ids << QUuid::fromString(QFileInfo(it.next()).completeBaseName());
    Journal j(folder());
    QList<QUuid> loaded;
    for (const Operation& op : j.operations())
        loaded << op.id;
    EXPECT_EQ(loaded, ids);
}

// A known id is replaced where it stands, a new one goes to the front. The three saves give one
// signal each.
TEST_F(JournalFiles, SaveReplacesInPlaceOrPutsFirst)
{
    Journal j(folder());
    int changed = 0;
    QObject::connect(&j, &Journal::operationsChanged, [&] { ++changed; });
    Operation a = at(1), b = at(2);
    EXPECT_TRUE(j.save(a));
    EXPECT_TRUE(j.save(b));
    ASSERT_EQ(j.operations().size(), 2);
    EXPECT_EQ(j.operations()[0].id, b.id);

    a.undone = true;
    EXPECT_TRUE(j.save(a));
    ASSERT_EQ(j.operations().size(), 2);
    EXPECT_EQ(j.operations()[1], a);  // same place
    EXPECT_EQ(Journal::decode(readFile(folder() + '/' + fileName(a))), a);
    // Still two files after three saves: the record was written over, and no temporary file stayed
    // behind.
    EXPECT_EQ(names(folder()).size(), 2);
    EXPECT_EQ(changed, 3);

    j.setOperations(j.operations());  // equal list: no signal
    EXPECT_EQ(changed, 3);

    // Loaded afresh from disk, where sorting by date puts b before a again, and the undone mark
    // has survived.
    Journal again(folder());
    ASSERT_EQ(again.operations().size(), 2);
    EXPECT_TRUE(again.operations()[1].undone);
}

// The parent of the journal folder is a plain file, so the folder cannot be created. Loading gives
// an empty list, and save returns false but still lists the operation, so the current session can
// show it.
TEST_F(JournalFiles, FailedWriteIsReportedAndTheListStillChanges)
{
    ASSERT_TRUE(putFile(env.path(QStringLiteral("blocker")), "a file where the folder should be"));
    Journal j(env.path(QStringLiteral("blocker")) + QStringLiteral("/Gunluk"));
    EXPECT_TRUE(j.operations().isEmpty());
    const Operation op = at(1);
    EXPECT_FALSE(j.save(op));
    ASSERT_EQ(j.operations().size(), 1);
    EXPECT_EQ(j.operations()[0].id, op.id);
}

TEST_F(JournalFiles, ForgetRemovesFileAndEveryElementWithTheId)
{
    Journal j(folder());
    const Operation a = at(1), b = at(2), c = at(3);
    for (const Operation& op : {a, b, c})
        j.save(op);
    // Taken from the middle of c, b, a, so the order of the two that remain is checked as well.
    j.forget(b);
    EXPECT_FALSE(QFile::exists(folder() + '/' + fileName(b)));
    ASSERT_EQ(j.operations().size(), 2);
    EXPECT_EQ(j.operations()[0].id, c.id);
    EXPECT_EQ(j.operations()[1].id, a.id);

    // Its file already gone: the element goes all the same.
    ASSERT_TRUE(QFile::remove(folder() + '/' + fileName(a)));
    j.forget(a);
    ASSERT_EQ(j.operations().size(), 1);
    EXPECT_EQ(j.operations()[0].id, c.id);
}

}  // namespace
