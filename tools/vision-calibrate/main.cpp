// vision-calibrate: measures the face detector's scan scale, the face print's distance bands and
// checks the text-line confirmation, on the images Debian ships (libdlib19.1 examples,
// python3-skimage data, opencv-doc samples). Prints its findings.
//
//   vision-calibrate scale
//   vision-calibrate scan [IMG…]
//   vision-calibrate faceprint
//   vision-calibrate text IMG…
#include "platform/vision/facedetector.h"
#include "platform/vision/facenet.h"
#include "platform/vision/hogscan.h"
#include "platform/vision/textdetector.h"
#include "support/vision_fixtures.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QTextStream>
#include <QTransform>

#include <dlib/image_processing/frontal_face_detector.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>

namespace {

// Buffered: text may appear only when the buffer fills or the program ends. The slow commands
// flush it themselves to show progress.
QTextStream out(stdout);

const QString kDlibExamples = QStringLiteral("/usr/share/doc/libdlib19.1/examples");

// Either base gets "/root" appended: FOVA_SAMPLES=/tmp/s leads to /tmp/s/root. Nobody checks that
// the folder exists; searching a missing one simply finds no files.
QString samples()
{
    QString base = qEnvironmentVariable("FOVA_SAMPLES");
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.cache/fova-samples");
    return base + QStringLiteral("/root");
}

// Searches all levels and returns the first match, or an empty string when there is none, which
// callers must test for. The order of the search is the file system's, so with two files of one
// name either may be returned.
QString findSample(const QString& name)
{
    QDirIterator it(samples(), {name}, QDir::Files, QDirIterator::Subdirectories);
    return it.hasNext() ? it.next() : QString();
}

QString num(double v, int prec = 3)
{
    return QString::number(v, 'f', prec);
}

// Interpolates linearly between the two nearest sorted values; p runs from 0 to 1. The vector is
// taken by value because it is sorted here. For {1, 2, 4, 8} and p = 0.5, pos is 1.5, so i = 1 and
// f = 0.5, giving 2 * 0.5 + 4 * 0.5 = 3. An empty band gives NaN.
double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return NAN;
    std::sort(v.begin(), v.end());
    const double pos = p * (v.size() - 1);
    const size_t i = size_t(pos);
    const double f = pos - i;
    // At p = 1 there is no next value to blend with, so the last one is returned as it is.
    return i + 1 < v.size() ? v[i] * (1 - f) + v[i + 1] * f : v[i];
}

// --- image changes ---





struct Change {
    QString name;
    // apply and map must describe the same geometry: collectFaces() looks for the changed face
    // where map puts the old centre, and a mismatch would be counted as a face not found again.
    std::function<QImage(const QImage&)> apply;
    std::function<QPointF(QPointF, QSize)> map;  // where a point of the original lands
};

QList<Change> changes()
{
    auto same = [](QPointF p, QSize) { return p; };
    auto scaled = [](double f) {
        return Change{QStringLiteral("scale ") + num(f, 1),
                      [f](const QImage& i) {
                          // The size is cut to whole pixels while map multiplies by the exact
                          // factor, so the two can differ by less than a pixel, far inside the
                          // search tolerance.
                          return i.scaled(int(i.width() * f), int(i.height() * f), Qt::IgnoreAspectRatio,
                                          Qt::SmoothTransformation);
                      },
                      [f](QPointF p, QSize) { return p * f; }};
    };
    auto rolled = [](double deg) {
        return Change{QStringLiteral("roll ") + num(deg, 0),
                      [deg](const QImage& i) {
                          QTransform t;
                          t.rotate(deg);
                          QImage r = i.convertToFormat(QImage::Format_RGB32).transformed(t, Qt::SmoothTransformation);
                          return r;
                      },
                      [deg](QPointF p, QSize s) {
                          QTransform t;
                          t.rotate(deg);
                          // transformed() shifts the turned picture so that it starts at 0,0
                          // again. trueMatrix() includes that shift; the bare rotation would put
                          // the point beside the face.
                          return QImage::trueMatrix(t, s.width(), s.height()).map(p);
                      }};
    };
    // Light, JPEG and blur leave every pixel in place, so they share the map that returns the
    // point unchanged.
    return {
        {QStringLiteral("light 0.6"), [](const QImage& i) { return fovatest::scaledLight(i, 0.6); }, same},
        {QStringLiteral("light 1.4"), [](const QImage& i) { return fovatest::scaledLight(i, 1.4); }, same},
        scaled(0.6),
        scaled(1.4),
        rolled(-10),
        rolled(10),
        {QStringLiteral("jpeg 40"), [](const QImage& i) { return fovatest::jpegRoundTrip(i, 40); }, same},
        {QStringLiteral("blur 1"), [](const QImage& i) { return fovatest::gaussianBlur(i, 1.0); }, same},
    };
}

