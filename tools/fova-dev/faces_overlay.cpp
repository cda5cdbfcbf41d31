/*
 * Runs the face provider over one image and paints its answer onto a PNG copy, with one log line
 * for each face. The image is turned upright while it is read, and that same picture feeds
 * detection, quality scoring and the canvas, so their positions agree. An unreadable input, a
 * missing provider or a failed save is logged and gives 1; finding no face is still a success and
 * writes the copy unmarked.
 */
#include "faces_overlay.h"

#include "core/media/analyzer.h"
#include "platform/fs.h"
#include "platform/vision/providers.h"

#include <QImageReader>
#include <QPainter>
#include <QPen>

namespace devtool {

int drawFaces(const QString& image, const QString& out, QTextStream& log)
{
    if (!fs::isRegularFile(image)) {
        log << "cannot read " << image << ": not a regular file\n";
        return 1;
    }
    QImageReader reader(image);
    reader.setAutoTransform(true);
    const QImage src = reader.read();
    if (src.isNull()) {
        log << "cannot read " << image << ": " << reader.errorString() << "\n";
        return 1;
    }
    vision::FaceProvider& provider = vision::faceProvider();
    if (!provider.available()) {
        log << "face detection is not available (" << provider.name() << "): is the landmark model installed?\n";
        return 1;
    }
    const QList<vision::Face> faces = provider.faces(src);
    const QList<vision::CaptureQuality> qualities = provider.captureQuality(src, faces);

    QImage canvas = src.convertToFormat(QImage::Format_RGB32);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    const double W = canvas.width();
    const double H = canvas.height();
    // The stroke grows with the longer side: 4000 pixels give 10, and anything under 600 stays at
    // the 1.5 floor.
    const double stroke = std::max(1.5, std::max(W, H) / 400.0);
    for (qsizetype i = 0; i < faces.size(); ++i) {
        const vision::Face& f = faces[i];
        // Boxes are fractions measured from the bottom left, while the painter counts down from
        // the top. With y 0.2 and height 0.3 in an image 1000 pixels high, the top edge is (1 -
        // 0.2 - 0.3) * 1000 = 500.
        const QRectF px(f.box.x() * W, (1.0 - f.box.y() - f.box.height()) * H, f.box.width() * W, f.box.height() * H);
        // The gate is a share of the image area: 0.06 by 0.05 is 0.003 and passes, 0.04 by 0.05 is
        // 0.002 and is drawn in orange.
        const bool counted = f.box.width() * f.box.height() > 0.0025;
        p.setPen(QPen(counted ? QColor(40, 220, 60) : QColor(230, 160, 30), stroke));
        p.setBrush(Qt::NoBrush);
        p.drawRect(px);
        p.setPen(Qt::NoPen);
        for (int k = 0; k < f.landmarks.size(); ++k) {
            const bool eye = k >= 36 && k <= 47;
            p.setBrush(eye ? QColor(255, 40, 40) : QColor(80, 160, 255));
            const double r = eye ? stroke * 1.2 : stroke * 0.7;
            // Unlike the boxes, landmarks reach the painter unscaled, so they must already be
            // pixel positions.
            p.drawEllipse(f.landmarks[k], r, r);
        }
        const std::optional<bool> open = Analyzer::eyesOpen(f.leftEye, f.rightEye);
        log << "face " << i + 1 << ": box " << QString::number(f.box.x(), 'f', 4) << " "
            << QString::number(f.box.y(), 'f', 4) << " " << QString::number(f.box.width(), 'f', 4) << " "
            << QString::number(f.box.height(), 'f', 4) << (counted ? "" : " (below the area gate)") << ", eyes "
            << (open ? (*open ? "open" : "closed") : "unknown");
        if (i < qualities.size())
            log << ", quality " << QString::number(qualities[i].quality, 'f', 3);
        log << "\n";
    }
    p.end();
    if (!canvas.save(out, "PNG")) {
        log << "cannot write " << out << "\n";
        return 1;
    }
    log << faces.size() << " face(s) drawn into " << out << "\n";
    return 0;
}

}  // namespace devtool
