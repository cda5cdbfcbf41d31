/*
 * Checks the program's test mode from outside: commands go in over the bus, and the state file,
 * pictures and stderr show what came of them. Most cases follow one path: prepare folders, start,
 * wait for the first snapshot, send, wait for a state, stop. Where a command leaves no end state
 * of its own, a second command with a visible effect is sent after it as a marker. The last three
 * cases vary the bus, the arming and the temporary folder to show when a state file is written and
 * whom a command reaches.
 */
#include "e2e/support/e2efixtures.h"
#include "e2e/support/fovaprocess.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using fovatest::FovaProcess;
using fovatest::e2e::idle;
using fovatest::e2e::stateFiles;
using fovatest::e2e::texts;
using fovatest::e2e::writeFivePhotos;

// Scans the five photos, then adds an empty second folder. The source counts must add up to the
// five files: 3 exif (a, b and the copy of b, which carries its date along), 1 filename, 1 file.
TEST(E2eTestMode, SourceIsScannedAndAnotherAdded)
{
    FovaProcess fova;
    const QString photos = writeFivePhotos(fova.root() + QStringLiteral("/foto"));
    const QString other = fova.root() + QStringLiteral("/diger");
    ASSERT_TRUE(QDir().mkpath(other));
    ASSERT_TRUE(fova.start());
    ASSERT_TRUE(fova.waitArmed());

    fova.send(QStringLiteral("kaynak:") + photos);
    // Both parts are needed: an idle program may not have begun the scan, and a full count may be
    // seen while the job still runs.
    const auto scanned = fova.waitState([](const QJsonObject& s) { return idle(s) && s["dosya"].toInt() == 5; });
    ASSERT_TRUE(scanned);
    EXPECT_EQ(texts((*scanned)["kaynaklar"]), QStringList{photos});
    const QJsonObject dates = (*scanned)["tarihKaynagi"].toObject();
    EXPECT_EQ(dates["exif"].toInt(), 3);
    EXPECT_EQ(dates["video"].toInt(), 0);
    EXPECT_EQ(dates["filename"].toInt(), 1);
    EXPECT_EQ(dates["file"].toInt(), 1);
    const QJsonArray copies = (*scanned)["kopyaGrup"].toArray();
    ASSERT_EQ(copies.size(), 1);
    const QStringList pair = texts(copies.at(0));
    // Compared as sets, since the order within a group is left open.
    EXPECT_EQ(QSet<QString>(pair.begin(), pair.end()), QSet<QString>({"b.jpg", "b kopya.jpg"}));
    EXPECT_EQ((*scanned)["olcum"].toArray().size(), 5);

    fova.send(QStringLiteral("kaynak-ekle:") + other);
    // The new folder holds no files, so the count would not change; the list of sources is what
    // shows that the command worked. Its order is checked too: the added folder comes second.
    EXPECT_TRUE(fova.waitState([&](const QJsonObject& s) {
        return idle(s) && texts(s["kaynaklar"]) == QStringList({photos, other});
    }));
    fova.stop();
}

// The refusal is a window-modal alert opened without blocking: the next command is carried out
// while it is shown.
TEST(E2eTestMode, FolderInsideAPhotosLibraryIsRefusedAndTheProgramGoesOn)
{
    FovaProcess fova;
    const QString inside = fova.root() + QStringLiteral("/Arsiv.photoslibrary/originals");
    const QString photos = fova.root() + QStringLiteral("/foto");
    // The folder really exists, so a missing path cannot be the reason for the refusal.
    ASSERT_TRUE(QDir().mkpath(inside));
    ASSERT_TRUE(QDir().mkpath(photos));
    ASSERT_TRUE(fova.start());
    ASSERT_TRUE(fova.waitArmed());

    fova.send(QStringLiteral("kaynak:") + inside);
    // Marks the end of the refused command: a snapshot showing "history" comes from after it, and
    // an empty source list then means a refusal rather than a command still waiting.
    fova.send(QStringLiteral("bolum:history"));
    const auto refused = fova.waitState([](const QJsonObject& s) { return s["bolum"].toString() == "history"; });
    ASSERT_TRUE(refused);
    EXPECT_TRUE((*refused)["kaynaklar"].toArray().isEmpty());

    fova.send(QStringLiteral("kaynak-ekle:") + photos);
    EXPECT_TRUE(fova.waitState([&](const QJsonObject& s) { return texts(s["kaynaklar"]) == QStringList{photos}; }));
    fova.stop();
}

TEST(E2eTestMode, SettingsWindowComesToTheFront)
{
    FovaProcess fova;
    ASSERT_TRUE(fova.start());
    const auto armed = fova.waitArmed();
    ASSERT_TRUE(armed);
    const qint64 main = (*armed)["anaPencere"].toInteger();
    EXPECT_NE(main, 0);

    fova.send(QStringLiteral("ayarlar"));
    // An id of 0 is not accepted as a window in front, and the id must differ from that of the
    // main window in the same snapshot.
    const auto shown = fova.waitState([&](const QJsonObject& s) {
        return s["onPencere"].toInteger() != 0 && s["onPencere"].toInteger() != s["anaPencere"].toInteger();
    });
    ASSERT_TRUE(shown);
    EXPECT_EQ((*shown)["anaPencere"].toInteger(), main);
    fova.stop();
}

