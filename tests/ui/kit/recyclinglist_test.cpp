#include "ui/kit/recyclinglist.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStringListModel>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int kRowHeight = 40;

QStringList rows(int n)
{
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << QStringLiteral("operation %1").arg(i);
    return out;
}

// A list of labels over a string model, 300 × 400: ten rows visible at a time.
struct Rig {
    QStringListModel model;
    std::unique_ptr<RecyclingList> list;
    int made = 0;
    int binds = 0;

    explicit Rig(int n) : model(rows(n))
    {
        list = std::make_unique<RecyclingList>(
            kRowHeight,
            [this](QWidget* parent) {
                ++made;
                return new QLabel(parent);
            },
            [this](QWidget* w, const QModelIndex& index) {
                ++binds;
                static_cast<QLabel*>(w)->setText(index.data().toString());
            });
        list->setModel(&model);
        list->resize(300, 400);
        list->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(list.get()));
    }

    QString shown(int row) const
    {
        auto* label = qobject_cast<QLabel*>(list->rowWidget(row));
        return label ? label->text() : QStringLiteral("<none>");
    }
    int offset() const { return list->verticalScrollBar()->value(); }
};

}  // namespace

TEST(RecyclingList, ScrollingToARowShowsItAtTheTop)
{
    Rig rig(1000);
    rig.list->scrollToRow(500);
    EXPECT_EQ(rig.list->firstVisibleRow(), 500);
    EXPECT_EQ(rig.shown(500), QStringLiteral("operation 500"));
    EXPECT_EQ(rig.list->rowWidget(500)->y(), 0);
    EXPECT_EQ(rig.shown(509), QStringLiteral("operation 509"));
    // One spare row on each side, none further.
    EXPECT_NE(rig.list->rowWidget(499), nullptr);
    EXPECT_NE(rig.list->rowWidget(510), nullptr);
    EXPECT_EQ(rig.list->rowWidget(498), nullptr);
    EXPECT_EQ(rig.list->rowWidget(0), nullptr);
}

TEST(RecyclingList, LiveWidgetsStayAtTheVisibleRowsPlusTwo)
{
    Rig rig(1000);
    QScrollBar* bar = rig.list->verticalScrollBar();
    const int madeBefore = rig.made;
    for (int offset : {0, 1, 39, 40, 555, 20000, 39559, bar->maximum()}) {
        SCOPED_TRACE(offset);
        bar->setValue(offset);
        EXPECT_LE(rig.list->liveWidgetCount(), rig.list->visibleRowCount() + 2);
        EXPECT_GE(rig.list->visibleRowCount(), 10);
        const int first = rig.list->firstVisibleRow();
        EXPECT_EQ(first, bar->value() / kRowHeight);
        EXPECT_EQ(rig.shown(first), QStringLiteral("operation %1").arg(first));
        EXPECT_EQ(rig.list->rowWidget(first)->y(), first * kRowHeight - bar->value());
    }
    // Scrolling over the whole list reuses the widgets: only the peak of rows ever needed is made.
    EXPECT_LE(rig.made - madeBefore, 2);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_LE(int(rig.list->viewport()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly).size()),
              rig.list->visibleRowCount() + 3);
}

