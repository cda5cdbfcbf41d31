/*
 * Drives an OrganizeView with real clicks against a real Library and checks both directions:
 * choices in the view reach the library, and changes in the library show in the view. The fixture
 * owns the store, scripted prompts, library and view; helpers find widgets by object name, publish
 * four dated items, or open the folder chooser. Updates and the chooser may arrive through the
 * event loop, so the tests process events between an action and its check. The last test builds
 * the view through the SectionViews registry instead of the fixture.
 */
#include "ui/folder/organizeview.h"

#include "core/library/library.h"
#include "fova-viewlab/fixtures/labengines.h"
#include "platform/clock.h"
#include "support/libstate_fixtures.h"
#include "support/waits.h"
#include "ui/folder/samplerow.h"
#include "ui/kit/elidedlabel.h"
#include "ui/kit/header.h"
#include "ui/kit/prominentbutton.h"
#include "ui/sectionviews.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <functional>

using fovatest::libstate::makeItem;
using fovatest::libstate::publishItems;

namespace {

// Scripted answers, and something to do while the question is open (the user closing the view).
struct HookedPrompts : prompts::FakePrompts {
    std::function<void()> during;
    QStringList chooseFolders(const prompts::FolderRequest& request) override
    {
        // Runs before the base class records the request and picks the answer, so whatever the
        // hook does has already happened when the caller gets its folders back.
        if (during)
            during();
        return FakePrompts::chooseFolders(request);
    }
};

class OrganizeViewTest : public ::testing::Test {
protected:
    OrganizeViewTest() : lib(env.store, &prompts, &env.journal, env.io)
    {
        // UTC matches the times given in fourItems(), so the day in an expected path such as
        // 2024/01-02/ does not depend on the machine's zone. The destructor takes the override
        // back, since it is global and would reach later tests.
        sysclock::setTimeZone(QTimeZone::utc());
        lib.setFlashDelay(60 * 60 * 1000);
        view = new OrganizeView(lib);
        view->resize(900, 700);
        view->show();
    }
    ~OrganizeViewTest() override
    {
        // The view refers to the library, so it goes first, before the members are destroyed. If a
        // test has already deleted it the pointer reads null, and deleting null does nothing.
        delete view.data();
        sysclock::setTimeZone(std::nullopt);
    }

    template <class W = QWidget>
    W* part(const QString& name) const
    {
        // Tolerates a view that is gone. A missing widget is recorded as a failure but null is
        // still returned, so a caller that dereferences the result at once relies on the name
        // being right.
        W* w = view ? view->findChild<W*>(name) : nullptr;
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }

    // The visible sample rows' paths, in order.
    QStringList samplePaths() const
    {
        QStringList out;
        for (int i = 0; i < OrganizeView::kSamples; ++i) {
            // All kSamples rows must exist even when there are fewer items, because part() reports
            // a missing one; unused rows are expected to be hidden and are left out of the result.
            const auto* row = part<SampleRow>(QStringLiteral("organize.sample%1").arg(i));
            if (row && row->isVisible())
                out << row->target()->text();
        }
        return out;
    }

    QString subtitle() const
    {
        // The subtitle is recognised by its wording, not by an object name: the first header label
        // containing "dosya" is taken, and an empty string is returned if there is none.
        for (const FitLabel* l : view->findChild<Header*>()->findChildren<FitLabel*>())
            if (l->text().contains(QStringLiteral("dosya")))
                return l->text();
        return {};
    }

    // Three photos and a video, dated 2024-01-01…04.
    void fourItems()
    {
        QList<MediaItem> items;
        for (int i = 0; i < 4; ++i) {
            // Index 1 is the video: f1.mp4, dated 2 January with a video date source. The others
            // are f0.jpg, f2.jpg and f3.jpg with EXIF dates.
            const bool video = i == 1;
            items << makeItem(i, QStringLiteral("/src/f%1.%2").arg(i).arg(video ? "mp4" : "jpg"), 10,
                              video ? MediaKind::video : MediaKind::photo,
                              QDateTime(QDate(2024, 1, i + 1), QTime(10, 0), QTimeZone::utc()),
                              video ? DateSource::video : DateSource::exif);
        }
        publishItems(lib, items);
    }

    // Clicks "Başka Klasör…" and lets the queued question run.
    void chooseOther()
    {
        QTest::mouseClick(part<QPushButton>(QStringLiteral("organize.other")), Qt::LeftButton);
        // The count is taken after the click, so this relies on the question being queued: a
        // request made inside the click would already be counted and the wait would run its full
        // five seconds. The events processed afterwards let the view show the outcome.
        const qsizetype asked = prompts.folderRequests.size();
        fovatest::spinUntil([&] { return prompts.folderRequests.size() > asked; }, 5000);
        QCoreApplication::processEvents();
    }

    // Order matters: the library is given the store, prompts and journal, so they are declared
    // before it and destroyed after it.
    fovatest::libstate::Env env;
    HookedPrompts prompts;
    Library lib;
    // Becomes null by itself when the view is deleted, which lets a test destroy the view without
    // the destructor deleting it twice.
    QPointer<OrganizeView> view;
};

}  // namespace

