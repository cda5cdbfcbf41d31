#include "ui/tiles/tilegridview.h"

#include "ui/kit/theme.h"
#include "ui/tiles/foldertilemodel.h"
#include "ui/tiles/tiledelegate.h"
#include "ui/tiles/tilespinner.h"

#include "support/libstate_fixtures.h"
#include "tilefixture.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int kSide = 128;

QList<qint64> firstIds(int n)
{
    QList<qint64> ids;
    ids.reserve(n);
    for (int i = 0; i < n; ++i)
        ids << i;
    return ids;
}

// A grid of 950 × 720 over the items of an Env, marks on.
struct Grid {
    explicit Grid(tilestest::Env& env, int rows, QSize size = {950, 720})
        : model(env.library(), env.cache), view(std::make_unique<TileGridView>(kSide))
    {
        model.setMarking(true);
        model.setIds(firstIds(rows));
        view->setTileModel(&model);
        view->resize(size);
        view->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        QCoreApplication::processEvents();
    }
    QPoint centreOf(int row) const { return view->squareRect(row).center(); }

    FolderTileModel model;
    std::unique_ptr<TileGridView> view;
};

void send(QWidget* w, QEvent::Type type, Qt::MouseButton button, QPoint pos)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent e(type, pos, w->mapToGlobal(pos), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// What a double click delivers to a widget: press, release, double click, release.
void doubleClick(QWidget* w, QPoint pos)
{
    send(w, QEvent::MouseButtonPress, Qt::LeftButton, pos);
    send(w, QEvent::MouseButtonRelease, Qt::LeftButton, pos);
    send(w, QEvent::MouseButtonDblClick, Qt::LeftButton, pos);
    send(w, QEvent::MouseButtonRelease, Qt::LeftButton, pos);
}

}  // namespace

TEST(TileGridView, ColumnsAdaptAndSquaresSitInTheMiddleOfTheirCells)
{
    tilestest::Env env(40);
    Grid g(env, 40);
    EXPECT_EQ(g.view->columns(), 6);
    const QRect cell = g.view->visualRect(g.model.index(7));
    const QRect square = g.view->squareRect(7);
    EXPECT_EQ(square.size(), QSize(kSide, kSide));
    EXPECT_LE(std::abs(square.center().x() - cell.center().x()), 1);
    EXPECT_LE(std::abs(square.center().y() - cell.center().y()), 1);
    EXPECT_EQ(g.view->visualRect(g.model.index(6)).left(), g.view->visualRect(g.model.index(0)).left());  // row 6 wraps
    g.view->resize(500, 720);
    QCoreApplication::processEvents();
    EXPECT_EQ(g.view->columns(), 3);
    EXPECT_EQ(g.view->visualRect(g.model.index(3)).left(), g.view->visualRect(g.model.index(0)).left());
}

TEST(TileGridView, ReleasesInTheSquareToggleMarks)
{
    tilestest::Env env(20);
    Grid g(env, 20);
    Library& lib = env.library();
    QWidget* vp = g.view->viewport();
    QSignalSpy clicked(g.view.get(), &TileViewBase::tileClicked);

    QTest::mouseClick(vp, Qt::LeftButton, {}, g.centreOf(2));
    EXPECT_EQ(lib.marked(), QSet<qint64>({2}));
    QTest::mouseClick(vp, Qt::LeftButton, {}, g.view->squareRect(2).topLeft() + QPoint(2, 2));
    EXPECT_TRUE(lib.marked().isEmpty());

    // The margin of the cell and other buttons do nothing; nor does a press dragged to another tile.
    const QRect square = g.view->squareRect(3);
    QTest::mouseClick(vp, Qt::LeftButton, {}, QPoint(square.right() + 4, square.center().y()));
    QTest::mouseClick(vp, Qt::LeftButton, {}, QPoint(square.center().x(), square.bottom() + 4));
    QTest::mouseClick(vp, Qt::RightButton, {}, g.centreOf(3));
    QTest::mouseClick(vp, Qt::MiddleButton, {}, g.centreOf(3));
    QTest::mousePress(vp, Qt::LeftButton, {}, g.centreOf(3));
    QTest::mouseRelease(vp, Qt::LeftButton, {}, g.centreOf(4));
    EXPECT_TRUE(lib.marked().isEmpty());
    EXPECT_EQ(clicked.count(), 2);

    // Each release of a double click toggles.
    doubleClick(vp, g.centreOf(5));
    EXPECT_TRUE(lib.marked().isEmpty());
    EXPECT_EQ(clicked.count(), 4);
    send(vp, QEvent::MouseButtonPress, Qt::LeftButton, g.centreOf(5));
    send(vp, QEvent::MouseButtonRelease, Qt::LeftButton, g.centreOf(5));
    send(vp, QEvent::MouseButtonDblClick, Qt::LeftButton, g.centreOf(5));
    EXPECT_EQ(lib.marked(), QSet<qint64>({5}));

    // A model without marks ignores clicks (the view still tells of them) and shows no indicator.
    g.model.setMarking(false);
    lib.setMarked({});
    QTest::mouseClick(vp, Qt::LeftButton, {}, g.centreOf(6));
    EXPECT_TRUE(lib.marked().isEmpty());
    EXPECT_EQ(g.model.face(6).look.indicator, TileLook::Indicator::none);
    EXPECT_FALSE(g.model.data(g.model.index(6), TileModelBase::MarkedRole).isValid());
    EXPECT_EQ(clicked.last().at(0).toInt(), 6);
}