TEST(E2eTestMode, PictureOfTheMainWindow)
{
    FovaProcess fova;
    // path() also creates "bilder", which holds nothing else, so the folder listing at the end can
    // be exact.
    const QString file = fova.path(QStringLiteral("bilder/ana.png"));
    ASSERT_TRUE(fova.start());
    ASSERT_TRUE(fova.waitArmed());

    fova.send(QStringLiteral("cek:") + file);
    // Sent after the picture command: once "history" shows, that command has been handled, and the
    // file is loaded without a wait of its own.
    fova.send(QStringLiteral("bolum:history"));
    ASSERT_TRUE(fova.waitState([](const QJsonObject& s) { return s["bolum"].toString() == "history"; }));
    const QImage picture(file);
    ASSERT_FALSE(picture.isNull());
    EXPECT_GE(picture.width(), 900);
    EXPECT_GE(picture.height(), 600);
    bool oneColour = true;
    const QRgb first = picture.pixel(0, 0);
    // Both loops stop at the first pixel that differs from the top left one.
    for (int y = 0; y < picture.height() && oneColour; ++y)
        for (int x = 0; x < picture.width() && oneColour; ++x)
            oneColour = picture.pixel(x, y) == first;
    EXPECT_FALSE(oneColour);
    EXPECT_TRUE(QDir(QFileInfo(file).absolutePath()).entryList(QDir::Files) == QStringList{"ana.png"})
        << "a temporary file was left beside the picture";
    fova.stop();
}

// Without "testModu" the program listens to nothing and writes no state file, not even when its
// launch scan ends. The commands go out on its bus; an armed witness that scans the same folder on
// a bus of its own (a second program on the same bus would hand its start over) shows when that
// scan is over.
TEST(E2eTestMode, UnarmedWritesNoStateFile)
{
    FovaProcess::Options apart;
    apart.ownBus = true;
    FovaProcess witness(apart);
    // The photos lie in the witness's root. It is declared before the unarmed program and so
    // outlives it.
    const QString photos = writeFivePhotos(witness.root() + QStringLiteral("/foto"));
    FovaProcess::Options quiet;
    quiet.armed = false;
    // The folder is already in the settings, so this program scans without being sent a command.
    quiet.settings.insert(QStringLiteral("kaynaklar"), QJsonArray{photos});
    FovaProcess unarmed(quiet);
    ASSERT_TRUE(unarmed.start());
    ASSERT_TRUE(witness.start());
    ASSERT_TRUE(witness.waitArmed());

    // Each object sends on its own bus, so both programs are offered the same two commands.
    for (FovaProcess* p : {&unarmed, &witness}) {
        p->send(QStringLiteral("kaynak:") + photos);
        p->send(QStringLiteral("tara"));
    }
    ASSERT_TRUE(witness.waitState([](const QJsonObject& s) { return idle(s) && s["dosya"].toInt() == 5; }));
    // Stopped before the look at its folder, so a file written while shutting down would be found
    // too.
    EXPECT_EQ(unarmed.stop(), 0);
    EXPECT_TRUE(stateFiles(unarmed.tmpDir()).isEmpty());
    witness.stop();
}

TEST(E2eTestMode, NotArmedOverATcpBus)
{
    FovaProcess::Options tcp;
    // Options::environment is applied after the usual bus address and replaces it. The settings
    // still say "testModu": true, so the bus alone decides here.
    tcp.environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("tcp:host=127.0.0.1,port=9"));
    FovaProcess fova(tcp);
    ASSERT_TRUE(fova.start());
    // The message shows that the decision has been made; looking for state files earlier would
    // prove nothing.
    ASSERT_TRUE(fova.waitStderr(QStringLiteral("test mode not armed")));
    EXPECT_TRUE(stateFiles(fova.tmpDir()).isEmpty());
    fova.stop();
}

// Two programs on two buses with one temporary folder: a file each, named after its process, and a
// command on one bus reaches only the program on it.
TEST(E2eTestMode, TwoInstancesWriteTwoFiles)
{
    // Declared before both programs, so the shared folder is removed after they have ended.
    QTemporaryDir shared;
    ASSERT_TRUE(shared.isValid());
    FovaProcess::Options onTestBus;
    onTestBus.tmpDir = shared.path();
    // The second one is armed from its command line alone.
    FovaProcess::Options onOwnBus = onTestBus;
    onOwnBus.ownBus = true;
    onOwnBus.armed = false;
    onOwnBus.arguments = QStringList{"-testModu", "true"};
    FovaProcess first(onTestBus);
    FovaProcess second(onOwnBus);
    ASSERT_TRUE(first.start());
    ASSERT_TRUE(second.start());
    ASSERT_TRUE(first.waitArmed());
    ASSERT_TRUE(second.waitArmed());
    QStringList want{QFileInfo(first.stateFile()).fileName(), QFileInfo(second.stateFile()).fileName()};
    // stateFiles sorts by name as text, so process 1000 comes before 999; the expected list needs
    // the same order.
    want.sort();
    EXPECT_EQ(stateFiles(shared.path()), want);

    first.send(QStringLiteral("bolum:history"));
    ASSERT_TRUE(first.waitState([](const QJsonObject& s) { return s["bolum"].toString() == "history"; }));
    // Checked once the first program shows the change. The second still reports the section it
    // started in, so the command did not cross over.
    EXPECT_EQ((*second.state())["bolum"].toString(), "overview");
    first.stop();
    second.stop();
}