TEST_F(OrganizeViewTest, HeaderSamplesAndPreviewFollowTheItemsAndChoices)
{
    struct Case {
        const char* name;
        bool items;
        bool videosApart;
        OrganizeFormat format;
        QString subtitle;
        QStringList paths;
    } cases[] = {
        {"no items", false, false, OrganizeFormat::yearMonth, QStringLiteral("0 dosya EXIF tarihine göre klasörlere yerleşir"), {}},
        {"four, videos with the rest",
         true,
         false,
         OrganizeFormat::yearMonth,
         QStringLiteral("4 dosya EXIF tarihine göre klasörlere yerleşir"),
         {"2024/01/", "2024/01/", "2024/01/", "2024/01/"}},
        {"four, videos apart by day",
         true,
         true,
         OrganizeFormat::yearMonthDay,
         QStringLiteral("4 dosya EXIF tarihine göre klasörlere yerleşir"),
         {"2024/01-01/", "Videolar/2024/01-02/", "2024/01-03/", "2024/01-04/"}},
    };
    // The rows share one library, so the items published for the second case would still be there
    // in a later one. The case without items therefore has to come first.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.items)
            fourItems();
        lib.setOrgVideosApart(c.videosApart);
        lib.setOrgFormat(c.format);
        QCoreApplication::processEvents();
        EXPECT_EQ(subtitle(), c.subtitle);
        EXPECT_EQ(samplePaths(), c.paths);
        EXPECT_EQ(part<ProminentButton>(QStringLiteral("organize.preview"))->isEnabled(), c.items);
    }
    // The name, and the date source at the trailing edge.
    const auto* video = part<SampleRow>(QStringLiteral("organize.sample1"));
    EXPECT_EQ(video->name()->text(), QStringLiteral("f1.mp4"));
    EXPECT_EQ(video->note()->text(), QStringLiteral("Video kayıt tarihi"));
    EXPECT_EQ(part<SampleRow>(QStringLiteral("organize.sample0"))->note()->text(), QStringLiteral("EXIF çekim tarihi"));
}

TEST_F(OrganizeViewTest, ChoicesSetTheEngineAndTheEngineMovesThemWithoutEcho)
{
    QTest::mouseClick(part<QAbstractButton>(QStringLiteral("organize.copy")), Qt::LeftButton);
    QTest::mouseClick(part<QAbstractButton>(QStringLiteral("organize.format.yearDate")), Qt::LeftButton);
    QTest::mouseClick(part<QCheckBox>(QStringLiteral("organize.videosApart")), Qt::LeftButton);
    EXPECT_TRUE(lib.orgCopy());
    EXPECT_EQ(lib.orgFormat(), OrganizeFormat::yearDate);
    EXPECT_TRUE(lib.orgVideosApart());
    EXPECT_EQ(env.store.text(QStringLiteral("klasorBicim")), QStringLiteral("yearDate"));

    // The spies start after the clicks, so they count just the two setter calls that follow. If
    // the view answered a change by setting another value, the counts would exceed 1 or the final
    // format would differ.
    QSignalSpy formats(&lib, &Library::orgFormatChanged);
    QSignalSpy copies(&lib, &Library::orgCopyChanged);
    lib.setOrgFormat(OrganizeFormat::yearMonthDay);
    lib.setOrgCopy(false);
    QCoreApplication::processEvents();
    EXPECT_TRUE(part<QAbstractButton>(QStringLiteral("organize.format.yearMonthDay"))->isChecked());
    EXPECT_FALSE(part<QAbstractButton>(QStringLiteral("organize.format.yearDate"))->isChecked());
    EXPECT_TRUE(part<QAbstractButton>(QStringLiteral("organize.move"))->isChecked());
    EXPECT_EQ(formats.count(), 1);
    EXPECT_EQ(copies.count(), 1);
    EXPECT_EQ(lib.orgFormat(), OrganizeFormat::yearMonthDay);

    // The samples in both labels fit one date, 2 December 2026, written as 2026/12 and as
    // 2026/2026-12-02.
    EXPECT_EQ(part<QAbstractButton>(QStringLiteral("organize.format.yearMonth"))->text(),
              QStringLiteral("Yıl / Ay   \u00B7   2026/12"));
    EXPECT_EQ(part<QAbstractButton>(QStringLiteral("organize.format.yearDate"))->text(),
              QStringLiteral("Yıl / Tam tarih   \u00B7   2026/2026-12-02"));
}

