/*
 * Checks the sidebar over a real library in a test environment and a Photos port whose figures a
 * test sets by hand. State flows both ways: changes to sources, section and results show up in the
 * rows, and clicks and keys on the rows write back to the library. New counts reach the rows on
 * the next event turn, so tests process events before reading shownCount, while Sidebar::count
 * works directly on the state. Source rows carry their contents in widgets laid over the tree
 * items, and these are found by object name.
 */
#include "ui/sidebar.h"

#include "support/libstate_fixtures.h"
#include "support/waits.h"
#include "ui/kit/elidedlabel.h"
#include "ui/kit/plaintext.h"
#include "ui/kit/symbolmark.h"
#include "ui/photosport.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QScrollBar>
#include <QTest>

#include <functional>

using fovatest::libstate::Env;
using fovatest::libstate::makeItem;
using fovatest::libstate::publishItems;

namespace {

// A Photos port with the figures the sidebar reads.
class CountsPort : public NullPhotosPort {
public:
    // Writing these fields announces nothing; a test calls tell() afterwards to emit changed().
    // The defaults describe a port before its first scan, with nothing found.
    bool isScanned = false, qualityDone = false;
    qint64 items = 0, blurry = 0, dark = 0, screenshots = 0, documents = 0;

    bool scanned() const override { return isScanned; }
    bool didQuality() const override { return qualityDone; }
    qint64 itemCount() const override { return items; }
    qint64 blurryCount() const override { return blurry; }
    qint64 darkCount() const override { return dark; }
    qint64 screenshotCount() const override { return screenshots; }
    qint64 documentCount() const override { return documents; }
    void tell() { Q_EMIT changed(); }
};

// Group i holds 2i and 2i + 1, so groups(3) uses 0 to 5 with no number shared. The ids are random,
// so two calls with the same n still give different groups.
QList<MediaGroup> groups(int n)
{
    QList<MediaGroup> out;
    for (int i = 0; i < n; ++i)
        out << MediaGroup{QUuid::createUuid(), QStringLiteral("g%1").arg(i), {2 * i, 2 * i + 1}, std::nullopt, std::nullopt};
    return out;
}

// A sidebar on its own over a test engine, shown at the column's first width.
class SidebarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Row rectangles, eliding and the scroll range all depend on this size, and the clicks
        // need a window that is laid out and exposed.
        bar.resize(230, 760);
        bar.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    }

    // The row's centre, in viewport coordinates.
    QPoint centreOf(QTreeWidgetItem* row) { return bar.visualItemRect(row).center(); }
    // Lets the coalesced count update run.
    void settle() { QCoreApplication::processEvents(); }
    QAbstractButton* removeButton(int row)
    {
        // The button is in the widget over the item, not in the item itself. The row must exist,
        // so tests check the size of sourceRows() first, and they fetch the button again after a
        // removal.
        return bar.itemWidget(bar.sourceRows().at(row), 0)->findChild<QAbstractButton*>(QStringLiteral("sidebar.remove"));
    }

    // The order counts: lib comes from env, and bar is built from lib and photos, so each is made
    // after what it uses and destroyed before it.
    Env env;
    Library& lib = env.make();
    CountsPort photos;
    Sidebar bar{lib, photos};
};

}  // namespace