// --- faces ---

// The print of a face as analysis makes it: the crop rule, then the provider.
QVector<float> printOf(vision::FaceDetector& det, const QImage& img, const vision::Face& f)
{
    const QRect c = fovatest::faceCrop(f.box, img.size());
    // An empty vector stands both for a crop with no area and for a print the detector could not
    // make; collectFaces() tests for that alone.
    if (c.isEmpty())
        return {};
    return det.facePrint(img, c, &f).value_or(QVector<float>());
}

// The box is in fractions of the picture with y counted upwards from the bottom edge, whereas
// pixels count downwards, hence the 1 - y. In a 200x100 picture a box at x 0.25, y 0.6, 0.1 wide
// and 0.2 high has its centre at (0.25 + 0.05) * 200 = 60 and (1 - 0.6 - 0.1) * 100 = 30.
QPointF centrePx(const vision::Face& f, QSize s)
{
    return QPointF((f.box.x() + f.box.width() / 2) * s.width(), (1 - f.box.y() - f.box.height() / 2) * s.height());
}

// The face of `faces` nearest to `p` (pixels), within `tolerance` pixels.
const vision::Face* nearest(const QList<vision::Face>& faces, QPointF p, QSize s, double tolerance)
{
    const vision::Face* best = nullptr;
    // Starting from the tolerance makes it the limit as well: a face exactly that far away is
    // refused, and null is returned when none is nearer. The result points into the caller's list,
    // which must outlive its use.
    double bd = tolerance;
    for (const vision::Face& f : faces) {
        const QPointF c = centrePx(f, s);
        const double d = std::hypot(c.x() - p.x(), c.y() - p.y());
        if (d < bd) {
            bd = d;
            best = &f;
        }
    }
    return best;
}

// One face that gave a print. Equal identities are what measure() takes for one person, so faces
// of unknown people need identities of their own.
struct Sample {
    QString identity;
    QString source;
    int width = 0;  // of the face box, pixels
    QVector<float> print;
    // Can hold fewer entries than changes() has, as a change is left out when the face is not
    // found again or gives no print.
    QList<std::pair<QString, QVector<float>>> changed;  // the same face after each change
};