TEST_F(OrganizeViewTest, DestinationChooser)
{
    const QString previous = env.dir(QStringLiteral("prev"));
    const QString out = env.dir(QStringLiteral("out"));
    const QString inside = env.dir(QStringLiteral("Lib.PhotosLibrary/sub"));
    // Made so that the link below has an existing target. The link's own path does not mention a
    // library, so it can be refused only after it has been resolved.
    env.dir(QStringLiteral("A.photoslibrary/inner"));
    const QString link = env.link(QStringLiteral("kisayol"), env.env.root() + QStringLiteral("/A.photoslibrary/inner"));
    const QString inPlaceText = QStringLiteral("Seçili klasörün kendisi (yerinde düzenle)");
    const QString refused = QStringLiteral("Fotoğraflar arşivi hedef olamaz.");

    struct Case {
        const char* name;
        QStringList answer;  // empty: cancelled
        std::optional<QString> dest;
        std::optional<QString> message;
    } cases[] = {
        {"cancel", {}, previous, std::nullopt},
        {"inside a library, any letter case", {inside}, previous, refused},
        {"a link into a library", {link}, previous, refused},
        {"a folder", {out}, out, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts again from the same destination and no message, so a cancelled or
        // refused choice has to leave the destination as it was.
        lib.setOrgDest(previous);
        lib.setMessage(std::nullopt);
        // Nothing is queued for a cancelled question, so no scripted answer waits for a later
        // case.
        if (!c.answer.isEmpty())
            prompts.folderAnswers.push_back(c.answer);
        chooseOther();
        EXPECT_EQ(lib.orgDest(), c.dest);
        EXPECT_EQ(lib.message(), c.message);
        EXPECT_EQ(part<ElidedLabel>(QStringLiteral("organize.dest"))->text(), *c.dest);
        EXPECT_TRUE(part<QPushButton>(QStringLiteral("organize.inPlace"))->isVisible());
    }
    ASSERT_FALSE(prompts.folderRequests.isEmpty());
    // Refers to an element of the request list, so it is used before the next question can append
    // to that list.
    const prompts::FolderRequest& asked = prompts.folderRequests.last();
    EXPECT_EQ(asked.confirm, QStringLiteral("Hedef Yap"));
    EXPECT_TRUE(asked.canCreateFolders);
    EXPECT_FALSE(asked.multiple);
    // The last case has since changed the destination to the new folder, but the request holds
    // what was current when it was asked.
    EXPECT_EQ(asked.startDir, previous);

    QTest::mouseClick(part<QPushButton>(QStringLiteral("organize.inPlace")), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_FALSE(lib.orgDest().has_value());
    // In place means no destination at all: the stored key is removed, not written as an empty
    // text.
    EXPECT_FALSE(env.store.contains(QStringLiteral("klasorHedef")));
    EXPECT_EQ(part<ElidedLabel>(QStringLiteral("organize.dest"))->text(), inPlaceText);
    EXPECT_FALSE(part<QPushButton>(QStringLiteral("organize.inPlace"))->isVisible());

    // In place, the chooser starts in the first source.
    lib.setSources({out, previous});
    chooseOther();
    EXPECT_EQ(prompts.folderRequests.last().startDir, out);
}

TEST_F(OrganizeViewTest, ViewDeletedWhileTheChooserIsOpen)
{
    const QString out = env.dir(QStringLiteral("out"));
    prompts.folderAnswers.push_back({out});
    // Deletes the view while its own question is still being answered. The folder chosen must
    // reach the library all the same, so the code that runs after the answer cannot depend on the
    // view being alive.
    prompts.during = [this] { delete view.data(); };
    QTest::mouseClick(view->findChild<QPushButton*>(QStringLiteral("organize.other")), Qt::LeftButton);
    ASSERT_TRUE(fovatest::spinUntil([&] { return !prompts.folderRequests.isEmpty(); }, 5000));
    QCoreApplication::processEvents();
    EXPECT_TRUE(view.isNull());
    EXPECT_EQ(lib.orgDest(), std::optional<QString>(out));
}

TEST_F(OrganizeViewTest, PreviewAsksForTheOrganisePlan)
{
    fourItems();
    QCoreApplication::processEvents();
    QTest::mouseClick(part<ProminentButton>(QStringLiteral("organize.preview")), Qt::LeftButton);
    // The busy text is there as soon as the click returns, while the plan itself is announced
    // later by planChanged.
    EXPECT_EQ(lib.busy(), std::optional<QString>(QStringLiteral("Plan hazırlanıyor…")));
    ASSERT_TRUE(fovatest::waitForSignal(&lib, &Library::planChanged));
    ASSERT_TRUE(lib.plan().has_value());
    EXPECT_EQ(lib.plan()->title, QStringLiteral("Tarihe göre klasörlere taşı"));
    EXPECT_EQ(lib.plan()->steps.size(), 4);
}

TEST(OrganizeViewRegistration, TheSectionShowsTheView)
{
    ASSERT_TRUE(SectionViews::has(Section::organize));
    fovatest::TempEnv env;
    LabEngines lab(env.root());
    // No parent is passed, so the unique_ptr is the sole owner. It is declared after the engines
    // and is destroyed before them.
    std::unique_ptr<QWidget> w(SectionViews::factory(Section::organize)(lab.engines(), Section::organize, nullptr));
    EXPECT_NE(dynamic_cast<OrganizeView*>(w.get()), nullptr);
}
