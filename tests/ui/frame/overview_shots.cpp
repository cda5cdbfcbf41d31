#include "support/libstate_fixtures.h"
#include "support/shots.h"
#include "support/waits.h"
#include "ui/appdelegate.h"
#include "ui/detailhost.h"
#include "ui/mainwindow.h"
#include "ui/overviewview.h"
#include "ui/welcomeview.h"
#include "ui/support/framefixture.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLocale>
#include <QTest>

#include <optional>
#include <ostream>

using fovatest::FrameFixture;
using fovatest::libstate::makeItem;
using fovatest::libstate::publishItems;

namespace {

struct Look {
    const char* suffix;
    bool dark;
    Qt::LayoutDirection direction;
};

void PrintTo(const Look& look, std::ostream* os)
{
    *os << (*look.suffix ? look.suffix : "light");
}

QList<MediaGroup> groups(qint64 first, int count, int size)
{
    QList<MediaGroup> out;
    for (int g = 0; g < count; ++g) {
        MediaGroup group;
        group.title = QStringLiteral("Grup %1").arg(g + 1);
        for (int i = 0; i < size; ++i)
            group.items << first + g * size + i;
        out << group;
    }
    return out;
}

// The main window after its launch, in one look, in Turkish.
class OverviewShot : public ::testing::TestWithParam<Look> {
protected:
    void SetUp() override
    {
        FOVA_SHOTS_OR_SKIP();
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        if (GetParam().dark)
            dark_.emplace(fovatest::shots::darkPalette());
        QApplication::setLayoutDirection(GetParam().direction);
        f_.emplace();
        f_->app().start();
        ASSERT_TRUE(fovatest::waitForSignal(&f_->app().delegate(), &AppDelegate::launched));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    }
    void TearDown() override
    {
        f_.reset();
        dark_.reset();
        QApplication::setLayoutDirection(Qt::LeftToRight);
        QLocale::setDefault(saved_);
    }

    MainWindow& window() { return f_->app().mainWindow(); }
    Library& lib() { return f_->lib(); }
    QString name(const char* page) const
    {
        const QString suffix = QString::fromLatin1(GetParam().suffix);
        return QString::fromLatin1(page) + (suffix.isEmpty() ? QString() : QLatin1Char('-') + suffix);
    }
    bool shows(bool welcome)
    {
        return fovatest::spinUntil([&] {
            const auto shown = window().detail().shown();
            return shown && shown->welcome == welcome && window().detail().view()->isVisible();
        });
    }

    QLocale saved_;
    std::optional<fovatest::shots::ScopedPalette> dark_;
    std::optional<FrameFixture> f_;
};

}  // namespace

TEST_P(OverviewShot, Welcome)
{
    ASSERT_TRUE(shows(true));
    auto* welcome = qobject_cast<WelcomeView*>(window().detail().view());
    ASSERT_NE(welcome, nullptr);
    EXPECT_TRUE(welcome->chooseButton()->isVisible());
    EXPECT_TRUE(welcome->downloadsButton()->isVisible());
    QCoreApplication::processEvents();
    EXPECT_TRUE(fovatest::shots::save(window(), name("ov-welcome")));
}

// Two sources, 1,240 items dated 2 December 2026 to 5 January 2027 from all four sources, copies
// and places found, the similar pass run.
TEST_P(OverviewShot, Overview)
{
    lib().setSources({f_->env.dir(QStringLiteral("Fotoğraflar")), f_->env.dir(QStringLiteral("Tatil 2026"))});
    const QDateTime start(QDate(2026, 12, 2), QTime(12, 0), Qt::UTC);
    const QDateTime end(QDate(2027, 1, 5), QTime(12, 0), Qt::UTC);
    QList<MediaItem> items;
    for (qint64 id = 0; id < 1240; ++id) {
        const DateSource source = id % 10 < 6 ? DateSource::exif
                                  : id % 10 == 6 ? DateSource::video
                                  : id % 10 < 9  ? DateSource::filename
                                                 : DateSource::file;
        const MediaKind kind = source == DateSource::video ? MediaKind::video : MediaKind::photo;
        const QDateTime date = id == 0 ? start : id == 1 ? end : start.addSecs(600 * id);
        items << makeItem(id, QStringLiteral("/foto/IMG_%1.jpg").arg(id), 2'400'000 + id * 1000, kind, date, source);
    }
    publishItems(lib(), items);
    lib().setExactGroups(groups(0, 37, 2));
    lib().setPlaceGroups(groups(200, 9, 5));
    lib().setSimilarGroups(groups(400, 14, 3));
    lib().setDidSimilar(true);
    lib().setSection(Section::overview);
    ASSERT_TRUE(shows(false));
    auto* overview = qobject_cast<OverviewView*>(window().detail().view());
    ASSERT_NE(overview, nullptr);
    EXPECT_EQ(overview->share(DateSource::exif).maximum, 1240);
    QCoreApplication::processEvents();
    EXPECT_TRUE(fovatest::shots::save(window(), name("ov-overview")));
}

INSTANTIATE_TEST_SUITE_P(Looks, OverviewShot,
                         ::testing::Values(Look{"", false, Qt::LeftToRight}, Look{"dark", true, Qt::LeftToRight},
                                           Look{"rtl", false, Qt::RightToLeft}),
                         [](const ::testing::TestParamInfo<Look>& info) {
                             return std::string(*info.param.suffix ? info.param.suffix : "light");
                         });
