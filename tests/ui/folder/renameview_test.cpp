/*
 * Drives a RenameView over a Library through its own widgets: parts are found by object name,
 * clicked or typed into, and the template field, the library's template and the sample rows are
 * compared. Items and templates set on the library reach the view on a turn of the event loop, so
 * the tests process events before they read it; a preset click is checked without one. The rename
 * plan is built in the background and awaited by signal. The last test builds the view through the
 * section registry, with engines of its own.
 */
#include "ui/folder/renameview.h"

#include "core/library/library.h"
#include "fova-viewlab/fixtures/labengines.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "support/libstate_fixtures.h"
#include "support/waits.h"
#include "ui/folder/samplerow.h"
#include "ui/kit/elidedlabel.h"
#include "ui/kit/prominentbutton.h"
#include "ui/sectionviews.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimeZone>

#include <gtest/gtest.h>

using fovatest::libstate::makeItem;
using fovatest::libstate::publishItems;

namespace {

class RenameViewTest : public ::testing::Test {
protected:
    RenameViewTest() : lib(env.make())
    {
        // The zone is pinned because dates in the new names are compared as literal text; 08:00
        // UTC could be another day in the machine's own zone.
        sysclock::setTimeZone(QTimeZone::utc());
        view = std::make_unique<RenameView>(lib);
        view->resize(900, 700);
        // isVisible() is false for children of a window that is not shown, so without this
        // newNames() would always be empty.
        view->show();
    }
    ~RenameViewTest() override
    {
        // The view goes while the library it was built on is still alive. The zone is
        // process-wide, so it is put back for the tests that follow.
        view.reset();
        sysclock::setTimeZone(std::nullopt);
    }