TEST(SidebarCounts, FollowTheTableAndShowOnlyFromOne)
{
    struct Case {
        const char* name;
        Section section;
        std::function<void(Library&, CountsPort&)> setup;
        // nullopt means that no number is shown. Zero is expected to end up here too, as in the
        // documents case where the pass is done and found nothing.
        std::optional<qint64> count;
    };
    // The similar cases set groups and flag apart and then together: only both give a number.
    // Exact and places count from their groups alone.
    const Case cases[] = {
        {"similar groups without didSimilar: none", Section::similar,
         [](Library& l, CountsPort&) { l.setSimilarGroups(groups(3)); }, std::nullopt},
        {"didSimilar with no group: none", Section::similar, [](Library& l, CountsPort&) { l.setDidSimilar(true); },
         std::nullopt},
        {"similar after its job", Section::similar,
         [](Library& l, CountsPort&) {
             // Groups are counted, not members: groups(3) holds six members and gives 3.
             l.setSimilarGroups(groups(3));
             l.setDidSimilar(true);
         },
         3},
        {"exact after a scan alone", Section::exact, [](Library& l, CountsPort&) { l.setExactGroups(groups(2)); }, 2},
        {"blurry before the quality pass: none", Section::blurry, [](Library& l, CountsPort&) { l.setBlurry({1, 2}); },
         std::nullopt},
        {"blurry after the quality pass", Section::blurry,
         [](Library& l, CountsPort&) {
             // A plain list counts its entries, so {1, 2} gives 2 once the quality flag is set.
             l.setBlurry({1, 2});
             l.setDidQuality(true);
         },
         2},
        {"documents after the quality pass, none found", Section::documents,
         [](Library& l, CountsPort&) { l.setDidQuality(true); }, std::nullopt},
        {"faces after their job", Section::faces,
         [](Library& l, CountsPort&) {
             l.setFaceGroups(groups(4));
             l.setDidFaces(true);
         },
         4},
        {"places without any job", Section::places, [](Library& l, CountsPort&) { l.setPlaceGroups(groups(1)); }, 1},
        {"overview before a scan: none", Section::overview, [](Library&, CountsPort&) {}, std::nullopt},
        {"overview after a scan", Section::overview,
         [](Library& l, CountsPort&) { publishItems(l, {makeItem(1, "/a/1.jpg"), makeItem(2, "/a/2.jpg")}); }, 2},
        {"organize never", Section::organize,
         [](Library& l, CountsPort&) { publishItems(l, {makeItem(1, "/a/1.jpg")}); }, std::nullopt},
        {"Photos bad shots after the quality pass: 3 + 0 + 2 + 1", Section::pBlurry,
         [](Library&, CountsPort& p) {
             // One row sums up four figures: blurry 3, dark left at 0, screenshots 2 and documents
             // 1 make 6.
             p.blurry = 3;
             p.screenshots = 2;
             p.documents = 1;
             p.qualityDone = true;
         },
         6},
        {"Photos bad shots before the quality pass: none", Section::pBlurry,
         [](Library&, CountsPort& p) { p.blurry = 3; }, std::nullopt},
        {"pOverview before a scan: none", Section::pOverview, [](Library&, CountsPort& p) { p.items = 12; },
         std::nullopt},
        {"pOverview after a scan", Section::pOverview,
         [](Library&, CountsPort& p) {
             // The same 12 items give no number in the case before; the scanned flag makes the
             // difference.
             p.items = 12;
             p.isScanned = true;
         },
         12},
        {"pAlbums never", Section::pAlbums,
         [](Library&, CountsPort& p) {
             p.items = 12;
             p.isScanned = true;
         },
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Everything is built anew for each case, so no flag or group carries over to the next.
        Env env;
        Library& lib = env.make();
        CountsPort photos;
        Sidebar bar(lib, photos);
        c.setup(lib, photos);
        // Needed for the cases that write port fields directly; for those that change only the
        // library it is just one more signal.
        photos.tell();
        EXPECT_EQ(Sidebar::count(c.section, lib, photos), c.count);
        // The rows follow on the next turn.
        QCoreApplication::processEvents();
        EXPECT_EQ(bar.shownCount(c.section), c.count);
    }
}

TEST(SidebarRows, GroupsTitlesAndWhatHasNoRow)
{
    Env env;
    Library& lib = env.make();
    NullPhotosPort photos;
    Sidebar bar(lib, photos);
    // Only text held by the item itself is collected. A label in a widget over a row, such as the
    // folder chooser's, does not appear.
    QStringList shown;
    for (int i = 0; i < bar.topLevelItemCount(); ++i)
        if (!bar.topLevelItem(i)->text(0).isEmpty())
            shown << bar.topLevelItem(i)->text(0);
    // Headers and section rows are all top-level items, so this flat list is also their order on
    // screen. "Genel Bakış" occurs twice, once for the folders and once for the Photos archive.
    EXPECT_EQ(shown, QStringList({"Kaynaklar", "Düzenle", "Genel Bakış", "Tarihe Göre Klasörle", "Yeniden Adlandır",
                                  "Temizle", "Birebir Kopyalar", "Benzerler", "Bulanık", "Çok Karanlık",
                                  "Ekran Görüntüleri", "Belge Fotoğrafları", "Keşfet", "Kişiler", "Yerler",
                                  "Fotoğraflar Arşivi", "Genel Bakış", "Kopyalar", "Benzer Kareler", "Benzer Videolar",
                                  "Kötü Kareler", "Otomatik Albümler", "Geçmiş"}));
    // rowOf answers null for a section without a row, and its callers have to allow for that.
    for (const Section s : {Section::pDark, Section::pScreenshots, Section::pDocuments})
        EXPECT_EQ(bar.rowOf(s), nullptr);
}

TEST(SidebarSources, DriveOrFolderSymbol)
{
    // The last case shows that a whole path component must match: /mediafiles begins with the
    // letters of /media and is still a folder.
    const struct {
        const char* path;
        const char* symbol;
    } cases[] = {
        {"/media/usb/Fotos", "externaldrive"},
        {"/run/media/u/KART", "externaldrive"},
        {"/mnt/yedek", "externaldrive"},
        {"/Volumes/Disk", "externaldrive"},
        {"/home/u/Resimler", "folder"},
        {"/mediafiles/x", "folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(Sidebar::symbolOf(QString::fromUtf8(c.path)), c.symbol);
    }
    // The name is the last path component; the root has none and shows as the slash itself.
    EXPECT_EQ(Sidebar::displayName(QStringLiteral("/")), "/");
    EXPECT_EQ(Sidebar::displayName(QStringLiteral("/home/u/Tatil 2024")), "Tatil 2024");
}

TEST_F(SidebarTest, SourceRowsShowTheirSymbolAndNameAndAreNoSection)
{
    const QString home = env.dir(QStringLiteral("home/Fotoğraflar"));
    // The first path needs no real drive, since the symbol is chosen from the text of the path.
    lib.setSources({QStringLiteral("/media/usb/Fotos"), home});
    ASSERT_EQ(bar.sourceRows().size(), 2);
    EXPECT_EQ(bar.chooseRow(), nullptr);
    QWidget* drive = bar.itemWidget(bar.sourceRows().at(0), 0);
    QWidget* folder = bar.itemWidget(bar.sourceRows().at(1), 0);
    EXPECT_EQ(drive->findChild<SymbolMark*>(QStringLiteral("sidebar.symbol"))->symbol(), "externaldrive");
    EXPECT_EQ(folder->findChild<SymbolMark*>(QStringLiteral("sidebar.symbol"))->symbol(), "folder");
    EXPECT_EQ(folder->findChild<ElidedLabel*>(QStringLiteral("sidebar.name"))->text(), "Fotoğraflar");
    EXPECT_EQ(removeButton(1)->toolTip(), "Listeden çıkar (dosyalara dokunulmaz)");

    // A known selection comes first, so that a click that moved it would be noticed.
    lib.setSection(Section::exact);
    // A click on a folder row, on its name or beside it, changes neither the section nor the selection.
    QTest::mouseClick(folder->findChild<ElidedLabel*>(QStringLiteral("sidebar.name")), Qt::LeftButton);
    QTest::mouseClick(bar.viewport(), Qt::LeftButton, {}, centreOf(bar.sourceRows().at(1)));
    EXPECT_EQ(lib.section(), Section::exact);
    EXPECT_EQ(bar.selectedItems(), QList<QTreeWidgetItem*>{bar.rowOf(Section::exact)});
    // Without this flag the tree itself refuses to select the row when it is clicked.
    EXPECT_FALSE(bar.sourceRows().at(0)->flags() & Qt::ItemIsSelectable);
}

TEST_F(SidebarTest, RemoveTakesOnlyThatFolderAndTheLastBringsBackTheChooser)
{
    EXPECT_NE(bar.chooseRow(), nullptr);
    const QString a = env.dir(QStringLiteral("A"));
    const QString b = env.dir(QStringLiteral("B"));
    lib.addSources({a, b});
    // Adding folders sets the library to work; waiting until it is idle lets the removal start
    // from a settled state.
    ASSERT_TRUE(fovatest::spinUntil([&] { return !lib.busy(); }));
    ASSERT_EQ(bar.sourceRows().size(), 2);

    // Row 0 is A. Its removal moves B up to row 0, and the folder itself must stay on disk.
    QTest::mouseClick(removeButton(0), Qt::LeftButton);
    EXPECT_EQ(lib.sources(), QStringList{b});
    ASSERT_EQ(bar.sourceRows().size(), 1);
    EXPECT_EQ(bar.sourceRows().at(0)->toolTip(0), plainTip(b));
    EXPECT_TRUE(QDir(a).exists());
    ASSERT_TRUE(fovatest::spinUntil([&] { return !lib.busy(); }));

    // Row 0 is now B, so the same index removes the other folder.
    QTest::mouseClick(removeButton(0), Qt::LeftButton);
    EXPECT_TRUE(lib.sources().isEmpty());
    EXPECT_TRUE(bar.sourceRows().isEmpty());
    QTreeWidgetItem* choose = bar.chooseRow();
    ASSERT_NE(choose, nullptr);
    auto* button = bar.itemWidget(choose, 0)->findChild<QAbstractButton*>(QStringLiteral("sidebar.choose"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "Klasör seç…");

    // The chooser asks on the next turn; a chosen folder becomes the source.
    env.prompts.folderAnswers.push_back({a});
    // The answer was queued before this click, so the prompt can reply without a dialog. The count
    // of requests below shows that it asked just once.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(fovatest::spinUntil([&] { return lib.sources() == QStringList{a}; }));
    EXPECT_EQ(env.prompts.folderRequests.size(), 1);
}

TEST_F(SidebarTest, ALongNameIsElidedInTheMiddleWithTheWholePathAsTooltip)
{
    // 6 + 188 + 5 = 199 characters. The Z added to the path makes it 200 and marks the very end,
    // which eliding on the right would lose.
    const QString name = QStringLiteral("Tatil-") + QString(188, QLatin1Char('x')) + QStringLiteral("-sonu");
    ASSERT_EQ(name.size(), 199);
    const QString path = QStringLiteral("/home/u/") + name + QLatin1Char('Z');
    lib.setSources({path});
    QWidget* row = bar.itemWidget(bar.sourceRows().at(0), 0);
    auto* label = row->findChild<ElidedLabel*>(QStringLiteral("sidebar.name"));
    // The shown text depends on the label's width, which is known only after the layout has run.
    ASSERT_TRUE(fovatest::spinUntil([&] { return label->isVisible() && label->width() > 0; }));
    const QString shown = label->shownText();
    EXPECT_LT(shown.size(), 100);
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Tatil-x"))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("-sonuZ"))) << shown.toStdString();
    // U+2026 is the ellipsis; with both ends kept, it has to lie between them.
    EXPECT_TRUE(shown.contains(QChar(0x2026)));
    // A label as wide as its full text would run past the edge of the row.
    EXPECT_LE(label->x() + label->width(), row->width());
    EXPECT_TRUE(row->toolTip().contains(path));
    EXPECT_TRUE(bar.sourceRows().at(0)->toolTip(0).contains(path));
}

TEST_F(SidebarTest, ChoosingASectionRowWritesTheSectionAndTheSectionMovesTheSelection)
{
    QTest::mouseClick(bar.viewport(), Qt::LeftButton, {}, centreOf(bar.rowOf(Section::similar)));
    EXPECT_EQ(lib.section(), Section::similar);

    lib.setSection(Section::history);
    EXPECT_EQ(bar.selectedItems(), QList<QTreeWidgetItem*>{bar.rowOf(Section::history)});
    // The three Photos quality sections without a row highlight nothing.
    lib.setSection(Section::pDark);
    // The empty selection must not be written back as a section, so the library still says pDark.
    EXPECT_TRUE(bar.selectedItems().isEmpty());
    EXPECT_EQ(lib.section(), Section::pDark);

    // The keys skip headers: down from rename is exact.
    lib.setSection(Section::rename);
    bar.setFocus();
    // The header "Temizle" lies between the two rows, so one key press has to pass over it.
    QTest::keyClick(&bar, Qt::Key_Down);
    EXPECT_EQ(lib.section(), Section::exact);
}

TEST_F(SidebarTest, AClickOnAHeaderKeepsTheSectionSelected)
{
    lib.setSection(Section::places);
    // The rows form one flat list, so the header of the group is the item just before its first
    // section.
    QTreeWidgetItem* clean = bar.topLevelItem(bar.indexOfTopLevelItem(bar.rowOf(Section::exact)) - 1);
    for (QTreeWidgetItem* header : {bar.topLevelItem(0), clean}) {
        SCOPED_TRACE(header->text(0).toStdString());
        QTest::mouseClick(bar.viewport(), Qt::LeftButton, {}, centreOf(header));
        EXPECT_EQ(lib.section(), Section::places);
        EXPECT_EQ(bar.selectedItems(), QList<QTreeWidgetItem*>{bar.rowOf(Section::places)});
    }
    // Ctrl-clicking the selected row would clear the selection: it stays.
    QTest::mouseClick(bar.viewport(), Qt::LeftButton, Qt::ControlModifier, centreOf(bar.rowOf(Section::places)));
    EXPECT_EQ(bar.selectedItems(), QList<QTreeWidgetItem*>{bar.rowOf(Section::places)});
    EXPECT_EQ(lib.section(), Section::places);
}

TEST_F(SidebarTest, ACountChangeKeepsTheScrollPositionAndTheSelection)
{
    // Too low for all the rows, which gives the scroll bar the range asserted below.
    bar.resize(230, 300);
    lib.setSection(Section::places);
    bar.scrollToItem(bar.rowOf(Section::history));
    settle();
    QScrollBar* scroll = bar.verticalScrollBar();
    ASSERT_GT(scroll->maximum(), 0);
    // Halfway down, so that a jump to the top or to the bottom would both be noticed.
    scroll->setValue(scroll->maximum() / 2);
    const int at = scroll->value();

    // Two changes in one turn: a single settle() has to bring both numbers to their rows.
    lib.setPlaceGroups(groups(7));
    lib.setExactGroups(groups(3));
    settle();
    EXPECT_EQ(bar.shownCount(Section::places), 7);
    EXPECT_EQ(bar.shownCount(Section::exact), 3);
    EXPECT_EQ(scroll->value(), at);
    EXPECT_EQ(bar.selectedItems(), QList<QTreeWidgetItem*>{bar.rowOf(Section::places)});
}
