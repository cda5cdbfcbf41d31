// The persons and places views end to end: a person named in the lab, the city cards of a scanned
// folder, and both sections pictured through the built program's test mode.
#include "e2e/support/e2efixtures.h"
#include "e2e/support/fovaprocess.h"
#include "fova-viewlab/fixtures/smallfolder.h"
#include "support/fovadev.h"
#include "support/tempenv.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// A file that cannot be opened is recorded as a failure, but the caller goes on with an empty
// object, where every lookup gives a default value.
QJsonObject readJson(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return QJsonDocument::fromJson(f.readAll()).object();
}

// The folder a lab run with --keep left in place; empty when its message is missing.
QString keptRoot(const fovatest::DevRun& run)
{
    // Without a match captured(1) is a null string, so callers assert that the result is not empty
    // before building paths from it.
    return QRegularExpression(QStringLiteral("kept (\\S+)")).match(QString::fromUtf8(run.err)).captured(1);
}

// Removes that folder when the test ends.
struct KeptFolder {
    QString dir;
    // A failed ASSERT returns from the test body, and the destructor still runs then, so the
    // folder is removed on early exits too.
    ~KeptFolder()
    {
        // QDir treats an empty path as the current directory, so without this guard a missing
        // message would delete the directory the test runs in.
        if (!dir.isEmpty())
            QDir(dir).removeRecursively();
    }
};

// Looking up an unknown name gives an empty object rather than an error, which the places test
// uses to check that a widget is absent.
QJsonObject widget(const QJsonObject& state, const QString& name)
{
    return state[QStringLiteral("widgets")].toObject()[name].toObject();
}

}  // namespace

// The suite is named for the ctest entries "views.persons.…".
TEST(persons, labNamesAPerson)
{
    fovatest::TempEnv env;
    const QString state = env.path(QStringLiteral("state.json"));
    // The steps follow the dialog's own order: rename opens it, the name is set, save closes it,
    // and wait-idle comes before the state is written.
    const fovatest::DevRun run = fovatest::viewLab(
        {QStringLiteral("--view"), QStringLiteral("faces"), QStringLiteral("--fixture"), QStringLiteral("synthetic:60,persons=3"),
         QStringLiteral("--do"), QStringLiteral("click:groupsGrid.card0.rename"), QStringLiteral("--do"),
         QStringLiteral("set:nameDialog.name:Annem"), QStringLiteral("--do"), QStringLiteral("click:nameDialog.save"),
         QStringLiteral("--do"), QStringLiteral("wait-idle"), QStringLiteral("--state"), state, QStringLiteral("--keep")},
        60000);
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    // The guard is created before the checks that follow, so that any of them can fail without
    // leaving the folder behind.
    const KeptFolder kept{keptRoot(run)};
    ASSERT_FALSE(kept.dir.isEmpty()) << run.err.toStdString();

    const QJsonObject all = readJson(state);
    EXPECT_EQ(widget(all, QStringLiteral("groupsGrid.card0.title"))[QStringLiteral("text")].toString(), QStringLiteral("Annem"));
    EXPECT_EQ(widget(all, QStringLiteral("groupsGrid.card0.count"))[QStringLiteral("text")].toString(),
              QStringLiteral("13 fotoğraf"));
    // The fixture asks for persons=3 and the list still has three rows, so naming one person
    // neither merged nor dropped a card.
    EXPECT_EQ(widget(all, QStringLiteral("groupsGrid.list"))[QStringLiteral("rows")].toInt(), 3);
    // isNull() is false for a missing key, which Qt reports as undefined, so the state must
    // contain "sheet" with an explicit null.
    EXPECT_TRUE(all[QStringLiteral("sheet")].isNull());
    // The name is also looked up in the settings file on disk, which shows that it was saved and
    // not only drawn on the card. This is why the run needs --keep.
    const QJsonObject settings = readJson(kept.dir + QStringLiteral("/config/Fova/ayarlar.json"));
    const QJsonObject names = settings[QStringLiteral("kisiAdlari")].toObject();
    // The size must be asserted first, because begin() of an empty object must not be
    // dereferenced.
    ASSERT_EQ(names.size(), 1) << QJsonDocument(settings).toJson().toStdString();
    EXPECT_EQ(names.begin().value().toString(), QStringLiteral("Annem"));
}

