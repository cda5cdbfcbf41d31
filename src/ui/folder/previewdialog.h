#pragma once

#include "core/media/mediaitem.h"

#include <QDialog>
#include <QImage>
#include <QPointer>

class PlainLabel;
class Spinner;

// The quick look at one file: a window that is not modal, reused by every request (one for the
// whole program). It shows the file's thumbnail of at most 2048 px (a video's frame), made on the
// background pool, scaled to the window with its aspect kept; a spinner meanwhile, "Önizleme
// yapılamadı." when none can be made. A picture arriving for a file shown earlier is dropped. Space
// or Escape closes it. objectName "preview". UI thread.
class PreviewDialog : public QDialog {
    Q_OBJECT
public:
    enum class State { loading, shown, failed };
    static constexpr int kMaxPixel = 2048;

    // Shows the item in the program's preview window, making it (with `parent` as its parent) when
    // there is none; gives the window.
    static PreviewDialog* showItem(const MediaItem& item, QWidget* parent);
    // The window while it exists; null before the first request and after its parent went.
    static PreviewDialog* current();

    State state() const { return state_; }
    QString path() const { return path_; }
    const QImage& image() const { return image_; }

Q_SIGNALS:
    void stateChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    explicit PreviewDialog(QWidget* parent);
    void load(const MediaItem& item);
    void setState(State s);

    QWidget* picture_;
    Spinner* spinner_;
    PlainLabel* message_;
    QPointer<QObject> guard_;  // the context of the load under way; replaced by every load
    State state_ = State::loading;
    QString path_;
    QImage image_;

    friend class PreviewPicture;
};
