/*
 * Tests the photo cache's binary property list from both sides: what encode and save write, and
 * what decode and load accept. Round trips compare maps field by field. For layouts of its own
 * choosing, Hand assembles objects, references, offsets and trailer byte by byte, and twoRecords
 * uses it to vary one record beside an intact one. The damage test instead patches a good file in
 * place, finding positions through trailerOf. The last test exchanges files with plistutil where
 * that is installed. A file that cannot be read as a whole is expected to give an empty map, not
 * part of one.
 */
#include "core/photos/cachefile.h"

#include "support/fovadev.h"
#include "support/tempenv.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <QtEndian>

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <random>

namespace {

// A packed float takes four bytes, so 759 values make 3036 bytes and 20 values the 80 bytes that
// the damage test looks for. The seed tells prints apart.
QByteArray packed(qsizetype n, float seed)
{
    QVector<float> v(n);
    for (qsizetype i = 0; i < n; ++i)
        v[i] = seed + float(i) * 0.001f;
    return pcache::pack(v);
}

// Comparing bits is stricter than ==: 0.0 and -0.0 differ, while a NaN equals the same NaN.
bool sameDouble(double a, double b)
{
    return std::bit_cast<quint64>(a) == std::bit_cast<quint64>(b);
}

// PCache has no equality of its own: every field, doubles bit for bit.
void expectSameMap(const PCacheMap& got, const PCacheMap& want)
{
    // A fatal check ends only this helper, and the calling test goes on. Equal sizes, together
    // with every wanted key being found, mean that got has no extra keys either.
    ASSERT_EQ(got.size(), want.size());
    for (auto it = want.cbegin(); it != want.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        ASSERT_TRUE(got.contains(it.key()));
        const PCache& g = got[it.key()];
        const PCache& w = it.value();
        EXPECT_TRUE(sameDouble(g.mod, w.mod));
        EXPECT_TRUE(sameDouble(g.sharp, w.sharp));
        EXPECT_TRUE(sameDouble(g.bright, w.bright));
        EXPECT_TRUE(sameDouble(g.tail, w.tail));
        EXPECT_TRUE(sameDouble(g.textCov, w.textCov));
        EXPECT_TRUE(sameDouble(g.eyesOpen, w.eyesOpen));
        EXPECT_TRUE(sameDouble(g.faceQ, w.faceQ));
        EXPECT_EQ(g.textLines, w.textLines);
        EXPECT_EQ(g.faces, w.faces);
        EXPECT_EQ(g.quality, w.quality);
        EXPECT_EQ(g.facesDone, w.facesDone);
        EXPECT_EQ(g.print, w.print);
        EXPECT_EQ(g.framePrints, w.framePrints);
        EXPECT_EQ(g.facePrints, w.facePrints);
    }
}

PCache filled()
{
    PCache r;
    // The added third leaves a fraction that fills the double's last bits, so a time cut to whole
    // seconds or rounded on the way shows up. The three optional print fields stay unset, and
    // cases add the ones they need.
    r.mod = 1700000000.0 + 1.0 / 3.0;
    r.sharp = 412.75;
    r.bright = 0.1;
    r.tail = 0.3;
    r.textCov = 0.05;
    r.textLines = 4;
    r.faces = 2;
    r.eyesOpen = 0.5;
    r.faceQ = 0.62;
    r.quality = true;
    r.facesDone = true;
    return r;
}

struct Trailer {
    int offW, refW;
    quint64 objects, top, table;
};

Trailer trailerOf(const QByteArray& b)
{
    // The trailer is the last 32 bytes, so b must be at least that long. The two widths sit at
    // bytes 6 and 7, followed by big-endian 64-bit numbers at 8, 16 and 24: object count, index of
    // the top, position of the offset table.
    const auto* t = reinterpret_cast<const uchar*>(b.constData()) + b.size() - 32;
    return {t[6], t[7], qFromBigEndian<quint64>(t + 8), qFromBigEndian<quint64>(t + 16),
            qFromBigEndian<quint64>(t + 24)};
}

// A hand-made binary property list: objects as their bytes, references and offsets of the widths
// asked for. Object 0 is the top.
struct Hand {
    // Must be final before the first dictionary or array is made, because references are written
    // into the object's bytes at once. One byte reaches index 255, two bytes 65,535.
    int refW = 1;
    int offW = 2;
    QList<QByteArray> objects;