// Gathers the pictures, detects their faces, and prints each face both as it is and after every
// change. missedChanges is reset here and counts the changed copies in which no face lay near the
// expected place.
QList<Sample> collectFaces(vision::FaceDetector& det, int& missedChanges)
{
    QList<std::pair<QString, QString>> files;  // identity ("" = one per face), path
    QDirIterator johns(kDlibExamples + QStringLiteral("/johns"), {QStringLiteral("*.jpg")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (johns.hasNext()) {
        const QString p = johns.next();
        // The folder a photo lies in serves as the person's identity: johns/A/1.jpg and
        // johns/A/2.jpg both get "A" and form a pair of one person.
        files.append({QFileInfo(p).dir().dirName(), p});
    }
    QDirIterator groups(kDlibExamples + QStringLiteral("/faces"), {QStringLiteral("*.jpg")}, QDir::Files);
    while (groups.hasNext()) {
        // The collage shows four men many times over, unlabelled: its pairs would count as strangers.
        const QString p = groups.next();
        if (!p.endsWith(QLatin1String("/bald_guys.jpg")))
            files.append({QString(), p});
    }
    for (const char* name : {"astronaut.png", "messi5.jpg"}) {
        const QString p = findSample(QString::fromLatin1(name));
        if (!p.isEmpty())
            files.append({QString(), p});
    }
    // Directory order is not fixed, so sorting keeps the report and the order of the samples the
    // same from run to run.
    std::sort(files.begin(), files.end());

    QList<Sample> result;
    missedChanges = 0;
    const QList<Change> chs = changes();
    for (const auto& [identity, path] : files) {
        QImage img(path);
        if (img.isNull())
            continue;
        img = img.convertToFormat(QImage::Format_RGB32);
        if (!identity.isEmpty())
            img = fovatest::padded(img, img.width() / 3);  // tight chips: give the detector some context
        const QList<vision::Face> faces = det.faces(img);
        int k = 0;
        for (const vision::Face& f : faces) {
            // Leaves out faces that cover at most 0.25 % of the picture: in 1000x1000 pixels a
            // 40x40 box (0.0016) is dropped and a 60x60 box (0.0036) stays.
            if (f.box.width() * f.box.height() <= 0.0025)
                continue;
            Sample s;
            s.identity = identity.isEmpty() ? QFileInfo(path).fileName() + QLatin1Char('#') + QString::number(k) : identity;
            s.source = path;
            s.print = printOf(det, img, f);
            s.width = int(f.box.width() * img.width());
            // Counted before the print is checked, so a face without a print still uses up its
            // number: if the second of three gives none, the samples are #0 and #2.
            ++k;
            if (s.print.isEmpty())
                continue;
            const QPointF c = centrePx(f, img.size());
            // Half the width of the face, in pixels of the unchanged picture.
            const double tol = f.box.width() * img.width() * 0.5;
            for (const Change& ch : chs) {
                const QImage changed = ch.apply(img);
                const QPointF mapped = ch.map(c, img.size());
                const double scale = double(changed.width()) / img.width();
                const QList<vision::Face> again = det.faces(changed);
                // The tolerance grows with an enlarged picture but never shrinks. For a face 80 px
                // wide it is 40 px; at scale 1.4 it becomes 56, at scale 0.6 it stays 40.
                const vision::Face* m = nearest(again, mapped, changed.size(), tol * std::max(1.0, scale));
                if (!m) {
                    ++missedChanges;
                    continue;
                }
                // A face that is found again but gives no print is neither stored nor counted as
                // missed.
                if (const QVector<float> p = printOf(det, changed, *m); !p.isEmpty())
                    s.changed.append({ch.name, p});
            }
            // Added even when no changed copy was usable, since the print itself still serves for
            // the pairs between samples.
            result.append(s);
        }
    }
    return result;
}

struct Bands {
    std::vector<double> sameChanged;  // a face against itself after a change
    std::vector<double> samePerson;   // two photos of one person
    std::vector<double> different;    // two people
};

// Compares each face with its own changed copies, then each pair of samples once: j starts behind
// i, so a face never meets itself, and 4 faces give 6 pairs. Equal identities decide which band a
// pair falls into.
Bands measure(const QList<Sample>& faces)
{
    Bands b;
    for (int i = 0; i < faces.size(); ++i) {
        for (const auto& [name, p] : faces[i].changed)
            b.sameChanged.push_back(fovatest::euclidean(faces[i].print, p));
        for (int j = i + 1; j < faces.size(); ++j) {
            const double d = fovatest::euclidean(faces[i].print, faces[j].print);
            (faces[i].identity == faces[j].identity ? b.samePerson : b.different).push_back(d);
        }
    }
    return b;
}

// The ends come from the same percentile function, with p = 0 for the minimum and p = 1 for the
// maximum. An empty band shows n=0 and nan values.
QString band(const std::vector<double>& v)
{
    return QStringLiteral("n=%1 min=%2 p5=%3 p50=%4 p95=%5 max=%6")
        .arg(v.size())
        .arg(num(percentile(v, 0)), num(percentile(v, 0.05)), num(percentile(v, 0.5)), num(percentile(v, 0.95)),
             num(percentile(v, 1)));
}

// An empty band gives 0, so a printed 0 % means something only together with the n of the same
// line.
double fraction(const std::vector<double>& v, const std::function<bool(double)>& pred)
{
    if (v.empty())
        return 0;
    return double(std::count_if(v.begin(), v.end(), pred)) / v.size();
}

// The learned print's distance bands: a face against its changed copies, two photos of one person,
// two people; and the share of each band on the wrong side of the grouping threshold 0.62.
int faceprintCommand()
{
    // The two models are tested separately, so the message names the one that is missing. Without
    // landmarks or prints nothing can be measured, and the command ends with status 1.
    vision::FaceDetector det;
    if (!det.available()) {
        out << "the landmark model is missing\n";
        return 1;
    }
    if (!det.printsFaces()) {
        out << "the face print model is missing (scripts/setup fetches it): "
            << vision::FaceNet::shared().error() << "\n";
        return 1;
    }
    int missed = 0;
    QElapsedTimer t;
    t.start();
    const QList<Sample> faces = collectFaces(det, missed);
    out << "faces: " << faces.size() << " (changed copies not re-detected: " << missed << ") in "
        << t.elapsed() / 1000 << " s\n";
    // The line with the face count is already written, so it shows why the run stops here with
    // status 1.
    if (faces.size() < 3)
        return 1;
    const Bands b = measure(faces);
    // The wrong side differs by band: for one person it is 0.62 and above, for two people below
    // 0.62. A distance of exactly 0.62 thus counts as different.
    out << "same face, changed:  " << band(b.sameChanged) << "  past 0.62: "
        << num(100 * fraction(b.sameChanged, [](double d) { return d >= 0.62; }), 1) << " %\n";
    out << "same person:         " << band(b.samePerson) << "  past 0.62: "
        << num(100 * fraction(b.samePerson, [](double d) { return d >= 0.62; }), 1) << " %\n";
    out << "different people:    " << band(b.different) << "  below 0.62: "
        << num(100 * fraction(b.different, [](double d) { return d < 0.62; }), 2) << " %\n";
    // The nearest pairs of different people, to see which faces the print confuses.
    std::vector<std::tuple<double, int, int>> near;
    // The distances are computed a second time because Bands keeps the numbers without the faces
    // they belong to.
    for (int i = 0; i < faces.size(); ++i)
        for (int j = i + 1; j < faces.size(); ++j)
            if (faces[i].identity != faces[j].identity)
                if (const double d = fovatest::euclidean(faces[i].print, faces[j].print); d < 0.62)
                    near.emplace_back(d, i, j);
    // Tuples compare by their first member first, so the closest, most confusing pairs head the
    // list.
    std::sort(near.begin(), near.end());
    for (const auto& [d, i, j] : near)
        out << "  different below 0.62: " << num(d) << "  " << faces[i].identity << " (" << faces[i].width << " px)  "
            << faces[j].identity << " (" << faces[j].width << " px)\n";
    // A map, so the lines come out sorted by the name of the change, not in the order of
    // changes().
    std::map<QString, std::vector<double>> perChange;
    for (const Sample& f : faces)
        for (const auto& [name, p] : f.changed)
            perChange[name].push_back(fovatest::euclidean(f.print, p));
    for (const auto& [name, v] : perChange)
        out << "  " << name.leftJustified(10) << " " << band(v) << "\n";
    return 0;
}

// Face widths at which the detector still finds a face, per scan scale, and what each scale costs.
int scaleCommand()
{
    QList<QImage> heads;
    QDirIterator johns(kDlibExamples + QStringLiteral("/johns"), {QStringLiteral("*.jpg")}, QDir::Files,
                       QDirIterator::Subdirectories);
    // The cap bounds the run: 20 heads at 10 widths and 4 scales already make 800 detections.
    while (johns.hasNext() && heads.size() < 20)
        heads.append(QImage(johns.next()).convertToFormat(QImage::Format_RGB32));
    const QString grassPath = findSample(QStringLiteral("grass.png"));
    // The plain fill stands in when the grass sample is absent. Both backdrops are 768x512, which
    // the fixed position of the pasted head and the report's wording rely on.
    QImage backdrop(768, 512, QImage::Format_RGB32);
    backdrop.fill(QColor(120, 120, 110));
    if (!grassPath.isEmpty())
        backdrop = QImage(grassPath).convertToFormat(QImage::Format_RGB32).scaled(768, 512, Qt::IgnoreAspectRatio,
                                                                                   Qt::SmoothTransformation);
    backdrop = fovatest::gaussianBlur(backdrop, 3.0);
    // A chip is 150 px with the face box about 0.62 of it across (measured below).
    const QList<int> widths = {20, 24, 28, 32, 36, 40, 48, 56, 72, 96};
    for (double up : {1.0, 1.5, 2.0, 2.5}) {
        // A new detector for each scale, built outside the timed part, so the milliseconds cover
        // detection alone.
        vision::FaceDetector det({}, up);
        std::map<int, int> found;
        std::map<int, double> area;
        qint64 ms = 0;
        int runs = 0;
        for (int w : widths)
            for (const QImage& head : heads) {
                // Scales the chip so that the face box, not the chip, comes out about w pixels
                // wide. For w = 48, f is 48 / 93 = 0.516 and the chip becomes 77 px; for w = 96 it
                // becomes 154 px, which still fits on the canvas from 300,200.
                const double f = w / (150.0 * 0.62);
                const QImage small = head.scaled(int(150 * f), int(150 * f), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                // A fresh copy each time, or the heads pasted before would remain in the picture.
                QImage canvas = backdrop.copy();
                QPainter p(&canvas);
                p.drawImage(QPoint(300, 200), small);
                p.end();
                QElapsedTimer t;
                t.start();
                const QList<vision::Face> faces = det.faces(canvas);
                ms += t.elapsed();
                ++runs;
                for (const vision::Face& fc : faces) {
                    const QPointF c = centrePx(fc, canvas.size());
                    // Only a face whose centre lies within w pixels of the chip's centre in both
                    // directions counts; a false find elsewhere on the backdrop is ignored. For w
                    // = 48 the chip's centre is at x 338.5, so 290.5 to 386.5 is accepted, ends
                    // excluded.
                    if (std::abs(c.x() - (300 + small.width() / 2.0)) < w && std::abs(c.y() - (200 + small.height() / 2.0)) < w) {
                        ++found[w];
                        area[w] += fc.box.width() * fc.box.height();
                        // One hit per canvas at most, so found[w] cannot exceed the number of
                        // heads.
                        break;
                    }
                }
            }
        out << "upscale " << num(up, 1) << ": " << num(double(ms) / runs, 1) << " ms per 768x512 image\n";
        // Reading found[w] for a width never found creates a zero entry; the mean is then left
        // out, which also avoids dividing by zero.
        for (int w : widths)
            out << "   face " << w << " px: found " << found[w] << "/" << heads.size()
                << (found[w] ? QStringLiteral(", mean box area %1").arg(num(area[w] / found[w], 4)) : QString()) << "\n";
        out.flush();
    }
    return 0;
}

// Our scan against the trained detector's own scan of the twice enlarged image, window for window,
// on every image Debian ships here: faces both find, faces only one finds, and the time of each.
int scanCommand(const QStringList& extra)
{
    // Pictures named on the command line are added to the shipped ones and do not replace them.
    QStringList files = extra;
    for (const QString& base : {kDlibExamples + QStringLiteral("/faces"), kDlibExamples + QStringLiteral("/johns"), samples()}) {
        QDirIterator it(base, {QStringLiteral("*.jpg"), QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files.append(it.next());
    }
    dlib::frontal_face_detector reference = dlib::get_frontal_face_detector();
    int both = 0, onlyRef = 0, onlyOurs = 0, images = 0;
    qint64 refMs = 0, oursMs = 0;
    for (const QString& path : files) {
        QImage img(path);
        // Unreadable and very small pictures are passed over before the count, so they do not
        // enter the averages.
        if (img.isNull() || img.width() < 16 || img.height() < 16)
            continue;
        // Brings the longer side down to 768 and never enlarges: 1536x1024 gets k = 0.5 and
        // becomes 768x512. The lower bound of 1 below keeps a very narrow picture from rounding to
        // no pixels.
        const double k = std::min(1.0, 768.0 / std::max(img.width(), img.height()));
        const QImage grey = img.convertToFormat(QImage::Format_Grayscale8)
                                .scaled(std::max(1, int(std::lround(img.width() * k))), std::max(1, int(std::lround(img.height() * k))),
                                        Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage big = grey.scaled(grey.width() * 2, grey.height() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // dlib takes rows before columns. The pixels are copied row by row because a QImage may
        // pad its scan lines, so the buffer cannot be taken as one block.
        dlib::array2d<unsigned char> arr(big.height(), big.width());
        for (int y = 0; y < big.height(); ++y)
            std::copy_n(big.constScanLine(y), big.width(), &arr[y][0]);
        // Starts after the enlarging and copying, so the reference's time covers its scan alone.
        QElapsedTimer t;
        t.start();
        std::vector<dlib::rect_detection> refDets;
        reference(arr, refDets, 0.0);
        std::vector<dlib::rectangle> ref;
        for (const auto& d : refDets)
            ref.push_back(d.rect);
        std::optional<std::vector<vision::hogscan::Detection>> low;  // a lowered scan, for misses only
        refMs += t.elapsed();
        t.restart();
        const std::vector<vision::hogscan::Detection> ours = vision::hogscan::detect(grey, 2.0);
        oursMs += t.elapsed();
        ++images;
        std::vector<bool> used(ours.size(), false);
        QStringList notes;
        for (const dlib::rectangle& r : ref) {
            // Brings the reference box from the doubled picture back to the grey one, halving
            // about pixel centres, hence the half pixels: left 41 becomes 41.5 / 2 - 0.5 = 20.25,
            // and width 80 becomes 40.
            const QRectF a((r.left() + 0.5) / 2 - 0.5, (r.top() + 0.5) / 2 - 0.5, r.width() / 2.0, r.height() / 2.0);
            int best = -1;
            // The least overlap that counts as the same face, as intersection over union. Two
            // 40x40 boxes 10 px apart share 1200 of 2000 (0.6) and match; 20 px apart they share
            // 800 of 2400 (0.33) and do not.
            double bestIou = 0.4;
            for (std::size_t i = 0; i < ours.size(); ++i) {
                const QRectF b = QRectF(ours[i].rect);
                const QRectF in = a.intersected(b);
                const double iou = in.width() * in.height() / (a.width() * a.height() + b.width() * b.height() - in.width() * in.height());
                // Each of our windows can be claimed once, so two reference boxes on one face
                // cannot both count it. The boxes choose in the reference's order.
                if (!used[i] && iou > bestIou) {
                    bestIou = iou;
                    best = int(i);
                }
            }
            if (best >= 0) {
                used[std::size_t(best)] = true;
                ++both;
            } else {
                ++onlyRef;
                // The scan with the lowered threshold runs at most once per picture, at its first
                // miss, and outside both timers.
                if (!low)
                    low = vision::hogscan::detect(grey, 2.0, -0.5);
                // Stays at -9 when even the lowered scan has nothing there; a higher value shows
                // how far our score fell short.
                double ourBest = -9;
                for (const auto& l : *low) {
                    const QRectF b = QRectF(l.rect);
                    const QRectF in = a.intersected(b);
                    // Looser than the match above: the overlap is measured against the reference
                    // box alone, so a window of four times the area around it passes, though its
                    // intersection over union is 0.25.
                    if (in.width() * in.height() > 0.4 * a.width() * a.height())
                        ourBest = std::max(ourBest, l.confidence);
                }
                // ref was filled from refDets in order, so the position of r in ref also finds its
                // confidence. This needs r to be a reference into ref, not a copy.
                notes << QStringLiteral("missed %1x%2 at %3,%4 (%5, ours %6)").arg(a.width()).arg(a.height()).arg(a.x()).arg(a.y())
                             .arg(num(refDets[std::size_t(&r - ref.data())].detection_confidence, 2)).arg(num(ourBest, 2));
            }
        }
        // What no reference box has claimed is a find of ours alone.
        for (std::size_t i = 0; i < ours.size(); ++i)
            if (!used[i]) {
                ++onlyOurs;
                notes << QStringLiteral("extra %1x%2 at %3,%4 (%5)").arg(ours[i].rect.width()).arg(ours[i].rect.height())
                             .arg(ours[i].rect.x()).arg(ours[i].rect.y()).arg(num(ours[i].confidence, 2));
            }
        // Pictures on which both scans agree print nothing, so the list holds the differences
        // only.
        if (!notes.isEmpty())
            out << QFileInfo(path).fileName() << ": " << notes.join(QStringLiteral("; ")) << "\n";
    }
    // The lower bound of 1 keeps the averages defined when no picture could be read.
    out << images << " images: both " << both << ", only the reference " << onlyRef << ", only ours " << onlyOurs
        << "; ms per image: reference " << num(double(refMs) / std::max(1, images), 1) << ", ours "
        << num(double(oursMs) / std::max(1, images), 1) << "\n";
    return 0;
}

int textCommand(const QStringList& files)
{
    // The same layout search with and without the confirmation step, so the report shows how many
    // lines the confirmation drops.
    vision::TextDetector confirmed(true);
    vision::TextDetector raw(false);
    for (const QString& path : files) {
        const QImage img0(path);
        if (img0.isNull()) {
            out << path << ": unreadable\n";
            continue;
        }
        const double k = std::min(1.0, 768.0 / std::max(img0.width(), img0.height()));
        const QImage img = img0.scaled(int(img0.width() * k), int(img0.height() * k), Qt::IgnoreAspectRatio,
                                       Qt::SmoothTransformation);
        QElapsedTimer t;
        t.start();
        const QList<QRectF> lines = confirmed.textLines(img);
        // Taken before the raw pass, so the time printed is that of the confirmed detection.
        const qint64 ms = t.elapsed();
        const QList<QRectF> all = raw.textLines(img);
        // Sums the line areas as fractions of the picture; where lines overlap, the shared part
        // counts twice.
        double cov = 0;
        for (const QRectF& r : lines)
            cov += r.width() * r.height();
        // Either much covered area or many lines suffices. Four lines of 0.8 by 0.04 cover 0.128
        // and make a document; two cover 0.064 and do not, whereas twelve lines do at any size.
        const bool document = cov > 0.1 || lines.size() >= 12;
        out << QFileInfo(path).fileName() << ": layout " << all.size() << " lines, confirmed " << lines.size()
            << ", coverage " << num(cov) << (document ? "  DOCUMENT" : "") << "  (" << ms << " ms)\n";
        out.flush();
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    // Must precede the application object, which picks its platform when constructed. "offscreen"
    // lets the tool run without a display; a platform the user has set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Read from the application, not from argv, so options Qt has consumed itself are already
    // gone.
    QStringList args = app.arguments().mid(1);
    // takeFirst() removes the command, which leaves only the picture paths for scan and text.
    const QString cmd = args.isEmpty() ? QString() : args.takeFirst();
    if (cmd == QLatin1String("faceprint"))
        return faceprintCommand();
    if (cmd == QLatin1String("scale"))
        return scaleCommand();
    if (cmd == QLatin1String("scan"))
        return scanCommand(args);
    if (cmd == QLatin1String("text"))
        return textCommand(args);
    // Reached without a command as well as with an unknown one; the status 2 differs from the 1 of
    // a measurement that could not run.
    out << "usage: vision-calibrate scale | scan [IMG…] | faceprint | text IMG…\n";
    return 2;
}
