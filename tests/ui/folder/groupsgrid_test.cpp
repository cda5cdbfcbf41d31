// The groups grid and its hosts: the cover crop, the strip's length, the open card, the export
// menu, naming a person, the places view, and late covers.
#include "ui/folder/groupsgrid.h"

#include "core/library/library.h"
#include "fova-viewlab/fixtures/labengines.h"
#include "fova-viewlab/fixtures/labfixtures.h"
#include "fova-viewlab/fixtures/synthetic.h"
#include "platform/work.h"
#include "support/tempenv.h"
#include "ui/folder/facecrop.h"
#include "ui/folder/facesview.h"
#include "ui/folder/placesview.h"
#include "ui/kit/emptyview.h"
#include "ui/kit/fitlabel.h"
#include "ui/kit/gate.h"
#include "ui/kit/header.h"
#include "ui/kit/recyclinglist.h"
#include "ui/tiles/tilestripview.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSemaphore>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Handling an event can post another, so one pass is not enough for a change that goes through
// several steps. Work still running on the pool is not waited for.
void settle()
{
    for (int i = 0; i < 3; ++i) {
        QApplication::sendPostedEvents();
        QApplication::processEvents();
    }
}

// A 4:3 picture in the item's colour with a light square where the fixture's own face is.
QImage picture(const QString& path, int size)
{
    QImage img(size, size * 3 / 4, QImage::Format_RGB32);
    // The hue steps by 47 degrees an id and wraps at 360: id 4 gives 188, id 8 gives 376 and so
    // 16. Neighbouring ids differ clearly, which lets a cover from the wrong item fail a
    // comparison.
    img.fill(QColor::fromHsv(int((synthetic::idOf(path) * 47) % 360), 120, 180));
    const QRectF face = synthetic::kOwnFace;
    QPainter p(&img);
    // Face boxes count y from the bottom, images from the top. A box with y 0.7 and height 0.2
    // therefore starts at 1 - 0.7 - 0.2 = 0.1 of the height.
    p.fillRect(QRectF(face.x() * img.width(), (1 - face.y() - face.height()) * img.height(), face.width() * img.width(),
                      face.height() * img.height()),
               Qt::white);
    return img;
}

// Lab engines on a fixture, and one of the hosting views over them at the lab's size.
struct Rig {
    // The order of these members matters: the view uses the engines and the engines use the
    // directory, and members are destroyed from the last to the first.
    fovatest::TempEnv env;
    std::unique_ptr<LabEngines> engines = std::make_unique<LabEngines>(env.root());
    std::unique_ptr<QWidget> view;