TEST(RecyclingList, ARowCountChangeKeepsTheOffsetClamped)
{
    Rig rig(1000);
    rig.list->scrollToRow(500);
    const int before = rig.offset();

    // More rows, or fewer that still reach past the offset: the offset stays, the rows are rebound.
    rig.model.insertRows(0, 5);
    rig.model.setData(rig.model.index(0), QStringLiteral("new"));
    EXPECT_EQ(rig.offset(), before);
    EXPECT_EQ(rig.shown(500), QStringLiteral("operation 495"));
    rig.model.removeRows(0, 300);
    EXPECT_EQ(rig.offset(), before);
    EXPECT_EQ(rig.shown(500), QStringLiteral("operation 795"));

    // A reset to ten rows: they all fit, the offset is 0 and every row is shown.
    rig.model.setStringList(rows(10));
    EXPECT_EQ(rig.offset(), 0);
    EXPECT_EQ(rig.list->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(rig.list->firstVisibleRow(), 0);
    for (int row = 0; row < 10; ++row)
        EXPECT_EQ(rig.shown(row), QStringLiteral("operation %1").arg(row));
    EXPECT_EQ(rig.list->liveWidgetCount(), 10);

    // A reset to twenty rows past the end: clamped to the last page.
    rig.model.setStringList(rows(1000));
    rig.list->scrollToRow(990);
    rig.model.setStringList(rows(20));
    EXPECT_EQ(rig.offset(), 20 * kRowHeight - rig.list->viewport()->height());
    EXPECT_EQ(rig.shown(19), QStringLiteral("operation 19"));

    rig.model.setStringList({});
    EXPECT_EQ(rig.list->firstVisibleRow(), -1);
    EXPECT_EQ(rig.list->liveWidgetCount(), 0);
}

TEST(RecyclingList, ChangedDataRebindsOnlyItsRows)
{
    Rig rig(100);
    const int before = rig.binds;
    rig.model.setData(rig.model.index(3), QStringLiteral("changed"));
    EXPECT_EQ(rig.shown(3), QStringLiteral("changed"));
    EXPECT_EQ(rig.binds, before + 1);
    rig.model.setData(rig.model.index(80), QStringLiteral("far away"));
    EXPECT_EQ(rig.binds, before + 1);
}

TEST(RecyclingList, KeysAndTheWheelScroll)
{
    Rig rig(1000);
    QScrollBar* bar = rig.list->verticalScrollBar();
    rig.list->setFocus();
    QTest::keyClick(rig.list.get(), Qt::Key_Down);
    EXPECT_EQ(bar->value(), kRowHeight);
    QTest::keyClick(rig.list.get(), Qt::Key_PageDown);
    EXPECT_EQ(bar->value(), kRowHeight + rig.list->viewport()->height());
    QTest::keyClick(rig.list.get(), Qt::Key_Up);
    EXPECT_EQ(bar->value(), rig.list->viewport()->height());
    QTest::keyClick(rig.list.get(), Qt::Key_End);
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_EQ(rig.shown(999), QStringLiteral("operation 999"));
    QTest::keyClick(rig.list.get(), Qt::Key_Home);
    EXPECT_EQ(bar->value(), 0);

    // A wheel turn (the platform hands it on from a row widget to the viewport).
    QWidget* viewport = rig.list->viewport();
    const QPoint at = viewport->rect().center();
    QWheelEvent down(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &down);
    EXPECT_GT(bar->value(), 0);
}

// A row whose own button removes it: the list rebinds while the click handler runs, and nothing is
// deleted under it.
TEST(RecyclingList, ARowMayRemoveItselfFromItsOwnHandler)
{
    QStringListModel model(rows(30));
    RecyclingList list(
        kRowHeight,
        [&model](QWidget* parent) {
            auto* button = new QPushButton(parent);
            QObject::connect(button, &QPushButton::clicked, button, [&model, button] {
                model.removeRows(button->property("row").toInt(), 1);
                button->setText(button->text());  // still alive here
            });
            return button;
        },
        [](QWidget* w, const QModelIndex& index) {
            auto* button = static_cast<QPushButton*>(w);
            button->setText(index.data().toString());
            button->setProperty("row", index.row());
        });
    list.setModel(&model);
    list.resize(300, 200);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    for (int i = 0; i < 30; ++i) {
        auto* first = qobject_cast<QPushButton*>(list.rowWidget(0));
        ASSERT_NE(first, nullptr) << i;
        EXPECT_EQ(first->text(), QStringLiteral("operation %1").arg(i));
        QTest::mouseClick(first, Qt::LeftButton);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(list.liveWidgetCount(), 0);
}

// A list of buttons over 100 rows in an active window, so focus can move.
struct FocusRig {
    QWidget window;
    QStringListModel model{rows(100)};
    RecyclingList* list = new RecyclingList(
        kRowHeight, [](QWidget* parent) { return new QPushButton(parent); },
        [](QWidget* w, const QModelIndex& index) { static_cast<QPushButton*>(w)->setText(index.data().toString()); });

    FocusRig()
    {
        list->setModel(&model);
        (new QVBoxLayout(&window))->addWidget(list);
        window.resize(300, 400);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
};

TEST(RecyclingList, FocusMovingIntoTheSpareRowScrollsItIntoView)
{
    FocusRig rig;
    RecyclingList* list = rig.list;

    const int below = list->firstVisibleRow() + list->visibleRowCount();
    QWidget* spare = list->rowWidget(below);
    ASSERT_NE(spare, nullptr);
    spare->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(spare->hasFocus());
    EXPECT_EQ(list->verticalScrollBar()->value(), (below + 1) * kRowHeight - list->viewport()->height());
    EXPECT_EQ(list->rowWidget(below), spare);
    EXPECT_EQ(spare->geometry().bottom(), list->viewport()->height() - 1);
}

// After scrolling away and back the widgets show other rows than they were made for; Tab still goes
// row by row, and past the last row in view it brings the next one in.
TEST(RecyclingList, TabGoesInRowOrder)
{
    FocusRig rig;
    RecyclingList* list = rig.list;
    list->scrollToRow(50);
    list->scrollToRow(3);
    list->scrollToRow(0);

    list->rowWidget(0)->setFocus(Qt::TabFocusReason);
    for (int row = 1; row < 20; ++row) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
        ASSERT_NE(focused, nullptr) << row;
        EXPECT_EQ(focused->text(), QStringLiteral("operation %1").arg(row));
        EXPECT_EQ(focused, list->rowWidget(row));
        EXPECT_GE(focused->y(), 0);
        EXPECT_LE(focused->geometry().bottom(), list->viewport()->height() - 1);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), list->rowWidget(18));
}
