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

QPalette darkPalette()
{
    const QColor window(50, 50, 52);
    const QColor base(36, 36, 38);
    const QColor text(236, 236, 236);
    const QColor dim(128, 128, 130);
    QPalette p;
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, QColor(44, 44, 46));
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, dim);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, QColor(60, 60, 62));
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::white);
    p.setColor(QPalette::Light, QColor(80, 80, 82));
    p.setColor(QPalette::Midlight, QColor(68, 68, 70));
    p.setColor(QPalette::Mid, QColor(40, 40, 42));
    p.setColor(QPalette::Dark, QColor(30, 30, 32));
    p.setColor(QPalette::Shadow, QColor(10, 10, 10));
    p.setColor(QPalette::Highlight, QColor(42, 120, 250));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, QColor(90, 160, 255));
    p.setColor(QPalette::LinkVisited, QColor(170, 140, 255));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, dim);
    return p;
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
