/*
 * Checks the message capsule inside the real main window: a message goes in through the library's
 * flash or setMessage, and the tests read back the capsule's visibility, position, text and
 * shown() value. The fixture starts the application and waits until the window is exposed, so each
 * test begins with a window on screen. The slide and the clearing take time in the event loop, so
 * the tests wait for a state under a time limit.
 */
#include "ui/messagecapsule.h"

#include "support/waits.h"
#include "ui/detailhost.h"
#include "ui/mainwindow.h"
#include "ui/support/framefixture.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLabel>
#include <QTest>
#include <QTimer>

using fovatest::FrameFixture;
using fovatest::spinUntil;

namespace {

class Capsule : public ::testing::Test {
protected:
    void SetUp() override
    {
        f.app().start();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    }

    bool settled(qreal shown) { return spinUntil([&] { return capsule.shown() == shown; }, 3000); }

    // Must stay first: w and capsule are references reached through f, and members are initialised
    // in the order of declaration.
    FrameFixture f;
    MainWindow& w = f.app().mainWindow();
    MessageCapsule& capsule = w.capsule();
};

}  // namespace

TEST_F(Capsule, SlidesUpToItsPlaceAndHidesWhenCleared)
{
    EXPECT_FALSE(capsule.isVisible());
    f.lib().flash(QStringLiteral("Önce işaretle."));
    ASSERT_TRUE(capsule.isVisible());
    // Read straight after flash, before any events are handled, so the slide is still under way
    // and startY is a position below the final one.
    EXPECT_LT(capsule.shown(), 1);
    const int startY = capsule.y();
    ASSERT_TRUE(settled(1));
    EXPECT_LT(capsule.y(), startY);

    // Centred, 16 above the bottom of the detail column.
    const QWidget& detail = w.detail();
    EXPECT_EQ(capsule.parentWidget(), &detail);
    EXPECT_EQ(capsule.geometry().bottom() + 1, detail.height() - MessageCapsule::kBottom);
    EXPECT_LE(std::abs(capsule.geometry().center().x() - detail.width() / 2), 1);
    EXPECT_EQ(capsule.text(), "Önce işaretle.");

    f.lib().setMessage(std::nullopt);
    EXPECT_TRUE(spinUntil([&] { return !capsule.isVisible(); }, 3000));
    EXPECT_EQ(capsule.shown(), 0);
}

TEST_F(Capsule, MessageIsPlainText)
{
    f.lib().flash(QStringLiteral("<b>x</b>"));
    auto* label = capsule.findChild<QLabel*>(QStringLiteral("capsule.text"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "<b>x</b>");
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    // Wide enough for the tags as characters.
    EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(QStringLiteral("<b>x</b>")));
}

// A second message within the delay keeps the capsule until the delay after the second (here a
// delay of 400 ms and messages 200 ms apart).
TEST_F(Capsule, SecondFlashKeepsItUntilItsOwnDelay)
{
    constexpr int kDelay = 400;
    constexpr int kApart = 200;
    f.lib().setFlashDelay(kDelay);
    QElapsedTimer clock;
    clock.start();
    f.lib().flash(QStringLiteral("Bir"));
    // Times from the start: the second message comes at about 200 ms, so its delay ends at about
    // 600. The check at 480 falls after 400, where the first delay would end, and before 600.
    QTimer::singleShot(kApart, &capsule, [&] { f.lib().flash(QStringLiteral("İki")); });
    // Past the first message's delay: the second is still up.
    bool upAfterFirstDelay = false;
    QString textThen;
    QTimer::singleShot(kDelay + 80, &capsule, [&] {
        upAfterFirstDelay = capsule.isVisible() && capsule.shown() == 1;
        textThen = capsule.text();
    });
    ASSERT_TRUE(spinUntil([&] { return !f.lib().message(); }, 5000));
    const qint64 clearedAt = clock.elapsed();
    EXPECT_TRUE(upAfterFirstDelay);
    EXPECT_EQ(textThen, "İki");
    EXPECT_GE(clearedAt, kApart + kDelay);
    EXPECT_TRUE(spinUntil([&] { return !capsule.isVisible(); }, 3000));
}
