/*
 * Checks the history view against a real journal in a temporary folder: what each row shows, how
 * the list follows the journal, and what a running job locks. Each test fills the journal, either
 * from a lab fixture or by saving operations itself, and then shows the view on top of it. Later
 * changes go through the journal or the library, never directly to the view, and the event loop
 * must run before the result is checked. Rows are reached by their number, which is part of their
 * widgets' names.
 */
#include "ui/folder/historyview.h"

#include "fova-viewlab/fixtures/labengines.h"
#include "fova-viewlab/fixtures/labfixtures.h"
#include "support/tempenv.h"
#include "ui/engines.h"
#include "ui/folder/historyrow.h"
#include "ui/kit/emptyview.h"
#include "ui/kit/fitlabel.h"
#include "ui/kit/iconbadge.h"
#include "ui/kit/recyclinglist.h"
#include "ui/kit/theme.h"
#include "ui/kit/urlopener.h"
#include "ui/sectionviews.h"

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimeZone>
#include <QToolButton>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Every step gets a target, whatever its action, so only the action tells the steps apart.
Step step(Step::Action action, const QString& name)
{
    Step s;
    s.action = action;
    s.from = QStringLiteral("/foto/") + name;
    s.to = QStringLiteral("/foto/2026/03/") + name;
    return s;
}

// Steps and failures are counted separately, so an operation can have failures without steps. The
// date is fixed because the rows' texts are compared with it.
Operation operation(int steps, int failures, bool undone, Step::Action action = Step::Action::move)
{
    Operation op;
    op.date = QDateTime(QDate(2026, 3, 14), QTime(16, 40), QTimeZone::utc());
    op.title = QStringLiteral("Tarihe göre klasörlere taşı");
    for (int i = 0; i < steps; ++i)
        op.steps << step(action, QStringLiteral("IMG_%1.JPG").arg(i));
    for (int i = 0; i < failures; ++i)
        op.failed << QStringLiteral("IMG_9%1.JPG: izin yok").arg(i);
    op.undone = undone;
    return op;
}

// A history view over lab engines in a folder of their own, shown at the lab's size.
struct Rig {
    // Order matters: the view is destroyed before the engines it refers to, and the folder last.
    fovatest::TempEnv env;
    std::unique_ptr<LabEngines> engines = std::make_unique<LabEngines>(env.root());
    std::unique_ptr<HistoryView> view;

    // Returns void because gtest's ASSERT macros leave only the function they stand in. If the
    // fixture fails, show() is not reached and the view stays null.
    void build(const QString& fixture = QStringLiteral("empty"))
    {
        QString message;
        ASSERT_EQ(LabFixtures::build(fixture, *engines, &message), LabFixtures::Outcome::built) << message.toStdString();
        show();
    }
    // Separate from build(), so that a test can save its own operations first and have them there
    // when the view is made.
    void show()
    {
        view = std::make_unique<HistoryView>(engines->journal, engines->library);
        view->resize(950, 720);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        settle();
    }
    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QApplication::sendPostedEvents();
            QApplication::processEvents();
        }
    }
    template <class W>
    W* part(int row, const char* name) const
    {
        // Row and part make up the name, such as "history.row0.undo". Null when that row has no
        // live widget.
        return view->findChild<W*>(QStringLiteral("history.row%1.%2").arg(row).arg(QLatin1String(name)));
    }
    HistoryRow* row(int n) const { return qobject_cast<HistoryRow*>(view->list()->rowWidget(n)); }
};

// An operation's first action, or none for an operation without steps, and the symbol expected for
// it.
struct Icon {
    const char* name;
    std::optional<Step::Action> first;
    const char* symbol;
};

}  // namespace

TEST(HistoryView, SymbolByTheFirstStep)
{
    const Icon table[] = {
        {"none", std::nullopt, "folder"},
        {"move", Step::Action::move, "folder"},
        {"copy", Step::Action::copy, "doc.on.doc"},
        {"trash", Step::Action::trash, "trash"},
        {"rename", Step::Action::rename, "character.cursor.ibeam"},
    };
    for (const Icon& c : table) {
        SCOPED_TRACE(c.name);
        Operation op = operation(0, 0, false);
        if (c.first)
            op.steps = {step(*c.first, QStringLiteral("a.jpg")), step(Step::Action::move, QStringLiteral("b.jpg"))};
        EXPECT_EQ(HistoryView::icon(op), QString::fromLatin1(c.symbol));
    }
}

TEST(HistoryView, RowsShowTheirOperation)
{
    struct Case {
        const char* name;
        Operation op;
        const char* ends;
    };
    // Failures are added to the text only when there are some, and the note on undoing comes last:
    // 3 steps with 2 failures, undone, end in "· 2 sorun · geri alındı".
    const Case table[] = {
        {"3 steps", operation(3, 0, false), "· 3 dosya"},
        {"2 failures", operation(3, 2, false), "· 3 dosya · 2 sorun"},
        {"undone, 2 failures", operation(3, 2, true), "· 2 sorun · geri alındı"},
        {"no steps", operation(0, 0, false), "· 0 dosya"},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        Rig rig;
        // Saved before the view exists, so the row is there from the first layout.
        ASSERT_TRUE(rig.engines->journal.save(c.op));
        rig.show();
        HistoryRow* row = rig.row(0);
        ASSERT_NE(row, nullptr);
        auto* title = rig.part<FitLabel>(0, "title");
        auto* detail = rig.part<FitLabel>(0, "detail");
        auto* undo = rig.part<QPushButton>(0, "undo");
        ASSERT_TRUE(title && detail && undo && rig.part<QToolButton>(0, "menu"));
        EXPECT_EQ(title->text(), c.op.title);
        EXPECT_TRUE(detail->text().endsWith(QString::fromUtf8(c.ends))) << detail->text().toStdString();
        EXPECT_TRUE(detail->text().startsWith(QStringLiteral("14 Mar 2026 "))) << detail->text().toStdString();
        EXPECT_EQ(title->font().strikeOut(), c.op.undone);
        // An undone operation has its title struck out and a gray badge, and offers no second
        // undo.
        EXPECT_EQ(undo->isVisible(), !c.op.undone);
        auto* badge = row->findChild<IconBadge*>();
        ASSERT_NE(badge, nullptr);
        EXPECT_EQ(badge->color(), Theme::color(c.op.undone ? PaletteColor::gray : PaletteColor::teal));
        EXPECT_EQ(badge->symbol(), QStringLiteral("folder"));
    }
}