    explicit Rig(const QString& fixture = QStringLiteral("synthetic:60,persons=3,places=3"))
    {
        QString message;
        // A constructor can't use ASSERT, which returns from the function, so a fixture that fails
        // to build is reported and the test runs on.
        EXPECT_EQ(LabFixtures::build(fixture, *engines, &message), LabFixtures::Outcome::built) << message.toStdString();
        // Pictures without text, which is drawn a little differently on the workers' threads.
        engines->thumbs.setMaker([](const QString& path, MediaKind, int size) { return picture(path, size); });
        // The cover cache is static and outlives a rig, while the same paths come back in each
        // one. Without this a rig could show covers decoded in an earlier test.
        FaceCrop::clearCache();
    }
    ~Rig()
    {
        // The view goes first so that it asks for no more thumbnails. Then the workers finish, and
        // what they posted is handled while the engines still exist.
        view.reset();
        work::pool().waitForDone();
        settle();
    }
    Library& lib() const { return engines->library; }
    // May be called again to get a fresh view on the same library; the old view is destroyed once
    // the new one is built.
    void faces()
    {
        view = std::make_unique<FacesView>(lib(), engines->thumbs);
        show();
    }
    void places()
    {
        view = std::make_unique<PlacesView>(lib(), engines->thumbs);
        show();
    }
    void show()
    {
        view->resize(950, 720);
        view->show();
        // An ASSERT in a helper ends only the helper. The failure is recorded, but the calling
        // test goes on.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        settle();
    }
    // Needs faces() or places() to have been called: whatever is not a FacesView is taken for a
    // PlacesView. For faces the result is null while the gate is still closed.
    GroupsGrid* grid() const
    {
        if (auto* f = dynamic_cast<FacesView*>(view.get()))
            return f->grid();
        return static_cast<PlacesView*>(view.get())->grid();
    }
    GroupsGridCard* card(int row) const { return qobject_cast<GroupsGridCard*>(grid()->list()->rowWidget(row)); }
    template <class W>
    W* part(int row, const char* name) const
    {
        // Parts are found by name anywhere below the view, for example groupsGrid.card0.title. The
        // result is null if the name is not there or belongs to a widget of another type.
        return view->findChild<W*>(QStringLiteral("groupsGrid.card%1.%2").arg(row).arg(QLatin1String(name)));
    }
    // Counts the rows of the strip's model, so tiles scrolled out of sight count too.
    int tiles(int row) const { return part<TileStripView>(row, "strip")->model()->rowCount(); }
    void click(int row, const char* name) const
    {
        // The common base class finds push buttons and tool buttons alike.
        auto* button = part<QAbstractButton>(row, name);
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
    }
    // Triggers the entry with exactly this text without opening the menu.
    void menu(int row, const QString& entry) const
    {
        auto* button = part<QToolButton>(row, "export");
        ASSERT_TRUE(button && button->menu());
        for (QAction* a : button->menu()->actions())
            if (a->text() == entry) {
                // trigger() does nothing on a disabled action, so without this check a disabled
                // entry would only show up later as a missing result.
                ASSERT_TRUE(a->isEnabled()) << entry.toStdString();
                a->trigger();
                settle();
                return;
            }
        FAIL() << "no entry " << entry.toStdString();
    }
    // The cover a new decode gives for the item.
    QImage freshCover(qint64 id, const std::optional<QRectF>& box) const
    {
        // Goes to the maker directly and past the cover cache, so the result is independent of
        // what the widget was given. The id must be known to the library.
        const std::optional<MediaItem> m = lib().item(id);
        return FaceCrop::cover(engines->thumbs.maker()(m->url, m->kind, FaceCrop::kMaxPixel), box);
    }
    // Covers come from the workers, so the image is null at first. The result is false after ten
    // seconds without one, and at once if the row has no cover widget.
    bool waitCover(int row) const
    {
        FaceCrop* crop = part<FaceCrop>(row, "cover");
        return crop && QTest::qWaitFor([crop] { return !crop->image().isNull(); }, 10000);
    }
};

// Records what "Fotoğraflar'a Aktar…" hands over while installed.
struct ImportRecorder {
    QList<QStringList> calls;
    ImportRecorder()
    {
        // The callback holds this, so it is removed in the destructor before the list goes.
        GroupsGrid::setPhotosImport([this](const QStringList& paths) { calls << paths; });
    }
    ~ImportRecorder() { GroupsGrid::setPhotosImport({}); }
};

}  // namespace

