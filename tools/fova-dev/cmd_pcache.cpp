// `fova-dev pcache …`: the analysis cache file by hand.
//   pcache sample N FILE   writes N synthetic records: every record has a 759-float print, every
//                          fifth two 2,350-float face prints, every tenth an empty framePrints
//   pcache read FILE       {"records", "withPrint", "withFacePrints"} of what the engine would load
#include "command.h"

#include "core/photos/cachefile.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Length in floats, not bytes; floats() fills a vector of this many and only then packs it.
constexpr qsizetype kPrintFloats = 759;
constexpr qsizetype kFacePrintFloats = 2350;

// Deterministic floats in [-1, 1): the same N gives the same file.
QByteArray floats(quint32 seed, qsizetype n)
{
    // Seed and step are unsigned 32-bit arithmetic, which wraps by definition, so the sequence is
    // the same on every run.
    QVector<float> v(n);
    quint32 x = seed * 2654435761u + 1;
    for (float& f : v) {
        x = x * 1664525u + 1013904223u;
        // The shift leaves 24 bits, which a float holds exactly: 0 gives -1, 1 << 23 gives 0, and
        // the largest value gives just under 1, so 1 itself is never reached.
        f = float(x >> 8) / float(1 << 23) - 1.0f;
    }
    return pcache::pack(v);
}

// Each field is derived from the index i alone, with its own modulus, so a record's content does
// not depend on N: the first 10 records of a sample of 100 equal a sample of 10.
PCacheMap sample(qint64 n)
{
    PCacheMap map;
    map.reserve(qsizetype(n));
    for (qint64 i = 0; i < n; ++i) {
        PCache r;
        // Neighbouring records differ by 0.125, and the third gives the value a fraction with no
        // exact binary form: i = 8 gives about 1700000001.3333.
        r.mod = 1.7e9 + double(i) * 0.125 + 1.0 / 3.0;
        r.print = floats(quint32(i), kPrintFloats);
        // True for i = 9, 19, …; those also pass the i % 5 == 4 test below, so they carry face
        // prints as well.
        if (i % 10 == 9)
            r.framePrints = QList<QByteArray>();
        r.sharp = double(i % 1000) / 7.0;
        r.bright = double(i % 100) / 100.0;
        r.tail = double(i % 37) / 37.0;
        r.textCov = double(i % 11) / 11.0;
        r.textLines = i % 23;
        r.quality = i % 2 == 0;
        if (i % 5 == 4) {
            r.faces = 2;
            r.eyesOpen = 0.5;
            r.faceQ = 0.75;
            // The two masks give seeds that differ from each other and from the seed of r.print,
            // so the three prints of a record do not start from the same seed.
            r.facePrints = QList<QByteArray>{floats(quint32(i) ^ 0x55555555u, kFacePrintFloats),
                                             floats(quint32(i) ^ 0xAAAAAAAAu, kFacePrintFloats)};
            r.facesDone = true;
        }
        // The index is written as at least 8 hex digits, so i = 26 gives 0000001A-0000-…. Keys are
        // unique, which keeps the map at N records; a repeated key would replace an earlier one.
        map.insert(QStringLiteral("%1-0000-4000-8000-000000000000/L0/001").arg(i, 8, 16, QLatin1Char('0')).toUpper(), r);
    }
    return map;
}

QString json(const QJsonObject& o)
{
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

}  // namespace

FOVA_DEV_COMMAND("pcache", "pcache sample N FILE | pcache read FILE   the analysis cache file",
                 [](const QStringList& args, QTextStream& out, QTextStream& err) -> int {
                     if (args.size() == 3 && args[0] == QLatin1String("sample")) {
                         bool ok = false;
                         const qint64 n = args[1].toLongLong(&ok);
                         if (!ok || n < 0) {
                             err << "pcache sample: N must be a count, not " << args[1] << "\n";
                             return 2;
                         }
                         // The whole map is built in memory before the save starts.
                         if (!cachefile::save(args[2], sample(n))) {
                             err << "pcache sample: cannot write " << args[2] << "\n";
                             return 1;
                         }
                         out << json({{QStringLiteral("records"), n},
                                      {QStringLiteral("bytes"), QFileInfo(args[2]).size()}})
                             << "\n";
                         return 0;
                     }
                     if (args.size() == 2 && args[0] == QLatin1String("read")) {
                         // load() hands back only a map, which could not tell a missing file from
                         // one without records, so the path is tested first.
                         if (!QFileInfo(args[1]).isFile()) {
                             err << "pcache read: no file " << args[1] << "\n";
                             return 1;
                         }
                         const PCacheMap map = cachefile::load(args[1]);
                         qint64 withPrint = 0, withFacePrints = 0;
                         for (const PCache& r : map) {
                             // A print counts when present, face prints only when the list also
                             // has an entry. With all 10 records of a sample of 10 loaded, this
                             // gives 10 and 2 (i = 4 and 9).
                             withPrint += r.print ? 1 : 0;
                             withFacePrints += r.facePrints && !r.facePrints->isEmpty() ? 1 : 0;
                         }
                         out << json({{QStringLiteral("records"), qint64(map.size())},
                                      {QStringLiteral("withPrint"), withPrint},
                                      {QStringLiteral("withFacePrints"), withFacePrints}})
                             << "\n";
                         return 0;
                     }
                     // Wrong forms end here with 2; a file that cannot be written or found gives
                     // 1.
                     err << "usage: fova-dev pcache sample N FILE | fova-dev pcache read FILE\n";
                     return 2;
                 });