    // EXPECT is used since ASSERT cannot return from a function with a result. A missing part is
    // therefore logged by name and null is returned, which a caller that dereferences it will
    // crash on.
    template <class W = QWidget>
    W* part(const QString& name) const
    {
        W* w = view->findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    QLineEdit* field() const { return part<QLineEdit>(QStringLiteral("rename.template")); }

    // The visible rows' new names, in order.
    QStringList newNames() const
    {
        QStringList out;
        // Every row widget must exist even when there are fewer items; the spare ones are only
        // hidden, so the size of the result is the number of rows in use.
        for (int i = 0; i < RenameView::kRows; ++i) {
            const auto* row = part<SampleRow>(QStringLiteral("rename.row%1").arg(i));
            if (row->isVisible())
                out << row->target()->text();
        }
        return out;
    }

    // n photos under dir, "IMG_0001.JPG"…, an hour apart from 2024-03-05 08:00 UTC.
    QList<MediaItem> items(int n, const QString& dir = QStringLiteral("/p")) const
    {
        // Ids and file numbers start at 1: i = 0 gives id 1 and IMG_0001.JPG, i = 99 gives
        // IMG_0100.JPG. The first 16 items fall on 5 March; the 17th is at midnight on the 6th.
        QList<MediaItem> out;
        for (int i = 0; i < n; ++i)
            out << makeItem(i + 1, dir + QStringLiteral("/IMG_%1.JPG").arg(i + 1, 4, 10, QLatin1Char('0')), 10,
                            MediaKind::photo, QDateTime(QDate(2024, 3, 5), QTime(8, 0), QTimeZone::utc()).addSecs(3600 * i),
                            DateSource::exif);
        return out;
    }

    // Declared first because lib is bound to what env.make() returns; members are built in this
    // order and destroyed in reverse.
    fovatest::libstate::Env env;
    Library& lib;
    std::unique_ptr<RenameView> view;
};

}  // namespace

TEST_F(RenameViewTest, PresetReplacesTheTemplateAndTheRowsAtOnce)
{
    publishItems(lib, items(2));
    QCoreApplication::processEvents();
    EXPECT_EQ(RenameView::presets().size(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(part<QPushButton>(QStringLiteral("rename.preset%1").arg(i))->text(), RenameView::presets().at(i));

    // Makes the field differ from every preset, so the click has something to replace.
    field()->setText(QStringLiteral("something else"));
    QTest::mouseClick(part<QPushButton>(QStringLiteral("rename.preset2")), Qt::LeftButton);
    // No turn of the event loop in between.
    EXPECT_EQ(field()->text(), QStringLiteral("{Y}-{M}-{D} {ad}"));
    EXPECT_EQ(lib.renameTemplate(), QStringLiteral("{Y}-{M}-{D} {ad}"));
    // The stored setting is written within the same click, not on a later turn.
    EXPECT_EQ(env.store.text(QStringLiteral("adSablon")), QStringLiteral("{Y}-{M}-{D} {ad}"));
    EXPECT_EQ(newNames(), (QStringList{"2024-03-05 IMG_0001.jpg", "2024-03-05 IMG_0002.jpg"}));

    QTest::mouseClick(part<QPushButton>(QStringLiteral("rename.preset3")), Qt::LeftButton);
    // This preset numbers by position instead of using the old stem, from 1 and padded to three
    // digits.
    EXPECT_EQ(newNames(), (QStringList{"2024-03-05_001.jpg", "2024-03-05_002.jpg"}));
}

TEST_F(RenameViewTest, TypingSetsTheEngineKeyByKeyAndKeepsTheCursor)
{
    publishItems(lib, items(1));
    lib.setRenameTemplate(QStringLiteral("A_B"));
    QCoreApplication::processEvents();
    ASSERT_EQ(field()->text(), QStringLiteral("A_B"));
    QStringList seen;
    QObject::connect(&lib, &Library::renameTemplateChanged, view.get(), [&] { seen << lib.renameTemplate(); });
    field()->setFocus();
    // Puts the cursor between "A_" and "B", so the keys land in the middle of the text.
    field()->setCursorPosition(2);
    QTest::keyClicks(field(), QStringLiteral("{n}"));
    EXPECT_EQ(seen, (QStringList{"A_{B", "A_{nB", "A_{n}B"}));
    QCoreApplication::processEvents();
    EXPECT_EQ(field()->text(), QStringLiteral("A_{n}B"));
    // Three characters typed at 2 end at 5. Had the library's change been written back with
    // setText(), the cursor would have jumped to the end, at 6.
    EXPECT_EQ(field()->cursorPosition(), 5);
    EXPECT_EQ(newNames(), QStringList{"A_001B.jpg"});

    // An engine change that is not the field's own sets the field.
    lib.setRenameTemplate(QStringLiteral("{Y}"));
    QCoreApplication::processEvents();
    EXPECT_EQ(field()->text(), QStringLiteral("{Y}"));
    EXPECT_EQ(newNames(), QStringList{"2024.jpg"});
}

TEST_F(RenameViewTest, OneRowPerItemUpToSix)
{
    // One view goes through all three sizes, so rows must appear as the list grows: 0, 3, then 6
    // for 10 items.
    for (const int n : {0, 3, 10}) {
        SCOPED_TRACE(n);
        publishItems(lib, items(n));
        QCoreApplication::processEvents();
        EXPECT_EQ(newNames().size(), std::min(6, n));
        EXPECT_EQ(part<ProminentButton>(QStringLiteral("rename.preview"))->isEnabled(), n > 0);
    }
    // The old name, and the new one as the engine gives it (clashes are the plan's).
    lib.setRenameTemplate(QStringLiteral("same"));
    QCoreApplication::processEvents();
    EXPECT_EQ(part<SampleRow>(QStringLiteral("rename.row5"))->name()->text(), QStringLiteral("IMG_0006.JPG"));
    // Ten items share one new name and the rows show it unnumbered.
    EXPECT_EQ(newNames(), QStringList(6, QStringLiteral("same.jpg")));
}

TEST_F(RenameViewTest, EmptyTemplateShowsTheOldStemWithALowerCaseExtension)
{
    publishItems(lib, items(2));
    QCoreApplication::processEvents();
    field()->setFocus();
    field()->selectAll();
    QTest::keyClick(field(), Qt::Key_Backspace);
    // QString() compares equal to any empty string, so null and empty both pass here.
    EXPECT_EQ(lib.renameTemplate(), QString());
    QCoreApplication::processEvents();
    EXPECT_EQ(newNames(), (QStringList{"IMG_0001.jpg", "IMG_0002.jpg"}));
}

TEST_F(RenameViewTest, PreviewAsksForTheRenamePlanInTheBackground)
{
    const QString dir = env.dir(QStringLiteral("p"));
    const QList<MediaItem> hundred = items(100, dir);
    lib.setSources({dir});
    publishItems(lib, hundred);
    QCoreApplication::processEvents();
    QTest::mouseClick(part<ProminentButton>(QStringLiteral("rename.preview")), Qt::LeftButton);
    // The busy text is set before the click returns, while the plan comes only with planChanged;
    // waiting for the signal is what makes the reads below valid.
    EXPECT_EQ(lib.busy(), std::optional<QString>(QStringLiteral("Plan hazırlanıyor…")));
    EXPECT_FALSE(lib.plan().has_value());
    ASSERT_TRUE(fovatest::waitForSignal(&lib, &Library::planChanged));
    ASSERT_TRUE(lib.plan().has_value());
    EXPECT_FALSE(lib.busy().has_value());
    const Plan& plan = *lib.plan();
    EXPECT_EQ(plan.title, QStringLiteral("Yeniden adlandır"));
    ASSERT_EQ(plan.steps.size(), 100);
    for (int i = 0; i < 100; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(plan.steps.at(i).action, Step::Action::rename);
        EXPECT_EQ(plan.steps.at(i).from, hundred.at(i).url);
        // The expected name comes from Library::renamed with the 1-based position, the same rule
        // the steps must follow: step 0 is number 1. Steps keep the order of the published items.
        EXPECT_EQ(plan.steps.at(i).to, paths::appending(dir, Library::renamed(hundred.at(i), lib.renameTemplate(), i + 1)));
    }
}

TEST(RenameViewRegistration, TheSectionShowsTheView)
{
    ASSERT_TRUE(SectionViews::has(Section::rename));
    fovatest::TempEnv env;
    LabEngines lab(env.root());
    // No parent is passed, so the unique_ptr is the sole owner. Being declared last, the widget is
    // destroyed before the engines it uses.
    std::unique_ptr<QWidget> w(SectionViews::factory(Section::rename)(lab.engines(), Section::rename, nullptr));
    EXPECT_NE(dynamic_cast<RenameView*>(w.get()), nullptr);
}