TEST(FaceCrop, CoverRectangleOnTheThumbnail)
{
    struct Case {
        const char* name;
        QSize image;
        std::optional<QRectF> box;
        // The margin is a fifth of the box's own side: 24 px on 120. In the portrait row that is
        // 20 px on the width of 100 and 24 px on the height of 120, which gives 140 × 168.
        QRect rect;
    } table[] = {
        // 120 × 120 px at (240, 140): 24 px more a side.
        {"centred 0.2 × 0.3", {600, 400}, QRectF(0.4, 0.35, 0.2, 0.3), QRect(216, 116, 168, 168)},
        // x from 74.04: 50.04 … 218.04 grows to whole pixels 50 … 219.
        {"fractions outward", {600, 400}, QRectF(0.1234, 0.2, 0.2, 0.3), QRect(50, 176, 169, 168)},
        {"touching right and top", {600, 400}, QRectF(0.8, 0.7, 0.2, 0.3), QRect(456, 0, 144, 144)},
        {"no box", {600, 400}, std::nullopt, QRect(0, 0, 600, 400)},
        {"zero-size box", {600, 400}, QRectF(0.5, 0.5, 0, 0), QRect(0, 0, 600, 400)},
        {"outside", {600, 400}, QRectF(1.2, 0.5, 0.1, 0.1), QRect(0, 0, 600, 400)},
        // 100 × 120 px at (40, 60) from the top: the lower-left origin flipped on the taller side.
        {"portrait", {400, 600}, QRectF(0.1, 0.7, 0.25, 0.2), QRect(20, 36, 140, 168)},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        // The grown box is cut at the picture's edges. In the touching row, 480 … 600 grows to 456
        // … 624 and ends at 600, so 144 px are left; the top is cut at 0 in the same way. A
        // missing, empty or outside box gives the whole picture.
        EXPECT_EQ(FaceCrop::coverRect(c.image, c.box), c.rect);
    }

    // The cover is that part of the picture: a red face on grey, the grown box around it.
    QImage photo(600, 400, QImage::Format_RGB32);
    photo.fill(Qt::gray);
    photo.setPixelColor(300, 200, Qt::red);
    // The red square is the box in pixels: 0.4 × 600 = 240 from the left and (1 - 0.35 - 0.3) ×
    // 400 = 140 from the top, 120 px a side.
    for (int y = 140; y < 260; ++y)
        for (int x = 240; x < 360; ++x)
            photo.setPixelColor(x, y, Qt::red);
    const QImage cover = FaceCrop::cover(photo, QRectF(0.4, 0.35, 0.2, 0.3));
    EXPECT_EQ(cover.size(), QSize(132, 132));  // 168 px reduced to three times the widget
    EXPECT_EQ(cover.pixelColor(66, 66), QColor(Qt::red));
    // The margin of 24 px shrinks to about 19 px in the cover, so pixel 3 is well inside it.
    EXPECT_EQ(cover.pixelColor(3, 3), QColor(Qt::gray));
    // The whole picture keeps its shape: 400 px become 132, and 600 become 198.
    EXPECT_EQ(FaceCrop::cover(photo, std::nullopt).size(), QSize(198, 132));
    EXPECT_TRUE(FaceCrop::cover(QImage(), std::nullopt).isNull());
}

TEST(GroupsGrid, StripLengthByOpenState)
{
    // The fixture's persons have 13, 12 and 2 members.
    struct Case {
        int row;
        int size;
        bool open;
        // The limit of a closed card is 12 tiles. Twelve members just fit, the thirteenth is cut
        // off, and opening the card brings it back.
        int tiles;
    } table[] = {{1, 12, false, 12}, {0, 13, false, 12}, {0, 13, true, 13}};
    for (const Case& c : table) {
        SCOPED_TRACE(testing::Message() << c.size << (c.open ? " open" : " closed"));
        // A new rig for each row, so no card is open from the row before.
        Rig rig;
        rig.faces();
        ASSERT_EQ(rig.lib().faceGroups().at(c.row).items.size(), c.size);
        if (c.open)
            rig.click(c.row, "chevron");
        EXPECT_EQ(rig.tiles(c.row), c.tiles);
        // The label counts all members, also when the strip shows fewer.
        EXPECT_EQ(rig.part<FitLabel>(c.row, "count")->text(), QStringLiteral("%1 fotoğraf").arg(c.size));
    }
}

