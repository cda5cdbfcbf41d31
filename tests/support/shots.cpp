/*
 * Takes PNG screenshots of widgets and switches the application's palette and layout direction
 * while they are taken. Each picture goes to a folder read from the environment at the time of the
 * call, so an unset variable makes the save fail. A failed save is recorded as a test failure and
 * also returned as false. The two scoped types change application-wide state, so they must stay
 * alive until the picture has been grabbed.
 */
#include "support/shots.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace fovatest::shots {

QString folder()
{
    return qEnvironmentVariable("FOVA_SHOTS_DIR");
}

// `ask` blocks in the box's own event loop, so the picture has to be taken from inside that loop:
// a timer started beforehand fires there and looks for the active modal box.
bool saveMessageBox(const std::function<void()>& ask, const QString& name)
{
    QTimer poll;
    poll.setInterval(5);
    bool saved = false;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            // Stop first: save() runs the event loop itself, and another tick there would handle
            // the same box twice.
            poll.stop();
            saved = save(*box, name);
            // Closing the box ends its modal loop, which lets `ask` return.
            box->close();
        }
    });
    poll.start();
    ask();
    EXPECT_TRUE(saved) << name.toStdString();
    return saved;
}

bool save(QWidget& widget, const QString& name)
{
    const QString dir = folder();
    if (dir.isEmpty() || !QDir().mkpath(dir)) {
        ADD_FAILURE() << "no folder for screenshots";
        return false;
    }
    widget.show();
    if (!QTest::qWaitForWindowExposed(&widget, 5000)) {
        ADD_FAILURE() << "window not exposed: " << name.toStdString();
        return false;
    }
    // Let queued layout requests and coalesced refreshes run before the picture is taken.
    QApplication::processEvents();
    const QPixmap picture = widget.grab();
    const QString path = dir + QLatin1Char('/') + name + QStringLiteral(".png");
    if (picture.isNull() || !picture.save(path, "PNG")) {
        ADD_FAILURE() << "could not write " << path.toStdString();
        return false;
    }
    return true;
}

bool saveTogether(const QList<QWidget*>& windows, const QString& name)
{
    // The union starts from a null rectangle, which adds nothing. Windows at (100,50) sized
    // 400x300 and at (300,200) sized 300x250 give a 500x400 picture, with the second drawn at
    // (200,150).
    QRect area;
    for (const QWidget* w : windows)
        area = area.united(w->geometry());
    QImage picture(area.size(), QImage::Format_RGB32);
    picture.fill(Qt::black);
    {
        // The inner scope ends the painter before the image is saved.
        QPainter painter(&picture);
        for (QWidget* w : windows) {
            const QPoint at = w->geometry().topLeft() - area.topLeft();
            painter.drawPixmap(at, w->grab());
            // A dialog's frame, which a window manager would draw (the virtual X server has none).
            if (w != windows.first() && qobject_cast<QDialog*>(w)) {
                painter.setPen(w->palette().color(QPalette::Mid));
                // The outline lies one pixel outside the grab: for a dialog at x = 10 and 100 wide
                // it runs along x = 9 and x = 110.
                painter.drawRect(QRect(at, w->size()).adjusted(-1, -1, 0, 0));
            }
        }
    }
    const QString path = folder() + QLatin1Char('/') + name + QStringLiteral(".png");
    if (folder().isEmpty() || !picture.save(path, "PNG")) {
        ADD_FAILURE() << "could not write " << path.toStdString();
        return false;
    }
    return true;
}

ScopedPalette::ScopedPalette(const QPalette& palette) : old_(QApplication::palette())
{
    QApplication::setPalette(palette);
}

ScopedPalette::~ScopedPalette()
{
    QApplication::setPalette(old_);
}

void PrintTo(const Look& look, std::ostream* os)
{
    *os << look.name;
}

std::vector<Look> threeLooks(const char* light, const char* dark, const char* rtl)
{
    return {Look{light, false, Qt::LeftToRight}, Look{dark, true, Qt::LeftToRight}, Look{rtl, false, Qt::RightToLeft}};
}

std::string lookName(const ::testing::TestParamInfo<Look>& info)
{
    // Dark is tested first, so a dark right-to-left look is also named "dark". GoogleTest needs
    // distinct names within one suite.
    return info.param.dark ? "dark" : info.param.direction == Qt::RightToLeft ? "rtl" : "light";
}

ScopedLook::ScopedLook(const Look& look) : direction_(QApplication::layoutDirection())
{
    // A look that is not dark leaves the current palette in place.
    if (look.dark)
        palette_.emplace(darkPalette());
    QApplication::setLayoutDirection(look.direction);
}

ScopedLook::~ScopedLook()
{
    // The direction comes back first; the palette follows when the member is destroyed after this
    // body.
    QApplication::setLayoutDirection(direction_);
}

}  // namespace fovatest::shots
