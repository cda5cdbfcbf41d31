// fova-calibrate: fits the feature print's corpus means, block floors and block weights on generated
// scenes, rendered pages and the sample images Debian ships, then writes the frozen constants.
//   fova-calibrate [--samples DIR] [--write HEADER NOTE]   fit and report (and write)
//   fova-calibrate --check [--samples DIR]                  report the built print's bands
#include "platform/vision/featureprint.h"
#include "platform/vision/featureprint_blocks.h"
#include "support/featureprint_fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtConcurrent>

#include <algorithm>
#include <cmath>
#include <map>

using namespace fovatest::scenes;
namespace fb = vision::fpblocks;

namespace {

enum Band { Same, Near, Scene, Apart, BandCount };
const char* bandName[] = {"same picture", "near-duplicate", "same scene", "unrelated / hard negative"};

struct Pair {
    int a, b;
    Band band;
    QString kind;
};

struct Corpus {
    std::vector<fb::Raw> raws;
    std::vector<QVector<float>> prints;
    std::vector<QString> names;
    std::vector<Pair> pairs;
    std::vector<std::pair<int, QImage>> pending;

    int add(const QString& name, const QImage& img)
    {
        const int id = int(names.size());
        names.push_back(name);
        raws.emplace_back();
        prints.emplace_back();
        pending.push_back({id, img});
        return id;
    }
    void pair(int a, int b, Band band, const QString& kind) { pairs.push_back({a, b, band, kind}); }
    void flush()
    {
        QtConcurrent::blockingMap(pending, [this](std::pair<int, QImage>& p) {
            fb::computeRaw(p.second, raws[size_t(p.first)]);
            prints[size_t(p.first)] = vision::featurePrint(p.second);
        });
        pending.clear();
    }
};

const QRectF kBase(0.15, 0.15, 0.7, 0.7);

QRectF shiftedWindow(double dx, double dy)
{
    return kBase.translated(dx * kBase.width(), dy * kBase.height());
}
QRectF scaledWindow(double f, double ox = 0.5, double oy = 0.5)
{
    const double w = kBase.width() * f, h = kBase.height() * f;
    return QRectF(kBase.x() + (kBase.width() - w) * ox, kBase.y() + (kBase.height() - h) * oy, w, h);
}

// The variants of one world image: every band but the unrelated one.
void addVariants(Corpus& c, const QString& name, const QImage& world, QSize out, quint32 seed,
                 const QImage* movedSubjectWorld = nullptr)
{
    QRandomGenerator r(seed);
    const QImage base = view(world, kBase, out);
    const int b = c.add(name, base);
    auto add = [&](const QString& what, const QImage& img, Band band) { c.pair(b, c.add(name + " " + what, img), band, what); };
    add(QStringLiteral("jpeg50"), jpegRoundTrip(base, 50), Same);
    add(QStringLiteral("jpeg80"), jpegRoundTrip(base, 80), Same);
    add(QStringLiteral("jpeg95"), jpegRoundTrip(base, 95), Same);
    add(QStringLiteral("half"), resized(base, 0.5), Same);
    add(QStringLiteral("0.75"), jpegRoundTrip(resized(base, 0.75), 85), Same);
    add(QStringLiteral("png"), pngRoundTrip(base), Same);
    const double s = r.bounded(2) ? 1 : -1;
    add(QStringLiteral("crop5"), view(world, scaledWindow(0.95, r.generateDouble(), r.generateDouble()), out), Near);
    add(QStringLiteral("shift3"), view(world, shiftedWindow(0.03 * s, 0.02), out), Near);
    add(QStringLiteral("shift5"), view(world, shiftedWindow(-0.05 * s, 0), out), Near);
    add(QStringLiteral("ev+0.3"), exposure(base, 0.3), Near);
    add(QStringLiteral("ev-0.3"), exposure(base, -0.3), Near);
    add(QStringLiteral("gamma0.85"), gamma(base, 0.85), Near);
    add(QStringLiteral("gamma1.15"), gamma(base, 1.15), Near);
    add(QStringLiteral("noise"), noise(base, 5, seed), Near);
    add(QStringLiteral("blur1"), blur(base, 1.0), Near);
    add(QStringLiteral("rot2"), rotated(base, 2.0 * s), Near);
    add(QStringLiteral("crop15"), view(world, scaledWindow(0.85, r.generateDouble(), r.generateDouble()), out), Scene);
    add(QStringLiteral("shift10"), view(world, shiftedWindow(0.1 * s, 0.03), out), Scene);
    add(QStringLiteral("shift20"), view(world, shiftedWindow(-0.2 * s, 0), out), Scene);
    add(QStringLiteral("zoom1.2"), view(world, scaledWindow(1 / 1.2), out), Scene);
    add(QStringLiteral("ev+1"), exposure(base, 1), Scene);
    add(QStringLiteral("ev-1"), exposure(base, -1), Scene);
    if (movedSubjectWorld) {
        add(QStringLiteral("frame+1"), noise(view(world, shiftedWindow(0.006 * s, 0), out), 2, seed + 1), Near);
        add(QStringLiteral("moved subject"), view(*movedSubjectWorld, kBase, out), Scene);
        add(QStringLiteral("frame+1s"), view(*movedSubjectWorld, shiftedWindow(0.08 * s, 0.01), out), Scene);
    }
    c.flush();
}

QImage loadFit(const QString& path, int side)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    QImage img = reader.read();
    if (img.isNull())
        return {};
    img = img.convertToFormat(QImage::Format_RGB32);
    return img.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QSize outFor(const QImage& world)
{
    const QSize s = (QSizeF(world.size()) * kBase.width()).toSize();
    return s.scaled(480, 480, Qt::KeepAspectRatio);
}

QImage videoFrame(const QString& file, double t, const QString& dir)
{
    const QString out = dir + QStringLiteral("/f.png");
    QFile::remove(out);
    QProcess p;
    p.start(QStringLiteral("ffmpeg"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-ss"),
                                       QString::number(t, 'f', 4), QStringLiteral("-i"), file,
                                       QStringLiteral("-frames:v"), QStringLiteral("1"), QStringLiteral("-y"), out});
    p.waitForFinished(30000);
    return QImage(out);
}

void buildCorpus(Corpus& c, const QString& samples)
{
    // Generated scenes and their variants; the first image of every scene is its base.
    std::vector<int> sceneBases;
    for (quint32 s = 1; s <= 24; ++s) {
        const double x = 0.3 + 0.4 * ((s * 37) % 10) / 10.0;
        const QImage world = scene(s, QSize(720, 540), x);
        const QImage moved = scene(s, QSize(720, 540), x + (s % 2 ? 0.2 : -0.2));
        sceneBases.push_back(int(c.names.size()));
        addVariants(c, QStringLiteral("scene%1").arg(s), world, QSize(480, 360), s, &moved);
    }
    for (size_t i = 0; i < sceneBases.size(); ++i)
        for (size_t j = i + 1; j < sceneBases.size(); j += 3)
            c.pair(sceneBases[i], sceneBases[j], Apart, QStringLiteral("unrelated scenes"));

    // Pages: every page against the others of its document; re-encodes and photometric edits stay together.
    std::vector<int> firstPages;
    for (quint32 d = 1; d <= 6; ++d) {
        std::vector<int> pages;
        for (int pg = 0; pg < 4; ++pg) {
            const QImage page = documentPage(d, pg, QSize(360, 510));
            const int id = c.add(QStringLiteral("doc%1 page%2").arg(d).arg(pg), page);
            pages.push_back(id);
            c.pair(id, c.add(QStringLiteral("doc jpeg"), jpegRoundTrip(page, 60)), Same, QStringLiteral("page jpeg"));
            c.pair(id, c.add(QStringLiteral("doc half"), resized(page, 0.6)), Same, QStringLiteral("page resized"));
            c.pair(id, c.add(QStringLiteral("doc gamma"), gamma(page, 1.15)), Near, QStringLiteral("page gamma"));
            c.pair(id, c.add(QStringLiteral("doc ev"), exposure(page, -0.3)), Near, QStringLiteral("page ev"));
        }
        for (size_t i = 0; i < pages.size(); ++i)
            for (size_t j = i + 1; j < pages.size(); ++j)
                c.pair(pages[i], pages[j], Apart, QStringLiteral("pages of one document"));
        firstPages.push_back(pages[1]);
        c.flush();
    }
    for (size_t i = 0; i + 1 < firstPages.size(); ++i)
        c.pair(firstPages[i], firstPages[i + 1], Apart, QStringLiteral("pages of two documents"));

    // Hard negatives.
    std::vector<int> tex[3];
    for (quint32 s = 1; s <= 3; ++s)
        for (int k = 0; k < 3; ++k) {
            const QImage t = texture(Texture(k), s, QSize(400, 400));
            const int id = c.add(QStringLiteral("texture%1/%2").arg(k).arg(s), t);
            tex[k].push_back(id);
            c.pair(id, c.add(QStringLiteral("texture jpeg"), jpegRoundTrip(t, 70)), Same, QStringLiteral("texture jpeg"));
        }
    for (int k = 0; k < 3; ++k)
        for (int l = k + 1; l < 3; ++l)
            for (int a : tex[k])
                for (int b : tex[l])
                    c.pair(a, b, Apart, QStringLiteral("grass/gravel/brick"));
    std::vector<int> nights, skies;
    for (quint32 s = 1; s <= 6; ++s) {
        const QImage n = nightScene(s, QSize(480, 360));
        const int id = c.add(QStringLiteral("night%1").arg(s), n);
        nights.push_back(id);
        c.pair(id, c.add(QStringLiteral("night jpeg"), jpegRoundTrip(n, 70)), Same, QStringLiteral("night jpeg"));
        c.pair(id, c.add(QStringLiteral("night noise"), noise(n, 3, s)), Near, QStringLiteral("night noise"));
        c.pair(id, c.add(QStringLiteral("night ev"), exposure(n, 0.3)), Near, QStringLiteral("night ev"));
    }
    for (quint32 s = 1; s <= 10; ++s) {
        const QImage k = plainSky(s, QSize(480, 360));
        const int id = c.add(QStringLiteral("sky%1").arg(s), k);
        skies.push_back(id);
        c.pair(id, c.add(QStringLiteral("sky jpeg"), jpegRoundTrip(k, 70)), Same, QStringLiteral("sky jpeg"));
    }
    c.flush();
    // Night scenes of one layout (seed % 4) are the same kind of view; pairs are of different views.
    for (size_t i = 0; i < nights.size(); ++i)
        for (size_t j = i + 1; j < nights.size(); ++j)
            if ((i + 1) % 4 != (j + 1) % 4)
                c.pair(nights[i], nights[j], Apart, QStringLiteral("night scenes"));
    for (size_t i = 0; i < skies.size(); ++i)
        for (size_t j = i + 1; j < skies.size(); ++j)
            if ((i + 1) % 5 != (j + 1) % 5)
                c.pair(skies[i], skies[j], Apart, QStringLiteral("plain skies"));

    if (samples.isEmpty())
        return;
    const QString sk = samples + QStringLiteral("/usr/lib/python3/dist-packages/skimage/data/");
    const QString cv = samples + QStringLiteral("/usr/share/doc/opencv-doc/examples/data/");
    const QStringList photos = {
        sk + "astronaut.png", sk + "camera.png", sk + "coffee.png", sk + "chelsea.png", sk + "rocket.jpg",
        sk + "motorcycle_left.png", sk + "hubble_deep_field.jpg", sk + "coins.png", sk + "moon.png",
        sk + "page.png", sk + "text.png", sk + "grass.png", sk + "gravel.png", sk + "brick.png", sk + "retina.jpg",
        sk + "immunohistochemistry.png", sk + "ihc.png", sk + "logo.png", sk + "color.png",
        cv + "baboon.jpg", cv + "fruits.jpg", cv + "building.jpg", cv + "home.jpg", cv + "messi5.jpg",
        cv + "orange.jpg", cv + "apple.jpg", cv + "butterfly.jpg", cv + "starry_night.jpg", cv + "HappyFish.jpg",
        cv + "board.jpg", cv + "stuff.jpg", cv + "sudoku.png", cv + "aero1.jpg", cv + "graf1.png",
        cv + "leuvenA.jpg", cv + "box_in_scene.png", cv + "smarties.png", cv + "squirrel_cls.jpg",
        cv + "chicky_512.png", cv + "Blender_Suzanne1.jpg", cv + "left01.jpg", cv + "notes.png",
        cv + "licenseplate_motion.jpg", cv + "ellipses.jpg", cv + "basketball1.png", cv + "rubberwhale1.png",
        cv + "pic1.png", cv + "cards.png", cv + "lena.jpg", cv + "LinuxLogo.jpg", cv + "text_defocus.jpg"};
    std::vector<int> bases;
    quint32 seed = 1000;
    for (const QString& f : photos) {
        const QImage world = loadFit(f, 640);
        if (world.isNull())
            continue;
        bases.push_back(int(c.names.size()));
        addVariants(c, QFileInfo(f).baseName(), world, outFor(world), ++seed);
    }
    for (size_t i = 0; i < bases.size(); ++i)
        for (size_t j = i + 1; j < bases.size(); ++j)
            c.pair(bases[i], bases[j], Apart, QStringLiteral("unrelated photos"));

    auto real = [&](const QString& a, const QString& b, Band band, const QString& kind) {
        const QImage ia = loadFit(a, 480), ib = loadFit(b, 480);
        if (ia.isNull() || ib.isNull())
            return;
        c.pair(c.add(QFileInfo(a).fileName(), ia), c.add(QFileInfo(b).fileName(), ib), band, kind);
    };
    real(sk + "motorcycle_left.png", sk + "motorcycle_right.png", Scene, QStringLiteral("stereo"));
    real(cv + "aloeL.jpg", cv + "aloeR.jpg", Scene, QStringLiteral("stereo"));
    for (const char* n : {"01", "03", "05", "07", "09", "12"})
        real(cv + "left" + n + ".jpg", cv + "right" + n + ".jpg", Scene, QStringLiteral("stereo"));
    real(cv + "leuvenA.jpg", cv + "leuvenB.jpg", Scene, QStringLiteral("light change"));
    real(cv + "aero1.jpg", cv + "aero3.jpg", Scene, QStringLiteral("viewpoint"));
    real(cv + "graf1.png", cv + "graf3.png", Scene, QStringLiteral("viewpoint"));
    real(cv + "basketball1.png", cv + "basketball2.png", Near, QStringLiteral("consecutive frames"));
    real(cv + "rubberwhale1.png", cv + "rubberwhale2.png", Near, QStringLiteral("consecutive frames"));
    real(sk + "grass.png", sk + "gravel.png", Apart, QStringLiteral("grass/gravel/brick"));
    real(sk + "grass.png", sk + "brick.png", Apart, QStringLiteral("grass/gravel/brick"));
    real(sk + "gravel.png", sk + "brick.png", Apart, QStringLiteral("grass/gravel/brick"));

    QTemporaryDir tmp;
    struct Video {
        const char* name;
        double fps;
        std::vector<double> times;
    };
    for (const Video& v : {Video{"Megamind.avi", 2997.0 / 125, {1.0, 3.5, 6.0, 8.5}},
                           Video{"vtest.avi", 10, {5, 20, 40, 60}}, Video{"tree.avi", 15, {2, 10, 20}}}) {
        const QString file = cv + v.name;
        if (!QFileInfo::exists(file))
            continue;
        for (double t : v.times) {
            const QImage f0 = videoFrame(file, t, tmp.path());
            const QImage f1 = videoFrame(file, t + 1.0 / v.fps, tmp.path());
            const QImage f2 = videoFrame(file, t + 1.0, tmp.path());
            if (f0.isNull() || f1.isNull() || f2.isNull())
                continue;
            const int a = c.add(QStringLiteral("%1@%2").arg(v.name).arg(t), f0);
            c.pair(a, c.add(QStringLiteral("next frame"), f1), Near, QStringLiteral("consecutive frames"));
            c.pair(a, c.add(QStringLiteral("1 s later"), f2), Scene, QStringLiteral("frames 1 s apart"));
        }
    }
    c.flush();
}

float quantile(std::vector<float> v, double q)
{
    if (v.empty())
        return NAN;
    std::sort(v.begin(), v.end());
    const double pos = q * double(v.size() - 1);
    const size_t i = size_t(pos);
    const double f = pos - double(i);
    return float(i + 1 < v.size() ? v[i] * (1 - f) + v[i + 1] * f : v[i]);
}

// Distances of every pair for a weight set, from per-block dot products.
struct Fit {
    std::vector<std::array<float, fb::BlockCount>> norms;  // per image, squared block lengths
    std::vector<std::array<float, fb::BlockCount>> dots;   // per pair
    std::vector<std::array<float, fb::BlockCount>> gates;  // per image
    const std::vector<Pair>* pairs = nullptr;