TEST(GroupsGrid, OneCardOpenAtATime)
{
    Rig rig;
    rig.faces();
    const QList<MediaGroup> persons = rig.lib().faceGroups();
    rig.click(0, "chevron");
    EXPECT_EQ(rig.grid()->openId(), persons[0].id);
    EXPECT_EQ(rig.tiles(0), 13);
    // Opening the second card closes the first, whose strip falls back to 12 tiles. The second
    // person has 12 members either way, so only the open id tells that its card is open.
    rig.click(1, "chevron");
    EXPECT_EQ(rig.grid()->openId(), persons[1].id);
    EXPECT_EQ(rig.tiles(0), 12);
    // A click on the open card's chevron closes it, and then no group is open.
    rig.click(1, "chevron");
    EXPECT_EQ(rig.grid()->openId(), std::nullopt);

    // The open state belongs to the group, not to the card widget showing it.
    rig.click(0, "chevron");
    // Going to the last row and back lets the list hand row 0 to a card widget anew, which has to
    // pick the open state up again.
    rig.grid()->list()->scrollToRow(2);
    settle();
    rig.grid()->list()->scrollToRow(0);
    settle();
    EXPECT_EQ(rig.tiles(0), 13);
}

TEST(GroupsGrid, CoverIsThePersonsOwnFace)
{
    Rig rig;
    rig.faces();
    // A copy, so it keeps the same best item and members while the library is changed below.
    const MediaGroup person = rig.lib().faceGroups().at(0);
    // The fixture's best photo has someone else's face first.
    ASSERT_EQ(rig.lib().analysis().value(*person.best).faces.first().box, synthetic::kOtherFace);
    ASSERT_TRUE(rig.waitCover(0));
    FaceCrop* crop = rig.part<FaceCrop>(0, "cover");
    EXPECT_EQ(crop->box(), synthetic::kOwnFace);
    // Compared pixel by pixel with a decode that never went through the cache.
    EXPECT_EQ(crop->image(), rig.freshCover(*person.best, synthetic::kOwnFace));
    // The own face fills the middle; the margin around it is the photo.
    const QImage& shown = crop->image();
    // Only the own face is painted white, so a cover cut around the other face would not pass
    // here.
    EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(Qt::white));
    EXPECT_NE(shown.pixelColor(1, 1), QColor(Qt::white));

    // Without a face cover of the best photo, its analysis' first face.
    QHash<QUuid, FaceCover> covers = rig.lib().faceCovers();
    // The stored cover now names another member than the best one. Its box belongs to that other
    // photo and must not be used on this one.
    covers[person.id].item = person.items.at(1);
    rig.lib().setFaceCovers(covers);
    settle();
    EXPECT_EQ(rig.grid()->coverBox(person), synthetic::kOtherFace);
    QHash<qint64, Analysis> analysis = rig.lib().analysis();
    // With no analysis of the best photo either, there is no box left and the cover is the whole
    // thumbnail.
    analysis.remove(*person.best);
    rig.lib().setAnalysis(analysis);
    EXPECT_EQ(rig.grid()->coverBox(person), std::nullopt);
}

TEST(GroupsGrid, NoCoverForAnUnknownBestItem)
{
    Rig rig;
    QList<MediaGroup> persons = rig.lib().faceGroups();
    // The fixture has 60 items, so 9999 is an id the library can't resolve. It is put first in
    // order to fall within the closed card's 12 places.
    persons[0].best = 9999;
    persons[0].items.prepend(9999);
    rig.lib().setFaceGroups(persons);
    rig.faces();
    EXPECT_FALSE(rig.part<FaceCrop>(0, "cover")->isVisible());
    EXPECT_TRUE(rig.part<FaceCrop>(1, "cover")->isVisible());
    // The unknown member gives no tile either: 12 of the first 12 minus it.
    EXPECT_EQ(rig.tiles(0), 11);
}