// One grab of a best and marked tile: its frame pixel is green and its picture dimmed.
TEST(TileGridView, BestAndMarkedTileOnScreen)
{
    tilestest::Env env(10);
    Grid g(env, 10);
    g.model.setBestIds({0});
    env.library().setMarked({0});
    ASSERT_TRUE(tilestest::settle(env.cache));
    const QImage shot = g.view->viewport()->grab().toImage();
    const QRect sq = g.view->squareRect(0);
    const QColor bg = g.view->viewport()->palette().color(QPalette::Window);
    auto mix = [](QColor a, QColor b, qreal t) {
        return QColor::fromRgbF(float(a.redF() * t + b.redF() * (1 - t)), float(a.greenF() * t + b.greenF() * (1 - t)),
                                float(a.blueF() * t + b.blueF() * (1 - t)));
    };
    auto near = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 16;
    };
    const QColor frame = shot.pixelColor(sq.left() + 1, sq.center().y());
    EXPECT_TRUE(near(frame, mix(Theme::color(PaletteColor::green), bg, 0.55))) << frame.name().toStdString();
    const QColor middle = shot.pixelColor(sq.center() + QPoint(20, 20));
    EXPECT_TRUE(near(middle, mix(tilestest::Env::colorOf(0), bg, 0.55))) << middle.name().toStdString();
    const QColor plain = shot.pixelColor(g.view->squareRect(1).center() + QPoint(20, 20));
    EXPECT_TRUE(near(plain, tilestest::Env::colorOf(1))) << plain.name().toStdString();
}

// A thumbnail that cannot be made shows the static glyph, not a spinner for ever, and the spinner
// clock stops asking for that tile.
TEST(TileGridView, FailedLoadShowsTheGlyphAndStopsTheSpinner)
{
    tilestest::Env env(8);
    env.failing = {0};
    env.delayMs = 30;
    Grid g(env, 8);
    EXPECT_TRUE(g.view->spinningRows().contains(0));
    EXPECT_TRUE(TileSpinnerClock::shared().subscribed(g.view.get()));
    EXPECT_TRUE(TileSpinnerClock::shared().running());
    ASSERT_TRUE(tilestest::settle(env.cache));
    EXPECT_EQ(g.model.face(0).picture, TileFace::Picture::none);
    EXPECT_EQ(g.model.face(1).picture, TileFace::Picture::image);
    EXPECT_TRUE(g.view->spinningRows().isEmpty());
    EXPECT_FALSE(TileSpinnerClock::shared().subscribed(g.view.get()));
    EXPECT_FALSE(TileSpinnerClock::shared().running());

    // On screen: the placeholder with the glyph, the same from one moment to the next.
    const QRect sq = g.view->squareRect(0);
    const QImage first = g.view->viewport()->grab(sq).toImage();
    int marks = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x)
            marks += first.pixelColor(x, y) != first.pixelColor(4, sq.height() / 2);
    EXPECT_GT(marks, 20);  // the glyph (and the frame)
    EXPECT_EQ(g.view->viewport()->grab(sq).toImage(), first);
}

// Only the tiles in view and a row either side are asked for, even among 100,000.
TEST(TileGridView, AsksForTheVisibleTilesAndOneRowEitherSide)
{
    tilestest::Env env(100000);
    Grid g(env, 100000);
    ASSERT_TRUE(tilestest::settle(env.cache));
    const TileViewBase::Range shown = g.view->shownRows();
    const int columns = g.view->columns();
    EXPECT_EQ(shown.first, 0);
    EXPECT_GE(shown.count(), columns * 5);
    EXPECT_LE(env.cache.stats().requested, shown.count() + 2 * columns);
    EXPECT_EQ(g.view->wantedRows(), (TileViewBase::Range{0, shown.last + columns}));

    // Scrolled into the middle: the range moves with a row either side, the rest is dropped.
    g.view->verticalScrollBar()->setValue(g.view->verticalScrollBar()->maximum() / 2);
    ASSERT_TRUE(tilestest::settle(env.cache));
    const TileViewBase::Range middle = g.view->shownRows();
    EXPECT_GT(middle.first, 40000);
    EXPECT_EQ(g.view->wantedRows(), (TileViewBase::Range{middle.first - columns, middle.last + columns}));
    for (int r = middle.first; r <= middle.last; ++r)
        ASSERT_EQ(g.model.face(r).picture, TileFace::Picture::image) << r;
    EXPECT_LE(env.cache.stats().requested, 2 * (shown.count() + 2 * columns));
}

