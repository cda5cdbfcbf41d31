#pragma once

#include "core/media/mediaitem.h"

#include <QImage>
#include <QPixmap>
#include <QRectF>
#include <QWidget>

#include <atomic>
#include <memory>
#include <optional>

class ThumbCache;

// The cover of a person or place card: the thumbnail of the group's best photo (600 px, made on
// the background pool by the thumbnail cache's maker, not stored there), cropped around a face box
// grown by 20 % a side, or whole without a box; scaled to fill the widget and clipped to it. Until
// the picture comes (and when none can be made) the placeholder is the foreground at 0.08.
//
// Every bind() is a binding of its own: a picture that arrives for an earlier one is dropped, and a
// decode not yet started for it is skipped. Covers are kept in a small cache shared by all crops
// (200 entries, by path and box), holding exactly what a new decode gives, so a card scrolled back
// into view shows at once and decodes nothing. UI thread.
class FaceCrop : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSide = 44;
    static constexpr int kMaxPixel = 600;
    static constexpr double kMargin = 0.2;
    static constexpr int kCacheEntries = 200;

    explicit FaceCrop(ThumbCache& thumbs, QWidget* parent = nullptr);
    ~FaceCrop() override;

    // Shows the cover of the file; box: normalised, origin lower left, or none for the whole picture.
    void bind(const QString& path, MediaKind kind, const std::optional<QRectF>& box);
    QString path() const { return path_; }
    std::optional<QRectF> box() const { return box_; }
    // The cover shown; null while the placeholder shows.
    const QImage& image() const { return image_; }

    // The part of a thumbnail the cover shows: the box grown by kMargin a side, clipped, in whole
    // pixels; the whole picture without a box or when nothing of the box is in it.
    static QRect coverRect(QSize thumbnail, const std::optional<QRectF>& box);
    // The cover made of a thumbnail: coverRect() cut out, then reduced (aspect kept) until its
    // shorter side is at most three times the widget's, so 200 of them stay small.
    static QImage cover(const QImage& thumbnail, const std::optional<QRectF>& box);

    // Thumbnails made for covers since the program started, and cache hits (the benchmark, tests).
    static qint64 decodes();
    static qint64 cacheHits();
    // Empties the cover cache (tests).
    static void clearCache();

Q_SIGNALS:
    // A cover arrived and is shown.
    void imageChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void show(QImage image);

    ThumbCache& thumbs_;
    QString path_;
    std::optional<QRectF> box_;
    QImage image_;
    QPixmap scaled_;  // image_ filled into the widget at its device pixel ratio; made when painting
    // The current binding, read by the workers to skip a decode nobody waits for any more.
    std::shared_ptr<std::atomic<quint64>> generation_;
};
