/*
 * Checks how the power state is derived from a folder of supply descriptions, by writing small
 * imitation trees into a temporary folder and passing their root to power::onMains. A table covers
 * combinations of supplies, and further checks cover a root that is missing, is a plain file or
 * cannot be read. In each of those doubtful situations the answer has to be that the machine is on
 * mains.
 */
#include "platform/power.h"

#include "support/scan_fixtures.h"
#include "support/tempenv.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <vector>

namespace {

// One supply folder: its attribute files.
using Supply = std::map<const char*, const char*>;

// The supplies as the kernel lays them out: root/NAME/{type,online,status,scope}, each value with
// the kernel's newline.
QString writeSupplies(const fovatest::TempEnv& env, const QString& name, const std::vector<std::pair<const char*, Supply>>& supplies)
{
    const QString root = env.path(name);
    QDir().mkpath(root);
    for (const auto& [supply, attributes] : supplies) {
        for (const auto& [attribute, value] : attributes) {
            // An attribute left out of the map gets no file at all, which is how the cases without
            // scope or type are made.
            const QString file = root + u'/' + QLatin1String(supply) + u'/' + QLatin1String(attribute);
            EXPECT_TRUE(fovatest::writeBytes(file, QByteArray(value) + '\n'));
        }
    }
    return root;
}

const Supply kMainsOnline{{"type", "Mains"}, {"online", "1"}};
const Supply kMainsOffline{{"type", "Mains"}, {"online", "0"}};
const Supply kBatteryDischarging{{"type", "Battery"}, {"status", "Discharging"}, {"scope", "System"}};
const Supply kBatteryCharging{{"type", "Battery"}, {"status", "Charging"}};

}  // namespace

TEST(Power, OnMainsTable)
{
    fovatest::TempEnv env;
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, Supply>> supplies;
        bool onMains;
    };
    // Taken together, the cases give false when a battery or UPS is discharging and no mains or
    // USB supply is online, with supplies of Device scope left out on both sides. A discharging
    // device battery therefore does not count, and an online device USB supply does not outweigh
    // BAT0.
    const std::vector<Case> cases{
        {"no entries", {}, true},
        {"mains online beside a discharging battery", {{"BAT0", kBatteryDischarging}, {"AC", kMainsOnline}}, true},
        {"usb online", {{"BAT0", kBatteryDischarging}, {"usb", {{"type", "USB"}, {"online", "1"}}}}, true},
        {"battery discharging without mains", {{"AC", kMainsOffline}, {"BAT0", kBatteryDischarging}}, false},
        {"battery discharging, no scope file", {{"BAT1", {{"type", "Battery"}, {"status", "Discharging"}}}}, false},
        {"device-scope battery discharging",
         {{"hidpp_battery_0", {{"type", "Battery"}, {"status", "Discharging"}, {"scope", "Device"}}}},
         true},
        {"device-scope usb online beside a discharging battery",
         {{"BAT0", kBatteryDischarging}, {"hidpp_usb", {{"type", "USB"}, {"online", "1"}, {"scope", "Device"}}}},
         false},
        {"ups discharging", {{"ups", {{"type", "UPS"}, {"status", "Discharging"}}}}, false},
        {"battery charging, mains offline", {{"AC", kMainsOffline}, {"BAT0", kBatteryCharging}}, true},
        {"unreadable type", {{"BAT0", {{"status", "Discharging"}}}}, true},
    };
    // Numbers the roots ps0, ps1 and so on, so that supplies of one case do not remain for the
    // next.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString root = writeSupplies(env, QStringLiteral("ps%1").arg(n++), c.supplies);
        EXPECT_EQ(power::onMains(root), c.onMains);
    }

    SCOPED_TRACE("no folder, and a file in its place");
    EXPECT_TRUE(power::onMains(env.path(QStringLiteral("missing"))));
    const QString file = env.path(QStringLiteral("plain"));
    ASSERT_TRUE(fovatest::writeBytes(file, "x"));
    EXPECT_TRUE(power::onMains(file));
}

TEST(Power, UnreadableFolderCountsAsMains)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads a folder of mode 0; the missing folder and the file stand in for it";
    fovatest::TempEnv env;
    const QString root = writeSupplies(env, QStringLiteral("ps"), {{"BAT0", kBatteryDischarging}});
    // The same tree first has to answer false, so that the later true can come only from the
    // changed mode.
    ASSERT_FALSE(power::onMains(root));
    ASSERT_EQ(::chmod(QFile::encodeName(root).constData(), 0), 0);
    EXPECT_TRUE(power::onMains(root));
    ::chmod(QFile::encodeName(root).constData(), 0700);
}
