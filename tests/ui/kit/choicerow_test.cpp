/*
 * Tests two rows of exclusive choices, a segmented control and a row of tinted chips, through the
 * chosen signal and the indexed choices they share. The rule behind most checks is that a click on
 * a new choice signals, while a click on the current one or a call from code does not. The chip
 * tests add the colours: which tint a chip reports, and how its text adapts to a dark palette.
 */
#include "support/palettes.h"
#include "ui/kit/chiprow.h"
#include "ui/kit/segmentedcontrol.h"
#include "ui/kit/theme.h"

#include <QAbstractButton>
#include <QSignalBlocker>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

TEST(SegmentedControl, UserChoicesSignalSetCurrentDoesNot)
{
    SegmentedControl level({QStringLiteral("Çok benzer"), QStringLiteral("Normal"), QStringLiteral("Gevşek")});
    level.setObjectName(QStringLiteral("similar.level"));
    level.setFixedWidth(300);
    level.setCurrent(1);
    level.show();
    // Attached after setCurrent(1), so the counts below start from the first click.
    QSignalSpy chosen(&level, &ChoiceRow::chosen);
    ASSERT_EQ(level.count(), 3);
    // The control was named after its choices were built, so their names have to follow a later
    // setObjectName.
    EXPECT_EQ(level.choice(2)->objectName(), QStringLiteral("similar.level.2"));
    EXPECT_TRUE(level.choice(1)->isChecked());

    QTest::mouseClick(level.choice(2), Qt::LeftButton);
    EXPECT_EQ(level.current(), 2);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.first().first().toInt(), 2);

    QTest::mouseClick(level.choice(2), Qt::LeftButton);  // the current one again
    EXPECT_EQ(chosen.count(), 1);
    // A second click must not uncheck the choice as it would on a plain checkable button.
    EXPECT_TRUE(level.choice(2)->isChecked());

    level.setCurrent(0);  // as a view follows its engine
    EXPECT_EQ(chosen.count(), 1);
    EXPECT_TRUE(level.choice(0)->isChecked());
    EXPECT_FALSE(level.choice(2)->isChecked());
    // -1 stands for no choice and leaves every button unchecked, a state that clicking the current
    // choice does not give.
    level.setCurrent(-1);
    EXPECT_EQ(level.current(), -1);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(level.choice(i)->isChecked());
}

TEST(ChipRow, CurrentChipInItsTintOthersGrey)
{
    ChipRow chips;
    chips.setObjectName(QStringLiteral("quality.chips"));
    // The tint given here is kept with the chip but reported only while the chip is current; until
    // then chipColor gives grey.
    chips.addChip(QStringLiteral("Bulanık 3"), Theme::color(PaletteColor::purple));
    chips.addChip(QStringLiteral("Çok Karanlık 2"), Theme::color(PaletteColor::navy));
    chips.setCurrent(0);
    chips.show();
    EXPECT_EQ(chips.chipColor(0), Theme::color(PaletteColor::purple));
    EXPECT_EQ(chips.chipColor(1), Theme::color(PaletteColor::gray));
    EXPECT_EQ(chips.choice(1)->objectName(), QStringLiteral("quality.chips.1"));

    QSignalSpy chosen(&chips, &ChoiceRow::chosen);
    QTest::mouseClick(chips.choice(0), Qt::LeftButton);
    EXPECT_EQ(chosen.count(), 0);
    QTest::mouseClick(chips.choice(1), Qt::LeftButton);
    EXPECT_EQ(chosen.count(), 1);
    EXPECT_EQ(chips.chipColor(1), Theme::color(PaletteColor::navy));
    chips.setChipText(1, QStringLiteral("Çok Karanlık 12"));
    EXPECT_EQ(chips.choice(1)->text(), QStringLiteral("Çok Karanlık 12"));
}

// On a dark window a deep tint's text is lifted so it stays readable; a light window keeps every tint.
TEST(ChipRow, DeepTintsReadOnADarkWindow)
{
    ChipRow chips;
    chips.addChip(QStringLiteral("Çok Karanlık 2"), Theme::color(PaletteColor::navy));
    chips.addChip(QStringLiteral("Bulanık 3"), Theme::color(PaletteColor::purple));
    chips.setCurrent(0);
    const QColor navy = Theme::color(PaletteColor::navy);
    EXPECT_EQ(chips.chipTextColor(0), navy);

    chips.setPalette(fovatest::darkPalette());
    const QColor lifted = chips.chipTextColor(0);
    const qreal window = fovatest::darkPalette().color(QPalette::Window).lightnessF();
    // Lightness runs from 0 to 1: over a window of 0.2 the text would have to be above 0.5.
    EXPECT_GT(lifted.lightnessF(), window + 0.3);
    EXPECT_GT(lifted.blueF(), lifted.redF());  // still blue
    // The lift is for the text alone; the chip's own colour stays the tint it was given.
    EXPECT_EQ(chips.chipColor(0), navy);
    EXPECT_EQ(chips.chipTextColor(1), Theme::color(PaletteColor::gray));
}
