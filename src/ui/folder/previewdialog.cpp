/*
 * Keeps one window for looking at a picture and fills it from a background load. showItem() finds
 * or makes the window, load() clears the old picture and starts a worker, and the worker posts its
 * image back to the UI thread, where setState() switches what is seen. Every load has a guard
 * object of its own, and a result whose guard is gone is thrown away.
 */
#include "ui/folder/previewdialog.h"

#include "core/media/analyzer.h"
#include "platform/l10n.h"
#include "platform/work.h"
#include "ui/kit/plainlabel.h"
#include "ui/kit/spinner.h"
#include "ui/kit/theme.h"
#include "ui/kit/uidirection.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPainter>

namespace {

QPointer<PreviewDialog>& instance()
{
    // The QPointer turns null when the dialog is destroyed, so the next request makes a new window
    // instead of using a dead one.
    static QPointer<PreviewDialog> dialog;
    return dialog;
}

}  // namespace

// The picture, scaled into the widget with its aspect kept and centred.
class PreviewPicture : public QWidget {
public:
    explicit PreviewPicture(PreviewDialog* dialog) : QWidget(dialog), dialog_(dialog)
    {
        setObjectName(QStringLiteral("preview.picture"));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const QImage& image = dialog_->image_;
        // This widget is never hidden by a state change; it just paints nothing, which leaves a
        // bare area behind the spinner or the message.
        if (dialog_->state_ != PreviewDialog::State::shown || image.isNull())
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // In a 796 x 596 widget, a 2048 x 1024 image becomes 796 x 398 and starts at y = (596 -
        // 398) / 2 = 99.
        const QSizeF fitted = QSizeF(image.size()).scaled(QSizeF(size()), Qt::KeepAspectRatio);
        const QRectF target(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
        p.drawImage(target, image);
    }

private:
    PreviewDialog* dialog_;
};

PreviewDialog::PreviewDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("preview"));
    setModal(false);
    setLayoutDirection(uiDirection());
    resize(820, 620);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(12, 12, 12, 12);
    // Made first because later siblings stack above earlier ones: the spinner and the message must
    // lie over the picture.
    picture_ = new PreviewPicture(this);
    spinner_ = new Spinner(this);
    message_ = new PlainLabel(l10n::t("Önizleme yapılamadı."), this);
    message_->setObjectName(QStringLiteral("preview.message"));
    message_->setTone(Theme::Tone::secondary);
    message_->setFont(Theme::font(13));
    // The three share one cell; one of them shows at a time.
    grid->addWidget(picture_, 0, 0);
    grid->addWidget(spinner_, 0, 0, Qt::AlignCenter);
    grid->addWidget(message_, 0, 0, Qt::AlignCenter);
}

PreviewDialog* PreviewDialog::current()
{
    return instance();
}

PreviewDialog* PreviewDialog::showItem(const MediaItem& item, QWidget* parent)
{
    QPointer<PreviewDialog>& dialog = instance();
    // The parent counts only when a window is made; a later call with another parent keeps the
    // first.
    if (!dialog)
        dialog = new PreviewDialog(parent);
    // Loading comes before show() because the constructor leaves the message visible, and it is
    // load() that sets the first state.
    dialog->load(item);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    return dialog;
}

void PreviewDialog::load(const MediaItem& item)
{
    delete guard_;  // a picture still on its way for the file shown before is dropped
    // As a child of the dialog, the guard also dies with it, so one null check covers both a newer
    // load and a destroyed window.
    guard_ = new QObject(this);
    path_ = item.url;
    image_ = QImage();
    setWindowTitle(QFileInfo(path_).fileName());
    setState(State::loading);
    // The guard is read on the UI thread only: the worker hands its picture to the application
    // object, which lives as long as any window.
    work::run([guard = QPointer<QObject>(guard_), path = item.url, kind = item.kind] {
        QImage image = Analyzer::thumbnail(path, kind, kMaxPixel);
        work::post(QCoreApplication::instance(), [guard, image = std::move(image)]() mutable {
            auto* dialog = guard ? qobject_cast<PreviewDialog*>(guard->parent()) : nullptr;
            if (!dialog)
                return;
            dialog->image_ = std::move(image);
            dialog->setState(dialog->image_.isNull() ? State::failed : State::shown);
        });
    });
}

void PreviewDialog::setState(State s)
{
    state_ = s;
    spinner_->setVisible(s == State::loading);
    message_->setVisible(s == State::failed);
    // Repainting wipes the previous picture on loading and draws the new one on shown; image_ must
    // therefore be set before this call.
    picture_->update();
    Q_EMIT stateChanged();
}

void PreviewDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}
