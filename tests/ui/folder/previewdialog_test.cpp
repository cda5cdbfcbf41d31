#include "ui/folder/previewdialog.h"

#include "platform/work.h"
#include "ui/folder/fileactions.h"

#include "support/libstate_fixtures.h"
#include "support/scan_fixtures.h"
#include "support/tempenv.h"
#include "support/thumbs_fixtures.h"
#include "support/waits.h"

#include <QCoreApplication>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

bool settled(PreviewDialog* d)
{
    return fovatest::spinUntil([d] { return d->state() != PreviewDialog::State::loading; });
}

QAction* previewEntry(const QMenu& menu)
{
    for (QAction* a : menu.actions())
        if (a->objectName() == QLatin1String("fileActions.preview"))
            return a;
    return nullptr;
}

struct Closed {
    ~Closed()
    {
        if (PreviewDialog* d = PreviewDialog::current())
            delete d;
    }
};

}  // namespace

// "Hızlı Bak" twice: one window, showing the second file; Space closes it, and a later request opens
// it again.
TEST(PreviewDialog, OneWindowReusedAndSpaceClosesIt)
{
    Closed closed;
    fovatest::TempEnv env;
    const QString a = env.path(QStringLiteral("a.jpg")), b = env.path(QStringLiteral("b.jpg"));
    ASSERT_TRUE(fovatest::markedImage(1600, 900).save(a, "JPEG"));
    ASSERT_TRUE(fovatest::markedImage(600, 800, Qt::green).save(b, "JPEG"));
    QWidget window;
    window.show();

    std::unique_ptr<QMenu> first(FileActions::menuFor(fovatest::libstate::makeItem(1, a), &window));
    previewEntry(*first)->trigger();
    PreviewDialog* dialog = PreviewDialog::current();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->objectName(), QStringLiteral("preview"));
    EXPECT_FALSE(dialog->isModal());
    ASSERT_TRUE(settled(dialog));
    EXPECT_EQ(dialog->state(), PreviewDialog::State::shown);
    EXPECT_EQ(dialog->image().size(), QSize(1600, 900));

    std::unique_ptr<QMenu> second(FileActions::menuFor(fovatest::libstate::makeItem(2, b), &window));
    previewEntry(*second)->trigger();
    EXPECT_EQ(PreviewDialog::current(), dialog);
    ASSERT_TRUE(settled(dialog));
    EXPECT_EQ(dialog->path(), b);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("b.jpg"));
    EXPECT_EQ(dialog->image().size(), QSize(600, 800));
    EXPECT_TRUE(dialog->isVisible());

    // Scaled into the window with its aspect kept: a tall picture leaves bands at the sides.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    const QImage shot = dialog->grab().toImage();
    const QColor side = shot.pixelColor(20, shot.height() / 2);
    const QColor middle = shot.pixelColor(shot.width() / 2, shot.height() * 3 / 4);
    EXPECT_EQ(side, dialog->palette().color(QPalette::Window));
    EXPECT_GT(middle.green(), 200);
    EXPECT_LT(middle.red(), 60);

    QTest::keyClick(dialog, Qt::Key_Space);
    EXPECT_FALSE(dialog->isVisible());
    PreviewDialog::showItem(fovatest::libstate::makeItem(1, a), &window);
    EXPECT_TRUE(dialog->isVisible());
    QTest::keyClick(dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
}

// A video shows its frame; a file that gives no picture says so; a late picture of a file shown
// earlier does not replace the one shown now.
TEST(PreviewDialog, VideoFrameFailureAndLatePictures)
{
    Closed closed;
    fovatest::TempEnv env;
    const QString video = env.path(QStringLiteral("v.mp4")), broken = env.path(QStringLiteral("broken.jpg"));
    ASSERT_TRUE(fovatest::writeVideo(video, {QStringLiteral("-t"), QStringLiteral("1")}, {320, 240}));
    ASSERT_TRUE(fovatest::writeBytes(broken, QByteArray("\xFF\xD8\xFF not a picture", 18)));

    PreviewDialog* dialog = PreviewDialog::showItem(fovatest::libstate::makeItem(1, video, 10, MediaKind::video), nullptr);
    ASSERT_TRUE(settled(dialog));
    EXPECT_EQ(dialog->state(), PreviewDialog::State::shown);
    EXPECT_EQ(dialog->image().size(), QSize(320, 240));

    PreviewDialog::showItem(fovatest::libstate::makeItem(2, broken), nullptr);
    // The video asked again and at once the broken file: only the broken file's answer counts.
    PreviewDialog::showItem(fovatest::libstate::makeItem(1, video, 10, MediaKind::video), nullptr);
    PreviewDialog::showItem(fovatest::libstate::makeItem(2, broken), nullptr);
    ASSERT_TRUE(settled(dialog));
    EXPECT_EQ(dialog->state(), PreviewDialog::State::failed);
    // Every load has ended and its answer has had its turn.
    ASSERT_TRUE(fovatest::spinUntil([] { return work::pool().activeThreadCount() == 0; }));
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog->state(), PreviewDialog::State::failed);
    EXPECT_TRUE(dialog->image().isNull());
    const QWidget* message = dialog->findChild<QWidget*>(QStringLiteral("preview.message"));
    ASSERT_TRUE(message);
    EXPECT_TRUE(message->isVisible());
    EXPECT_EQ(message->property("text").toString(), QStringLiteral("Önizleme yapılamadı."));
}