    // The returned index is the number by which containers refer to the object. Objects are only
    // appended, so it stays valid until build, and using it in several containers shares one
    // object.
    quint64 add(const QByteArray& o)
    {
        objects.append(o);
        return quint64(objects.size() - 1);
    }
    // High byte first: with refW 2, index 300 becomes 01 2C. Higher bytes than the width holds are
    // left out, so refW has to suit the number of objects.
    QByteArray ref(quint64 i) const
    {
        QByteArray b;
        for (int k = refW - 1; k >= 0; --k)
            b.append(char(i >> (8 * k)));
        return b;
    }
    // All key references come before all value references, and the head carries the number of keys
    // alone. Both lists must therefore be equally long for value i to belong to key i.
    QByteArray dict(const QList<quint64>& keys, const QList<quint64>& values) const
    {
        QByteArray b = head(0xD, keys.size());
        for (quint64 k : keys)
            b += ref(k);
        for (quint64 v : values)
            b += ref(v);
        return b;
    }
    QByteArray array(const QList<quint64>& items) const
    {
        QByteArray b = head(0xA, items.size());
        for (quint64 i : items)
            b += ref(i);
        return b;
    }
    // Each offset is the output's size just before its object is appended, so object 0 starts at
    // 8, right after the magic. The table follows with offW bytes per object, then a trailer of 6
    // + 1 + 1 + 8 + 8 + 8 = 32 bytes, whose zero in the middle names object 0 as the top. With
    // two-byte offsets, no object may start beyond 65,535.
    QByteArray build() const
    {
        QByteArray out("bplist00");
        QList<quint64> offs;
        for (const QByteArray& o : objects) {
            offs.append(quint64(out.size()));
            out += o;
        }
        const quint64 table = quint64(out.size());
        for (quint64 off : offs)
            for (int k = offW - 1; k >= 0; --k)
                out.append(char(off >> (8 * k)));
        out += QByteArray(6, '\0');
        out.append(char(offW));
        out.append(char(refW));
        out += be(quint64(objects.size()), 8) + be(0, 8) + be(table, 8);
        return out;
    }
    // Writes the low w bytes of v, highest first. w must not exceed 8, since shifting a 64-bit
    // number by 64 or more is undefined; int16 therefore joins two halves.
    static QByteArray be(quint64 v, int w)
    {
        QByteArray b;
        for (int k = w - 1; k >= 0; --k)
            b.append(char(v >> (8 * k)));
        return b;
    }
    // A count below 15 fits into the low half of the marker: three ASCII characters give 53. From
    // 15 on, the low half is F and the count follows as a four-byte integer marked 12, so 40
    // characters give 5F 12 00 00 00 28.
    static QByteArray head(int type, qsizetype count)
    {
        if (count < 15)
            return QByteArray(1, char(type << 4 | int(count)));
        return QByteArray(1, char(type << 4 | 0xF)) + QByteArray(1, char(0x12)) + be(quint64(count), 4);
    }
};

QByteArray ascii(const QByteArray& s) { return Hand::head(0x5, s.size()) + s; }
// The head counts UTF-16 units, not bytes: "mod" gives 63 followed by six bytes.
QByteArray utf16(const QString& s)
{
    QByteArray b = Hand::head(0x6, s.size());
    for (QChar c : s)
        b += Hand::be(c.unicode(), 2);
    return b;
}
// The low half of the marker is a power of two: 23 announces 2^3 = 8 bytes, and 22 in real4
// announces 4.
QByteArray real8(double v) { return QByteArray(1, char(0x23)) + Hand::be(std::bit_cast<quint64>(v), 8); }
QByteArray real4(float v) { return QByteArray(1, char(0x22)) + Hand::be(std::bit_cast<quint32>(v), 4); }
// One-byte integers are unsigned in this format, so v may be 0 to 255; the integer mod case relies
// on 200 not turning negative.
QByteArray int1(int v) { return QByteArray(1, char(0x10)) + Hand::be(quint64(v), 1); }
// The upper eight bytes repeat the sign: -7 becomes eight bytes FF, then seven more and F9. Zeros
// in the upper half would make it a large positive number.
QByteArray int16(qint64 v)
{
    return QByteArray(1, char(0x14)) + Hand::be(v < 0 ? ~0ull : 0, 8) + Hand::be(quint64(v), 8);
}
// Booleans have markers of their own with no bytes after them, which is how a reader can tell true
// from the integer 1.
QByteArray boolean(bool v) { return QByteArray(1, char(v ? 0x09 : 0x08)); }

using Fields = QList<QPair<QByteArray, QByteArray>>;  // key object, value object

// The reader table removes sharp or facesDone from this list and expects an empty map. The print
// keys are absent on purpose, since a record may lack them.
Fields requiredFields()
{
    return {{ascii("mod"), real8(5.5)},       {ascii("sharp"), real8(1)},     {ascii("bright"), real8(0.5)},
            {ascii("tail"), real8(0.5)},      {ascii("textCov"), real8(0)},   {ascii("textLines"), int1(3)},
            {ascii("faces"), int1(0)},        {ascii("eyesOpen"), real8(-1)}, {ascii("faceQ"), real8(-1)},
            {ascii("quality"), boolean(false)}, {ascii("facesDone"), boolean(false)}};
}

// Works on a copy, so one base list serves many cases. A key already present gets the new value
// or, for nullopt, is removed; a new key is appended. Stopping at the first match is enough
// because a key occurs once in the list.
Fields with(Fields f, const QByteArray& key, const std::optional<QByteArray>& value)
{
    for (qsizetype i = 0; i < f.size(); ++i)
        if (f[i].first == ascii(key) || f[i].first == utf16(QString::fromLatin1(key))) {
            if (value)
                f[i].second = *value;
            else
                f.removeAt(i);
            return f;
        }
    if (value)
        f.append({ascii(key), *value});
    return f;
}

// Two records, "good" with the required fields and "x" with the given ones, each object once.
QByteArray twoRecords(const Fields& x, int refW = 1, int offW = 2)
{
    // With the eleven required fields in both records this makes 1 + 2 × (1 + 22 + 1) = 49
    // objects, few enough for one-byte references.
    Hand h;
    h.refW = refW;
    h.offW = offW;
    h.add({});  // the top, filled in last
    QList<quint64> ids, recs;
    // Names and dictionaries are collected in step, so ids[i] belongs to recs[i]. Fields are added
    // before their dictionary, which needs their indices.
    for (const auto& [name, fields] : {std::pair{QByteArray("good"), requiredFields()}, std::pair{QByteArray("x"), x}}) {
        ids.append(h.add(ascii(name)));
        QList<quint64> keys, values;
        for (const auto& [k, v] : fields) {
            keys.append(h.add(k));
            values.append(h.add(v));
        }
        recs.append(h.add(h.dict(keys, values)));
    }
    h.objects[0] = h.dict(ids, recs);
    return h.build();
}

}  // namespace

