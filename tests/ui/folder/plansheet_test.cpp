/*
 * Tests the sheet that shows a Plan before it is applied: its texts and limits, its table model,
 * its layout, and how it opens and closes. Some tests build a PlanSheet directly from a fixture
 * string such as "2500,notes,skipped=400"; others set the plan on the library and let a SheetHost
 * present it. In the hosted tests the library's plan is the shared state: setting it opens the
 * sheet, replacing it builds another, and clearing it closes the sheet. Closing involves deferred
 * deletion, so those tests call settle() before they look for the result.
 */
#include "ui/folder/plansheet.h"

#include "core/library/library.h"
#include "fova-viewlab/fixtures/labengines.h"
#include "fova-viewlab/fixtures/planfixture.h"
#include "support/tempenv.h"
#include "ui/folder/planstepsmodel.h"
#include "ui/kit/fitlabel.h"
#include "ui/kit/theme.h"
#include "ui/sheethost.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The sheet under the host the main window and the view lab present it with.
class Host {
public:
    explicit Host(LabEngines& e)
    {
        window_.resize(950, 720);
        window_.show();
        // The callback keeps a reference to the engines, so they must outlive this object.
        host_ = std::make_unique<SheetHost>(e.library, e.photos, [&e] { return e.engines(); }, &window_);
    }

    // Null while no plan is being presented, which the tests use to see that the sheet has closed.
    QDialog* sheet() const { return host_->sheet(); }

private:
    QWidget window_;
    // Declared after the window, so the host is destroyed while the window it presents over still
    // exists.
    std::unique_ptr<SheetHost> host_;
};

planfixture::Options options(const QString& argument)
{
    QString error;
    const auto o = planfixture::parse(argument, &error);
    EXPECT_TRUE(o) << error.toStdString();
    // A fixture string that cannot be parsed fails the test but still yields default options, so
    // the caller carries on without having to handle an empty result.
    return o.value_or(planfixture::Options{});
}

template <class W>
W* part(const QWidget& sheet, const char* name)
{
    // Returns null for a missing part without failing, because some tests check that a part is
    // absent.
    return sheet.findChild<W*>(QString::fromLatin1(name));
}

void settle()
{
    // One round can post further events, hence the repetition. Deferred deletions are sent
    // explicitly because processEvents() called outside a running event loop can leave them
    // pending, and a closed sheet would then still be found.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

class PlanSheetTest : public ::testing::Test {
protected:
    // Declared in the order of need: the engines live beneath the environment's root, and the
    // reference points into the engines.
    fovatest::TempEnv env;
    LabEngines engines{env.root()};
    Library& lib = engines.library;
};

}  // namespace

