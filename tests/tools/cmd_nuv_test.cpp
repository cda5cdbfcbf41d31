/*
 * Plants two fake sibling applications in a temporary tree and drives the nuv commands of fova-dev
 * against them. The status is checked first, then a file is sent to the fake Halvo, whose recorder
 * keeps the arguments it was started with. The recorded URL goes back in through the istek
 * command, so the path is compared after a full round trip. Refused calls come last, and the
 * recorder's count must not have grown by then.
 */
#include "platform/buildinfo.h"
#include "support/desktop_fixtures.h"
#include "support/fileops_fixtures.h"
#include "support/fovadev.h"
#include "support/tempenv.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace fovatest;

// Fake Halvo 1.2.0 (its manifest) and Dranol 1.3.0 (its entry) in a temporary XDG tree: the status
// as Fova sees it; a file whose name holds every character a shell or a URL would take apart goes to
// Halvo as one URL argument that reads back into exactly that path, and nothing hidden in it runs.
TEST(FovaDevNuv, StatusSendAndReadBack)
{
    if (!QFileInfo(fovaDevPath()).isExecutable())
        GTEST_SKIP() << "fova-dev is not built beside the tests: skipping";
    TempEnv env;
    const QString system = env.systemDataDir() + QStringLiteral("/applications");
    const QString halvoKok = env.path(QStringLiteral("Uygulamalar/Halvo"));
    // The entry below is given no X-Nuv-Surum: the 1.2.0 expected in the status stands only in
    // this manifest, which is reached through the X-Nuv-Paket folder.
    ASSERT_TRUE(putFile(halvoKok + QStringLiteral("/paket.json"), "{\"surum\": \"1.2.0\"}"));
    const FakeSibling halvo = fakeSibling(
        env, QStringLiteral("io.nuv.Halvo"),
        {{QStringLiteral("X-Nuv-Paket"), halvoKok}, {QStringLiteral("Path"), env.root()}}, system);
    // Dranol covers the other way to state a version, directly in the entry and with no manifest
    // written.
    fakeSibling(env, QStringLiteral("io.nuv.Dranol"), {{QStringLiteral("X-Nuv-Surum"), QStringLiteral("1.3.0")}});

    const DevRun durum = fovaDev({QStringLiteral("nuv"), QStringLiteral("durum")});
    ASSERT_EQ(durum.code, 0) << durum.err.toStdString();
    const QJsonObject o = QJsonDocument::fromJson(durum.out).object();
    EXPECT_EQ(o.value(QStringLiteral("soran")).toString(), QStringLiteral("fova"));
    const QJsonObject uygulamalar = o.value(QStringLiteral("uygulamalar")).toObject();
    EXPECT_EQ(uygulamalar.size(), 10);
    // An unknown slug gives an empty object here, so the comparisons below fail instead of
    // crashing.
    const auto app = [&](const char* slug) { return uygulamalar.value(QLatin1String(slug)).toObject(); };
    EXPECT_EQ(app("halvo"), QJsonObject({{QStringLiteral("kurulu"), true}, {QStringLiteral("surum"), QStringLiteral("1.2.0")}}));
    EXPECT_EQ(app("dranol"), QJsonObject({{QStringLiteral("kurulu"), true}, {QStringLiteral("surum"), QStringLiteral("1.3.0")}}));
    // Nothing is planted for pemsa; its version has to be present as null, since a left out key or
    // an empty string would not compare equal.
    EXPECT_EQ(app("pemsa"), QJsonObject({{QStringLiteral("kurulu"), false}, {QStringLiteral("surum"), QJsonValue::Null}}));
    EXPECT_EQ(app("fova"), QJsonObject({{QStringLiteral("kurulu"), true}, {QStringLiteral("surum"), buildinfo::version()}}));
    const QJsonObject eylemler = o.value(QStringLiteral("eylemler")).toObject();
    EXPECT_EQ(eylemler.size(), 14);
    // One action for each outcome: halvo at 1.2.0 is ready, dranol is installed but 1.3.0 is too
    // old for goster, and pemsa is absent.
    EXPECT_EQ(eylemler.value(QStringLiteral("halvo/ac")).toString(), QStringLiteral("hazir"));
    EXPECT_EQ(eylemler.value(QStringLiteral("dranol/goster")).toString(), QStringLiteral("eskiSurum"));
    EXPECT_EQ(eylemler.value(QStringLiteral("pemsa/analiz")).toString(), QStringLiteral("kuruluDegil"));

    // The literal text %41%2F tests the encoding of the percent sign itself: left as it is, it
    // would be decoded to "A/" on the way back and name another path.
    const QString dosya = env.path(QString::fromUtf8("Arşiv/İ ş & = + # % ? $(touch X) `touch Y`; touch Z 'q' \"q\" "
                                                     "\\ %41%2F\nikinci satır.jpg"));
    ASSERT_TRUE(putFile(dosya, "x"));
    const DevRun gonder = fovaDev({QStringLiteral("nuv"), QStringLiteral("gonder"), QStringLiteral("halvo"),
                                   QStringLiteral("ac"), dosya});
    ASSERT_EQ(gonder.code, 0) << gonder.err.toStdString();
    // The recorder is filled by a separate process, so the runs are read only after this wait. One
    // run with one argument then shows that the name was not split at its spaces or its newline.
    ASSERT_TRUE(halvo.recorder.waitForRuns(1));
    const QList<QStringList> runs = halvo.recorder.runs();
    ASSERT_EQ(runs.size(), 1);
    ASSERT_EQ(runs[0].size(), 1);
    // Only the start of the URL is fixed here; the encoding of the rest is judged by reading it
    // back below.
    EXPECT_TRUE(runs[0][0].startsWith(QStringLiteral("halvo://ac?kaynak=fova&dosya=/"))) << runs[0][0].toStdString();

    const DevRun istek = fovaDev({QStringLiteral("nuv"), QStringLiteral("istek"), runs[0][0], QStringLiteral("halvo")});
    ASSERT_EQ(istek.code, 0) << istek.err.toStdString();
    const QJsonObject i = QJsonDocument::fromJson(istek.out).object();
    EXPECT_EQ(i.value(QStringLiteral("yol")).toString(), QStringLiteral("ac"));
    EXPECT_EQ(i.value(QStringLiteral("kaynak")).toString(), QStringLiteral("fova"));
    EXPECT_EQ(i.value(QStringLiteral("kaynakAdi")).toString(), QStringLiteral("Fova"));
    EXPECT_EQ(i.value(QStringLiteral("dosyalar")).toArray(), QJsonArray({dosya}));
    // A shell that ran one of the touch commands would leave its file in its working directory.
    // The folders tried are the Path given in Halvo's entry, the directory of this test and the
    // folder of the sent file.
    for (const QString& dir : {env.root(), QDir::currentPath(), QFileInfo(dosya).absolutePath()}) {
        for (const char* witness : {"X", "Y", "Z"})
            EXPECT_FALSE(QFile::exists(dir + QLatin1Char('/') + QLatin1String(witness))) << dir.toStdString();
    }

    // In Fova's own scheme the request is not one; an unknown slug or bad arguments are refused.
    EXPECT_EQ(fovaDev({QStringLiteral("nuv"), QStringLiteral("istek"), runs[0][0]}).code, 1);
    // The slug is matched with its case, so "Halvo" is refused with 1, while a call that lacks the
    // action ends with 2.
    EXPECT_EQ(fovaDev({QStringLiteral("nuv"), QStringLiteral("gonder"), QStringLiteral("Halvo"), QStringLiteral("ac")}).code, 1);
    EXPECT_EQ(fovaDev({QStringLiteral("nuv"), QStringLiteral("gonder"), QStringLiteral("halvo")}).code, 2);
    EXPECT_EQ(halvo.recorder.runs().size(), 1);
}
