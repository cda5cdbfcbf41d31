/*
 * Checks how the main window turns pending values, a plan in the library or a delete or album plan
 * in the Photos port, into one visible sheet at a time. The link works both ways: dismissing a
 * sheet clears its value, and clearing the value closes the sheet. The sheet changes within the
 * call that changes the value, but the old dialog is deleted later, so tests hold it in a QPointer
 * and call settle() before they expect it gone.
 */
#include "ui/sheethost.h"

#include "support/libplans_fixtures.h"
#include "support/waits.h"
#include "ui/mainwindow.h"
#include "ui/support/framefixture.h"
#include "ui/support/scopedviews.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using fovatest::FrameFixture;
using fovatest::ScopedViews;

namespace {

// Names dir/0.jpg, dir/1.jpg and so on without creating them, so these plans are for showing; the
// apply test builds its own around a file from the environment.
Plan planOf(const QString& title, int steps, const QString& dir)
{
    Plan p;
    p.title = title;
    for (int i = 0; i < steps; ++i)
        p.steps << fovatest::step(Step::Action::trash, dir + QStringLiteral("/%1.jpg").arg(i));
    return p;
}

QList<QDialog*> visibleDialogs()
{
    QList<QDialog*> out;
    // The list includes hidden windows and those with a parent, so the visibility check is what
    // leaves out a closed sheet still waiting for deletion.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible())
            out << d;
    return out;
}

// Runs the deferred deletions that are due.
void settle()
{
    // processEvents() alone may leave a deleteLater() made outside an event loop undone, so these
    // events are sent by type first; the null receiver means every object.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// A sheet made by a registered factory, named after its kind.
SheetHost::Factory namedSheet(const QString& name)
{
    // The name is captured by value because the factory is called after namedSheet has returned.
    return [name](const Engines&, QWidget* parent) {
        auto* d = new QDialog(parent);
        d->setObjectName(name);
        return d;
    };
}

class Sheets : public ::testing::Test {
protected:
    void SetUp() override
    {
        f.app().start();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        dir = f.env.dir(QStringLiteral("Foto"));
    }

    // Asked afresh each time, since the host may have put another dialog in place of the last one.
    QDialog* sheet() const { return w.sheets().sheet(); }

    // The order of these members counts: w is bound through f, so f comes first, and views is
    // built before f and destroyed after it, which keeps its registrations until the window is
    // gone.
    ScopedViews views;
    FrameFixture f;
    MainWindow& w = f.app().mainWindow();
    QString dir;
};

}  // namespace

TEST_F(Sheets, PlanOpensOneWindowModalPlaceholder)
{
    EXPECT_EQ(sheet(), nullptr);
    // The title holds markup on purpose: with the PlainText check below, the tags must appear as
    // typed and load no picture.
    f.lib().setPlan(planOf(QStringLiteral("<img src=x.png>Çöpe at"), 3, dir));
    ASSERT_NE(sheet(), nullptr);
    EXPECT_EQ(visibleDialogs(), QList<QDialog*>{sheet()});
    EXPECT_EQ(sheet()->windowModality(), Qt::WindowModal);
    EXPECT_EQ(sheet()->parentWidget(), &w);
    EXPECT_EQ(sheet()->size(), SheetHost::kPlaceholderSize);
    EXPECT_EQ(w.sheets().shownKind(), SheetHost::Kind::plan);

    auto* title = sheet()->findChild<QLabel*>(QStringLiteral("sheet.title"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "<img src=x.png>Çöpe at");
    EXPECT_EQ(title->textFormat(), Qt::PlainText);
    EXPECT_EQ(sheet()->findChild<QLabel*>(QStringLiteral("sheet.steps"))->text(), "3 adım");
    EXPECT_EQ(sheet()->findChild<QPushButton*>(QStringLiteral("sheet.cancel"))->text(), "Vazgeç");
    auto* apply = sheet()->findChild<QPushButton*>(QStringLiteral("sheet.apply"));
    EXPECT_EQ(apply->text(), "Uygula");
    // Being the default button is what lets the Return key apply the plan in the last test.
    EXPECT_TRUE(apply->isDefault());
}

TEST_F(Sheets, EscapeClearsThePlanAndFreesTheSheet)
{
    f.lib().setPlan(planOf(QStringLiteral("Çöpe at"), 1, dir));
    QPointer<QDialog> d = sheet();
    ASSERT_TRUE(d);
    QTest::keyClick(d, Qt::Key_Escape);
    EXPECT_FALSE(f.lib().plan());
    EXPECT_EQ(sheet(), nullptr);
    settle();
    EXPECT_TRUE(d.isNull());
}

TEST_F(Sheets, PlanClearedElsewhereClosesAndFreesAfterTheLoop)
{
    f.lib().setPlan(planOf(QStringLiteral("Çöpe at"), 1, dir));
    QPointer<QDialog> d = sheet();
    ASSERT_TRUE(d);
    f.lib().setPlan(std::nullopt);
    // The object must outlive the clearing, which can start in one of the sheet's own handlers;
    // deleting it there would destroy the sender of the running signal.
    ASSERT_FALSE(d.isNull());
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(visibleDialogs().isEmpty());
    settle();
    EXPECT_TRUE(d.isNull());
}

TEST_F(Sheets, NewPlanWhileOpenRebuildsTheSheet)
{
    f.lib().setPlan(planOf(QStringLiteral("Bir"), 1, dir));
    QPointer<QDialog> first = sheet();
    f.lib().setPlan(planOf(QStringLiteral("İki"), 2, dir));
    ASSERT_NE(sheet(), nullptr);
    // Compared before settle(): once the first dialog is deleted, first.data() is null and any new
    // sheet would pass.
    EXPECT_NE(sheet(), first.data());
    EXPECT_EQ(sheet()->findChild<QLabel*>(QStringLiteral("sheet.title"))->text(), "İki");
    EXPECT_EQ(visibleDialogs().size(), 1);
    settle();
    EXPECT_TRUE(first.isNull());
}

TEST_F(Sheets, OneAtATimeInTheOrderPlanDeleteAlbum)
{
    views.sheet(SheetHost::Kind::photosDelete, namedSheet(QStringLiteral("test.delete")));
    views.sheet(SheetHost::Kind::photosAlbum, namedSheet(QStringLiteral("test.album")));
    // The values are set from the lowest rank to the highest, so each one has to displace the
    // sheet that is up while the displaced values stay pending.
    f.photos.setAlbumPlan(QList<PhotosPort::AlbumLine>{{{QStringLiteral("Fova")}, QStringLiteral("2024"), 3}});
    ASSERT_NE(sheet(), nullptr);
    EXPECT_EQ(sheet()->objectName(), "test.album");
    f.photos.setDeletePlan(4);
    EXPECT_EQ(sheet()->objectName(), "test.delete");
    f.lib().setPlan(planOf(QStringLiteral("Çöpe at"), 1, dir));
    EXPECT_EQ(w.sheets().shownKind(), SheetHost::Kind::plan);
    EXPECT_EQ(visibleDialogs().size(), 1);

    // Rejecting each clears only its own value, and the next comes up.
    sheet()->reject();
    EXPECT_FALSE(f.lib().plan());
    ASSERT_NE(sheet(), nullptr);
    EXPECT_EQ(sheet()->objectName(), "test.delete");
    // The three sheets are left by reject(), Escape and close() in turn, so each way out has to
    // clear the value behind it.
    QTest::keyClick(sheet(), Qt::Key_Escape);
    // Exactly one clear: closing the sheet must not report the dismissal a second time.
    EXPECT_EQ(f.photos.deleteClears, 1);
    EXPECT_FALSE(f.photos.deletePlanSize());
    ASSERT_NE(sheet(), nullptr);
    EXPECT_EQ(sheet()->objectName(), "test.album");
    sheet()->close();
    EXPECT_EQ(f.photos.albumClears, 1);
    EXPECT_EQ(sheet(), nullptr);
    settle();
    EXPECT_TRUE(visibleDialogs().isEmpty());
}

TEST_F(Sheets, PhotosKindsWithoutASheetShowNothing)
{
    f.photos.setDeletePlan(2);
    // An empty list is still a set value, unlike nullopt; nothing shows because neither kind has a
    // factory yet.
    f.photos.setAlbumPlan(QList<PhotosPort::AlbumLine>{});
    EXPECT_EQ(sheet(), nullptr);
    // A change of the port that leaves the pending value as it was keeps the same sheet.
    views.sheet(SheetHost::Kind::photosDelete, namedSheet(QStringLiteral("test.delete")));
    // The change signal makes the host look again, and the delete plan of 2 that is still pending
    // now has a factory.
    f.photos.setBusy(QStringLiteral("x"));
    QPointer<QDialog> d = sheet();
    ASSERT_TRUE(d);
    f.photos.setBusy(std::nullopt);
    EXPECT_EQ(sheet(), d.data());
    // From 2 to 5 the kind stays the same but the value differs, so the sheet is built anew.
    f.photos.setDeletePlan(5);
    EXPECT_NE(sheet(), d.data());
}

// "Uygula" hands the plan back; the sheet goes once the engine clears the plan, and is still alive
// in the handler that caused it.
TEST_F(Sheets, ApplyRunsAndTheSheetOutlivesItsHandler)
{
    const QString file = f.env.file(QStringLiteral("Foto/a.jpg"));
    Plan plan;
    plan.title = QStringLiteral("Çöpe at");
    plan.steps = {fovatest::step(Step::Action::trash, file)};
    f.lib().setPlan(plan);
    QPointer<QDialog> d = sheet();
    ASSERT_TRUE(d);
    auto* apply = d->findChild<QPushButton*>(QStringLiteral("sheet.apply"));
    bool aliveInHandler = false;
    // Slots run in the order of connection, so this one follows the sheet's own handler, when the
    // plan has already been handed over.
    QObject::connect(apply, &QPushButton::clicked, [&] { aliveInHandler = !d.isNull(); });

    QTest::keyClick(d, Qt::Key_Return);
    EXPECT_TRUE(aliveInHandler);
    EXPECT_FALSE(f.lib().plan());
    // The operation goes on after the click: the sheet is gone while busy still shows the title.
    // lastOp is therefore read only after applyFinished.
    EXPECT_EQ(f.lib().busy(), "Çöpe at…");
    EXPECT_EQ(sheet(), nullptr);
    ASSERT_TRUE(fovatest::waitForSignal(&f.lib(), &Library::applyFinished));
    settle();
    EXPECT_TRUE(d.isNull());
    ASSERT_TRUE(f.lib().lastOp());
    EXPECT_EQ(f.lib().lastOp()->title, "Çöpe at");
}
