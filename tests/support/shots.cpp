#include "support/shots.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace fovatest::shots {

QString folder()
{
    return qEnvironmentVariable("FOVA_SHOTS_DIR");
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
    QRect area;
    for (const QWidget* w : windows)
        area = area.united(w->geometry());
    QImage picture(area.size(), QImage::Format_RGB32);
    picture.fill(Qt::black);
    {
        QPainter painter(&picture);
        for (QWidget* w : windows)
            painter.drawPixmap(w->geometry().topLeft() - area.topLeft(), w->grab());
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

}  // namespace fovatest::shots