TEST(GroupsGrid, PlaceCoversAreWholeThumbnails)
{
    Rig rig;
    rig.places();
    // Places have no gate in front of them; the grid is there from the start.
    EXPECT_EQ(rig.view->findChild<Gate*>(), nullptr);
    EXPECT_EQ(rig.grid()->list()->rowCount(), 3);
    // The rename button is part of the card here too, but hidden.
    EXPECT_FALSE(rig.part<QPushButton>(0, "rename")->isVisible());
    const MediaGroup city = rig.lib().placeGroups().at(0);
    EXPECT_EQ(rig.part<FitLabel>(0, "title")->text(), city.title);
    ASSERT_TRUE(rig.waitCover(0));
    FaceCrop* crop = rig.part<FaceCrop>(0, "cover");
    EXPECT_EQ(crop->box(), std::nullopt);
    const QImage fresh = rig.freshCover(*city.best, std::nullopt);
    EXPECT_EQ(crop->image().size(), fresh.size());
    EXPECT_EQ(crop->image(), fresh);
}

TEST(GroupsGrid, PlacesWithoutGroups)
{
    // This fixture names no places, so the library has no place groups.
    Rig rig(QStringLiteral("synthetic:10"));
    rig.places();
    auto* pages = rig.grid()->findChild<QStackedWidget*>();
    ASSERT_NE(pages, nullptr);
    auto* empty = qobject_cast<EmptyView*>(pages->currentWidget());
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->text(), QStringLiteral("Konum bilgisi (GPS) olan fotoğraf yok."));
    EXPECT_TRUE(rig.view->findChild<QWidget*>(QStringLiteral("groupsGrid.note"))->isVisible());
    EXPECT_TRUE(rig.view->findChild<Header*>()->isVisible());
    // The empty page takes the list's place in the stack, while the note and the header stay
    // visible.
    EXPECT_FALSE(rig.grid()->list()->isVisible());
}

TEST(GroupsGrid, CopyIntoAFolderNamedAfterThePerson)
{
    struct Case {
        const char* entry;
        const char* title;
        Step::Action action;
    } table[] = {{"Klasöre Kopyala…", "“Kişi 1” klasörüne kopyala", Step::Action::copy},
                 {"Klasöre Taşı…", "“Kişi 1” klasörüne taşı", Step::Action::move}};
    for (const Case& c : table) {
        SCOPED_TRACE(c.entry);
        Rig rig;
        // The answer has to be in place before the entry is triggered, as the question for the
        // folder is answered from it.
        rig.engines->prompts.answerFolder = rig.env.path(QStringLiteral("hedef"));
        rig.faces();
        rig.menu(0, QString::fromUtf8(c.entry));
        // The plan is not ready when the trigger returns, so it is waited for.
        ASSERT_TRUE(QTest::qWaitFor([&] { return rig.lib().plan().has_value(); }, 10000));
        const QJsonArray asked = rig.engines->prompts.asked();
        ASSERT_EQ(asked.size(), 1);
        EXPECT_EQ(asked[0].toObject()[QStringLiteral("message")].toString(),
                  QStringLiteral("“Kişi 1” klasörü nerede açılsın?"));
        const Plan& plan = *rig.lib().plan();
        EXPECT_EQ(plan.title, QString::fromUtf8(c.title));
        // The plan takes all 13 members, not just the 12 tiles the closed card shows.
        ASSERT_EQ(plan.steps.size(), 13);
        for (const Step& s : plan.steps) {
            EXPECT_EQ(s.action, c.action);
            // The person's folder is made inside the chosen one. A step with no target counts as
            // an empty string and fails here.
            EXPECT_TRUE(s.to.value_or(QString()).startsWith(rig.env.path(QStringLiteral("hedef/Kişi 1/"))));
        }
    }
}

