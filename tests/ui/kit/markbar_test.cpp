/*
 * Drives a real MarkBar over a test Library and checks both directions: marks and items set on the
 * library must show up in the status text and the two buttons, and clicks on the buttons must
 * change the library. The fixture publishes five items and keeps one bar for the test. A change
 * made through the library reaches the bar only after an event-loop turn, so the tests mark,
 * process events and then read. The toggleMark test needs no bar and works on the library alone.
 */
#include "core/library/library.h"
#include "platform/text.h"
#include "support/libstate_fixtures.h"
#include "ui/kit/fitlabel.h"
#include "ui/kit/markbar.h"
#include "ui/kit/marks.h"
#include "ui/kit/prominentbutton.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using fovatest::libstate::makeItem;

namespace {

class MarkBarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The library comes from env, and lib only points at it. The items must be published
        // before a test marks anything, as sizes are summed from them.
        lib = &env.make();
        fovatest::libstate::publishItems(
            *lib, {makeItem(1, QStringLiteral("/a/1.jpg"), 1000), makeItem(2, QStringLiteral("/a/2.jpg"), 2500),
                   makeItem(3, QStringLiteral("/a/3.jpg"), 10), makeItem(5, QStringLiteral("/a/5.jpg"), 10),
                   makeItem(9, QStringLiteral("/a/9.jpg"), 10)});
        // The third argument becomes the title of the plan that the trash button makes. Its markup
        // lets a test see that the title arrives unchanged.
        bar = std::make_unique<MarkBar>(*lib, nullptr, QStringLiteral("Çöpe: <b>seçilenler</b>"));
    }

    // The engine's change signals refresh on the next event-loop turn.
    void mark(const QSet<qint64>& ids)
    {
        lib->setMarked(ids);
        QCoreApplication::processEvents();
    }

    QString status() const { return bar->status()->text(); }

    // Members are destroyed in reverse order, so the bar goes first, while env and the library it
    // refers to still exist.
    fovatest::libstate::Env env;
    Library* lib = nullptr;
    std::unique_ptr<MarkBar> bar;
};

}  // namespace

TEST_F(MarkBarTest, StatusButtonsAndSizes)
{
    struct Case {
        const char* name;
        QSet<qint64> marks;
        QString status;
        bool clearShown;
    } cases[] = {
        {"nothing marked", {}, QStringLiteral("Silmek istediklerine tıkla"), false},
        {"two known", {1, 2}, QStringLiteral("2 dosya işaretli · ") + text::byteCount(3500), true},
        // An id whose item left the list counts, and adds no size.
        {"one gone", {1, 999}, QStringLiteral("2 dosya işaretli · ") + text::byteCount(1000), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mark(c.marks);
        EXPECT_EQ(status(), c.status);
        // isHidden() tells whether the button itself was hidden. isVisible() would be false in
        // every case here, because the bar is never shown in this test.
        EXPECT_EQ(!bar->clearButton()->isHidden(), c.clearShown);
        EXPECT_EQ(bar->trashButton()->isEnabled(), c.clearShown);
    }
    EXPECT_EQ(bar->trashButton()->property("tint").toString(), QStringLiteral("red"));
    EXPECT_EQ(bar->status()->objectName(), QStringLiteral("markBar.status"));
    EXPECT_EQ(bar->clearButton()->objectName(), QStringLiteral("markBar.clear"));
    EXPECT_EQ(bar->trashButton()->objectName(), QStringLiteral("markBar.trash"));
}

TEST_F(MarkBarTest, TrashPlansTheMarksInAscendingOrder)
{
    // A QSet has no order of its own, so the ascending steps expected below cannot come from the
    // order written here.
    mark({9, 3, 5});
    bar->show();
    QTest::mouseClick(bar->trashButton(), Qt::LeftButton);
    // An assertion that ends the test, since the lines below dereference the plan.
    ASSERT_TRUE(lib->plan().has_value());
    EXPECT_EQ(lib->plan()->title, QStringLiteral("Çöpe: <b>seçilenler</b>"));
    QStringList from;
    for (const Step& s : lib->plan()->steps) {
        EXPECT_EQ(s.action, Step::Action::trash);
        from << s.from;
    }
    EXPECT_EQ(from, (QStringList{QStringLiteral("/a/3.jpg"), QStringLiteral("/a/5.jpg"), QStringLiteral("/a/9.jpg")}));
}

TEST_F(MarkBarTest, ClearEmptiesTheMarksAndDisablesTrashAtOnce)
{
    mark({1, 2});
    bar->show();
    // Created after mark(), so the count below covers the click alone.
    QSignalSpy changed(lib, &Library::markedChanged);
    QTest::mouseClick(bar->clearButton(), Qt::LeftButton);
    EXPECT_TRUE(lib->marked().isEmpty());
    EXPECT_EQ(changed.count(), 1);
    // Without an event-loop turn.
    EXPECT_FALSE(bar->trashButton()->isEnabled());
    EXPECT_TRUE(bar->clearButton()->isHidden());
    EXPECT_EQ(status(), QStringLiteral("Silmek istediklerine tıkla"));
}

TEST_F(MarkBarTest, FollowsTheItemsToo)
{
    mark({1, 2});
    // Item 1 leaves the list but its mark stays: two files are still counted, while only the 2500
    // bytes of item 2 are summed.
    fovatest::libstate::publishItems(*lib, {makeItem(2, QStringLiteral("/a/2.jpg"), 2500)});
    QCoreApplication::processEvents();
    EXPECT_EQ(status(), QStringLiteral("2 dosya işaretli · ") + text::byteCount(2500));
}

TEST(ToggleMark, TwiceLeavesTheMarksAsTheyWere)
{
    fovatest::libstate::Env env;
    Library& lib = env.make();
    lib.setMarked({4, 7});
    QSignalSpy changed(&lib, &Library::markedChanged);
    toggleMark(lib, 5);
    EXPECT_EQ(lib.marked(), (QSet<qint64>{4, 5, 7}));
    toggleMark(lib, 5);
    EXPECT_EQ(lib.marked(), (QSet<qint64>{4, 7}));
    toggleMark(lib, 4);
    toggleMark(lib, 4);
    EXPECT_EQ(lib.marked(), (QSet<qint64>{4, 7}));
    // One signal for each of the four toggles, whether it adds or removes the id.
    EXPECT_EQ(changed.count(), 4);
}

// Few marks among many items are looked up one by one, many are found in one pass over the items;
// both count the gone ids and sum only what the library knows.
TEST_F(MarkBarTest, SizesOfFewAndOfManyMarks)
{
    QList<MediaItem> items;
    // 999 never gets an item, so it raises the count and not the size.
    QSet<qint64> all{999};
    for (qint64 id = 0; id < 40; ++id) {
        // Sizes grow with the id: id 3 has 400 bytes and id 7 has 800, which gives the 1200
        // expected for the few marks.
        items << makeItem(id, QStringLiteral("/b/%1.jpg").arg(id), 100 * (id + 1));
        all.insert(id);
    }
    fovatest::libstate::publishItems(*lib, items);
    mark({3, 7, 999});
    EXPECT_EQ(status(), QStringLiteral("3 dosya işaretli · ") + text::byteCount(400 + 800));
    mark(all);
    // 40 items and the id 999 make 41 marks. The sizes 100, 200 up to 4000 add up to 100 * 820 =
    // 82000.
    EXPECT_EQ(status(), QStringLiteral("41 dosya işaretli · ") + text::byteCount(100 * 40 * 41 / 2));
}