    std::vector<float> distances(const std::array<float, fb::BlockCount>& w) const
    {
        std::vector<float> d(pairs->size());
        for (size_t p = 0; p < pairs->size(); ++p) {
            const Pair& pr = (*pairs)[p];
            double na = 0, nb = 0, dot = 0;
            for (int b = 0; b < fb::BlockCount; ++b) {
                const double wa = w[size_t(b)] * gates[size_t(pr.a)][size_t(b)];
                const double wb = w[size_t(b)] * gates[size_t(pr.b)][size_t(b)];
                na += wa * wa * norms[size_t(pr.a)][size_t(b)];
                nb += wb * wb * norms[size_t(pr.b)][size_t(b)];
                dot += wa * wb * dots[p][size_t(b)];
            }
            const double cosv = na > 0 && nb > 0 ? dot / std::sqrt(na * nb) : 0;
            d[p] = float(std::sqrt(std::max(0.0, 2 - 2 * cosv)));
        }
        return d;
    }
};

double loss(const std::vector<float>& d, const std::vector<Pair>& pairs)
{
    std::vector<float> per[BandCount];
    for (size_t i = 0; i < d.size(); ++i)
        per[pairs[i].band].push_back(d[i]);
    auto sq = [](double x) { return x > 0 ? x * x : 0.0; };
    double l = 0;
    // Every pair outside its band costs alike, however many pairs its band has.
    auto total = [](const std::vector<float>& v, auto f) {
        double s = 0;
        for (float x : v)
            s += f(x);
        return s;
    };
    l += 2 * total(per[Same], [&](float x) { return sq(x - 0.12); });
    l += 2 * total(per[Near], [&](float x) { return sq(x - 0.33); });
    l += 2 * total(per[Apart], [&](float x) { return sq(0.86 - x); });
    // The medians only need to stay near their marks; pulling copies apart is never a gain.
    l += 5 * sq(quantile(per[Near], 0.5) - 0.25);
    l += 5 * sq(quantile(per[Scene], 0.5) - 0.55) + 5 * sq(0.3 - quantile(per[Scene], 0.5));
    l += 20 * sq(quantile(per[Scene], 0.9) - 0.76);
    l += 5 * sq(0.95 - quantile(per[Apart], 0.5));
    return l;
}

// A C++ float literal: "4" would not take the suffix.
QString literal(float x)
{
    QString t = QString::number(double(x), 'g', 9);
    if (!t.contains(QLatin1Char('.')) && !t.contains(QLatin1Char('e')))
        t += QStringLiteral(".0");
    return t + QLatin1Char('f');
}

QString report(const std::vector<float>& d, const std::vector<Pair>& pairs, const std::vector<QString>& names)
{
    QString s;
    QTextStream o(&s);
    o.setRealNumberPrecision(3);
    o.setRealNumberNotation(QTextStream::FixedNotation);
    o << "| band | kind | pairs | min | p10 | median | p90 | max |\n|---|---|---|---|---|---|---|---|\n";
    for (int band = 0; band < BandCount; ++band) {
        std::map<QString, std::vector<float>> kinds;
        std::vector<float> all;
        for (size_t i = 0; i < d.size(); ++i)
            if (pairs[i].band == band) {
                kinds[pairs[i].kind].push_back(d[i]);
                all.push_back(d[i]);
            }
        auto row = [&](const QString& kind, const std::vector<float>& v) {
            o << "| " << bandName[band] << " | " << kind << " | " << v.size() << " | " << quantile(v, 0) << " | "
              << quantile(v, 0.1) << " | " << quantile(v, 0.5) << " | " << quantile(v, 0.9) << " | " << quantile(v, 1)
              << " |\n";
        };
        row(QStringLiteral("**all**"), all);
        for (const auto& [k, v] : kinds)
            row(k, v);
    }
    // The worst pairs of each band, for a person to look at.
    o << "\nworst pairs:\n";
    for (int band = 0; band < BandCount; ++band) {
        std::vector<size_t> idx;
        for (size_t i = 0; i < d.size(); ++i)
            if (pairs[i].band == band)
                idx.push_back(i);
        std::sort(idx.begin(), idx.end(), [&](size_t a, size_t b) { return band == Apart ? d[a] < d[b] : d[a] > d[b]; });
        for (size_t k = 0; k < std::min<size_t>(12, idx.size()); ++k)
            o << "  " << bandName[band] << ": " << d[idx[k]] << "  " << names[size_t(pairs[idx[k]].a)] << " ~ "
              << names[size_t(pairs[idx[k]].b)] << "\n";
    }
    return s;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    QStringList args = app.arguments().mid(1);
    QString samples = QDir::homePath() + QStringLiteral("/.cache/fova-samples/root");
    QString header, note;
    bool check = false;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--samples") && i + 1 < args.size())
            samples = args[++i];
        else if (args[i] == QLatin1String("--write") && i + 2 < args.size()) {
            header = args[++i];
            note = args[++i];
        } else if (args[i] == QLatin1String("--check"))
            check = true;
        else {
            out << "usage: fova-calibrate [--samples DIR] [--write HEADER NOTE] [--check]\n";
            return 2;
        }
    }
    if (!QFileInfo(samples).isDir()) {
        out << "no sample images at " << samples << ": generated corpus only\n";
        samples.clear();
    }
    Corpus c;
    buildCorpus(c, samples);
    out << c.names.size() << " images, " << c.pairs.size() << " pairs\n";
    // On a page of text the fine layout is what tells pages apart, so moving the frame over it makes a
    // different picture: its geometric near-duplicates count as the same scene.
    for (Pair& p : c.pairs)
        if (p.band == Near && c.raws[size_t(p.a)].textness >= 0.5f
            && (p.kind.startsWith(QLatin1String("crop")) || p.kind.startsWith(QLatin1String("shift"))
                || p.kind.startsWith(QLatin1String("rot")))) {
            p.band = Scene;
            p.kind = QStringLiteral("text page ") + p.kind;
        }