TEST(CacheFile, RoundTrip)
{
    PCache noOptional;
    noOptional.mod = 1712345678.987654;
    PCache printed = filled();
    printed.print = packed(759, 0.25f);
    PCache frames = filled();
    frames.framePrints = QList<QByteArray>{packed(759, 1), packed(759, 2), packed(759, 3)};
    PCache noFrames;
    // Set but empty is not the same as unset: the optionals themselves are compared, so a writer
    // that dropped an empty list would fail.
    noFrames.framePrints = QList<QByteArray>();
    PCache nobody;  // a face pass looked and found nobody
    nobody.facePrints = QList<QByteArray>();
    PCache faces = filled();
    faces.facePrints = QList<QByteArray>{packed(2350, -1), packed(2350, -2)};
    PCache negative = filled();
    negative.textLines = -5;
    // The ends of the 64-bit range, here and in large below, must not pass through a double, which
    // would round 2^63 - 1 up to 2^63.
    negative.faces = std::numeric_limits<qint64>::min();
    PCache large = filled();
    large.textLines = std::numeric_limits<qint64>::max();
    large.faces = 70000;

    PCacheMap many;
    // Each record brings an identifier, a dictionary and 11 values, 13 objects, so 70,000 of them
    // make over 910,000. Two bytes cannot number that many, and the case expects a width of 4, not
    // 3.
    for (int i = 0; i < 70000; ++i) {
        PCache r;
        r.mod = double(i) + 0.5;
        r.textLines = i;
        many.insert(QStringLiteral("A%1/L0/001").arg(i), r);
    }

    struct Case {
        const char* name;
        PCacheMap map;
        int width = 0;  // of offsets and references, when the case is about them
    } cases[] = {
        {"empty map", {}, 1},
        {"without the optional keys", {{QStringLiteral("A/L0/001"), noOptional}}},
        {"print", {{QStringLiteral("A/L0/001"), printed}}},
        {"three framePrints", {{QStringLiteral("A/L0/001"), frames}}},
        {"an empty framePrints", {{QStringLiteral("A/L0/001"), noFrames}}},
        {"facePrints", {{QStringLiteral("A/L0/001"), faces}}},
        {"an empty facePrints", {{QStringLiteral("A/L0/001"), nobody}}},
        {"negative and large counts", {{QStringLiteral("A/L0/001"), negative}, {QStringLiteral("B/L0/001"), large}}},
        {"non-ASCII identifiers",
         {{QStringLiteral("İstanbul/ğü/L0/001"), filled()}, {QString::fromUtf8("\xF0\x9F\x93\xB7/L0/001"), filled()}}},
        {"70,000 records", many, 4},
        {"long identifiers between prints",
         {{QString(2000, u'a'), printed}, {QString(70000, u'b'), printed}, {QString(70000, u'ç'), faces}}},
    };
    fovatest::TempEnv env;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray bytes = cachefile::encode(c.map);
        if (c.width) {
            EXPECT_EQ(trailerOf(bytes).refW, c.width);
            EXPECT_EQ(trailerOf(bytes).offW, c.width);
        }
        expectSameMap(cachefile::decode(bytes), c.map);
        // The file gets the same bytes, though large ones reach it by another road.
        const QString path = env.path(QStringLiteral("c.plist"));
        // The path is reused, so save must also replace a longer file completely: the last case is
        // far smaller than the 70,000 records before it.
        ASSERT_TRUE(cachefile::save(path, c.map));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Compared with == inside EXPECT_TRUE so that a mismatch does not print megabytes of data.
        EXPECT_TRUE(f.readAll() == bytes);
    }
}

