/*
 * Adds two subcommands to the fova-dev tool that run Analyzer on image files from the command
 * line. Both decode through load(), which writes its own message to err and returns a null image
 * on failure, so callers only test isNull() and choose the exit code. Results go to out and
 * messages to err, which keeps the output parseable. The exit code is 2 for wrong arguments and 1
 * when an image or print could not be obtained; the --faces form instead returns whatever
 * devtool::drawFaces gives.
 */
#include "command.h"
#include "faces_overlay.h"

#include "core/media/analyzer.h"
#include "platform/fs.h"
#include "platform/vision/featureprint.h"

#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Decoded the way a thumbnail is analysed: upright, larger side at most 768 px.
QImage load(const QString& path, QTextStream& err)
{
    // A FIFO or device would block or flood the reader.
    if (!fs::isRegularFile(path)) {
        err << path << ": not a regular file\n";
        return {};
    }
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    // size() is the stored size, before any EXIF rotation, but the limit is a square box, so
    // orientation doesn't matter: 4000x3000 becomes 768x576, or 576x768 once turned. Smaller
    // images are not enlarged, and a format that can't report its size up front is decoded at full
    // size. The scaled size must be set before read().
    if (size.isValid() && std::max(size.width(), size.height()) > 768)
        reader.setScaledSize(size.scaled(768, 768, Qt::KeepAspectRatio));
    QImage img = reader.read();
    if (img.isNull())
        err << path << ": cannot decode (" << reader.errorString() << ")\n";
    return img;
}

}  // namespace

FOVA_DEV_COMMAND("analyze", "analyze [--faces IMG OUT.png | IMG…]   grey measures, print length, faces and text lines (JSON lines)",
                 [](const QStringList& args, QTextStream& out, QTextStream& err) {
                     // Recognised only as the first argument; anywhere later it would be taken as
                     // an image path.
                     if (!args.isEmpty() && args.first() == QLatin1String("--faces")) {
                         if (args.size() != 3) {
                             err << "usage: fova-dev analyze --faces IMG OUT.png\n";
                             return 2;
                         }
                         return devtool::drawFaces(args[1], args[2], err);
                     }
                     if (args.isEmpty()) {
                         err << "usage: fova-dev analyze IMG…\n";
                         return 2;
                     }
                     // Stays 1 once any image fails, while the remaining paths are still
                     // processed.
                     int rc = 0;
                     for (const QString& path : args) {
                         const QImage img = load(path, err);
                         if (img.isNull()) {
                             rc = 1;
                             continue;
                         }
                         const Analysis a = Analyzer::analyze(img, false, true, true, true);
                         // Width and height are those of the decoded image after load() has
                         // reduced it, so a 4000x3000 file reports 768 and 576. A missing print
                         // gives length 0.
                         QJsonObject o{{"file", path},
                                       {"width", img.width()},
                                       {"height", img.height()},
                                       {"sharpness", a.sharpness},
                                       {"brightness", a.brightness},
                                       {"darkTail", a.darkTail},
                                       {"printLength", a.print ? int(a.print->size()) : 0},
                                       {"textLines", a.textLines},
                                       {"textCoverage", a.textCoverage}};
                         QJsonArray faces;
                         for (const FaceInfo& f : a.faces) {
                             QJsonObject fo{{"box", QJsonArray{f.box.x(), f.box.y(), f.box.width(), f.box.height()}}};
                             // Optional values are left out when absent, so a reader can tell "not
                             // determined" from false or 0.
                             if (f.eyesOpen)
                                 fo.insert(QStringLiteral("eyesOpen"), *f.eyesOpen);
                             if (f.quality)
                                 fo.insert(QStringLiteral("quality"), double(*f.quality));
                             fo.insert(QStringLiteral("printLength"), f.print ? int(f.print->size()) : 0);
                             faces.append(fo);
                         }
                         o.insert(QStringLiteral("faces"), faces);
                         // Compact form has no line breaks, which keeps one object per line.
                         out << QJsonDocument(o).toJson(QJsonDocument::Compact) << "\n";
                     }
                     return rc;
                 });

FOVA_DEV_COMMAND("distance", "distance A B   feature-print distance of two images",
                 [](const QStringList& args, QTextStream& out, QTextStream& err) {
                     if (args.size() != 2) {
                         err << "usage: fova-dev distance A B\n";
                         return 2;
                     }
                     // Both images are loaded before either is checked, so one run reports both
                     // failures.
                     const QImage a = load(args[0], err), b = load(args[1], err);
                     if (a.isNull() || b.isNull())
                         return 1;
                     const auto pa = Analyzer::featurePrint(a), pb = Analyzer::featurePrint(b);
                     if (!pa || !pb) {
                         err << "no print\n";
                         return 1;
                     }
                     out << QString::number(double(Analyzer::distance(*pa, *pb)), 'f', 4) << "\n";
                     return 0;
                 });