// Three quick jumps on a slow disk: what scrolled away is cancelled, so no more than the three
// ranges and one decode per worker are made.
TEST(TileGridView, QuickJumpsCancelWhatScrolledAway)
{
    tilestest::Env env(100000);
    env.delayMs = 5;
    Grid g(env, 100000);
    QScrollBar* bar = g.view->verticalScrollBar();
    const int wanted = g.view->wantedRows().count();
    for (int jump : {1, 2, 3}) {
        bar->setValue(bar->maximum() / 4 * jump);
        QCoreApplication::processEvents();
    }
    ASSERT_TRUE(tilestest::settle(env.cache));
    const ThumbCache::Stats s = env.cache.stats();
    EXPECT_LE(s.decoded, 3 * wanted + 6) << "cancelled " << s.cancelled;
    EXPECT_GT(s.cancelled, 0);
    const TileViewBase::Range last = g.view->shownRows();
    for (int r = last.first; r <= last.last; ++r)
        ASSERT_EQ(g.model.face(r).picture, TileFace::Picture::image) << r;
}

// A path whose thumbnail could not be made is asked for once, though it scrolls away and back and
// the items are published again; a new path for the item is asked for.
TEST(TileGridView, AFailingPathIsAskedForOnce)
{
    tilestest::Env env(500);
    env.failing = {0};
    Grid g(env, 500);
    ASSERT_TRUE(tilestest::settle(env.cache));
    g.view->verticalScrollBar()->setValue(g.view->verticalScrollBar()->maximum());
    ASSERT_TRUE(tilestest::settle(env.cache));
    EXPECT_FALSE(g.view->wantedRows().first <= 0);
    g.view->verticalScrollBar()->setValue(0);
    ASSERT_TRUE(tilestest::settle(env.cache));
    fovatest::libstate::publishItems(env.library(), env.library().items());
    ASSERT_TRUE(tilestest::settle(env.cache));
    EXPECT_EQ(env.calls(0), 1);
    EXPECT_EQ(g.model.face(0).picture, TileFace::Picture::none);

    QList<MediaItem> items = env.library().items();
    items[0].url = tilestest::pathOf(0) + QStringLiteral(".moved.jpg");
    fovatest::libstate::publishItems(env.library(), items);
    ASSERT_TRUE(tilestest::settle(env.cache));
    EXPECT_EQ(env.calls(0), 2);
}

// A moved file keeps its picture until the one of its new path arrives.
TEST(TileGridView, AMovedFileKeepsItsPictureUntilTheNewOneArrives)
{
    tilestest::Env env(10);
    Grid g(env, 10);
    ASSERT_TRUE(tilestest::settle(env.cache));
    const qint64 before = g.model.face(0).image.cacheKey();
    env.delayMs = 40;
    QList<MediaItem> items = env.library().items();
    items[0].url = QStringLiteral("/t/Yeni/IMG_0.jpg");
    fovatest::libstate::publishItems(env.library(), items);
    QCoreApplication::processEvents();
    EXPECT_EQ(g.model.face(0).picture, TileFace::Picture::image);
    EXPECT_EQ(g.model.face(0).image.cacheKey(), before);
    EXPECT_TRUE(g.view->spinningRows().isEmpty());
    ASSERT_TRUE(tilestest::settle(env.cache));
    EXPECT_EQ(g.model.face(0).picture, TileFace::Picture::image);
    EXPECT_NE(g.model.face(0).image.cacheKey(), before);
}

// Hidden, the grid asks for nothing and its loads are cancelled.
TEST(TileGridView, HiddenAsksForNothing)
{
    tilestest::Env env(100);
    env.delayMs = 20;
    Grid g(env, 100);
    EXPECT_GT(env.cache.stats().pending, 0);
    g.view->hide();
    EXPECT_TRUE(g.view->wantedRows().empty());
    EXPECT_EQ(env.cache.stats().pending, 0);
}

namespace {

// Counts the full layouts QListView makes (of every row).
class CountingGrid : public TileGridView {
public:
    CountingGrid() : TileGridView(kSide) {}
    void doItemsLayout() override
    {
        ++layouts;
        TileGridView::doItemsLayout();
    }
    int layouts = 0;
};

}  // namespace

// Pictures arriving, marks changing and scrolling repaint tiles; none of them lays the 100,000 rows
// out again (a dataChanged would, on every scroll step).
TEST(TileGridView, ChangesRepaintWithoutLayingEveryRowOut)
{
    tilestest::Env env(100000);
    FolderTileModel model(env.library(), env.cache);
    model.setMarking(true);
    model.setIds(firstIds(100000));
    CountingGrid grid;
    grid.setTileModel(&model);
    grid.resize(950, 720);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    ASSERT_TRUE(tilestest::settle(env.cache));
    const int afterShow = grid.layouts;
    QScrollBar* bar = grid.verticalScrollBar();
    for (int page = 1; page <= 3; ++page) {
        bar->setValue(bar->value() + bar->pageStep());
        ASSERT_TRUE(tilestest::settle(env.cache));
    }
    const int row = grid.shownRows().first;
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.squareRect(row).center());
    QCoreApplication::processEvents();
    EXPECT_EQ(env.library().marked(), QSet<qint64>({model.idAt(row)}));
    model.setBestIds({model.idAt(row)});
    QCoreApplication::processEvents();
    EXPECT_EQ(grid.layouts, afterShow);
}
