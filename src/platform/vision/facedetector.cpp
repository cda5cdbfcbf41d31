/*
 * Finds faces with a HOG scan, places 68 landmarks on each with a dlib shape predictor, and
 * derives from them a box, levelled eye outlines, a capture quality score and the aligned chip
 * that a FaceNet turns into a face print. Detection runs on a reduced grey copy, and the landmarks
 * are mapped back to the pixels of the full image before anything is stored. Boxes are kept as
 * fractions of the image with y counted upwards from the bottom edge, so code that goes back to
 * pixels has to flip y. The predictor is loaded on first use and then shared; a failure there
 * gives no faces instead of an exception.
 */
#include "platform/vision/facedetector.h"

#include "platform/vision/facenet.h"
#include "platform/vision/hogscan.h"

#include <QFileInfo>
#include <QtMath>

#include <dlib/image_processing/shape_predictor.h>
#include <dlib/image_transforms/interpolation.h>
#include <dlib/array2d.h>
#include <dlib/serialize.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <mutex>

namespace vision {

// The landmark model and its one-time loading. The path has to be set before the first load(),
// since later changes are not looked at.
struct FaceDetector::Model {
    QString path;
    std::once_flag once;
    bool ok = false;
    dlib::shape_predictor predictor;  // read-only after loading: shared by all threads

    bool load()
    {
        // Exceptions are caught inside the lambda, so call_once counts a failed attempt as done: a
        // missing or unreadable model stays unavailable for the life of this object. Concurrent
        // first callers wait here until ok is settled.
        std::call_once(once, [this] {
            try {
                if (!QFileInfo(path).isFile())
                    return;
                std::ifstream in(QFile::encodeName(path).toStdString(), std::ios::binary);
                if (!in)
                    return;
                dlib::deserialize(predictor, in);
                // The code below addresses landmarks by their fixed number in the 68-point layout,
                // so a model with another count is refused.
                ok = predictor.num_parts() == 68;
            } catch (...) {
                ok = false;
            }
        });
        return ok;
    }
};

namespace {

// Both ends are included, so from must not exceed to and to must be a valid index.
QPointF mean(const QList<QPointF>& pts, int from, int to)
{
    QPointF s;
    for (int i = from; i <= to; ++i)
        s += pts[i];
    return s / (to - from + 1);
}

// NaN and both infinities become 0, so a broken reading counts as the worst score.
double clamp01(double v)
{
    return std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0.0;
}

// A read-only view of a Format_RGB888 image as a dlib image, so a chip is cut without a copy of the
// whole picture.
struct RgbView {
    // Borrowed: the image must outlive the view.
    const QImage* image;
};
// dlib finds this and the next three functions by argument-dependent lookup, so they must stay in
// the namespace of RgbView.
long num_rows(const RgbView& v)
{
    return v.image->height();
}
long num_columns(const RgbView& v)
{
    return v.image->width();
}
const void* image_data(const RgbView& v)
{
    return v.image->constBits();
}
long width_step(const RgbView& v)
{
    return v.image->bytesPerLine();
}

}  // namespace
}  // namespace vision

namespace dlib {
// Tells dlib the pixel type behind the view. It has to be declared before extract_image_chip is
// used with an RgbView, which is why namespace vision is closed and reopened around it.
template <>
struct image_traits<vision::RgbView> {
    typedef rgb_pixel pixel_type;
};
}  // namespace dlib

