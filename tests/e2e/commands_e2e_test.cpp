/*
 * Drives a running program from outside: commands go in as text, and results are read from the
 * JSON state it reports, from the disk and from its settings file. A command's effect is not there
 * when send returns, so each step waits for a state that only its own result can satisfy before
 * the next command relies on it. The first test takes one set of photos through copying, undo,
 * renaming and a cancelled trash plan, each stage building on the one before; the second groups a
 * burst of shots and then stores and clears a threshold.
 */
#include "e2e/support/e2efixtures.h"
#include "e2e/support/fovaprocess.h"
#include "support/scan_fixtures.h"
#include "support/waits.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>

#include <gtest/gtest.h>

using fovatest::FovaProcess;
using fovatest::e2e::idle;
using fovatest::e2e::texts;
using fovatest::e2e::writeFivePhotos;

namespace {

// Dates in UTC, so the month folders the test expects are the program's.
FovaProcess::Options inUtc()
{
    FovaProcess::Options o;
    o.environment.insert(QStringLiteral("TZ"), QStringLiteral("UTC"));
    return o;
}

// The capture date of each file, from the state's measurement lines (name|source|date|…).
QHash<QString, QDateTime> datesByName(const QJsonObject& state)
{
    // Keyed by bare file name, so two files of the same name in different folders would leave one
    // entry; the caller's check for five entries would show that. Text that is not a date is still
    // inserted, as an invalid QDateTime, and has to be tested with isValid().
    QHash<QString, QDateTime> out;
    for (const QString& line : texts(state["olcum"])) {
        const QStringList parts = line.split(QLatin1Char('|'));
        if (parts.size() > 2)
            out.insert(parts.at(0), QDateTime::fromString(parts.at(2), Qt::ISODate));
    }
    return out;
}

// Lists one level only, with folders and hidden entries included, so an empty month folder left
// behind by an undo shows up. A folder that does not exist gives an empty list too.
QStringList filesUnder(const QString& dir)
{
    QStringList out;
    const QDir d(dir);
    for (const QString& e : d.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        out << e;
    return out;
}

// The title tells one plan from another: the rename plan is still open when the trash plan is
// asked for, so waiting for just any plan could return the old one.
bool hasPlan(const QJsonObject& s, const char* title)
{
    return s.contains("plan") && s["plan"].toObject()["baslik"].toString() == QString::fromUtf8(title);
}

}  // namespace

// Organise by copying into a folder of its own, apply, undo; then a rename plan, a trash plan of
// the marked copy, and cancelling it.
TEST(CommandsE2E, PlansAppliedUndoneAndCancelled)
{
    FovaProcess fova(inUtc());
    const QString photos = writeFivePhotos(fova.root() + QStringLiteral("/foto"));
    const QString out = fova.root() + QStringLiteral("/out");
    ASSERT_TRUE(QDir().mkpath(out));
    ASSERT_TRUE(fova.start());
    ASSERT_TRUE(fova.waitArmed());

    fova.send(QStringLiteral("kaynak:") + photos);
    // Both conditions are needed: the program can be idle before the scan begins, and the count
    // alone does not say that the work is over.
    const auto scanned = fova.waitState([](const QJsonObject& s) { return idle(s) && s["dosya"].toInt() == 5; });
    ASSERT_TRUE(scanned);
    const QHash<QString, QDateTime> dates = datesByName(*scanned);
    ASSERT_EQ(dates.size(), 5);

    // Target, folder format and copy mode must be set before "klasorle", which makes the plan from
    // them. Nothing is written to disk until "uygula".
    fova.send(QStringLiteral("hedef:") + out);
    fova.send(QStringLiteral("bicim:yearMonth"));
    fova.send(QStringLiteral("kopyala:1"));
    fova.send(QStringLiteral("klasorle"));
    const auto planned = fova.waitState([](const QJsonObject& s) { return idle(s) && s.contains("plan"); });
    ASSERT_TRUE(planned);
    const QJsonObject plan = (*planned)["plan"].toObject();
    EXPECT_EQ(plan["baslik"].toString(), QStringLiteral("Tarihe göre klasörlere kopyala"));
    EXPECT_EQ(plan["adim"].toInt(), 5);
    QStringList copies;
    for (const QString& line : texts(plan["ornek"])) {
        SCOPED_TRACE(line.toStdString());
        const QStringList sides = line.split(QStringLiteral(" -> "));
        ASSERT_EQ(sides.size(), 2);
        const QDateTime date = dates.value(sides.at(0));
        ASSERT_TRUE(date.isValid());
        // The expected folder comes from the date the program itself measured: a.jpg, dated June
        // 2021, must go to /2021/06/a.jpg under the target.
        EXPECT_EQ(sides.at(1), out + date.toString(QStringLiteral("/yyyy/MM/")) + sides.at(0));
        copies << sides.at(1);
    }
    // As many sample lines as the plan has steps, so the checks on the disk below cover every
    // copy.
    ASSERT_EQ(copies.size(), 5);

    fova.send(QStringLiteral("uygula"));
    const auto applied = fova.waitState([](const QJsonObject& s) {
        return idle(s) && !s.contains("plan") && !s["gunluk"].toArray().isEmpty();
    });
    ASSERT_TRUE(applied);
    // A journal line is title|number of steps|undone. Undoing turns the last part of this same
    // entry to true and adds no second entry.
    EXPECT_EQ(texts((*applied)["gunluk"]), QStringList{"Tarihe göre klasörlere kopyala|5|false"});
    for (const QString& c : copies)
        EXPECT_TRUE(QFile::exists(c)) << c.toStdString();
    EXPECT_EQ(filesUnder(photos).size(), 5) << "a copy leaves the originals";

    fova.send(QStringLiteral("geri"));
    const auto undone = fova.waitState([](const QJsonObject& s) {
        // value(0) gives an empty string when the journal is empty, where at(0) would be out of
        // range; the wait then just goes on.
        return idle(s) && s["dosya"].toInt() == 5 && texts(s["gunluk"]).value(0).endsWith(QStringLiteral("|true"));
    });
    ASSERT_TRUE(undone);
    EXPECT_EQ(texts((*undone)["gunluk"]), QStringList{"Tarihe göre klasörlere kopyala|5|true"});
    EXPECT_EQ(filesUnder(out), QStringList()) << "the copies and the folders made for them are gone";
    EXPECT_EQ(filesUnder(photos).size(), 5);

    fova.send(QStringLiteral("sablon:{Y}{M}"));
    fova.send(QStringLiteral("adlandir"));
    const auto renaming = fova.waitState([](const QJsonObject& s) { return hasPlan(s, "Yeniden adlandır"); });
    ASSERT_TRUE(renaming);
    EXPECT_TRUE(texts((*renaming)["plan"].toObject()["ornek"]).contains(QStringLiteral("a.jpg -> ") + photos +
                                                                          QStringLiteral("/202106.jpg")));

    // The pair's best comes first in its group; the other one is marked and goes to the Trash.
    const QStringList pair = texts((*renaming)["kopyaGrup"].toArray().at(0));
    ASSERT_EQ(pair.size(), 2);
    fova.send(QStringLiteral("kopya-isaretle"));
    fova.send(QStringLiteral("cop"));
    const auto trashing = fova.waitState([](const QJsonObject& s) { return hasPlan(s, "Çöp Kutusu'na taşı"); });
    ASSERT_TRUE(trashing);
    EXPECT_EQ((*trashing)["isaretli"].toInt(), 1);
    EXPECT_EQ(texts((*trashing)["plan"].toObject()["ornek"]), QStringList{pair.at(1) + QStringLiteral(" -> çöp")});

    fova.send(QStringLiteral("vazgec"));
    fova.send(QStringLiteral("bolum:history"));
    // The section change is sent after the cancel and serves as its marker: once the history
    // section shows, the cancel has been taken as well, provided commands are handled in the order
    // sent.
    const auto cancelled = fova.waitState([](const QJsonObject& s) { return s["bolum"].toString() == "history"; });
    ASSERT_TRUE(cancelled);
    EXPECT_FALSE(cancelled->contains("plan"));
    EXPECT_EQ(filesUnder(photos).size(), 5) << "cancelling touches no file";
    fova.stop();
}

// Three shots of one burst group as similar; the blur threshold lands in the settings file.
TEST(CommandsE2E, SimilarShotsAndTheThreshold)
{
    FovaProcess fova(inUtc());
    for (int i = 0; i < 3; ++i) {
        // Gives 10:00:00, 10:00:01 and 10:00:02. The seconds have one free digit, so more than ten
        // shots would produce malformed dates.
        const QByteArray date = "2023:05:01 10:00:0" + QByteArray::number(i);
        ASSERT_TRUE(fovatest::writeJpeg(fova.path(QStringLiteral("seri/IMG_%1.jpg").arg(i)), QSize(96, 64),
                                        {{"Exif.Photo.DateTimeOriginal", date.constData()},
                                         {"Exif.Image.Model", "Kamera X"}}));
    }
    const QString folder = fova.root() + QStringLiteral("/seri");
    ASSERT_TRUE(fova.start());
    ASSERT_TRUE(fova.waitArmed());

    fova.send(QStringLiteral("kaynak:") + folder);
    ASSERT_TRUE(fova.waitState([](const QJsonObject& s) { return idle(s) && s["dosya"].toInt() == 3; }));
    fova.send(QStringLiteral("benzer"));
    const auto grouped = fova.waitState([](const QJsonObject& s) {
        return idle(s) && !s["benzerGrup"].toArray().isEmpty();
    });
    ASSERT_TRUE(grouped);
    QStringList members = texts((*grouped)["benzerGrup"].toArray().at(0));
    // Sorted because the order within a group is not what this test is about.
    members.sort();
    EXPECT_EQ(members, QStringList({"IMG_0.jpg", "IMG_1.jpg", "IMG_2.jpg"}));

    // Reads the stored value afresh on each call, which lets the waits below see the program's
    // write arrive.
    const auto threshold = [&] { return fovatest::e2e::storedSetting(fova, QStringLiteral("bulanikEsik")); };
    fova.send(QStringLiteral("esik:45"));
    EXPECT_TRUE(fovatest::spinUntil([&] { return threshold().isDouble(); }, 15000));
    EXPECT_EQ(threshold().toDouble(), 45.0);
    // Qt's number parsing accepts "nan" as a double, so a successful parse alone does not make a
    // usable threshold. The 45 stored before matters: without it the key could be missing from the
    // start and its removal would prove nothing.
    fova.send(QStringLiteral("esik:nan"));
    EXPECT_TRUE(fovatest::spinUntil([&] { return threshold().isUndefined(); }, 15000))
        << "no number: the key is removed";
    fova.stop();
}