    if (check) {
        std::vector<float> d;
        for (const Pair& p : c.pairs) {
            const auto& a = c.prints[size_t(p.a)];
            const auto& b = c.prints[size_t(p.b)];
            double e = 0;
            for (qsizetype i = 0; i < a.size() && i < b.size(); ++i)
                e += double(a[i] - b[i]) * (a[i] - b[i]);
            d.push_back(float(std::sqrt(e)));
        }
        out << report(d, c.pairs, c.names);
        return 0;
    }

    // Corpus mean of every raw value.
    std::vector<double> mean(size_t(fb::kRawLength), 0.0);
    for (const fb::Raw& r : c.raws)
        for (int b = 0; b < fb::BlockCount; ++b)
            for (size_t i = 0; i < r.blocks[size_t(b)].size(); ++i)
                mean[size_t(fb::blockOffset(b)) + i] += r.blocks[size_t(b)][i];
    for (double& m : mean)
        m /= double(c.raws.size());
    // Only the histograms are centred: they share a shape that every picture has. The layouts and the
    // DCT are signed already, and centring them would give every flat picture the same vector.
    for (int b : {fb::LightLayout, fb::ChromaLayout, fb::Dct, fb::Detail})
        std::fill(mean.begin() + fb::blockOffset(b), mean.begin() + fb::blockOffset(b) + fb::kBlockSizes[size_t(b)], 0.0);
    std::vector<float> meanF(mean.begin(), mean.end());
    // Floors: half the median length of a centred block.
    fb::Params params;
    params.mean = meanF.data();
    for (int b = 0; b < fb::BlockCount; ++b) {
        std::vector<float> lens;
        for (const fb::Raw& r : c.raws) {
            double e = 0;
            for (size_t i = 0; i < r.blocks[size_t(b)].size(); ++i) {
                const double v = r.blocks[size_t(b)][i] - meanF[size_t(fb::blockOffset(b)) + i];
                e += v * v;
            }
            lens.push_back(float(std::sqrt(e)));
        }
        params.floor[size_t(b)] = 0.5f * quantile(lens, 0.5);
    }
    std::vector<fb::Raw> centred = c.raws;
    for (fb::Raw& r : centred)
        fb::centre(r, params);

