/*
 * Checks the order of the launch steps by replacing the frame's hooks with ones that append to a
 * list. Starting the app runs none of them; they run later, before the launched signal, and a scan
 * of saved sources begins only after the last hook.
 */
#include "ui/appdelegate.h"

#include "ui/support/framefixture.h"

#include <gtest/gtest.h>

using fovatest::FrameFixture;

namespace {

// Hooks that write down what the launch asked of them, and whether the engine was busy then.
struct LaunchRecord {
    QStringList calls;
    const Library* lib = nullptr;  // set once the fixture exists

    // The lambdas hold this, so a record must outlive the fixture that gets its hooks; the tests
    // declare it first.
    FrameHooks hooks()
    {
        FrameHooks h;
        h.setOwnApp = [this](const QString& slug) { calls << QStringLiteral("slug:") + slug; };
        h.scheduleUpdateChecks = [this] { calls << QStringLiteral("updates"); };
        // lib is null until the test sets it, hence the check before busy().
        h.armTestMode = [this] { calls << (lib && lib->busy() ? "testmode, busy" : "testmode"); };
        return h;
    }
};

}  // namespace

TEST(FrameLaunch, RunsAfterTheWindowIsShownAndScansNothingWithoutSources)
{
    LaunchRecord record;
    FrameFixture f(record.hooks());
    record.lib = &f.lib();

    f.app().start();
    EXPECT_TRUE(record.calls.isEmpty());
    // The window's first paint starts it, well before the fallback.
    ASSERT_TRUE(fovatest::waitForSignal(&f.app().delegate(), &AppDelegate::launched, AppDelegate::kFallbackMs / 2));
    EXPECT_EQ(record.calls, QStringList({"slug:fova", "updates", "testmode"}));
    EXPECT_FALSE(f.lib().busy());
    EXPECT_TRUE(f.env.listed.isEmpty());
}

TEST(FrameLaunch, SavedSourcesAreScannedAfterTheOtherSteps)
{
    LaunchRecord record;
    FrameFixture f(record.hooks());
    const QString photos = f.env.dir(QStringLiteral("Photos"));
    f.restartWithSources({photos});
    // Taken after the restart, so that the record asks the library the launch will use.
    record.lib = &f.lib();
    ASSERT_EQ(f.lib().sources(), QStringList({photos}));

    std::optional<QString> busyAtLaunch;
    QObject::connect(&f.app().delegate(), &AppDelegate::launched, &f.app(), [&] { busyAtLaunch = f.lib().busy(); });
    f.app().start();
    ASSERT_TRUE(fovatest::waitForSignal(&f.app().delegate(), &AppDelegate::launched));
    // Plain "testmode", not "testmode, busy", shows that the scan had not begun when the last hook
    // ran; the next check shows that it had by the time launched was emitted.
    EXPECT_EQ(record.calls, QStringList({"slug:fova", "updates", "testmode"}));
    EXPECT_EQ(busyAtLaunch, std::optional<QString>(QStringLiteral("Dosyalar taranıyor…")));
    ASSERT_TRUE(fovatest::waitForSignal(&f.lib(), &Library::scanFinished));
    EXPECT_EQ(f.env.listed, QStringList({photos}));
}