TEST(HistoryView, EmptyJournalSaysSoAndTheListFollowsTheJournal)
{
    Rig rig;
    rig.build();
    auto* pages = rig.view->findChild<QStackedWidget*>();
    ASSERT_NE(pages, nullptr);
    auto* empty = rig.view->findChild<EmptyView*>(QStringLiteral("history.empty"));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(pages->currentWidget(), empty);
    EXPECT_EQ(empty->text(), QStringLiteral("Henüz bir işlem yapılmadı."));

    // Saved while the empty page is showing; the view has to switch to the list by itself.
    rig.engines->journal.save(operation(2, 0, false));
    rig.settle();
    EXPECT_EQ(pages->currentWidget(), rig.view->list());
    EXPECT_EQ(rig.view->list()->rowCount(), 1);
    EXPECT_EQ(rig.view->findChild<QWidget*>(QStringLiteral("history.list")), rig.view->list());
}

TEST(HistoryView, EveryUndoIsDisabledWhileAJobRuns)
{
    Rig rig;
    rig.build(QStringLiteral("journal:12"));
    // Collected anew for each check instead of being kept, as rows may get other widgets. Rows
    // without a widget and undone operations, whose button is hidden, are left out.
    auto undoButtons = [&] {
        QList<QPushButton*> out;
        for (int r = 0; r < 12; ++r)
            if (auto* b = rig.part<QPushButton>(r, "undo"); b && b->isVisible())
                out << b;
        return out;
    };
    // Guards the loops below, which would pass without checking anything if no button were found.
    ASSERT_GE(undoButtons().size(), 6);
    for (QPushButton* b : undoButtons())
        EXPECT_TRUE(b->isEnabled());

    // No job is started; the library's busy text alone has to lock the buttons, and clearing it
    // has to free them again.
    rig.engines->library.setBusy(QStringLiteral("Dosyalar taranıyor…"));
    rig.settle();
    for (QPushButton* b : undoButtons())
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();

    rig.engines->library.setBusy(std::nullopt);
    rig.settle();
    for (QPushButton* b : undoButtons())
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
}

TEST(HistoryView, ForgettingShortensTheListAndRemovesTheFile)
{
    Rig rig;
    rig.build(QStringLiteral("journal:3"));
    ASSERT_EQ(rig.view->list()->rowCount(), 3);
    // A copy, not a reference, because the operation is removed from the journal below and its id
    // is still needed afterwards.
    const Operation first = rig.engines->journal.operations().first();
    const QString file = rig.engines->journal.fileOf(first);
    ASSERT_TRUE(QFile::exists(file));
    HistoryRow* row = rig.row(0);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->operation().id, first.id);

    QAction* forget = nullptr;
    for (QAction* a : row->menu()->actions())
        if (a->text() == QStringLiteral("Günlükten Kaldır"))
            forget = a;
    ASSERT_NE(forget, nullptr);
    // Triggered directly; the menu is never opened, so nothing blocks.
    forget->trigger();
    rig.settle();

    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(rig.view->list()->rowCount(), 2);
    ASSERT_EQ(rig.engines->journal.operations().size(), 2);
    EXPECT_NE(rig.engines->journal.operations().first().id, first.id);
    // The row that showed it now shows the next one.
    EXPECT_EQ(rig.row(0)->operation().id, rig.engines->journal.operations().first().id);
}

// The lab's journal fixture gives what the screenshots show: done, undone and failed operations.
TEST(HistoryView, JournalFixtureMixesTheCases)
{
    Rig rig;
    rig.build(QStringLiteral("journal:12"));
    const QList<Operation>& ops = rig.engines->journal.operations();
    ASSERT_EQ(ops.size(), 12);
    EXPECT_FALSE(ops[0].undone);
    EXPECT_TRUE(ops[1].undone);
    EXPECT_EQ(ops[2].failed.size(), 2);
    // Newest first; equal dates would also pass.
    EXPECT_TRUE(std::is_sorted(ops.begin(), ops.end(), [](const Operation& a, const Operation& b) { return a.date > b.date; }));
    QString message;
    // No count, not a number, a negative one and one too large: each has to be refused as a bad
    // argument.
    for (const char* bad : {"journal:", "journal:x", "journal:-1", "journal:5001"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(LabFixtures::build(QString::fromLatin1(bad), *rig.engines, &message), LabFixtures::Outcome::badArgument);
    }
}

TEST(HistoryView, IsTheRegisteredViewOfTheHistorySection)
{
    Rig rig;
    const auto factory = SectionViews::factory(Section::history);
    ASSERT_TRUE(factory);
    // Made without a parent, so the pointer owns the view and deletes it before the engines go.
    std::unique_ptr<QWidget> view(factory(rig.engines->engines(), Section::history, nullptr));
    EXPECT_NE(qobject_cast<HistoryView*>(view.get()), nullptr);
}