    Fit fit;
    fit.pairs = &c.pairs;
    for (const fb::Raw& r : centred) {
        std::array<float, fb::BlockCount> n{};
        for (int b = 0; b < fb::BlockCount; ++b)
            for (float v : r.blocks[size_t(b)])
                n[size_t(b)] += v * v;
        fit.norms.push_back(n);
        std::array<float, fb::BlockCount> g{};
        for (int b = 0; b < fb::BlockCount; ++b)
            g[size_t(b)] = fb::gate(r, b);
        fit.gates.push_back(g);
    }
    for (const Pair& p : c.pairs) {
        std::array<float, fb::BlockCount> d{};
        for (int b = 0; b < fb::BlockCount; ++b)
            for (size_t i = 0; i < centred[size_t(p.a)].blocks[size_t(b)].size(); ++i)
                d[size_t(b)] += centred[size_t(p.a)].blocks[size_t(b)][i] * centred[size_t(p.b)].blocks[size_t(b)][i];
        fit.dots.push_back(d);
    }
    {
        std::map<QString, std::vector<float>> t;
        for (size_t i = 0; i < c.names.size(); ++i)
            t[c.names[i].section(QLatin1Char(' '), 0, 0).left(4)].push_back(c.raws[i].textness);
        out << "textness by family (p10 / median / max):";
        for (const auto& [k, v] : t)
            out << " " << k << " " << quantile(v, 0.1) << "/" << quantile(v, 0.5) << "/" << quantile(v, 1);
        out << "\n";
    }