TEST(persons, labCityCardsOfTheSmallFolder)
{
    fovatest::TempEnv env;
    const QString state = env.path(QStringLiteral("state.json"));
    const fovatest::DevRun run = fovatest::viewLab(
        {QStringLiteral("--view"), QStringLiteral("places"), QStringLiteral("--fixture"), QStringLiteral("small"),
         QStringLiteral("--do"), QStringLiteral("wait-idle"), QStringLiteral("--state"), state},
        120000);
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    const QJsonObject all = readJson(state);
    EXPECT_EQ(widget(all, QStringLiteral("groupsGrid.list"))[QStringLiteral("rows")].toInt(), 2);
    QStringList cities{widget(all, QStringLiteral("groupsGrid.card0.title"))[QStringLiteral("text")].toString(),
                       widget(all, QStringLiteral("groupsGrid.card1.title"))[QStringLiteral("text")].toString()};
    // The cards may come in either order. QStringList sorts by code unit, not by locale, so
    // "Ankara" comes before "İzmir" on any machine.
    cities.sort();
    EXPECT_EQ(cities, (QStringList{QStringLiteral("Ankara"), QStringLiteral("İzmir")}));
    EXPECT_TRUE(widget(all, QStringLiteral("groupsGrid.card0.cover"))[QStringLiteral("visible")].toBool());
    EXPECT_FALSE(widget(all, QStringLiteral("groupsGrid.card0.rename"))[QStringLiteral("visible")].toBool());
    // An empty object means that the state lists no widget of this name at all, which is stricter
    // than finding it hidden.
    EXPECT_EQ(widget(all, QStringLiteral("gate.start")), QJsonObject());
}

// "kaynak", "yuz", "bolum:faces", "cek"; "bolum:places", "cek".
TEST(persons, testModePicturesBothSections)
{
    // The small folder as the lab writes it (its text page needs a GUI application), with the crops
    // of one face beside it.
    const fovatest::DevRun lab = fovatest::viewLab(
        {QStringLiteral("--view"), QStringLiteral("places"), QStringLiteral("--fixture"), QStringLiteral("small"),
         QStringLiteral("--keep")},
        120000);
    ASSERT_EQ(lab.code, 0) << lab.err.toStdString();
    const KeptFolder kept{keptRoot(lab)};
    ASSERT_FALSE(kept.dir.isEmpty()) << lab.err.toStdString();
    const QString photos = kept.dir + QStringLiteral("/Fotograflar");
    QString error;
    // The crops must be in the folder before the program is pointed at it, so that its scan picks
    // them up for the face search.
    ASSERT_TRUE(smallfolder::writeFaceCrops(photos, &error)) << error.toStdString();

    fovatest::FovaProcess fova;
    ASSERT_TRUE(fova.start());
    ASSERT_TRUE(fova.waitArmed());
    fova.send(QStringLiteral("kaynak:") + photos);
    ASSERT_TRUE(fova.waitState([](const QJsonObject& s) { return fovatest::e2e::idle(s) && s["dosya"].toInt() > 0; }, 60000));

    fova.send(QStringLiteral("yuz"));
    // Both conditions matter: persons in the state show that the search found someone, and idle
    // shows that no work is still running when the section is pictured.
    ASSERT_TRUE(fova.waitState([](const QJsonObject& s) {
        return fovatest::e2e::idle(s) && !fovatest::e2e::texts(s["kisiler"]).isEmpty();
    }, 120000));
    fova.send(QStringLiteral("bolum:faces"));
    ASSERT_TRUE(fova.waitState([](const QJsonObject& s) { return s["bolum"].toString() == QStringLiteral("faces"); }));
    const QImage faces = fovatest::e2e::picture(fova, fova.path(QStringLiteral("cek/faces.png")));
    EXPECT_FALSE(faces.isNull());

    fova.send(QStringLiteral("bolum:places"));
    // The wait hands back the state that satisfied it, and the city list is read from that same
    // snapshot. It may be dereferenced only after the ASSERT below.
    const auto placed = fova.waitState([](const QJsonObject& s) { return s["bolum"].toString() == QStringLiteral("places"); });
    ASSERT_TRUE(placed);
    QStringList cities = fovatest::e2e::texts((*placed)["yerler"]);
    cities.sort();
    EXPECT_EQ(cities, (QStringList{QStringLiteral("Ankara:2"), QStringLiteral("İzmir:1")}));
    const QImage places = fovatest::e2e::picture(fova, fova.path(QStringLiteral("cek/places.png")));
    EXPECT_FALSE(places.isNull());
    // Different pictures show that the window itself changed with the section, not just the
    // section's name in the state.
    EXPECT_NE(faces, places);
    EXPECT_EQ(fova.stop(), 0);
}