TEST_F(PlanSheetTest, PlansTable)
{
    // The limits apply to what is listed, not to what is counted. With 2500 moves the table holds
    // 2000 rows and a note says there are more, but the subtitle and the button still say 2500.
    // Likewise 350 skipped files are counted in full while the opened list stops at
    // kMaxSkippedLines.
    struct Case {
        const char* name;
        const char* fixture;
        int rows;
        bool moreNote;
        QString subtitle;
        std::optional<QString> skippedLabel;  // none: no disclosure
        int skippedLines;
        QString apply;
        bool enabled;
        QString tint;
    } cases[] = {
        {"2500 moves", "2500", 2000, true, QStringLiteral("2500 taşınacak"), std::nullopt, 0,
         QStringLiteral("Uygula (2500)"), true, QStringLiteral("blue")},
        {"only skipped", "0,skipped=3", 0, false, QStringLiteral("3 atlanacak"), QStringLiteral("3 dosya atlanacak"), 3,
         QStringLiteral("Uygula (0)"), false, QStringLiteral("blue")},
        {"350 skipped", "1,skipped=350", 1, false, QStringLiteral("1 taşınacak · 350 atlanacak"),
         QStringLiteral("350 dosya atlanacak"), PlanSheet::kMaxSkippedLines, QStringLiteral("Uygula (1)"), true,
         QStringLiteral("blue")},
        {"trash first", "7,trash", 7, false, QStringLiteral("7 Çöp Kutusu'na gidecek"), std::nullopt, 0,
         QStringLiteral("Uygula (7)"), true, QStringLiteral("red")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlanSheet sheet(lib, planfixture::make(options(QString::fromLatin1(c.fixture))));
        sheet.show();
        EXPECT_EQ(sheet.objectName(), QStringLiteral("planSheet"));
        EXPECT_EQ(sheet.size(), PlanSheet::kSize);
        EXPECT_EQ(part<QTableView>(sheet, "planSheet.steps")->model()->rowCount(), c.rows);
        EXPECT_EQ(part<QWidget>(sheet, "planSheet.more") != nullptr, c.moreNote);
        EXPECT_EQ(part<FitLabel>(sheet, "planSheet.subtitle")->text(), c.subtitle);
        auto* toggle = part<QToolButton>(sheet, "planSheet.skipped");
        // Stops here on a mismatch, since the block below reads the expected label whenever the
        // toggle exists.
        ASSERT_EQ(toggle != nullptr, c.skippedLabel.has_value());
        if (toggle) {
            EXPECT_EQ(toggle->text(), *c.skippedLabel);
            auto* list = part<QAbstractItemView>(sheet, "planSheet.skippedList");
            EXPECT_FALSE(toggle->isChecked());
            EXPECT_FALSE(list->isVisible());
            QTest::mouseClick(toggle, Qt::LeftButton);
            EXPECT_TRUE(list->isVisible());
            EXPECT_EQ(list->model()->rowCount(), c.skippedLines);
            EXPECT_LE(list->height(), 110);
        }
        auto* apply = part<QPushButton>(sheet, "planSheet.apply");
        EXPECT_EQ(apply->text(), c.apply);
        // Skipped files alone give nothing to apply, so "0,skipped=3" leaves the button disabled
        // though the sheet has content.
        EXPECT_EQ(apply->isEnabled(), c.enabled);
        EXPECT_EQ(apply->property("tint").toString(), c.tint);
        EXPECT_TRUE(apply->isDefault());
    }
}

TEST_F(PlanSheetTest, SkippedLinesAreNameDashReason)
{
    PlanSheet sheet(lib, planfixture::make(options(QStringLiteral("1,skipped=2"))));
    // The sheet is not shown and the list not opened, so its lines have to be filled in at
    // construction.
    const QAbstractItemModel* lines = part<QAbstractItemView>(sheet, "planSheet.skippedList")->model();
    EXPECT_EQ(lines->index(0, 0).data().toString(), QStringLiteral("DSC_0000.jpg — zaten yerinde"));
    EXPECT_EQ(lines->index(1, 0).data().toString(), QStringLiteral("DSC_0001.jpg — hedefte aynısı var"));
}

TEST_F(PlanSheetTest, ColumnsShortFormsColoursAndNotes)
{
    Plan plan = planfixture::make(options(QStringLiteral("3,notes")));
    Step trash;
    trash.action = Step::Action::trash;
    trash.from = QStringLiteral("/synthetic/Telefon/eski.jpg");
    // The fixture's three steps take rows 0 to 2, so the added trash step is row 3.
    plan.steps << trash;
    PlanSheet sheet(lib, plan);
    const PlanStepsModel& m = *sheet.stepsModel();
    EXPECT_EQ(m.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Dosya"));
    EXPECT_EQ(m.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Nereye"));

    EXPECT_EQ(m.index(1, 0).data().toString(), QStringLiteral("Telefon/IMG_00001.jpg"));
    EXPECT_TRUE(m.index(1, 0).data(Qt::ToolTipRole).toString().contains(QStringLiteral("/synthetic/Telefon/IMG_00001.jpg")));
    // The destination carries the changed name "IMG_00001 (2).jpg", while the first column keeps
    // the source name. The note tells the user why the two differ.
    EXPECT_EQ(m.index(1, 1).data().toString(), QStringLiteral("Arşiv/2024/02/IMG_00001 (2).jpg"));
    EXPECT_EQ(m.index(1, 1).data(Qt::ForegroundRole).value<QColor>(), Theme::color(PaletteColor::teal));
    EXPECT_EQ(m.index(1, 1).data(PlanStepsModel::NoteRole).toString(),
              QStringLiteral("aynı adlı başka dosya var; “IMG_00001 (2).jpg” olarak"));
    // Row 0 has no note. The role gives an invalid value and not an empty text.
    EXPECT_FALSE(m.index(0, 1).data(PlanStepsModel::NoteRole).isValid());
    EXPECT_EQ(m.index(3, 1).data().toString(), QStringLiteral("Çöp Kutusu"));
    EXPECT_EQ(m.index(3, 1).data(Qt::ForegroundRole).value<QColor>(), Theme::color(PaletteColor::red));
    EXPECT_TRUE(m.hasNotes());
}

// The table never measures its rows, and works out the short forms of the rows it paints only.
TEST_F(PlanSheetTest, RowsOfOneHeightAndShortFormsOnlyForPaintedRows)
{
    // Carries the row height from the first fixture to the second, so the one without notes has to
    // run first.
    qint64 oneLine = 0;
    for (const char* fixture : {"100000", "100000,notes"}) {
        SCOPED_TRACE(fixture);
        PlanSheet sheet(lib, planfixture::make(options(QString::fromLatin1(fixture))));
        EXPECT_EQ(sheet.stepsModel()->relComputed(), 0);
        sheet.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
        // grab() paints the sheet at once, so the counter read below includes the painted rows.
        sheet.grab();
        auto* table = part<QTableView>(sheet, "planSheet.steps");
        const QHeaderView* rows = table->verticalHeader();
        EXPECT_EQ(rows->sectionResizeMode(0), QHeaderView::Fixed);
        // The quotient drops a fraction and the view can show a part of a row at both edges, hence
        // the 2. With a viewport 300 high and rows of 24 this gives 12 + 2 = 14.
        const int visible = table->viewport()->height() / rows->defaultSectionSize() + 2;
        EXPECT_GT(sheet.stepsModel()->relComputed(), 0);
        // A row has two paths to shorten, source and destination, so 14 rows may cost up to 28
        // computations, against 100000 steps in the plan.
        EXPECT_LE(sheet.stepsModel()->relComputed(), 2 * visible);
        if (oneLine == 0) {
            oneLine = rows->defaultSectionSize();
        } else {
            const int noteLine = QFontMetrics(Theme::font(10)).height();
            // All rows share one height, so a plan with notes must give each row space for the
            // extra line in the small font.
            EXPECT_GE(rows->defaultSectionSize(), oneLine + noteLine);
        }
        // One page down: that page only.
        const qint64 before = sheet.stepsModel()->relComputed();
        table->verticalScrollBar()->setValue(table->viewport()->height());
        sheet.grab();
        // The difference is compared, not the total: what the first page cost must not hide work
        // done for rows that were scrolled past.
        EXPECT_LE(sheet.stepsModel()->relComputed() - before, 2 * visible);
    }
}

// Everything fits in the fixed frame: the table keeps 300 high with every part shown but the list
// closed, and nothing is pushed out of the sheet when the list opens.
TEST_F(PlanSheetTest, PartsFitTheFrame)
{
    // This fixture brings out the optional parts together: more than 2000 steps for the note below
    // the table, step notes for taller rows, and skipped files for the list.
    PlanSheet sheet(lib, planfixture::make(options(QStringLiteral("2500,notes,skipped=400"))));
    sheet.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
    auto* table = part<QTableView>(sheet, "planSheet.steps");
    EXPECT_GE(table->height(), 300);
    QTest::mouseClick(part<QToolButton>(sheet, "planSheet.skipped"), Qt::LeftButton);
    settle();
    // The sheet less a margin of 20 on each side. A part that merely touches the margin's inner
    // edge still counts as inside.
    const QRect inside = sheet.rect().adjusted(20, 20, -20, -20);
    for (const char* name : {"planSheet.title", "planSheet.steps", "planSheet.more", "planSheet.skipped",
                             "planSheet.skippedList", "planSheet.cancel", "planSheet.apply"}) {
        SCOPED_TRACE(name);
        const QWidget* w = part<QWidget>(sheet, name);
        ASSERT_TRUE(w && w->isVisible());
        // Position is mapped to the sheet because a widget's own x and y are relative to its
        // parent, which may be a nested container.
        const QRect r(w->mapTo(&sheet, QPoint(0, 0)), w->size());
        EXPECT_TRUE(inside.contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
    }
    // The opened list takes its room from the table, which may shrink from at least 300 to no less
    // than 150.
    EXPECT_GE(table->height(), 150);
}

TEST_F(PlanSheetTest, EscapeClearsThePlanAndClosesTheSheet)
{
    // The plan is set before the host exists, so the host must also present a plan it finds at
    // construction.
    lib.setPlan(planfixture::make(options(QStringLiteral("5,skipped=2"))));
    Host host(engines);
    ASSERT_TRUE(host.sheet());
    EXPECT_TRUE(host.sheet()->isVisible());
    EXPECT_EQ(host.sheet()->windowModality(), Qt::WindowModal);
    // The key goes to the table, not to the sheet, so this also shows that the table lets Escape
    // through.
    QTest::keyClick(part<QTableView>(*host.sheet(), "planSheet.steps"), Qt::Key_Escape);
    settle();
    EXPECT_FALSE(lib.plan());
    EXPECT_FALSE(host.sheet());
}

TEST_F(PlanSheetTest, CancelButtonAndClearingElsewhereCloseIt)
{
    lib.setPlan(planfixture::make(options(QStringLiteral("5"))));
    Host host(engines);
    QTest::mouseClick(part<QPushButton>(*host.sheet(), "planSheet.cancel"), Qt::LeftButton);
    settle();
    EXPECT_FALSE(lib.plan());
    EXPECT_FALSE(host.sheet());

    // The test mode's "vazgec".
    lib.setPlan(planfixture::make(options(QStringLiteral("5"))));
    // Checked without settle(): the sheet is there as soon as setPlan() returns, unlike its
    // removal, which needs the events.
    ASSERT_TRUE(host.sheet());
    lib.setPlan(std::nullopt);
    settle();
    EXPECT_FALSE(host.sheet());
}

TEST_F(PlanSheetTest, ReturnAppliesAndTheSheetCloses)
{
    QStringList files;
    for (const char* name : {"a.jpg", "b.jpg"}) {
        // Real one-byte files are needed because this plan is carried out, not just shown.
        QFile f(env.path(QStringLiteral("foto/") + QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write("x") == 1);
        files << QFileInfo(f).absoluteFilePath();
    }
    Plan plan;
    plan.title = QStringLiteral("Çöpe at");
    plan.root = {env.path(QStringLiteral("foto"))};
    for (const QString& f : files) {
        Step s;
        s.action = Step::Action::trash;
        s.from = f;
        plan.steps << s;
    }
    lib.setPlan(plan);
    Host host(engines);
    // Return reaches the default button wherever the focus is, the cancelling button too.
    QTest::keyClick(part<QPushButton>(*host.sheet(), "planSheet.cancel"), Qt::Key_Return);
    // The plan is cleared and the busy text set within the key press itself. The sheet disappears
    // later, once events have run.
    EXPECT_FALSE(lib.plan());
    EXPECT_EQ(lib.busy(), QStringLiteral("Çöpe at…"));
    settle();
    EXPECT_FALSE(host.sheet());
    // Applying may already have finished while settle() processed events. Waiting for
    // applyFinished then would wait for a signal that has passed, so the wait depends on the
    // library still being busy.
    ASSERT_TRUE(lib.busy() ? engines.waitFor(&Library::applyFinished) : true);
    ASSERT_EQ(engines.journal.operations().size(), 1);
    EXPECT_EQ(engines.journal.operations().first().steps.size(), 2);
    EXPECT_FALSE(QFile::exists(files.first()));
}

TEST_F(PlanSheetTest, ReturnWithNothingToApplyDoesNothing)
{
    lib.setPlan(planfixture::make(options(QStringLiteral("0,skipped=3"))));
    Host host(engines);
    // Return is the key that applies a plan with steps. Here the default button is disabled, so
    // the plan must stay, no work may start and the sheet must remain open.
    QTest::keyClick(part<QTableView>(*host.sheet(), "planSheet.steps"), Qt::Key_Return);
    settle();
    EXPECT_TRUE(lib.plan());
    EXPECT_FALSE(lib.busy());
    EXPECT_TRUE(host.sheet() && host.sheet()->isVisible());
}

TEST_F(PlanSheetTest, ANewPlanRebuildsTheSheetCollapsed)
{
    lib.setPlan(planfixture::make(options(QStringLiteral("5,skipped=4"))));
    Host host(engines);
    // A guarded pointer, so that the test can tell a sheet that was destroyed and rebuilt from one
    // that was merely refilled.
    QPointer<QDialog> first = host.sheet();
    QTest::mouseClick(part<QToolButton>(*first, "planSheet.skipped"), Qt::LeftButton);
    ASSERT_TRUE(part<QToolButton>(*first, "planSheet.skipped")->isChecked());

    // Set while the first sheet is still open with its list expanded. The expanded state belongs
    // to that sheet and must not carry over to the next plan.
    lib.setPlan(planfixture::make(options(QStringLiteral("9,skipped=6"))));
    settle();
    EXPECT_FALSE(first);
    ASSERT_TRUE(host.sheet());
    EXPECT_EQ(part<QPushButton>(*host.sheet(), "planSheet.apply")->text(), QStringLiteral("Uygula (9)"));
    EXPECT_FALSE(part<QToolButton>(*host.sheet(), "planSheet.skipped")->isChecked());
    EXPECT_FALSE(part<QWidget>(*host.sheet(), "planSheet.skippedList")->isVisible());
}

TEST_F(PlanSheetTest, RightToLeftFollowsTheApplication)
{
    // The direction is application-wide, so it is changed just for the construction and put back
    // at once. The sheet must keep the direction it was built with, even though it is shown after
    // the change back.
    QApplication::setLayoutDirection(Qt::RightToLeft);
    PlanSheet sheet(lib, planfixture::make(options(QStringLiteral("3,skipped=2"))));
    QApplication::setLayoutDirection(Qt::LeftToRight);
    sheet.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
    EXPECT_EQ(sheet.layoutDirection(), Qt::RightToLeft);
    // Mirrored: the apply button at the left edge, after "Vazgeç" in reading order; the collapsed
    // arrow points along the reading direction.
    const auto* apply = part<QWidget>(sheet, "planSheet.apply");
    const auto* cancel = part<QWidget>(sheet, "planSheet.cancel");
    EXPECT_LT(apply->x(), cancel->x());
    // Compared with the middle of the sheet in the sheet's own coordinates, so the button must
    // really lie in the left half and not merely left of its neighbour.
    EXPECT_LT(apply->mapTo(&sheet, QPoint(0, 0)).x(), sheet.width() / 2);
    EXPECT_EQ(part<QToolButton>(sheet, "planSheet.skipped")->arrowType(), Qt::LeftArrow);
}