TEST(GroupsGrid, PhotosImportGetsTheKnownPathsInOrder)
{
    Rig rig;
    QList<MediaGroup> persons = rig.lib().faceGroups();
    // Not in ascending order and with an unknown id in the middle: the paths must come out as 5,
    // 3, in the group's own order, with 9999 left out.
    persons[2].items = {5, 9999, 3};
    rig.lib().setFaceGroups(persons);
    {
        // No import installed: the entry is there but disabled.
        rig.faces();
        auto* button = rig.part<QToolButton>(0, "export");
        EXPECT_FALSE(button->menu()->actions().constLast()->isEnabled());
    }
    ImportRecorder recorder;
    // The view is built again with the import installed. menu() below fails on a disabled entry,
    // so it also checks that this one is enabled now.
    rig.faces();
    rig.menu(2, QStringLiteral("Fotoğraflar'a Aktar…"));
    ASSERT_EQ(recorder.calls.size(), 1);
    EXPECT_EQ(recorder.calls[0], (QStringList{synthetic::pathOf(5), synthetic::pathOf(3)}));

    // Every file gone: an empty list, still handed over.
    rig.lib().setByID({});
    rig.lib().setItems({});
    settle();
    rig.menu(2, QStringLiteral("Fotoğraflar'a Aktar…"));
    ASSERT_EQ(recorder.calls.size(), 2);
    EXPECT_EQ(recorder.calls[1], QStringList());
}

TEST(FacesView, NameDialogSavesWhatIsTyped)
{
    struct Case {
        const char* typed;
        const char* title;  // the person's title afterwards
        // An empty name falls back to the default title and stores nothing. Two blanks are a name
        // like any other, as the text is not trimmed.
        bool stored;
    } table[] = {{"", "Kişi 1", false}, {"  ", "  ", true}, {"Annem", "Annem", true}};
    for (const Case& c : table) {
        SCOPED_TRACE(testing::Message() << '"' << c.typed << '"');
        Rig rig;
        rig.faces();
        auto* view = static_cast<FacesView*>(rig.view.get());
        rig.click(0, "rename");
        // The dialog must not block: the click has returned while it is still open. One run with
        // exec() would hold the test inside the click.
        NameDialog* dialog = view->nameDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Kişiye ad ver"));
        auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("nameDialog.name"));
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->text(), QStringLiteral("Kişi 1"));
        field->setText(QString::fromUtf8(c.typed));
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("nameDialog.save")), Qt::LeftButton);
        settle();
        EXPECT_EQ(view->nameDialog(), nullptr);
        EXPECT_EQ(rig.lib().faceGroups().at(0).title, QString::fromUtf8(c.title));
        EXPECT_EQ(rig.part<FitLabel>(0, "title")->text(), QString::fromUtf8(c.title));
        const QJsonObject names = rig.engines->store.map(QStringLiteral("kisiAdlari")).value_or(QJsonObject());
        // Names are stored under the group's detail, not its id. With nothing stored the map may
        // be missing altogether, which counts as empty.
        EXPECT_EQ(names.contains(rig.lib().faceGroups().at(0).detail.value_or(QString())), c.stored);

        // Opening it again shows the title now.
        rig.click(0, "rename");
        ASSERT_NE(view->nameDialog(), nullptr);
        EXPECT_EQ(view->nameDialog()->field()->text(), QString::fromUtf8(c.title));
        // Cancel closes the dialog and leaves the title as the save before it made it.
        QTest::mouseClick(view->nameDialog()->findChild<QPushButton*>(QStringLiteral("nameDialog.cancel")), Qt::LeftButton);
        settle();
        EXPECT_EQ(view->nameDialog(), nullptr);
        EXPECT_EQ(rig.lib().faceGroups().at(0).title, QString::fromUtf8(c.title));
    }
}

TEST(FacesView, GateUntilTheFacesWereLookedFor)
{
    Rig rig(QStringLiteral("synthetic:20"));
    rig.faces();
    auto* view = static_cast<FacesView*>(rig.view.get());
    // While the gate shows its start page there is no grid at all, so callers have to expect null.
    EXPECT_EQ(view->grid(), nullptr);
    EXPECT_EQ(view->gate()->currentWidget(), view->gate()->startPage());
    // The flag alone opens the gate. The fixture has no persons, so the new grid starts on its
    // empty page.
    rig.lib().setDidFaces(true);
    settle();
    ASSERT_NE(view->grid(), nullptr);
    EXPECT_EQ(view->gate()->currentWidget(), view->gate()->content());
    auto* pages = view->grid()->findChild<QStackedWidget*>();
    EXPECT_EQ(qobject_cast<EmptyView*>(pages->currentWidget())->text(),
              QStringLiteral("İki ya da daha çok fotoğrafta görünen yüz bulunmadı."));
}

