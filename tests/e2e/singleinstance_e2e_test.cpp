#include "e2e/support/e2efixtures.h"
#include "e2e/support/fovaprocess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using fovatest::FovaProcess;
using fovatest::e2e::idle;
using fovatest::e2e::stateFiles;
using fovatest::e2e::texts;
using fovatest::e2e::writeFivePhotos;

namespace {

// A later start on the first one's bus: its own folders, not armed, with these arguments. It must
// end by itself with status 0 within 5 s.
void startAndExpectHandedOver(FovaProcess& later)
{
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(later.start());
    ASSERT_TRUE(later.waitFinished(5000));
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_EQ(later.stop(), 0);
    EXPECT_TRUE(stateFiles(later.tmpDir()).isEmpty());
}

FovaProcess::Options later(const QStringList& arguments)
{
    FovaProcess::Options o;
    o.armed = false;
    o.arguments = arguments;
    return o;
}

}  // namespace

// With the first program running, "fova ../foto" (relative to the later start's folder), a link
// request and a bare "fova" each hand over to it and end; the first scans the folder, and the link
// request adds the file's folder and shows the similar shots.
TEST(SingleInstanceE2E, LaterStartsHandOverToTheFirst)
{
    FovaProcess first;
    ASSERT_TRUE(first.start());
    ASSERT_TRUE(first.waitArmed());

    FovaProcess byFolder(later({QStringLiteral("../foto")}));
    const QString photos = writeFivePhotos(byFolder.root() + QStringLiteral("/foto"));
    startAndExpectHandedOver(byFolder);
    const auto scanned = first.waitState([&](const QJsonObject& s) {
        return idle(s) && s["dosya"].toInt() == 5 && texts(s["kaynaklar"]) == QStringList{photos};
    });
    ASSERT_TRUE(scanned);
    EXPECT_EQ((*scanned)["bolum"].toString(), "overview");

    const QString other = first.path(QStringLiteral("diger/kare.jpg"));
    QFile file(other);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    FovaProcess byLink(later({QStringLiteral("fova://benzer?kaynak=halvo&dosya=") + other}));
    startAndExpectHandedOver(byLink);
    EXPECT_TRUE(first.waitState([&](const QJsonObject& s) {
        return idle(s) && s["bolum"].toString() == "similar" &&
               texts(s["kaynaklar"]) == QStringList({photos, QFileInfo(other).absolutePath()});
    }));

    FovaProcess bare(later({}));
    startAndExpectHandedOver(bare);
    EXPECT_TRUE(first.running());
    first.stop();
}

// Without a session bus the program runs alone (and unarmed: the test mode needs the bus) until
// SIGTERM ends it.
TEST(SingleInstanceE2E, WithoutASessionBusTheProgramRunsAlone)
{
    FovaProcess::Options noBus;
    noBus.unset << QStringLiteral("DBUS_SESSION_BUS_ADDRESS");
    FovaProcess fova(noBus);
    ASSERT_TRUE(fova.start());
    ASSERT_TRUE(fova.waitStderr(QStringLiteral("test mode not armed")));
    EXPECT_TRUE(fova.stderrText().contains("running alone: DBUS_SESSION_BUS_ADDRESS is not set"));
    EXPECT_TRUE(fova.running());
    EXPECT_TRUE(stateFiles(fova.tmpDir()).isEmpty());
    EXPECT_EQ(fova.stop(), 0);
}
