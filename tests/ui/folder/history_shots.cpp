#include "fova-viewlab/fixtures/labengines.h"
#include "fova-viewlab/fixtures/labfixtures.h"
#include "support/shots.h"
#include "support/tempenv.h"
#include "ui/folder/historyrow.h"
#include "ui/folder/historyview.h"
#include "ui/kit/recyclinglist.h"

#include <QApplication>
#include <QLocale>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using fovatest::shots::Look;

class HistoryShot : public ::testing::TestWithParam<Look> {};

}  // namespace

// The history with the "…" menu of the second row open, as a click opens it. The menu is a window
// of its own: both are drawn into one picture at their places on the screen.
TEST_P(HistoryShot, RowMenuOpen)
{
    FOVA_SHOTS_OR_SKIP();
    const Look look = GetParam();
    const fovatest::shots::ScopedLook scoped(look);
    // The dates as a Turkish desktop writes them, as in the lab's pictures.
    const QLocale locale;
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    {
        fovatest::TempEnv env;
        LabEngines e(env.root());
        QString message;
        ASSERT_EQ(LabFixtures::build(QStringLiteral("journal:12"), e, &message), LabFixtures::Outcome::built)
            << message.toStdString();
        HistoryView view(e.journal, e.library);
        view.resize(950, 720);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        QApplication::processEvents();

        auto* row = qobject_cast<HistoryRow*>(view.list()->rowWidget(1));
        ASSERT_NE(row, nullptr);
        auto* button = row->findChild<QToolButton*>(QStringLiteral("history.row1.menu"));
        ASSERT_NE(button, nullptr);
        // Where the button opens it, without the button's blocking loop.
        QMenu* menu = row->menu();
        const bool rtl = look.direction == Qt::RightToLeft;
        QPoint at = button->mapToGlobal((rtl ? button->rect().bottomLeft() : button->rect().bottomRight()) + QPoint(0, 1));
        if (!rtl)
            at.rx() -= menu->sizeHint().width();
        menu->popup(at);
        ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        menu->repaint();
        view.repaint();
        QApplication::processEvents();

        for (QAction* a : menu->actions())
            EXPECT_LE(menu->fontMetrics().horizontalAdvance(a->text()), menu->actionGeometry(a).width())
                << a->text().toStdString();
        fovatest::shots::saveTogether({&view, menu}, QString::fromLatin1(look.name));
        menu->hide();
    }
    QLocale::setDefault(locale);
}

INSTANTIATE_TEST_SUITE_P(Looks, HistoryShot,
                         ::testing::ValuesIn(fovatest::shots::threeLooks("history-menu-light", "history-menu-dark",
                                                                         "history-menu-rtl")),
                         fovatest::shots::lookName);
