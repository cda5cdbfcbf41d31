#include "ui/settings/generalsettings.h"

#include "core/library/journal.h"
#include "platform/settings.h"
#include "support/desktop_fixtures.h"
#include "support/fakefilemanager.h"
#include "support/languagereset.h"
#include "support/tempenv.h"
#include "support/waits.h"
#include "platform/buildinfo.h"
#include "ui/kit/card.h"
#include "ui/kit/iconbadge.h"
#include "ui/kit/plainlabel.h"
#include "ui/kit/theme.h"
#include "ui/settings/languagepicker.h"
#include "ui/settings/settingswindow.h"
#include "ui/support/framefixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QUrl>
#include <QWheelEvent>

#include <cmath>
#include <thread>

using fovatest::FrameFixture;

namespace {

const QString kBlur = QStringLiteral("bulanikEsik");
const QString kFace = QStringLiteral("yuzEsik");

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

// A form over a store of its own, shown, with the keys given stored first.
struct Form {
    fovatest::TempEnv env;
    settings::Store store{env.settingsFile()};
    std::unique_ptr<GeneralSettings> form;

    explicit Form(const QList<QPair<QString, double>>& stored = {})
    {
        for (const auto& [key, value] : stored)
            store.setDouble(key, value);
        form = std::make_unique<GeneralSettings>(store, [] {});
        form->resize(560, 440);
        form->show();
    }
    QString bytes() const { return QString::fromUtf8(fileBytes(store.path())); }
};

}  // namespace

