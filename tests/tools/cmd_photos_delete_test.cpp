/*
 * Asks fova-dev to delete one asset three times: unconfirmed, confirmed, and again once it is
 * gone. liveIds reads the library anew after the first two runs, so the checks do not rest on the
 * printed message alone. The runs build on each other and cannot be reordered.
 */
#include "photolibrun.h"
#include "support/fovadev.h"
#include "support/tempenv.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

using fovatest::lastMessage;

QStringList liveIds()
{
    QStringList ids;
    for (const QJsonValue& v : fovatest::liveAssets())
        ids << v.toObject().value(QStringLiteral("id")).toString();
    return ids;
}

}  // namespace

// Without --yes the library's question is closed unanswered; with it the asset goes to the
// recently deleted ones; identifiers the scan does not know make no plan.
TEST(PhotosDeleteE2E, AskedThenDeleted)
{
    fovatest::TempEnv env;
    fovatest::makeGrantedLibrary(env, QStringLiteral("albums.json"));
    if (HasFatalFailure())
        return;
    const QStringList ids = liveIds();
    ASSERT_EQ(ids.size(), 3);
    const QString id = ids.first();

    fovatest::DevRun run = fovatest::fovaDev({QStringLiteral("photos"), QStringLiteral("--delete"), id});
    // A cancelled deletion is not an error: the exit code is 0 and only the message tells.
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_EQ(lastMessage(run), QStringLiteral("Silme iptal edildi."));
    EXPECT_EQ(liveIds().size(), 3);

    // One known and one unknown identifier: the unknown one is passed over, and the message speaks
    // of 1 item.
    run = fovatest::fovaDev({QStringLiteral("photos"), QStringLiteral("--delete"), id + QStringLiteral(",yok"), QStringLiteral("--yes")});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_EQ(lastMessage(run), QStringLiteral("1 öğe Fotoğraflar arşivinde “Son Silinenler”e taşındı; 30 gün içinde Fova "
                                               "Ayarları › Fotoğraflar Arşivi'nden geri alabilirsin."));
    EXPECT_FALSE(liveIds().contains(id));

    // The asset is no longer live, so its identifier now counts as unknown and the run ends with
    // 1.
    run = fovatest::fovaDev({QStringLiteral("photos"), QStringLiteral("--delete"), id, QStringLiteral("--yes")});
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(fovatest::fovaDev({QStringLiteral("photos"), QStringLiteral("--delete")}).code, 2);
}