TEST(GroupsGrid, TitlesAreShownVerbatim)
{
    Rig rig;
    rig.lib().renameFace(rig.lib().faceGroups().at(0), QStringLiteral("<b>Kişi</b> & co"));
    rig.faces();
    // Tags and the ampersand stay as typed: no rich text and no shortcut letter.
    EXPECT_EQ(rig.part<FitLabel>(0, "title")->text(), QStringLiteral("<b>Kişi</b> & co"));
    // The title is no QLabel, which by default would detect the tags and render them.
    EXPECT_EQ(rig.view->findChildren<QLabel*>(QStringLiteral("groupsGrid.card0.title")).size(), 0);
}

TEST(FaceCrop, ALateCoverForAnEarlierBindingIsDropped)
{
    Rig rig;
    // Starts at zero, so the maker blocks on the slow path until the test releases it.
    QSemaphore release;
    const QString slow = synthetic::pathOf(1), quick = synthetic::pathOf(2);
    const ThumbCache::Maker base = rig.engines->thumbs.maker();
    rig.engines->thumbs.setMaker([&, base](const QString& path, MediaKind kind, int size) {
        if (path == slow)
            release.acquire();
        return base(path, kind, size);
    });
    FaceCrop crop(rig.engines->thumbs);
    QSignalSpy arrived(&crop, &FaceCrop::imageChanged);
    crop.bind(slow, MediaKind::photo, synthetic::kOwnFace);
    // The second binding is made while the first is still held back, so the quick cover is the
    // first to arrive.
    crop.bind(quick, MediaKind::photo, synthetic::kOwnFace);
    ASSERT_TRUE(arrived.wait(10000));
    // The release must come before the wait for the pool, which would otherwise never end.
    // settle() then gives the late result its chance to be delivered, and the count must stay at
    // one.
    release.release();
    work::pool().waitForDone();
    settle();
    EXPECT_EQ(arrived.size(), 1);
    EXPECT_EQ(crop.path(), quick);
    EXPECT_EQ(crop.image(), FaceCrop::cover(base(quick, MediaKind::photo, FaceCrop::kMaxPixel), synthetic::kOwnFace));
}

TEST(FaceCrop, CachedCoverLooksLikeANewDecode)
{
    Rig rig;
    const QString path = synthetic::pathOf(4);
    // The counter is static and runs on across tests, so only differences are compared.
    const qint64 before = FaceCrop::decodes();
    FaceCrop first(rig.engines->thumbs);
    // The spy is set up before the binding so that no signal is missed.
    QSignalSpy arrived(&first, &FaceCrop::imageChanged);
    first.bind(path, MediaKind::photo, synthetic::kOwnFace);
    ASSERT_TRUE(arrived.wait(10000));
    FaceCrop second(rig.engines->thumbs);
    second.bind(path, MediaKind::photo, synthetic::kOwnFace);
    EXPECT_FALSE(second.image().isNull());  // at once, from the cache
    EXPECT_EQ(FaceCrop::decodes() - before, 1);
    // Emptying the cache forces a new decode for the third widget. The second keeps the image it
    // already shows, so the two can be compared.
    FaceCrop::clearCache();
    FaceCrop third(rig.engines->thumbs);
    QSignalSpy again(&third, &FaceCrop::imageChanged);
    third.bind(path, MediaKind::photo, synthetic::kOwnFace);
    ASSERT_TRUE(again.wait(10000));
    EXPECT_EQ(second.image(), third.image());
    EXPECT_EQ(FaceCrop::decodes() - before, 2);
    // Another box of the same file is another cover.
    second.bind(path, MediaKind::photo, std::nullopt);
    // The new box is not in the cache, and the old cover is dropped at once instead of staying
    // until the new one arrives.
    EXPECT_TRUE(second.image().isNull());
}