// What the tab holds, top to bottom: the language row and the four cards, each with its badge.
TEST(GeneralSettings, CardsInOrderWithTheirBadgesAndTexts)
{
    Form f;
    GeneralSettings& g = *f.form;
    EXPECT_EQ(g.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(g.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QStringList symbols;
    QList<QColor> colours;
    for (IconBadge* b : g.widget()->findChildren<IconBadge*>()) {
        symbols << b->symbol();
        colours << b->color();
        EXPECT_EQ(b->size(), QSize(28, 28)) << b->symbol().toStdString();
    }
    ASSERT_EQ(symbols.size(), 5);
    EXPECT_EQ(symbols.mid(1), QStringList({"aqi.medium", "person.2.crop.square.stack", "lock.shield",
                                           "clock.arrow.circlepath"}));
    EXPECT_EQ(colours.mid(1), QList<QColor>({Theme::color(PaletteColor::purple), Theme::color(PaletteColor::pink),
                                             Theme::color(PaletteColor::green), Theme::color(PaletteColor::gray)}));
    EXPECT_EQ(g.widget()->findChildren<Card*>(Qt::FindDirectChildrenOnly).size(), 4);
    EXPECT_EQ(g.widget()->findChildren<LanguagePicker*>().size(), 1);

    QStringList texts;
    for (PlainLabel* l : g.widget()->findChildren<PlainLabel*>())
        texts << l->text();
    for (const char* t : {"Bulanıklık eşiği", "az", "çok", "Yüz eşleştirme", "sıkı", "gevşek", "Gizlilik ve güvenlik",
                          "İşlem günlüğü"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t;
    const QString privacy = QStringLiteral(
        "Fotoğrafların hiçbir sunucuya gönderilmez; yüz, benzerlik ve kalite çözümlemesi bu bilgisayarda yapılır. "
        "Silinenler her zaman Çöp Kutusu'na gider. Fotoğraflar arşivinin içine dokunulmaz. Tek ağ isteği "
        "güncelleme denetimidir.");
    EXPECT_TRUE(texts.contains(privacy));
    EXPECT_EQ(g.revealButton()->text(), "Klasörü Göster");
    // The page fits the width: no horizontal scrolling at the window's size.
    EXPECT_LE(g.widget()->width(), g.viewport()->width());
}

// Nothing stored: 30 and 0.62 show. Opening the window, switching tabs and closing it write nothing.
TEST(GeneralSettings, OpeningAndClosingWritesNothing)
{
    FrameFixture f;
    const QString file = f.env.store.path();
    const QByteArray before = fileBytes(file);
    SettingsWindow& w = f.app().settingsWindow();
    SettingsWindow::showShared();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    auto* g = w.findChild<GeneralSettings*>();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->blurLabel()->text(), "30");
    EXPECT_EQ(g->blurSlider()->value(), 6);
    EXPECT_EQ(g->faceSlider()->value(), 11);
    w.tabs()->setCurrentIndex(1);
    w.tabs()->setCurrentIndex(0);
    w.close();
    QCoreApplication::processEvents();
    EXPECT_EQ(fileBytes(file), before);
    EXPECT_FALSE(f.env.store.contains(kBlur));
    EXPECT_FALSE(f.env.store.contains(kFace));
}

// The label shows the stored value cut to a whole number, the slider the step at or below it;
// showing writes nothing. Values with no whole number to show fall back to 30.
TEST(GeneralSettings, BlurShowsTheStoredValue)
{
    struct Case {
        double stored;
        const char* shown;
        int position;
    };
    for (const Case c : {Case{32.5, "32", 6}, Case{45, "45", 9}, Case{150, "150", 30}, Case{7.9, "7", 1},
                         Case{-3.5, "-3", 1}, Case{900, "900", 30}, Case{1e15, "1000000000000000", 30},
                         Case{1e300, "30", 6}, Case{-2e15, "30", 6}}) {
        SCOPED_TRACE(c.stored);
        Form f({{kBlur, c.stored}});
        const QString before = f.bytes();
        EXPECT_EQ(f.form->blurLabel()->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(f.form->blurSlider()->value(), c.position);
        EXPECT_EQ(f.bytes(), before);
        EXPECT_EQ(f.store.doubleValue(kBlur), c.stored);
    }
}

// A value not finite (only another program can write one) shows 30 and stays as it is.
TEST(GeneralSettings, BlurNotANumberShowsTheDefault)
{
    fovatest::TempEnv env;
    QDir().mkpath(QFileInfo(env.settingsFile()).absolutePath());
    QFile file(env.settingsFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{\"bulanikEsik\": 1e999}");
    file.close();
    settings::Store store(env.settingsFile());
    const QByteArray before = fileBytes(env.settingsFile());
    GeneralSettings g(store, {});
    EXPECT_EQ(g.blurLabel()->text(), "30");
    EXPECT_EQ(g.blurSlider()->value(), 6);
    EXPECT_EQ(fileBytes(env.settingsFile()), before);
}

// The user's moves write whole steps: keys, a jump to an end and a drag.
TEST(GeneralSettings, SliderMovesWriteWholeSteps)
{
    Form f({{kBlur, 32.5}, {kFace, 0.63}});
    QSlider* blur = f.form->blurSlider();
    QSlider* face = f.form->faceSlider();
    EXPECT_EQ(face->value(), 11);

    QTest::keyClick(blur, Qt::Key_Right);
    EXPECT_EQ(f.store.doubleValue(kBlur), 35);
    EXPECT_EQ(f.form->blurLabel()->text(), "35");
    QTest::keyClick(blur, Qt::Key_Home);
    EXPECT_EQ(f.store.doubleValue(kBlur), 5);
    QTest::keyClick(blur, Qt::Key_End);
    EXPECT_EQ(f.store.doubleValue(kBlur), 150);
    EXPECT_EQ(f.form->blurLabel()->text(), "150");

    QTest::keyClick(face, Qt::Key_Right);
    const double moved = *f.store.doubleValue(kFace);
    EXPECT_EQ(moved, 0.64);
    EXPECT_EQ(moved, (40 + 2 * std::round((moved * 100 - 40) / 2)) / 100.0) << "no multiple of 0.02";
    QTest::keyClick(face, Qt::Key_End);
    EXPECT_EQ(f.store.doubleValue(kFace), 0.9);
    QTest::keyClick(face, Qt::Key_Home);
    EXPECT_EQ(f.store.doubleValue(kFace), 0.4);

    // A drag: values while the handle is down.
    face->setSliderDown(true);
    face->setSliderPosition(11);
    face->setSliderDown(false);
    EXPECT_EQ(f.store.doubleValue(kFace), 0.62);
    EXPECT_EQ(f.store.doubleValue(kFace), GeneralSettings::faceValue(11));
}

// A wheel turned over a slider the user has not picked is left to the page (which scrolls) and
// writes nothing; once the slider has the focus the wheel moves it a step.
TEST(GeneralSettings, WheelGoesToASliderOnlyWithTheFocus)
{
    Form f;
    const QByteArray before = fileBytes(f.store.path());
    QSlider* blur = f.form->blurSlider();
    const auto turn = [&] {
        const QPointF at = QRectF(blur->rect()).center();
        QWheelEvent wheel(at, blur->mapToGlobal(at), {}, QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(blur, &wheel);
        return wheel.isAccepted();
    };
    EXPECT_FALSE(turn());
    EXPECT_EQ(blur->value(), 6);
    EXPECT_EQ(fileBytes(f.store.path()), before);

    f.form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.form.get()));
    blur->setFocus();
    ASSERT_TRUE(blur->hasFocus());
    EXPECT_TRUE(turn());
    EXPECT_NE(blur->value(), 6);
    EXPECT_EQ(f.store.doubleValue(kBlur), GeneralSettings::blurValue(blur->value()));
}

// The form follows the store whoever writes: at once from the UI thread, after one turn of the event
// loop from another; a removed key brings the default back.
TEST(GeneralSettings, FollowsWritesFromElsewhere)
{
    Form f;
    f.store.setDouble(kBlur, 45);
    EXPECT_EQ(f.form->blurLabel()->text(), "45");
    EXPECT_EQ(f.form->blurSlider()->value(), 9);
    f.store.remove(kBlur);
    EXPECT_EQ(f.form->blurLabel()->text(), "30");
    EXPECT_EQ(f.form->blurSlider()->value(), 6);

    std::thread writer([&] {
        f.store.setDouble(kBlur, 120);
        f.store.setDouble(kFace, 0.8);
    });
    writer.join();
    QCoreApplication::processEvents();
    EXPECT_EQ(f.form->blurLabel()->text(), "120");
    EXPECT_EQ(f.form->blurSlider()->value(), 24);
    EXPECT_EQ(f.form->faceSlider()->value(), 20);
    // Following writes back nothing.
    EXPECT_EQ(f.store.doubleValue(kBlur), 120);
    EXPECT_EQ(f.store.doubleValue(kFace), 0.8);
}

// "Klasörü Göster" makes the journal folder when it is missing and asks the file manager to show
// it; without one on the bus the folder goes to xdg-open as its one argument.
TEST(GeneralSettings, RevealShowsTheJournalFolder)
{
    if (!QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "no session bus (scripts/test runs the tests under dbus-run-session)";
    for (const bool fileManager : {true, false}) {
        SCOPED_TRACE(fileManager ? "file manager" : "xdg-open");
        Form f;
        const fovatest::Recorder opener = fovatest::fakeXdgOpen(f.env);
        const QString folder = f.env.dataHome() + QStringLiteral("/Fova/Gunluk");
        ASSERT_FALSE(QFileInfo::exists(folder));
        std::optional<fovatest::FakeFileManager> fake;
        if (fileManager) {
            fake.emplace();
            ASSERT_TRUE(fake->start());
        }
        QTest::mouseClick(f.form->revealButton(), Qt::LeftButton);
        EXPECT_TRUE(QFileInfo(folder).isDir());
        if (fileManager) {
            ASSERT_TRUE(fovatest::spinUntil([&] { return !fake->shown.isEmpty(); }));
            EXPECT_EQ(fake->shown, QList<QStringList>({{QUrl::fromLocalFile(folder).toString()}}));
            EXPECT_EQ(fake->startupIds, QStringList({QString()}));
            EXPECT_TRUE(opener.runs().isEmpty());
        } else {
            ASSERT_TRUE(opener.waitForRuns(1));
            EXPECT_EQ(opener.runs(), QList<QStringList>({{QUrl::fromLocalFile(folder).toString()}}));
        }
    }
}

// The tab area keeps 560 × 470 on both tabs, the title follows the tab, and Arabic lays the window
// out right to left.
TEST(GeneralSettings, WindowKeepsItsSizeOnBothTabs)
{
    for (const char* code : {"tr", "ar"}) {
        SCOPED_TRACE(code);
        fovatest::LanguageReset reset;
        ASSERT_TRUE(FovaApp::startLanguage(QString::fromLatin1(code)));
        FrameFixture f;
        SettingsWindow& w = f.app().settingsWindow();
        SettingsWindow::showShared();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        const bool arabic = QByteArray(code) == "ar";
        EXPECT_EQ(w.layoutDirection(), arabic ? Qt::RightToLeft : Qt::LeftToRight);
        for (int tab : {0, 1}) {
            w.tabs()->setCurrentIndex(tab);
            QCoreApplication::processEvents();
            EXPECT_EQ(w.tabs()->size(), QSize(560, 470)) << tab;
            EXPECT_EQ(w.windowTitle(), w.tabs()->tabText(tab));
            EXPECT_FALSE(w.tabs()->tabIcon(tab).isNull());
        }
        if (!arabic) {
            EXPECT_EQ(w.windowTitle(), "Güncelleme");
        }
        EXPECT_EQ(w.palette().color(QPalette::Active, QPalette::Highlight), Theme::color(PaletteColor::blue));
        w.close();
    }
}

// Until the updater's settings plug in, the update tab names the program and its version; a hook
// puts its own content there.
TEST(GeneralSettings, UpdateTabHoldsTheVersionOrTheHooksContent)
{
    {
        FrameFixture f;
        QStringList texts;
        for (PlainLabel* l : f.app().settingsWindow().updatePage()->findChildren<PlainLabel*>())
            texts << l->text();
        EXPECT_EQ(texts, QStringList{QStringLiteral("Fova ") + buildinfo::version()});
    }
    FrameHooks hooks;
    QWidget* made = nullptr;
    hooks.updateSettings = [&made](QWidget* parent) { return made = new QWidget(parent); };
    FrameFixture f(hooks);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(f.app().settingsWindow().updatePage()->isAncestorOf(made));
    EXPECT_TRUE(f.app().settingsWindow().updatePage()->findChildren<PlainLabel*>().isEmpty());
}
