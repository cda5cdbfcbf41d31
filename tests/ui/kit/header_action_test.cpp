/*
 * Tests the page header and the clickable section card, mostly through the heights they ask for.
 * An absent subtitle must leave no gap in the header, and the detail text of a card may take up
 * two lines but no more. The card also has to act as a single button over its whole area and carry
 * its section's title as accessible name.
 */
#include "ui/kit/action.h"
#include "ui/kit/header.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

TEST(Header, emptySubtitleIsNoSubtitle)
{
    Header none(Section::exact);
    Header empty(Section::exact, QString());
    // QString() is null, while this one is empty but not null. Both have to count as no subtitle,
    // so a check with isNull() alone would leave a gap here.
    Header blank(Section::exact, QStringLiteral(""));
    Header given(Section::exact, QStringLiteral("3 grup · 12 MB"));
    for (Header* h : {&none, &empty, &blank, &given}) {
        h->resize(500, 10);
        h->show();
    }
    EXPECT_EQ(blank.sizeHint().height(), none.sizeHint().height());
    EXPECT_EQ(empty.sizeHint().height(), none.sizeHint().height());
    EXPECT_GT(given.sizeHint().height(), none.sizeHint().height());
    // Clearing a subtitle gives the bare title line back.
    given.setSubtitle(QString());
    EXPECT_EQ(given.sizeHint().height(), none.sizeHint().height());
}

TEST(Action, titles)
{
    // The two blurry sections share one title, whereas pDark has its own.
    struct Case {
        Section section;
        const char* title;
    } cases[] = {{Section::blurry, "Kötü fotoğraflar"},
                 {Section::pBlurry, "Kötü fotoğraflar"},
                 {Section::pDark, "Çok Karanlık"},
                 {Section::exact, "Birebir Kopyalar"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(Action::title(c.section), QString::fromUtf8(c.title));
        EXPECT_EQ(Action(c.section, QStringLiteral("x")).accessibleName(), QString::fromUtf8(c.title));
    }
}

TEST(Action, aClickAnywhereOnTheCardFiresOnce)
{
    Action action(Section::exact, QStringLiteral("Aynı dosyaları bul"));
    action.resize(420, action.heightForWidth(420));
    action.show();
    ASSERT_GE(action.height(), 70);
    const QPoint points[] = {
        {action.width() - 60, action.height() / 2},  // empty space right of the text
        {action.width() - 3, 3},                     // the corner
        {action.width() - 18, action.height() / 2},  // the chevron
    };
    for (const QPoint& at : points) {
        SCOPED_TRACE(testing::Message() << at.x() << "," << at.y());
        // A new spy for each point starts again at zero, so an extra click at one point cannot
        // make up for a missing one at another.
        QSignalSpy clicked(&action, &QAbstractButton::clicked);
        QTest::mouseClick(&action, Qt::LeftButton, {}, at);
        EXPECT_EQ(clicked.count(), 1);
    }
}

TEST(Action, detailWrapsToTwoLinesAtMost)
{
    Action shortText(Section::organize, QStringLiteral("Kısa"));
    // Sixty times "uzun " makes 300 characters, far more than two lines at either width.
    Action longText(Section::organize, QString(60, QLatin1Char('x')).replace(QLatin1Char('x'), QStringLiteral("uzun ")));
    const int width = 300;
    EXPECT_EQ(shortText.heightForWidth(width), 70);
    // Two lines of detail are more than the minimum; a third never comes.
    const int two = longText.heightForWidth(width);
    EXPECT_GE(two, 70);
    // Half the width would need about twice the lines; the same height shows that the limit holds.
    EXPECT_EQ(longText.heightForWidth(width / 2), two);
}