TEST(CacheFile, SharesTheKeysAndWritesOptionalKeysOnlyWhenPresent)
{
    PCacheMap map;
    for (int i = 0; i < 3; ++i)
        map.insert(QStringLiteral("A%1").arg(i), filled());
    const QByteArray bytes = cachefile::encode(map);
    // The key's text is stored once although three dictionaries refer to it.
    EXPECT_EQ(bytes.count("facesDone"), 1);
    // The top, 14 keys, then per record its identifier, its dictionary and 11 values.
    EXPECT_EQ(trailerOf(bytes).objects, 1u + 14u + 3u * 13u);
    // Small counts in one byte, negative ones in eight.
    PCache r = filled();
    r.faces = -1;
    const QByteArray neg = cachefile::encode({{QStringLiteral("A"), r}});
    // Eight bytes in place of one make 7, provided that both files keep the same offset width;
    // wider offsets would add bytes for each object.
    EXPECT_EQ(neg.size() - cachefile::encode({{QStringLiteral("A"), filled()}}).size(), 7);
}

TEST(CacheFile, SavesAndLoadsThroughTheFile)
{
    fovatest::TempEnv env;
    const QString path = cachefile::cacheURL();
    EXPECT_EQ(path, env.dataHome() + QStringLiteral("/Fova/FotograflarOnbellek.plist"));
    EXPECT_TRUE(QFileInfo(env.dataHome() + QStringLiteral("/Fova")).isDir());
    // Nothing has been saved yet: a missing file counts as an empty cache.
    EXPECT_TRUE(cachefile::load(path).isEmpty());

    PCache r = filled();
    r.print = packed(759, 0.5f);
    const PCacheMap map{{QStringLiteral("A/L0/001"), r}};
    ASSERT_TRUE(cachefile::save(path, map));
    // The hex digits stand for owner, user, group and others. The user digit is masked out because
    // it repeats the rights of whoever runs the test; what remains must be reading and writing for
    // the owner alone.
    EXPECT_EQ(QFile(path).permissions() & 0x7077, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(QFile(path).size(), cachefile::encode(map).size());
    expectSameMap(cachefile::load(path), map);

    // An abandoned save keeps the old file.
    EXPECT_FALSE(cachefile::save(path, {{QStringLiteral("B"), filled()}}, [] { return true; }));
    expectSameMap(cachefile::load(path), map);
    // A save into a folder that cannot be made fails and leaves nothing.
    ASSERT_TRUE(QFile(env.path(QStringLiteral("plain"))).open(QIODevice::WriteOnly));
    // "plain" is an ordinary file standing where the folder would have to be, a failure that does
    // not depend on permissions and so holds for root as well.
    EXPECT_FALSE(cachefile::save(env.path(QStringLiteral("plain")) + QStringLiteral("/c.plist"), map));
}

// Each case changes record "x" or the widths, while "good" stays intact. An empty map therefore
// shows that one bad record rejects the whole file and is not merely left out.
TEST(CacheFile, ReaderTable)
{
    const Fields base = requiredFields();
    // Counts may be stored as reals if they are whole and in range: 12.0 reads as 12, while 12.5,
    // NaN and 2^63, one above the largest qint64, empty the map. Reals may be stored as integers,
    // but a boolean may not.
    struct Case {
        const char* name;
        QByteArray file;
        // What record "x" holds; nothing when the whole map must be empty.
        std::function<void(const PCache&)> check;
    } cases[] = {
        {"all required keys", twoRecords(base), [](const PCache& r) {
             EXPECT_EQ(r.mod, 5.5);
             EXPECT_EQ(r.textLines, 3);
             EXPECT_FALSE(r.print || r.framePrints || r.facePrints);
         }},
        {"no sharp", twoRecords(with(base, "sharp", std::nullopt)), {}},
        {"no facesDone", twoRecords(with(base, "facesDone", std::nullopt)), {}},
        {"an unknown key", twoRecords(with(base, "colour", ascii("red"))), [](const PCache& r) { EXPECT_EQ(r.sharp, 1.0); }},
        {"a long unknown key", twoRecords(with(base, QByteArray(40, 'k'), int1(1))), [](const PCache&) {}},
        {"textLines 12.0", twoRecords(with(base, "textLines", real8(12.0))), [](const PCache& r) { EXPECT_EQ(r.textLines, 12); }},
        {"textLines 12.5", twoRecords(with(base, "textLines", real8(12.5))), {}},
        {"textLines \"12\"", twoRecords(with(base, "textLines", ascii("12"))), {}},
        {"textLines 2^63", twoRecords(with(base, "textLines", real8(9223372036854775808.0))), {}},
        {"textLines NaN", twoRecords(with(base, "textLines", real8(std::nan("")))), {}},
        {"a 16-byte integer", twoRecords(with(base, "faces", int16(-7))), [](const PCache& r) { EXPECT_EQ(r.faces, -7); }},
        {"quality 1", twoRecords(with(base, "quality", int1(1))), {}},
        {"an integer mod", twoRecords(with(base, "mod", int1(200))), [](const PCache& r) { EXPECT_EQ(r.mod, 200.0); }},
        {"a 4-byte real", twoRecords(with(base, "sharp", real4(0.25f))), [](const PCache& r) { EXPECT_EQ(r.sharp, 0.25); }},
        {"print as text", twoRecords(with(base, "print", ascii("abc"))), {}},
        {"print of 13 bytes",
         twoRecords(with(base, "print", Hand::head(0x4, 13) + QByteArray(13, '\x01'))),
         [](const PCache& r) {
             ASSERT_TRUE(r.print);
             // 13 bytes hold three floats of four bytes; the odd last byte is dropped and does not
             // make the print invalid.
             EXPECT_EQ(pcache::unpack(*r.print).size(), 3);
         }},
        {"a UTF-16 key", twoRecords(with(base, "mod", std::nullopt) + Fields{{utf16(QStringLiteral("mod")), real8(2)}}),
         [](const PCache& r) { EXPECT_EQ(r.mod, 2.0); }},
        {"2-byte references, 8-byte offsets", twoRecords(base, 2, 8), [](const PCache& r) { EXPECT_EQ(r.bright, 0.5); }},
        {"3-byte references and offsets", twoRecords(base, 3, 3), [](const PCache& r) { EXPECT_EQ(r.bright, 0.5); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PCacheMap map = cachefile::decode(c.file);
        // An empty check marks the cases that must be refused, for which there is no record "x" to
        // look at.
        if (!c.check) {
            EXPECT_TRUE(map.isEmpty());
            continue;
        }
        ASSERT_EQ(map.size(), 2);
        ASSERT_TRUE(map.contains(QStringLiteral("x")));
        c.check(map[QStringLiteral("x")]);
    }
}

TEST(CacheFile, SharedObjectsReadOnce)
{
    // Every record is one shared dictionary whose print is one shared data object.
    Hand h;
    // The 1000 identifiers alone exceed the 256 objects that one byte can number.
    h.refW = 2;
    h.add({});
    const quint64 print = h.add(Hand::head(0x4, 16) + QByteArray(16, '\x02'));
    QList<quint64> keys, values;
    // The empty value is a placeholder: the loop below replaces it with the index of the print
    // object already added, so the data exists once in the file.
    for (const auto& [k, v] : requiredFields() + Fields{{ascii("print"), {}}}) {
        keys.append(h.add(k));
        values.append(v.isEmpty() ? print : h.add(v));
    }
    const quint64 rec = h.add(h.dict(keys, values));
    QList<quint64> ids, recs;
    for (int i = 0; i < 1000; ++i) {
        ids.append(h.add(ascii(QByteArray::number(i))));
        recs.append(rec);
    }
    h.objects[0] = h.dict(ids, recs);
    const PCacheMap map = cachefile::decode(h.build());
    ASSERT_EQ(map.size(), 1000);
    EXPECT_EQ(map[QStringLiteral("999")].print, QByteArray(16, '\x02'));
    // Implicitly shared, not copied per record.
    EXPECT_EQ(map[QStringLiteral("1")].print->constData(), map[QStringLiteral("2")].print->constData());
}

TEST(CacheFile, HostileFilesGiveAnEmptyMap)
{
    PCache r = filled();
    r.print = packed(20, 1);
    r.framePrints = QList<QByteArray>{packed(8, 2)};
    const PCacheMap map{{QStringLiteral("A/L0/001"), r}, {QStringLiteral("B/L0/001"), filled()}};
    const QByteArray good = cachefile::encode(map);
    // Makes sure that the undamaged file reads, as otherwise every case below would pass for the
    // wrong reason.
    ASSERT_EQ(cachefile::decode(good).size(), 2);
    const Trailer t = trailerOf(good);
    const qsizetype trailer = good.size() - 32;

    // Replaces as many bytes as it is given, so the file keeps its length and the trailer and
    // other offsets stay correct. Each case then has just the fault it names.
    const auto patched = [&](qsizetype at, const QByteArray& bytes) {
        QByteArray b = good;
        b.replace(at, bytes.size(), bytes);
        return b;
    };
    const auto offsetAt = [&](quint64 index) { return qsizetype(t.table + index * quint64(t.offW)); };
    // Reads entry index of the offset table, high byte first, to find where that object starts.
    const auto offsetOf = [&](quint64 index) {
        quint64 v = 0;
        for (int k = 0; k < t.offW; ++k)
            v = v << 8 | uchar(good[offsetAt(index) + k]);
        return qsizetype(v);
    };
    // The writer's layout: the top (0), the keys (1…14), then A or B: identifier, dictionary, values.
    const qsizetype top = offsetOf(0);

    struct Case {
        std::string name;
        QByteArray file;
    };
    std::vector<Case> cases;
    for (int i = 0; i < 16; ++i) {
        // Cuts at sixteenths of the length, from the empty file on, so some pieces are too short
        // even for a trailer.
        const qsizetype cut = good.size() * i / 16;
        cases.push_back({"cut at " + std::to_string(cut), good.left(cut)});
    }
    cases.push_back({"cut by one", good.chopped(1)});
    cases.push_back({"no magic", patched(0, "bplist01")});
    // Object 16 is the first record's dictionary: the top is 0, the keys take 1 to 14 and the
    // identifier is 15. Its offset now points at the table, just past the last object.
    cases.push_back({"offset past the table", patched(offsetAt(16), Hand::be(t.table, t.offW))});
    cases.push_back({"offset into the header", patched(offsetAt(16), Hand::be(3, t.offW))});
    // The byte after the top's marker begins its first key reference. Indices run from 0 to
    // objects - 1, so the count itself is the smallest invalid one.
    cases.push_back({"reference out of range", patched(top + 1, Hand::be(t.objects, t.refW))});
    cases.push_back({"top out of range", patched(trailer + 16, Hand::be(t.objects, 8))});
    cases.push_back({"table past the end", patched(trailer + 24, Hand::be(quint64(good.size()), 8))});
    cases.push_back({"table in the header", patched(trailer + 24, Hand::be(4, 8))});
    cases.push_back({"offset width 0", patched(trailer + 6, QByteArray(1, '\0'))});
    cases.push_back({"reference width 9", patched(trailer + 7, QByteArray(1, '\x09'))});
    cases.push_back({"huge object count", patched(trailer + 8, Hand::be(~0ull, 8))});
    cases.push_back({"no objects", patched(trailer + 8, Hand::be(0, 8))});
    // The top's first value names the top itself; a record's value names its own dictionary.
    cases.push_back({"self-reference at the top", patched(top + 1 + 2 * t.refW, Hand::be(0, t.refW))});
    {
        // A's dictionary (object 16 or 19, whichever record comes first): its first value → itself.
        const qsizetype dict = offsetOf(16);
        const QByteArray d = good.mid(dict, 1);
        // The two records have 11 and 13 fields, both below 15, so the low half of the marker is
        // the full count and the references start one byte later. The first value comes after
        // count key references.
        const int count = uchar(d[0]) & 0xF;
        cases.push_back({"a record names itself", patched(dict + 1 + count * t.refW, Hand::be(16, t.refW))});
    }
    // 5F 13 announces a text whose length follows in eight bytes, here 2^63 - 1. Adding a start
    // position to that length overflows a signed 64-bit number, so a check by plain addition could
    // be fooled.
    cases.push_back({"identifier length past the end",
                     patched(offsetOf(15), QByteArray(1, '\x5F') + QByteArray(1, '\x13') + Hand::be(~0ull >> 1, 8))});
    cases.push_back({"data length past the table",
                     [&] {
                         QByteArray b = good;
                         // The 80-byte print: its count becomes 2 bytes, tens of kilobytes.
                         const qsizetype at = b.indexOf(QByteArray("\x4F\x10\x50", 3));
                         // 10 50, a one-byte count of 80, becomes 11 FF, a two-byte count whose
                         // low byte is the first byte of the print. The length is thus 65,280 to
                         // 65,535, far more than this small file holds.
                         b.replace(at + 1, 2, QByteArray("\x11\xFF", 2));
                         return b;
                     }()});
    // DF 13 announces a dictionary with an eight-byte count, here 2^60 - 1 pairs. Reserving room
    // before comparing the count with the file's size would exhaust memory.
    cases.push_back({"huge dictionary count", patched(top, QByteArray(1, '\xDF') + QByteArray(1, '\x13') +
                                                                Hand::be(0x0FFFFFFFFFFFFFFFull, 8))});
    // Eight bytes FF read as -1 when signed, which slips past a check for an upper limit alone.
    cases.push_back({"negative extended count", patched(top, QByteArray(1, '\xDF') + QByteArray(1, '\x13') +
                                                                  Hand::be(~0ull, 8))});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(cachefile::decode(c.file).isEmpty());
    }

    // Arbitrary damage never crashes, and a file read whole either decodes or gives nothing.
    std::mt19937 rng(38);
    // mt19937 gives the same sequence everywhere for a fixed seed, so a failing round can be
    // repeated. Up to four bytes are overwritten in a fresh copy of good, so damage does not build
    // up from round to round.
    for (int i = 0; i < 3000; ++i) {
        QByteArray b = good;
        const int flips = 1 + int(rng() % 4);
        for (int k = 0; k < flips; ++k)
            b[qsizetype(rng() % quint32(b.size()))] = char(rng());
        const PCacheMap m = cachefile::decode(b);
        EXPECT_TRUE(m.isEmpty() || m.size() <= 2);
    }
}

TEST(CacheFile, PlistutilReadsOursAndWeReadItsOwn)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("plistutil"));
    if (tool.isEmpty())
        GTEST_SKIP() << "plistutil (libplist-utils) is not installed: skipping the cross-check";
    fovatest::TempEnv env;
    PCacheMap map;
    // The remainders mix the optional fields: odd records carry a print with seed 1 or 3, so
    // twenty prints have only two contents, and every third has framePrints, empty for even i.
    // textLines runs from -20 to 19 to include negative counts.
    for (int i = 0; i < 40; ++i) {
        PCache r = filled();
        r.mod += i;
        r.textLines = i - 20;
        if (i % 2)
            r.print = packed(759, float(i % 4));  // equal prints: libplist shares them
        if (i % 3 == 0)
            r.framePrints = QList<QByteArray>(i % 2, packed(12, 3));
        if (i % 5 == 0)
            r.facePrints = QList<QByteArray>{packed(128, 4), packed(128, float(i))};
        r.quality = i % 2 == 1;
        map.insert(i == 7 ? QStringLiteral("Çiçek ğ/L0/001") : QStringLiteral("ID%1/L0/001").arg(i), r);
    }
    const QString ours = env.path(QStringLiteral("ours.plist"));
    const QString xml = env.path(QStringLiteral("ours.xml"));
    const QString theirs = env.path(QStringLiteral("theirs.plist"));
    ASSERT_TRUE(cachefile::save(ours, map));
    ASSERT_EQ(fovatest::runProgram(tool, {QStringLiteral("-i"), ours, QStringLiteral("-o"), xml}).code, 0);

    // The XML's keys and values are the map's.
    QFile f(xml);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QXmlStreamReader x(&f);
    PCacheMap seen;
    QStringList path;  // the keys down to the current element
    QString key;
    // The top dictionary is depth 1 and a record's is depth 2, so values are collected only inside
    // a record.
    int depth = 0;      // of dict elements
    QList<QByteArray> items;
    bool inArray = false;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement()) {
            const QStringView n = x.name();
            if (n == u"dict") {
                ++depth;
                // The key read last before a record's dictionary opens is its identifier. It is
                // kept in path because key is overwritten by the field names that follow.
                if (depth == 2)
                    path = {key};
            } else if (n == u"key") {
                key = x.readElementText();
            } else if (n == u"array") {
                inArray = true;
                items.clear();
            } else if (depth == 2) {
                PCache& r = seen[path.first()];
                // true and false are empty elements whose name is the value. For the others,
                // readElementText also consumes the end tag.
                const QString text = n == u"true" || n == u"false" ? QString() : x.readElementText();
                if (n == u"data") {
                    const QByteArray b = QByteArray::fromBase64(text.toLatin1());
                    if (inArray)
                        items.append(b);
                    else if (key == u"print")
                        r.print = b;
                } else if (n == u"real" || n == u"integer") {
                    const double d = text.toDouble();
                    const qint64 i = text.toLongLong();
                    if (key == u"mod") r.mod = d;
                    else if (key == u"sharp") r.sharp = d;
                    else if (key == u"bright") r.bright = d;
                    else if (key == u"tail") r.tail = d;
                    else if (key == u"textCov") r.textCov = d;
                    else if (key == u"eyesOpen") r.eyesOpen = d;
                    else if (key == u"faceQ") r.faceQ = d;
                    else if (key == u"textLines") r.textLines = i;
                    else if (key == u"faces") r.faces = i;
                    else ADD_FAILURE() << "unexpected number key " << key.toStdString();
                    // The two counts must be written as integers and the rest as reals, even where
                    // a real happens to be whole.
                    EXPECT_EQ(n == u"integer", key == u"textLines" || key == u"faces") << key.toStdString();
                } else if (n == u"true" || n == u"false") {
                    (key == u"quality" ? r.quality : r.facesDone) = n == u"true";
                } else {
                    ADD_FAILURE() << "unexpected element " << n.toString().toStdString();
                }
            }
        } else if (x.isEndElement()) {
            if (x.name() == u"dict")
                --depth;
            else if (x.name() == u"array" && depth == 2) {
                // The list is stored when the array closes, not item by item, so an empty array
                // still becomes a set, empty list.
                inArray = false;
                (key == u"framePrints" ? seen[path.first()].framePrints : seen[path.first()].facePrints) = items;
            }
        }
    }
    // atEnd is also true after a parse error, so without this check a broken document would look
    // like a short one.
    ASSERT_FALSE(x.hasError()) << x.errorString().toStdString();
    ASSERT_EQ(seen.size(), map.size());
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        const PCache& s = seen[it.key()];
        // The XML prints reals in decimal.
        EXPECT_DOUBLE_EQ(s.mod, it->mod);
        EXPECT_DOUBLE_EQ(s.faceQ, it->faceQ);
        EXPECT_EQ(s.textLines, it->textLines);
        EXPECT_EQ(s.quality, it->quality);
        EXPECT_EQ(s.print, it->print);
        EXPECT_EQ(s.framePrints, it->framePrints);
        EXPECT_EQ(s.facePrints, it->facePrints);
    }

    // Its own binary form of the same XML: shared objects and other widths, the same records.
    ASSERT_EQ(fovatest::runProgram(tool, {QStringLiteral("-i"), xml, QStringLiteral("-o"), theirs,
                                          QStringLiteral("-f"), QStringLiteral("bin")})
                  .code,
              0);
    QFile a(ours), b(theirs);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    const QByteArray oursBytes = a.readAll(), theirBytes = b.readAll();
    // Fewer objects prove that the tool's file does share equal ones; otherwise the comparisons
    // below would not exercise shared objects.
    EXPECT_LT(trailerOf(theirBytes).objects, trailerOf(oursBytes).objects);
    expectSameMap(cachefile::decode(theirBytes), cachefile::decode(oursBytes));
    // This is bit for bit, so the decimal numbers in the XML must have carried each double without
    // loss.
    expectSameMap(cachefile::decode(theirBytes), map);
}