    // Mean cosine of every block per kind of pair, to see which block carries a band.
    if (qEnvironmentVariableIsSet("FOVA_CALIBRATE_BLOCKS")) {
        std::map<QString, std::array<double, fb::BlockCount + 1>> cosines;
        for (size_t p = 0; p < c.pairs.size(); ++p) {
            auto& acc = cosines[QString::number(c.pairs[p].band) + QLatin1Char(' ') + c.pairs[p].kind];
            for (int b = 0; b < fb::BlockCount; ++b) {
                const double n = std::sqrt(double(fit.norms[size_t(c.pairs[p].a)][size_t(b)]) * fit.norms[size_t(c.pairs[p].b)][size_t(b)]);
                acc[size_t(b)] += n > 0 ? fit.dots[p][size_t(b)] / n : 0;
            }
            acc[fb::BlockCount] += 1;
        }
        for (const auto& [k, acc] : cosines) {
            out << k << ":";
            for (int b = 0; b < fb::BlockCount; ++b)
                out << " " << QString::number(acc[size_t(b)] / acc[fb::BlockCount], 'f', 2);
            out << "\n";
        }
    }
    // Coordinate descent on the log weights; the lightness layout stays at 1 (only ratios matter).
    // The fine layout block is not searched: it only counts on text pages, where it must outweigh
    // the rest (pages of one document agree on everything else), so its square is four times theirs.
    // FOVA_CALIBRATE_FIX="5:0.7,6:0.7" holds blocks at a weight (lightness layout = 1), to see what
    // a block the fit leaves out would cost.
    std::array<float, fb::BlockCount> fixed{};
    for (const QString& f : qEnvironmentVariable("FOVA_CALIBRATE_FIX").split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const int b = f.section(QLatin1Char(':'), 0, 0).toInt();
        if (b > 0 && b < fb::Detail)
            fixed[size_t(b)] = f.section(QLatin1Char(':'), 1, 1).toFloat();
    }
    std::array<float, fb::BlockCount> w;
    w.fill(1.0f);
    for (int b = 1; b < fb::Detail; ++b)
        if (fixed[size_t(b)] > 0)
            w[size_t(b)] = fixed[size_t(b)];
    auto withDetail = [](std::array<float, fb::BlockCount> t) {
        double e = 0;
        for (int b = 0; b < fb::Detail; ++b)
            e += double(t[size_t(b)]) * t[size_t(b)];
        t[fb::Detail] = float(std::sqrt(4 * e));
        return t;
    };
    w = withDetail(w);
    double best = loss(fit.distances(w), c.pairs);
    // Coordinate descent from several starts (the first from equal weights), keeping the best.
    QRandomGenerator rng(7);
    const auto start = w;
    auto overall = w;
    double overallBest = best;
    for (int restart = 0; restart < 12; ++restart) {
    w = start;
    if (restart > 0)
        for (int b = 1; b < fb::Detail; ++b) {
            const float r = float(std::exp(rng.generateDouble() * 3 - 2));
            w[size_t(b)] = fixed[size_t(b)] > 0 ? fixed[size_t(b)] : r;
        }
    w = withDetail(w);
    best = loss(fit.distances(w), c.pairs);
    for (double step : {1.0, 0.5, 0.25, 0.12, 0.06}) {
        for (bool improved = true; improved;) {
            improved = false;
            for (int b = 1; b < fb::Detail; ++b)
                for (double dir : {-1.0, 1.0}) {
                    if (fixed[size_t(b)] > 0)
                        continue;
                    auto t = w;
                    t[size_t(b)] = float(w[size_t(b)] * std::exp(dir * step));
                    t = withDetail(t);
                    const double l = loss(fit.distances(t), c.pairs);
                    if (l < best - 1e-9) {
                        best = l;
                        w = t;
                        improved = true;
                    }
                }
        }
    }
    if (best < overallBest) {
        overallBest = best;
        overall = w;
    }
    }
    w = overall;
    best = overallBest;
    if (qEnvironmentVariableIsSet("FOVA_CALIBRATE_PROBE")) {
        for (int b = 0; b < fb::Detail; ++b)
            for (double f : {0.5, 2.0, 4.0}) {
                auto t = w;
                t[size_t(b)] = float(std::max(double(t[size_t(b)]), 0.05) * f);
                t = withDetail(t);
                out << "probe block " << b << " x" << f << ": " << loss(fit.distances(t), c.pairs) << "\n";
            }
    }
    // What every block adds to the squared distance of chosen pairs ("grass ~ gravel,notes rot2").
    if (qEnvironmentVariableIsSet("FOVA_CALIBRATE_PAIRS")) {
        const QStringList wanted = qEnvironmentVariable("FOVA_CALIBRATE_PAIRS").split(QLatin1Char(','));
        const std::vector<float> d = fit.distances(w);
        for (size_t p = 0; p < c.pairs.size(); ++p) {
            const Pair& pr = c.pairs[p];
            const QString label = c.names[size_t(pr.a)] + QStringLiteral(" ~ ") + c.names[size_t(pr.b)];
            if (std::none_of(wanted.begin(), wanted.end(), [&](const QString& x) { return label.contains(x); }))
                continue;
            double na = 0, nb = 0;
            std::array<double, fb::BlockCount> wa{}, wb{};
            for (int b = 0; b < fb::BlockCount; ++b) {
                wa[size_t(b)] = w[size_t(b)] * fit.gates[size_t(pr.a)][size_t(b)];
                wb[size_t(b)] = w[size_t(b)] * fit.gates[size_t(pr.b)][size_t(b)];
                na += wa[size_t(b)] * wa[size_t(b)] * fit.norms[size_t(pr.a)][size_t(b)];
                nb += wb[size_t(b)] * wb[size_t(b)] * fit.norms[size_t(pr.b)][size_t(b)];
            }
            out << QString::number(d[p], 'f', 3) << " " << label << ":";
            for (int b = 0; b < fb::BlockCount; ++b) {
                const double x = wa[size_t(b)] * wa[size_t(b)] * fit.norms[size_t(pr.a)][size_t(b)] / na
                    + wb[size_t(b)] * wb[size_t(b)] * fit.norms[size_t(pr.b)][size_t(b)] / nb
                    - 2 * wa[size_t(b)] * wb[size_t(b)] * fit.dots[p][size_t(b)] / std::sqrt(na * nb);
                out << " " << QString::number(x, 'f', 3);
            }
            out << "\n";
        }
    }
    const float wmax = *std::max_element(w.begin(), w.end());
    for (float& x : w)
        x /= wmax;
    out << "loss " << best << "\nweights:";
    for (float x : w)
        out << " " << x;
    out << "\nfloors:";
    for (float x : params.floor)
        out << " " << x;
    out << "\n";
    const QString table = report(fit.distances(w), c.pairs, c.names);
    out << table;

