#include "platform/photolib/photolibrary.h"

#include "platform/photolib/consent.h"
#include "support/fovadev.h"
#include "support/photolib_fixtures.h"
#include "support/scan_fixtures.h"
#include "support/tempenv.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using photolib::ChangeBlock;
using photolib::PhotoLibrary;

namespace {

fovatest::DevRun tool(const QString& library, QStringList args)
{
    args = QStringList{QStringLiteral("--library"), library} + args;
    return fovatest::runProgram(QFileInfo(fovatest::fovaDevPath()).absolutePath() + QStringLiteral("/fova-photolib"), args);
}

}  // namespace

// Every fetch of a gated library looks at the catalogue's header. Were that look to close a
// descriptor of the catalogue, the process's locks on it would go with it, and another program
// ending its work would take the catalogue for its last user and remove the log under our open
// connections: reads would fail as malformed and commits could be lost.
TEST(PhotoLibraryLocks, AnotherProgramEndingLeavesOurConnectionsWhole)
{
    fovatest::TempEnv env;
    fovatest::FixtureLibrary f{QByteArray(R"({"assets": [{"name": "a", "content": "none"}]})")};
    ASSERT_TRUE(f.ok()) << f.error().toStdString();
    ASSERT_EQ(tool(f.folder(), {QStringLiteral("access"), QStringLiteral("grant")}).code, 0);
    PhotoLibrary::Config config = f.config();
    config.consentFile = photolib::Consent::defaultRecordFile();
    PhotoLibrary gated(config);
    ASSERT_EQ(gated.fetchAssets().count(), 1);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const QString photo = env.path(QStringLiteral("p%1.jpg").arg(i));
        ASSERT_TRUE(fovatest::writeJpeg(photo, QSize(64, 48)));
        ASSERT_EQ(tool(f.folder(), {QStringLiteral("import"), photo}).code, 0);
        EXPECT_EQ(gated.fetchAssets().count(), 2 + i);
        QString id;
        std::optional<photolib::Error> failed;
        ASSERT_TRUE(fovatest::runOffUi([&] {
            failed = gated.performChangesAndWait([&](ChangeBlock& b) {
                id = b.creationRequestForCollectionList(QStringLiteral("K%1").arg(i))
                         ->placeholderForCreatedCollectionList()
                         .localIdentifier;
            });
        }));
        ASSERT_FALSE(failed) << failed->description.toStdString();
        EXPECT_EQ(gated.fetchCollectionLists({id}).count(), 1);
        EXPECT_EQ(gated.fetchTopLevelUserCollections().count(), 1 + i);
    }
    const fovatest::DevRun checked = tool(f.folder(), {QStringLiteral("check"), QStringLiteral("--json")});
    EXPECT_EQ(QJsonDocument::fromJson(checked.out).object().value(QStringLiteral("integrityOk")), true)
        << checked.out.toStdString() << checked.err.toStdString();
}
