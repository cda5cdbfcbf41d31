/*
 * Sends hand-made drag and drop events to widgets and checks what the main window's drop handling
 * does with them: which URLs count as local paths, how often dropped() is emitted, and which paths
 * end up as sources of the library. The windowed cases share a fixture that registers a small
 * rename view, starts the application, waits for the window to be exposed and records dropped() in
 * a spy. The signal need not have arrived when the drop event returns, so a case waits for it in
 * handed(), or runs the event loop before it asserts that nothing came.
 */
#include "ui/dropfilter.h"

#include "support/waits.h"
#include "ui/detailhost.h"
#include "ui/mainwindow.h"
#include "ui/support/framefixture.h"
#include "ui/support/scopedviews.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using fovatest::FrameFixture;
using fovatest::ScopedViews;

namespace {

// Drags the data onto the widget's centre and drops it there, as the platform would deliver it;
// true when the drop was accepted.
bool dragAndDrop(QWidget* target, QMimeData* data)
{
    // The position is in the target's own coordinates, because sendEvent() takes the event as it
    // is and maps nothing from the window.
    const QPoint at = target->rect().center();
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
    QDragEnterEvent enter(at, actions, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // A refused enter ends the gesture: a target that turned the drag away gets neither the move
    // nor the drop.
    if (!enter.isAccepted())
        return false;
    QDragMoveEvent move(at, actions, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(QPointF(at), actions, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

// QMimeData cannot be copied, so it is handed over by pointer. The events keep just the raw
// pointer, and the caller has to hold the result until dragAndDrop() has returned.
std::unique_ptr<QMimeData> urls(const QList<QUrl>& list)
{
    auto data = std::make_unique<QMimeData>();
    data->setUrls(list);
    return data;
}

QList<QUrl> files(const QStringList& paths)
{
    QList<QUrl> out;
    for (const QString& p : paths)
        out << QUrl::fromLocalFile(p);
    return out;
}

class Drops : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The rename view's text field stands for any text field of a view.
        views.set(Section::rename, [](const Engines&, Section, QWidget* parent) {
            auto* page = new QWidget(parent);
            auto* field = new QLineEdit(QStringLiteral("{Y}-{M}-{D}"), page);
            // renameField() finds the field by this name, and the text it starts with is what a
            // folder drop must leave as it was.
            field->setObjectName(QStringLiteral("rename.template"));
            (new QVBoxLayout(page))->addWidget(field);
            return page;
        });
        f.app().start();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    }

    // Waits for the drop's one dropped() signal; its paths.
    QStringList handed()
    {
        // wait() reacts to a further emission, so a signal that is already in the spy has to be
        // looked for first or the wait would run its full two seconds. The marker text keeps a
        // missing signal apart from one that carried an empty list, which is a valid result.
        if (spy.isEmpty() && !spy.wait(2000))
            return {QStringLiteral("<no signal>")};
        return spy.first().first().toStringList();
    }

    // Adds a source before it picks the section, since a folder section without sources shows the
    // welcome view instead. The wait's result is not checked here; a view or field that did not
    // come gives null, so callers assert on the pointer. The library already holds the folder
    // "Var" afterwards.
    QLineEdit* renameField()
    {
        lib().setSources({f.env.dir(QStringLiteral("Var"))});
        lib().setSection(Section::rename);
        fovatest::spinUntil([&] { return w.detail().shown() && !w.detail().shown()->welcome; });
        return w.detail().view() ? w.detail().view()->findChild<QLineEdit*>(QStringLiteral("rename.template")) : nullptr;
    }

    Library& lib() { return f.lib(); }

    // The order of these members matters: w and spy refer to objects inside f and so must come
    // after it. Destruction runs backwards, which takes the spy away before the window it listens
    // to.
    ScopedViews views;
    FrameFixture f;
    MainWindow& w = f.app().mainWindow();
    QSignalSpy spy{&w.drops(), &DropFilter::dropped};
};

}  // namespace

TEST(DropFilterPaths, OnlyLocalFileUrlsCount)
{
    const struct {
        const char* name;
        QUrl url;
        QStringList paths;
    } cases[] = {
        {"file", QUrl(QStringLiteral("file:///home/ada/Foto")), {QStringLiteral("/home/ada/Foto")}},
        {"file with a blank", QUrl::fromLocalFile(QStringLiteral("/tmp/a b")), {QStringLiteral("/tmp/a b")}},
        {"localhost", QUrl(QStringLiteral("file://localhost/srv/foto")), {QStringLiteral("/srv/foto")}},
        {"another host", QUrl(QStringLiteral("file://host/x")), {}},
        {"web", QUrl(QStringLiteral("https://host/home")), {}},
        {"relative", QUrl(QStringLiteral("home")), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DropFilter::localPaths({c.url}), c.paths);
    }
}

TEST_F(Drops, FoldersAndAPhotoAreOneCallThatAddsTheFolders)
{
    const QString a = f.env.dir(QStringLiteral("A"));
    const QString b = f.env.dir(QStringLiteral("B"));
    const QString photo = f.env.file(QStringLiteral("foto.jpg"));
    const auto data = urls(files({a, photo, b}));
    EXPECT_TRUE(dragAndDrop(&w.detail(), data.get()));
    // The signal carries the three paths in the order of the drop, photo included. The choice of
    // folders shows in the library alone, which ends with a and b.
    EXPECT_EQ(handed(), QStringList({a, photo, b}));
    EXPECT_EQ(spy.size(), 1);
    EXPECT_EQ(lib().sources(), QStringList({a, b}));
}

TEST_F(Drops, OnlyFilesIsStillOneCallAndAddsNothing)
{
    const auto data = urls(files({f.env.file(QStringLiteral("a.jpg")), f.env.file(QStringLiteral("b.mov"))}));
    EXPECT_TRUE(dragAndDrop(&w.sidebarColumn(), data.get()));
    EXPECT_EQ(handed().size(), 2);
    EXPECT_EQ(spy.size(), 1);
    EXPECT_TRUE(lib().sources().isEmpty());
    // A drop without folders is no error: it leaves neither a message in the library nor an alert.
    EXPECT_FALSE(lib().message());
    EXPECT_TRUE(f.env.prompts.alerts.isEmpty());
}

// Neither a web address nor another machine's file names a folder here, even where the same path
// exists on this one.
TEST_F(Drops, ForeignUrlsKeepNothing)
{
    const QString here = f.env.dir(QStringLiteral("x"));
    const auto data = urls({QUrl(QStringLiteral("https://x/home")), QUrl(QStringLiteral("file://host") + here)});
    EXPECT_TRUE(dragAndDrop(&w.detail(), data.get()));
    EXPECT_EQ(handed(), QStringList());
    EXPECT_TRUE(lib().sources().isEmpty());
}

TEST_F(Drops, FolderOntoATextFieldIsAddedAndTheFieldUntouched)
{
    QLineEdit* field = renameField();
    ASSERT_NE(field, nullptr);
    const QString folder = f.env.dir(QStringLiteral("Yeni"));
    const auto data = urls(files({folder}));
    // With text beside the URL, a line edit that got this drop would insert the path by itself.
    // The unchanged field below therefore shows that the folder was taken before the field could
    // use it.
    data->setText(folder);
    EXPECT_TRUE(dragAndDrop(field, data.get()));
    EXPECT_EQ(handed(), QStringList{folder});
    EXPECT_EQ(field->text(), "{Y}-{M}-{D}");
    EXPECT_TRUE(lib().sources().contains(folder));
}

TEST_F(Drops, TextWithoutUrlsReachesTheTextField)
{
    QLineEdit* field = renameField();
    ASSERT_NE(field, nullptr);
    // Emptied first, so that the text after the drop is exactly what was dropped, wherever the
    // cursor stood.
    field->clear();
    QMimeData data;
    data.setText(QStringLiteral("{ad}"));
    EXPECT_TRUE(dragAndDrop(field, &data));
    EXPECT_EQ(field->text(), "{ad}");
    // Gives a late dropped() the chance to arrive, without which the empty spy would prove little.
    QCoreApplication::processEvents();
    EXPECT_TRUE(spy.isEmpty());
}

// Another window's drops are not the main window's.
TEST_F(Drops, OtherWindowsAreLeftAlone)
{
    QLineEdit other;
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    const auto data = urls(files({f.env.dir(QStringLiteral("A"))}));
    // Whether the line edit accepts the drop does not matter here, so the result is ignored. The
    // data names a real folder, which would show up in the sources if the drop were taken for the
    // main window's.
    dragAndDrop(&other, data.get());
    QCoreApplication::processEvents();
    EXPECT_TRUE(spy.isEmpty());
    EXPECT_TRUE(lib().sources().isEmpty());
}
