/*
 * Tests a widget that shows a start page until its analysis is done and its content afterwards.
 * Both callbacks handed to the gate count their calls, which lets the tests prove that the content
 * is built late and once, and that a click on the button runs the start callback without switching
 * pages.
 */
#include "ui/kit/gate.h"
#include "ui/kit/prominentbutton.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

struct Counts {
    int starts = 0;
    int contents = 0;
};

// The callbacks hold counts by reference, so it must outlive the gate. The tests declare it first,
// and it is therefore destroyed last.
std::unique_ptr<Gate> makeGate(bool done, Counts& counts)
{
    return std::make_unique<Gate>(
        Section::similar, done, [&counts] { ++counts.starts; }, QStringLiteral("Benzerleri Bul"),
        QStringLiteral("Seri çekimleri bulur."),
        [&counts] {
            ++counts.contents;
            return new QWidget;
        });
}

}  // namespace

TEST(Gate, DoneFromTheStartNeverBuildsTheStartPage)
{
    Counts counts;
    auto gate = makeGate(true, counts);
    EXPECT_EQ(gate->startPage(), nullptr);
    ASSERT_NE(gate->content(), nullptr);
    EXPECT_EQ(gate->currentWidget(), gate->content());
    EXPECT_EQ(counts.contents, 1);
    EXPECT_EQ(gate->findChild<QWidget*>(QStringLiteral("gate.start")), nullptr);
}

TEST(Gate, DoneSwitchesPagesAndBuildsTheContentOnce)
{
    Counts counts;
    auto gate = makeGate(false, counts);
    ASSERT_NE(gate->startPage(), nullptr);
    EXPECT_EQ(gate->currentWidget(), gate->startPage());
    // Content is built on the first switch to done, not in the constructor.
    EXPECT_EQ(gate->content(), nullptr);

    gate->setDone(true);
    ASSERT_NE(gate->content(), nullptr);
    EXPECT_EQ(gate->currentWidget(), gate->content());
    // Going back shows the start page but keeps the content for the next switch.
    gate->setDone(false);
    EXPECT_EQ(gate->currentWidget(), gate->startPage());
    gate->setDone(true);
    EXPECT_EQ(gate->currentWidget(), gate->content());
    // Done was set twice, yet the callback ran once.
    EXPECT_EQ(counts.contents, 1);
}

TEST(Gate, StartRunsOncePerClick)
{
    Counts counts;
    auto gate = makeGate(false, counts);
    gate->resize(600, 400);
    gate->show();
    auto* start = gate->findChild<ProminentButton*>(QStringLiteral("gate.start"));
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->text(), QStringLiteral("Benzerleri Bul"));
    QTest::mouseClick(start, Qt::LeftButton);
    EXPECT_EQ(counts.starts, 1);
    EXPECT_EQ(counts.contents, 0);  // starting does not make the analysis done
}

TEST(Gate, TheNoteSaysWhereTheAnalysisRuns)
{
    EXPECT_EQ(Gate::note(), QStringLiteral("Çözümleme bu bilgisayarda yapılır; hiçbir fotoğraf internete gönderilmez."));
}
