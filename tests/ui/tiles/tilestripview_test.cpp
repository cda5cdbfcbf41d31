#include "ui/tiles/tilestripview.h"

#include "ui/tiles/foldertilemodel.h"

#include "tilefixture.h"

#include <QApplication>
#include <QCoreApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

constexpr int kSide = 96;

// A tall list of strips, as a group list holds them; the first strip has 40 tiles.
struct StripList {
    explicit StripList(tilestest::Env& env, Qt::LayoutDirection direction = Qt::LeftToRight)
        : model(env.library(), env.cache)
    {
        QList<qint64> ids;
        for (int i = 0; i < 40; ++i)
            ids << i;
        model.setIds(ids);
        list.setLayoutDirection(direction);
        auto* content = new QWidget;
        auto* column = new QVBoxLayout(content);
        strip = new TileStripView(kSide, 8, content);
        strip->setTileModel(&model);
        column->addWidget(strip);
        for (int i = 0; i < 12; ++i) {
            auto* filler = new QWidget(content);
            filler->setFixedHeight(100);
            column->addWidget(filler);
        }
        list.setWidget(content);
        list.setWidgetResizable(true);
        list.resize(600, 400);
        list.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&list));
        QCoreApplication::processEvents();
    }

    void wheel(QPoint angle, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        const QPoint at = strip->viewport()->rect().center();
        QWheelEvent e(at, strip->viewport()->mapToGlobal(at), QPoint(), angle, Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(strip->viewport(), &e);
    }

    FolderTileModel model;
    QScrollArea list;
    TileStripView* strip;
};

}  // namespace

TEST(TileStripView, OneRowWithoutScrollBars)
{
    tilestest::Env env(40);
    StripList s(env);
    EXPECT_EQ(s.strip->height(), kSide);
    EXPECT_FALSE(s.strip->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(s.strip->verticalScrollBar()->isVisible());
    EXPECT_EQ(s.strip->visualRect(s.model.index(1)).top(), s.strip->visualRect(s.model.index(0)).top());
    const TileViewBase::Range shown = s.strip->shownRows();
    EXPECT_EQ(shown.first, 0);
    EXPECT_EQ(shown.last, (s.strip->viewport()->width() - 1) / (kSide + 8));
    EXPECT_EQ(s.strip->wantedRows(), (TileViewBase::Range{0, shown.last + 1}));
}

TEST(TileStripView, AVerticalWheelScrollsTheListShiftOrSidewaysTheStrip)
{
    tilestest::Env env(40);
    StripList s(env);
    QScrollBar* listBar = s.list.verticalScrollBar();
    QScrollBar* stripBar = s.strip->horizontalScrollBar();
    ASSERT_GT(listBar->maximum(), 0);
    ASSERT_GT(stripBar->maximum(), 0);

    s.wheel(QPoint(0, -120));
    EXPECT_GT(listBar->value(), 0);
    EXPECT_EQ(stripBar->value(), 0);

    const int listAt = listBar->value();
    s.wheel(QPoint(0, -120), Qt::ShiftModifier);
    EXPECT_GT(stripBar->value(), 0);
    EXPECT_EQ(listBar->value(), listAt);

    const int stripAt = stripBar->value();
    s.wheel(QPoint(-120, 0));
    EXPECT_GT(stripBar->value(), stripAt);
    EXPECT_EQ(listBar->value(), listAt);
    s.wheel(QPoint(240, 0));
    EXPECT_LT(stripBar->value(), stripAt);

    // Scrolled along, the strip asks for what came into view.
    stripBar->setValue(stripBar->maximum());
    QCoreApplication::processEvents();
    EXPECT_EQ(s.strip->shownRows().last, 39);
    EXPECT_EQ(s.strip->wantedRows().last, 39);
    EXPECT_GT(s.strip->wantedRows().first, 0);
}

// Right to left the first tile stands at the right and is the first in view.
TEST(TileStripView, RightToLeftStartsAtTheRight)
{
    tilestest::Env env(40);
    StripList s(env, Qt::RightToLeft);
    const QRect first = s.strip->visualRect(s.model.index(0));
    EXPECT_GT(first.left(), s.strip->viewport()->width() / 2);
    EXPECT_EQ(s.strip->shownRows().first, 0);
    s.strip->horizontalScrollBar()->setValue(s.strip->horizontalScrollBar()->maximum());
    QCoreApplication::processEvents();
    EXPECT_EQ(s.strip->shownRows().last, 39);
    EXPECT_TRUE(s.strip->viewport()->rect().intersects(s.strip->visualRect(s.model.index(39))));
}