namespace vision {
namespace {

// The aligned chip the face print network reads: upright, centred and scaled by the 68 landmarks
// (a quarter of the face's size as margin); without landmarks, the face crop stretched to the chip.
QImage faceChip(const QImage& image, const QRect& cropRect, const Face* face)
{
    constexpr int side = FaceNet::kChipSide;
    if (!face || face->landmarks.size() != 68)
        return image.copy(cropRect).scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    std::vector<dlib::point> parts;
    parts.reserve(68);
    for (const QPointF& p : face->landmarks) {
        // Landmarks are continuous coordinates; dlib's points are pixel indices.
        if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
            return {};
        // Pixel 10 covers 10 to 11 with its centre at 10.5, so a landmark at 10.5 becomes index
        // 10.
        parts.emplace_back(std::lround(p.x() - 0.5), std::lround(p.y() - 0.5));
    }
    dlib::rectangle bounds;
    // A default dlib rectangle is empty, and adding a point grows it just enough to hold that
    // point.
    for (const dlib::point& p : parts)
        bounds += p;
    const dlib::full_object_detection shape(bounds, parts);
    // RGB888 stores three bytes per pixel in the order of dlib::rgb_pixel, which RgbView depends
    // on.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    dlib::array2d<dlib::rgb_pixel> chip;
    dlib::extract_image_chip(RgbView{&rgb}, dlib::get_face_chip_details(shape, side, 0.25), chip);
    if (chip.nr() != side || chip.nc() != side)
        return {};
    QImage out(side, side, QImage::Format_RGB888);
    // Copied row by row because QImage may pad its scan lines, while a chip row is exactly side *
    // 3 bytes.
    for (int y = 0; y < side; ++y)
        std::memcpy(out.scanLine(y), &chip[y][0], std::size_t(side) * 3);
    return out;
}

}  // namespace

// The net is not owned and must outlive the detector; null selects the shared one at each use.
FaceDetector::FaceDetector(QString modelPath, double upscale, const FaceNet* net)
    : model_(std::make_unique<Model>()), upscale_(upscale), net_(net)
{
    model_->path = modelPath.isEmpty() ? defaultModelPath() : modelPath;
}

// Defined here because Model is a complete type only in this file, and deleting it needs that.
FaceDetector::~FaceDetector() = default;

QString FaceDetector::defaultModelPath()
{
    return QStringLiteral("/usr/share/dlib/shape_predictor_68_face_landmarks.dat");
}

QString FaceDetector::name() const
{
    return QStringLiteral("dlib-hog-68");
}

bool FaceDetector::available() const
{
    return model_->load();
}

// Takes landmarks in image pixels, y downwards. In a 200×100 image, left 50, right 100, top 20 and
// bottom 60 give the box x 0.25, y 1 - 60/100 = 0.4, width 0.25, height 0.4. With other than 68
// points the box simply encloses them all and no eyes are set.
Face FaceDetector::faceFromLandmarks(const QList<QPointF>& pts, const QSize& size)
{
    Face f;
    f.landmarks = pts;
    if (pts.isEmpty() || size.isEmpty())
        return f;
    const double W = size.width();
    const double H = size.height();
    double left, right, top, bottom;
    if (pts.size() == 68) {
        // Across the jaw line (0-16), from the brows (17-26) down to the jaw.
        left = right = pts[0].x();
        bottom = pts[0].y();
        for (int i = 0; i <= 16; ++i) {
            left = std::min(left, pts[i].x());
            right = std::max(right, pts[i].x());
            bottom = std::max(bottom, pts[i].y());
        }
        top = pts[17].y();
        for (int i = 17; i <= 26; ++i)
            top = std::min(top, pts[i].y());
    } else {
        left = right = pts[0].x();
        top = bottom = pts[0].y();
        for (const QPointF& p : pts) {
            left = std::min(left, p.x());
            right = std::max(right, p.x());
            top = std::min(top, p.y());
            bottom = std::max(bottom, p.y());
        }
    }
    // Landmarks may lie outside the picture; clamping keeps the box within it, and a face wholly
    // outside collapses to zero width or height.
    left = std::clamp(left, 0.0, W);
    right = std::clamp(right, 0.0, W);
    top = std::clamp(top, 0.0, H);
    bottom = std::clamp(bottom, 0.0, H);
    const double bw = right - left;
    const double bh = bottom - top;
    f.box = QRectF(left / W, 1.0 - bottom / H, bw / W, bh / H);
    if (pts.size() != 68 || bw <= 0 || bh <= 0)
        return f;

    // Level the eyes by the head's roll (the line through both eye centres), so a tilted head
    // does not widen the eyes' vertical extent.
    const QPointF l = mean(pts, 36, 41);
    const QPointF r = mean(pts, 42, 47);
    // Eye centres at (40, 50) and (60, 70) give a roll of 45°; turning by -45° maps their offset
    // (20, 20) to about (28.3, 0).
    const double roll = std::atan2(r.y() - l.y(), r.x() - l.x());
    const double c = std::cos(-roll);
    const double s = std::sin(-roll);
    const QPointF centre((left + right) / 2, (top + bottom) / 2);
    auto region = [&](int from, int to) {
        QList<QPointF> out;
        for (int i = from; i <= to; ++i) {
            const QPointF d = pts[i] - centre;
            const QPointF p(centre.x() + c * d.x() - s * d.y(), centre.y() + s * d.x() + c * d.y());
            // Eye points are relative to the face box, with y counted up from its bottom edge. The
            // turn can carry a point slightly outside 0 to 1.
            out.append(QPointF((p.x() - left) / bw, (bottom - p.y()) / bh));
        }
        return out;
    };
    f.leftEye = region(36, 41);
    f.rightEye = region(42, 47);
    return f;
}

QList<Face> FaceDetector::faces(const QImage& image)
{
    QList<Face> out;
    if (image.isNull() || image.width() < 8 || image.height() < 8 || !model_->load() || !hogscan::available())
        return out;
    try {
        // The scan reads the reduced image as if enlarged by upscale_; the landmarks are found on
        // an enlarged copy of each face's surroundings, as the model expects faces of that size.
        const double reduce = std::min(1.0, double(kReferenceSide) / std::max(image.width(), image.height()));
        const int gw = std::max(1, int(std::lround(image.width() * reduce)));
        const int gh = std::max(1, int(std::lround(image.height() * reduce)));
        QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
        if (gw != grey.width() || gh != grey.height())
            grey = grey.scaled(gw, gh, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (grey.isNull())
            return out;
        // Measured from the rounded size instead of taken from reduce, so that mapping back is
        // exact on each axis.
        const double kx = double(grey.width()) / image.width();
        const double ky = double(grey.height()) / image.height();
        // The crop is never shrunk, even when upscale_ is below 1.
        const double up = std::max(1.0, upscale_);

        for (const hogscan::Detection& det : hogscan::detect(grey, upscale_)) {
            // Half the face's size plus two pixels on each side: a face 40 wide gets 22 left and
            // right, a crop 84 wide unless the image border cuts it.
            const int mx = det.rect.width() / 2 + 2;
            const int my = det.rect.height() / 2 + 2;
            const QRect around = det.rect.adjusted(-mx, -my, mx, my).intersected(grey.rect());
            if (around.isEmpty())
                continue;
            QImage crop = grey.copy(around);
            const int cw = std::max(1, int(std::lround(crop.width() * up)));
            const int ch = std::max(1, int(std::lround(crop.height() * up)));
            if (cw != crop.width() || ch != crop.height())
                crop = crop.scaled(cw, ch, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            if (crop.isNull())
                continue;
            const double ux = double(crop.width()) / around.width();
            const double uy = double(crop.height()) / around.height();
            dlib::array2d<unsigned char> img(crop.height(), crop.width());
            for (int y = 0; y < crop.height(); ++y)
                std::copy_n(crop.constScanLine(y), crop.width(), &img[y][0]);
            // Scales pixel centres, not corners: with face left 30, crop left 10 and ux 2, (20 +
            // 0.5) · 2 - 0.5 = 40.5 rounds to 41. QRect's right and bottom are inclusive, as are
            // dlib's, so no extra pixel is added.
            const dlib::rectangle rect(std::lround((det.rect.left() - around.left() + 0.5) * ux - 0.5),
                                       std::lround((det.rect.top() - around.top() + 0.5) * uy - 0.5),
                                       std::lround((det.rect.right() - around.left() + 0.5) * ux - 0.5),
                                       std::lround((det.rect.bottom() - around.top() + 0.5) * uy - 0.5));
            const dlib::full_object_detection shape = model_->predictor(img, rect);
            if (shape.num_parts() != 68)
                continue;
            QList<QPointF> pts;
            pts.reserve(68);
            for (unsigned long i = 0; i < shape.num_parts(); ++i) {
                // Reverses the steps above: x 41 with ux 2, crop left 10 and kx 0.5 gives (41.5 /
                // 2 + 10) / 0.5 = 61.5 in the full image.
                const dlib::point p = shape.part(i);
                // Pixel centres map back through both scales.
                pts.append(QPointF(((p.x() + 0.5) / ux + around.left()) / kx, ((p.y() + 0.5) / uy + around.top()) / ky));
            }
            Face f = faceFromLandmarks(pts, image.size());
            if (f.box.width() > 0 && f.box.height() > 0)
                out.append(std::move(f));
        }
    } catch (...) {
        // An exception drops the faces already found as well, so a partial list is not returned.
        return {};
    }
    return out;
}

// Scores one face from 0 to 1 out of sharpness, exposure, size, pose and open eyes. Anything under
// 4 pixels across inside the image scores 0.
float FaceDetector::captureQualityOf(const QImage& image, const Face& face)
{
    if (image.isNull())
        return 0.0f;
    const double W = image.width();
    const double H = image.height();
    // Flips the box back from bottom-up fractions to top-down pixels.
    const QRectF px(face.box.x() * W, (1.0 - face.box.y() - face.box.height()) * H, face.box.width() * W,
                    face.box.height() * H);
    const QRect r = px.toAlignedRect().intersected(image.rect());
    if (r.width() < 4 || r.height() < 4)
        return 0.0f;

    // Work at a fixed size so the sharpness reading means the same for every face; the size
    // itself is judged apart, against the face width in pixels.
    constexpr int side = 64;
    QImage crop = image.copy(r).convertToFormat(QImage::Format_Grayscale8);
    // Must be read before the scaling below, which makes each crop the same width.
    const bool reduced = crop.width() > side;
    crop = crop.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (crop.isNull())
        return 0.0f;

    double sum = 0;
    int clipped = 0;
    for (int y = 0; y < side; ++y) {
        const uchar* row = crop.constScanLine(y);
        for (int x = 0; x < side; ++x) {
            sum += row[x];
            clipped += row[x] < 8 || row[x] > 247;
        }
    }
    const double meanGrey = sum / (side * side) / 255.0;
    double lapSum = 0, lapSq = 0;
    int n = 0;
    for (int y = 1; y < side - 1; ++y) {
        const uchar* up = crop.constScanLine(y - 1);
        const uchar* row = crop.constScanLine(y);
        const uchar* down = crop.constScanLine(y + 1);
        for (int x = 1; x < side - 1; ++x) {
            // The Laplacian is 0 on flat areas and even gradients and large at edges, so its
            // variance measures sharpness. The outermost pixels are left out because they lack a
            // neighbour.
            const double l = 4.0 * row[x] - up[x] - down[x] - row[x - 1] - row[x + 1];
            lapSum += l;
            lapSq += l * l;
            ++n;
        }
    }
    const double lapVar = std::max(0.0, lapSq / n - (lapSum / n) * (lapSum / n));

    // An upscaled small face cannot be sharp: its reading is scaled by how much detail it had.
    const double detail = reduced ? 1.0 : double(r.width()) / side;
    // A variance of 150 at full detail gives 1 - e^-1, about 0.63; the same variance from a face
    // 32 pixels wide has detail 0.5 and gives about 0.39.
    const double sharp = clamp01(1.0 - std::exp(-lapVar * detail / 150.0));
    // Best at a mean of 0.5 and 0 at 0.05 or 0.95; the second factor reaches 0 once half the
    // pixels are nearly black or white.
    const double exposure = clamp01(1.0 - std::abs(meanGrey - 0.5) / 0.45) * clamp01(1.0 - double(clipped) / (side * side) * 2);
    // Full marks from 120 pixels of width on; 30 pixels give sqrt(0.25) = 0.5.
    const double size = clamp01(std::sqrt(r.width() / 120.0));

    // Neutral values that stand when the landmarks or eyes are not there to judge by.
    double pose = 0.7;
    double eyes = 0.7;
    if (face.landmarks.size() == 68) {
        const QList<QPointF>& p = face.landmarks;
        // Yaw: the nose tip against the midpoint of the jaw's ends; pitch: the nose against the
        // eye line and the chin.
        const double jawW = std::hypot(p[16].x() - p[0].x(), p[16].y() - p[0].y());
        if (jawW > 0) {
            const QPointF mid = (p[0] + p[16]) / 2;
            const QPointF axis = (p[16] - p[0]) / jawW;
            const QPointF d = p[30] - mid;
            // Projecting onto the jaw axis keeps a tilted head from reading as a turned one. The
            // unit is half the jaw's width, so a nose tip 0.25 off centre lowers the pose factor
            // to 1 - 0.4 = 0.6.
            const double yaw = (d.x() * axis.x() + d.y() * axis.y()) / (jawW / 2);
            const QPointF eyeMid = (mean(p, 36, 41) + mean(p, 42, 47)) / 2;
            const double eyeToChin = std::hypot(p[8].x() - eyeMid.x(), p[8].y() - eyeMid.y());
            const double noseAt =
                eyeToChin > 0 ? std::hypot(p[30].x() - eyeMid.x(), p[30].y() - eyeMid.y()) / eyeToChin : 0.45;
            // A nose tip 0.45 of the way from eyes to chin counts as level; 0.20 or 0.70 brings
            // the factor to 0.
            const double pitch = (noseAt - 0.45) / 0.25;
            pose = clamp01(1.0 - std::abs(yaw) * 1.6) * clamp01(1.0 - std::abs(pitch));
        }
        if (face.leftEye && face.rightEye) {
            const double m = (eyeRatio(*face.leftEye) + eyeRatio(*face.rightEye)) / 2;
            // A mean ratio of 0.08 or less counts as closed, 0.25 or more as fully open, and 0.165
            // gives 0.5.
            eyes = clamp01((m - 0.08) / 0.17);
        }
    }

    // A weighted geometric mean: each factor only ever raises the score as it improves, and one
    // very poor factor (a blurred or black face) pulls the whole capture down.
    const double q = std::pow(std::max(sharp, 1e-3), 0.30) * std::pow(std::max(exposure, 1e-3), 0.20) *
                     std::pow(std::max(pose, 1e-3), 0.20) * std::pow(std::max(eyes, 1e-3), 0.15) *
                     std::pow(std::max(size, 1e-3), 0.15);
    // The exponents add up to 1, so equal factors give that same value. The floor of 0.001 keeps a
    // zero from wiping out the rest: sharpness 0 with all others at 1 still gives about 0.13.
    return float(clamp01(q));
}

QList<CaptureQuality> FaceDetector::captureQuality(const QImage& image, const QList<Face>& faces)
{
    // One entry per face in the order given, so results can be matched by index.
    QList<CaptureQuality> out;
    out.reserve(faces.size());
    for (const Face& f : faces)
        out.append({f.box, captureQualityOf(image, f)});
    return out;
}

const FaceNet& FaceDetector::net() const
{
    return net_ ? *net_ : FaceNet::shared();
}

bool FaceDetector::printsFaces() const
{
    return net().ok();
}

std::optional<QVector<float>> FaceDetector::facePrint(const QImage& image, const QRect& cropRect, const Face* face)
{
    // cropRect must lie wholly inside the image even when landmarks are given, although the chip
    // is cut from it only without them. The net is asked last, so bad arguments return before it
    // is touched.
    if (image.isNull() || cropRect.isEmpty() || !image.rect().contains(cropRect) || !net().ok())
        return std::nullopt;
    try {
        const QVector<float> v = net().describe(faceChip(image, cropRect, face));
        if (v.isEmpty())
            return std::nullopt;
        return v;
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace vision