    if (!header.isEmpty()) {
        QFile h(header);
        if (!h.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 1;
        QTextStream hs(&h);
        hs << "#pragma once\n// Generated by tools/fova-calibrate: do not edit. A new descriptor revision changes kLength.\n"
           << "namespace vision::fpconst {\n"
           << "inline constexpr int kLength = " << fb::kRawLength << ";\n"
           << "inline constexpr float kMean[" << fb::kRawLength << "] = {";
        for (size_t i = 0; i < meanF.size(); ++i)
            hs << (i % 8 ? " " : "\n    ") << literal(meanF[i]) << ",";
        hs << "\n};\ninline constexpr float kFloor[" << fb::BlockCount << "] = {";
        for (float x : params.floor)
            hs << literal(x) << ", ";
        hs << "};\ninline constexpr float kWeight[" << fb::BlockCount << "] = {";
        for (float x : w)
            hs << literal(x) << ", ";
        hs << "};\n}  // namespace vision::fpconst\n";
        QFile n(note);
        if (!n.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 1;
        QTextStream ns(&n);
        ns << "# Feature print calibration\n\n"
           << "Fitted by `fova-calibrate --write` on " << c.names.size() << " images and " << c.pairs.size()
           << " pairs (generated scenes, rendered pages, textures, night scenes, skies"
           << (samples.isEmpty() ? QString() : QStringLiteral(", the Debian sample images and video frames"))
           << "). Distances of the fitted print:\n\n"
           << table;
    }
    return 0;
}
