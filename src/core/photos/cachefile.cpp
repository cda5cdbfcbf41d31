/*
 * Turns a map of per-asset records into a binary property list and back. write numbers all objects
 * from the map alone, streams them through Sink, which gathers small pieces and passes large ones
 * on uncopied, and closes with the offset table and trailer. Reader goes the other way: from the
 * trailer to the top dictionary, then to each record, finding every object through the offset
 * table. save and load work on files, encode and decode on memory, over the same writer and
 * reader. Reading is all or nothing: one bad record gives an empty map.
 */
#include "core/photos/cachefile.h"

#include "platform/softassert.h"
#include "platform/storedfile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <bit>
#include <cerrno>
#include <climits>
#include <cstring>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include <sys/uio.h>

namespace cachefile {

namespace {

// The record's keys, in the order the writer puts them; the writer's objects 1…14.
enum Field {
    // Each enumerator is at once the index into kKeys, the bit in the masks below and, plus one,
    // the key's object number in the file. A new field therefore needs the same place here, in
    // kKeys and among the values in write.
    fMod, fPrint, fFramePrints, fSharp, fBright, fTail, fTextCov,
    fTextLines, fFaces, fEyesOpen, fFaceQ, fFacePrints, fQuality, fFacesDone,
    kFieldCount
};
constexpr const char* kKeys[kFieldCount] = {
    "mod",       "print", "framePrints", "sharp",    "bright", "tail",       "textCov",
    "textLines", "faces", "eyesOpen",    "faceQ",    "facePrints", "quality", "facesDone",
};
constexpr quint32 kOptional = (1u << fPrint) | (1u << fFramePrints) | (1u << fFacePrints);
// 14 fields give the mask 0x3FFF; without bits 1, 2 and 11 it is 0x37F9, the fields a record must
// have to be accepted.
constexpr quint32 kRequired = ((1u << kFieldCount) - 1) & ~kOptional;

// Object markers (high nibble).
enum : uchar { tBool = 0x0, tInt = 0x1, tReal = 0x2, tData = 0x4, tAscii = 0x5, tUtf16 = 0x6, tArray = 0xA,
               tDict = 0xD };
// Six unused bytes, two width bytes and three 8-byte numbers: 6 + 2 + 24.
constexpr int kTrailer = 32;
constexpr int kHeader = 8;
// A large library's file runs to hundreds of megabytes; far past that it is no file of ours.
constexpr qint64 kMaxFileBytes = qint64(4) << 30;

// The narrowest of the four widths that holds max: 255 takes 1 byte, 256 takes 2 and 65536 takes
// 4.
int widthFor(quint64 max)
{
    return max <= 0xFF ? 1 : max <= 0xFFFF ? 2 : max <= 0xFFFFFFFFull ? 4 : 8;
}

bool isAscii(const QString& s)
{
    for (const QChar c : s)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

// Buffered writes that count the position; the first failed write makes every later one a no-op.
// Small pieces are copied into a plain array (the writer makes millions of them); on a file, large
// ones (the prints) go to the kernel straight from the map through writev, copied once.
class Sink {
public:
    // A negative fd means a device without a descriptor, such as a memory buffer: everything is
    // then copied and goes out through dev, and iov_ stays empty.
    Sink(QIODevice& dev, int fd) : dev_(dev), fd_(fd), buf_(new char[kBuffer]) { iov_.reserve(kMaxIov); }

    // Bytes that live until the write ends (the map's own): large ones are not copied.
    void putLasting(const char* p, qsizetype n)
    {
        if (fd_ < 0 || n < kDirect)
            return put(p, n);
        pos_ += quint64(n);
        // The small pieces copied so far must be queued first, or they would land in the file
        // after this block.
        closeSmall();
        iov_.push_back({const_cast<char*>(p), size_t(n)});
        // At most IOV_MAX - 2 entries stay queued, so the next call can add two, the small run and
        // the large block, without passing the limit above which writev refuses the call.
        if (iov_.size() >= kMaxIov - 1)
            flush();
    }
    void put(const char* p, qsizetype n)
    {
        pos_ += quint64(n);
        // Queued entries point into buf_, so it may be refilled from its start only after they
        // have been written; flush does both in that order.
        if (used_ + n > kBuffer)
            flush();
        if (n >= kBuffer) {
            flush();  // what is queued goes first
            // On a file this bypasses writev, and the order holds only because save opens the file
            // unbuffered: both ways then write at the same file position at once.
            if (!failed_ && dev_.write(p, n) != n)
                failed_ = true;
            return;
        }
        std::memcpy(buf_.get() + used_, p, size_t(n));
        used_ += n;
    }
    void byte(uchar b)
    {
        const char c = char(b);
        put(&c, 1);
    }
    // Big-endian, as the format wants it: be(0x0102, 2) puts 01, then 02. width may be at most 8,
    // the size of tmp.
    void be(quint64 v, int width)
    {
        char tmp[8];
        for (int i = 0; i < width; ++i)
            tmp[i] = char(v >> (8 * (width - 1 - i)));
        put(tmp, width);
    }
    void uint(quint64 v)
    {
        const int w = widthFor(v);
        // The low nibble is the exponent of the byte count: 300 needs 2 bytes, so the marker is
        // 0x11 and the bytes 01 2C follow.
        byte(uchar(tInt << 4 | (w == 1 ? 0 : w == 2 ? 1 : w == 4 ? 2 : 3)));
        be(v, w);
    }
    // Negative integers take 8 bytes, which readers take as signed.
    void integer(qint64 v)
    {
        if (v >= 0)
            return uint(quint64(v));
        // -1 becomes 0x13 and eight FF bytes. A shorter form would be read back as a positive
        // number.
        byte(tInt << 4 | 3);
        be(quint64(v), 8);
    }
    void real(double v)
    {
        byte(tReal << 4 | 3);
        be(std::bit_cast<quint64>(v), 8);
    }
    void head(uchar type, quint64 count)
    {
        // Counts up to 14 fit the low nibble; 15 there announces an integer object holding the
        // count, so 20 bytes of data start with 4F 10 14.
        if (count < 15)
            return byte(uchar(type << 4 | count));
        byte(uchar(type << 4 | 0xF));
        uint(count);
    }
    // `b` must live until the write ends.
    void data(const QByteArray& b)
    {
        head(tData, quint64(b.size()));
        putLasting(b.constData(), b.size());
    }
    void string(const QString& s)
    {
        if (isAscii(s)) {
            head(tAscii, quint64(s.size()));
            const QByteArray l = s.toLatin1();
            put(l.constData(), l.size());
            return;
        }
        // The count is in UTF-16 units, not bytes: a character outside the basic plane counts as
        // two.
        head(tUtf16, quint64(s.size()));
        for (const QChar c : s)
            be(c.unicode(), 2);
    }
    // Empties whichever route is in use. The buffer restarts at zero even after a failure, so
    // later puts stay within its bounds although nothing more is written.
    bool flush()
    {
        if (fd_ >= 0) {
            closeSmall();
            writeAll();
            iov_.clear();
        } else if (used_ > 0 && !failed_ && dev_.write(buf_.get(), used_) != used_) {
            failed_ = true;
        }
        used_ = small_ = 0;
        return !failed_;
    }
    quint64 pos() const { return pos_; }
    bool failed() const { return failed_; }

private:
    // The small pieces copied since the last large one become one entry.
    void closeSmall()
    {
        // Adds no entry when nothing new was copied: writeAll takes a zero return for a failure,
        // so no entry may be empty.
        if (used_ > small_)
            iov_.push_back({buf_.get() + small_, size_t(used_ - small_)});
        small_ = used_;
    }
    void writeAll()
    {
        size_t i = 0;
        while (!failed_ && i < iov_.size()) {
            const ssize_t n = ::writev(fd_, iov_.data() + i, int(iov_.size() - i));
            if (n <= 0) {
                // EINTR means that nothing was written and the same entries are tried again. A
                // return of zero counts as failure, as repeating it might never end.
                failed_ = n == 0 || errno != EINTR;
                continue;
            }
            size_t done = size_t(n);
            // Steps over the entries written in full. With entries of 10, 20 and 30 bytes and 25
            // written, the first is passed and 15 are left over, so the second moves on by 15 and
            // keeps 5 to write.
            for (; i < iov_.size() && done >= iov_[i].iov_len; ++i)
                done -= iov_[i].iov_len;
            if (done > 0) {  // a short write stopped inside entry i
                iov_[i].iov_base = static_cast<char*>(iov_[i].iov_base) + done;
                iov_[i].iov_len -= done;
            }
        }
    }

    static constexpr qsizetype kBuffer = qsizetype(1) << 16;
    static constexpr qsizetype kDirect = 1024;
    static constexpr size_t kMaxIov = IOV_MAX;
    QIODevice& dev_;
    int fd_;
    std::unique_ptr<char[]> buf_;
    std::vector<iovec> iov_;
    qsizetype used_ = 0;
    qsizetype small_ = 0;  // where the small pieces not yet in iov_ start
    quint64 pos_ = 0;
    bool failed_ = false;
};

bool has(const PCache& r, int f)
{
    switch (f) {
    case fPrint: return r.print.has_value();
    case fFramePrints: return r.framePrints.has_value();
    case fFacePrints: return r.facePrints.has_value();
    default: return true;
    }
}

// The objects a value takes: an array is followed by its elements.
quint64 objectsOfField(const PCache& r, int f)
{
    // These numbers must match what write puts out, since all references are computed from them: a
    // list of 3 prints counts 4, the array and its elements, and an empty list counts 1.
    switch (f) {
    case fFramePrints: return r.framePrints ? 1 + quint64(r.framePrints->size()) : 0;
    case fFacePrints: return r.facePrints ? 1 + quint64(r.facePrints->size()) : 0;
    default: return has(r, f) ? 1 : 0;
    }
}

// The identifier, the record dictionary and its values.
quint64 objectsOf(const PCache& r)
{
    quint64 n = 2;
    for (int f = 0; f < kFieldCount; ++f)
        n += objectsOfField(r, f);
    return n;
}

// Objects in this order: the top dictionary, the 14 keys (shared by every record), then per record
// its identifier, its dictionary and its values in key order. Numbering follows from the map alone,
// so every reference is known before the object it names is written.
bool write(QIODevice& dev, int fd, const PCacheMap& map, const std::function<bool()>& stop)
{
    // Object 0 is the top dictionary and 1 to 14 are the keys, so the first record starts at 15.
    constexpr quint64 kFirstRecord = 1 + kFieldCount;
    quint64 total = kFirstRecord;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        total += objectsOf(it.value());
    // One width serves all references, set by the highest number: 300 objects end at 299 and need
    // 2 bytes.
    const int refW = widthFor(total - 1);
    std::vector<quint64> offsets;
    offsets.reserve(total);
    Sink s(dev, fd);
    s.put("bplist00", kHeader);

    offsets.push_back(s.pos());
    s.head(tDict, quint64(map.size()));
    quint64 next = kFirstRecord;
    // A dictionary lists all its key references before its value references, hence two walks over
    // the map. They and the record loop below depend on the same iteration order, so the map must
    // not change during the write.
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        s.be(next, refW);
        next += objectsOf(it.value());
    }
    next = kFirstRecord;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        // A record's dictionary comes right after its identifier.
        s.be(next + 1, refW);
        next += objectsOf(it.value());
    }
    for (const char* key : kKeys) {
        offsets.push_back(s.pos());
        s.string(QString::fromLatin1(key));
    }

    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        // Asked once per record, so a stop or a failed write ends the run at the next record; save
        // then drops the partial file.
        if ((stop && stop()) || s.failed())
            return false;
        const PCache& r = it.value();
        // offsets has one entry for each object begun so far, so its size is the number of the
        // next one.
        const quint64 id = offsets.size();
        offsets.push_back(s.pos());
        s.string(it.key());
        offsets.push_back(s.pos());
        quint64 present = 0;
        for (int f = 0; f < kFieldCount; ++f)
            present += has(r, f) ? 1 : 0;
        s.head(tDict, present);
        for (int f = 0; f < kFieldCount; ++f)
            if (has(r, f))
                s.be(quint64(1 + f), refW);
        // The dictionary itself is id + 1, so its values begin at id + 2. An array moves the
        // following value on by its elements: with a print and 2 frame prints, mod is id + 2,
        // print id + 3, framePrints id + 4 and sharp id + 7.
        quint64 value = id + 2;
        for (int f = 0; f < kFieldCount; ++f)
            if (has(r, f)) {
                s.be(value, refW);
                value += objectsOfField(r, f);
            }
        const auto array = [&](const QList<QByteArray>& items) {
            offsets.push_back(s.pos());
            s.head(tArray, quint64(items.size()));
            // The array's own offset is already in the list, so the size is now the number of its
            // first element.
            quint64 ref = offsets.size();
            for (qsizetype i = 0; i < items.size(); ++i)
                s.be(ref++, refW);
            for (const QByteArray& b : items) {
                offsets.push_back(s.pos());
                s.data(b);
            }
        };
        const auto one = [&](auto&& writeValue) {
            offsets.push_back(s.pos());
            writeValue();
        };
        // From here on the values must come in the order of Field, leaving out the same absent
        // ones as has does; otherwise the references just written would name the wrong objects.
        one([&] { s.real(r.mod); });
        if (r.print)
            one([&] { s.data(*r.print); });
        if (r.framePrints)
            array(*r.framePrints);
        one([&] { s.real(r.sharp); });
        one([&] { s.real(r.bright); });
        one([&] { s.real(r.tail); });
        one([&] { s.real(r.textCov); });
        one([&] { s.integer(r.textLines); });
        one([&] { s.integer(r.faces); });
        one([&] { s.real(r.eyesOpen); });
        one([&] { s.real(r.faceQ); });
        if (r.facePrints)
            array(*r.facePrints);
        // A boolean is its marker byte alone: 0x08 for false, 0x09 for true.
        one([&] { s.byte(r.quality ? 0x09 : 0x08); });
        one([&] { s.byte(r.facesDone ? 0x09 : 0x08); });
    }
    // total was counted before anything was written; a difference means that the counting
    // functions and the code above disagree, and so do the references.
    FOVA_ASSERT(offsets.size() == total, return false);

    const quint64 table = s.pos();
    // Offsets only grow, so the last one sets the width for the whole table.
    const int offW = widthFor(offsets.back());
    for (const quint64 off : offsets)
        s.be(off, offW);
    const char unused[6] = {};
    s.put(unused, 6);
    s.byte(uchar(offW));
    s.byte(uchar(refW));
    s.be(total, 8);
    // The number of the top object, the dictionary written first.
    s.be(0, 8);
    s.be(table, 8);
    return s.flush();
}

// Every read is checked against the object area (the header to the offset table) before it is
// made. Decoded strings, data, arrays and records are kept by object number, so an object that
// many references share costs its decoding once: a small file cannot make the work explode.
class Reader {
public:
    // Keeps only a view: the bytes must stay alive until run returns. What it decodes is copied
    // out of them.
    explicit Reader(QByteArrayView bytes)
        : p_(reinterpret_cast<const uchar*>(bytes.data())), size_(quint64(bytes.size()))
    {
    }

    // When it returns false, out may already hold some records; decode throws them away.
    bool run(PCacheMap& out)
    {
        if (!trailer())
            return false;
        Obj top;
        if (!object(top_, top) || top.type != tDict)
            return false;
        out.reserve(qsizetype(std::min(top.count, objects_)));
        for (quint64 i = 0; i < top.count; ++i) {
            quint64 k = 0, v = 0;
            QString id;
            PCache r;
            // The first half of the body holds the key references, the second half the values:
            // with 3 entries, entry 1 uses references 1 and 4.
            if (!ref(top.body + i * quint64(refW_), k) || !ref(top.body + (top.count + i) * quint64(refW_), v) ||
                !string(k, id) || !record(v, r))
                return false;
            // An identifier that occurs twice keeps its later record.
            out.insert(id, r);
        }
        return true;
    }

private:
    struct Obj {
        uchar type = 0;
        uchar info = 0;
        quint64 count = 0;  // elements of a sized object
        quint64 body = 0;   // where its bytes or references start
    };

    // Checks nothing itself: the caller makes sure beforehand that w bytes from pos can be read.
    quint64 uintAt(quint64 pos, int w) const
    {
        quint64 v = 0;
        for (int i = 0; i < w; ++i)
            v = v << 8 | p_[pos + quint64(i)];
        return v;
    }
    // [pos, pos + len) lies in the object area.
    bool fits(quint64 pos, quint64 len) const { return len <= table_ && pos <= table_ - len; }

    bool trailer()
    {
        if (size_ < quint64(kHeader + kTrailer + 1) || std::memcmp(p_, "bplist00", kHeader) != 0)
            return false;
        const quint64 t = size_ - kTrailer;
        offW_ = p_[t + 6];
        refW_ = p_[t + 7];
        objects_ = uintAt(t + 8, 8);
        top_ = uintAt(t + 16, 8);
        table_ = uintAt(t + 24, 8);
        // Widths up to 8 fit uintAt's result, and a reference width of at least 1 keeps object
        // from dividing by zero for arrays and dictionaries. top_ is checked here because it does
        // not pass through ref.
        if (offW_ < 1 || offW_ > 8 || refW_ < 1 || refW_ > 8 || objects_ == 0 || top_ >= objects_)
            return false;
        // The offset table lies between the objects and the trailer.
        return table_ > quint64(kHeader) && table_ <= t && objects_ <= (t - table_) / quint64(offW_);
    }

    bool ref(quint64 pos, quint64& index) const
    {
        if (!fits(pos, quint64(refW_)))
            return false;
        index = uintAt(pos, refW_);
        // This bound is what lets object look into the offset table without a check of its own.
        return index < objects_;
    }

    bool object(quint64 index, Obj& o) const
    {
        // trailer made sure that the table holds objects_ entries, so index is in range; the
        // offset found there is still unchecked and must point between the header and the table.
        const quint64 off = uintAt(table_ + index * quint64(offW_), offW_);
        if (off < quint64(kHeader) || !fits(off, 1))
            return false;
        o.type = p_[off] >> 4;
        o.info = p_[off] & 0xF;
        o.body = off + 1;
        quint64 unit = 0;
        switch (o.type) {
        case tData: case tAscii: unit = 1; break;
        case tUtf16: unit = 2; break;
        case tArray: unit = quint64(refW_); break;
        case tDict: unit = 2 * quint64(refW_); break;
        default: return true;  // a scalar: its reader checks its size
        }
        o.count = o.info;
        // 15 announces an integer object with the true count: after 4F 10 14 the count is 20 and
        // the body starts 3 bytes past the marker.
        if (o.info == 0xF) {
            if (!fits(off + 1, 1) || p_[off + 1] >> 4 != tInt || (p_[off + 1] & 0xF) > 3)
                return false;
            const int w = 1 << (p_[off + 1] & 0xF);
            if (!fits(off + 2, quint64(w)))
                return false;
            o.count = uintAt(off + 2, w);
            // Such a count would turn negative as a signed size.
            if (w == 8 && o.count >> 63)
                return false;
            o.body = off + 2 + quint64(w);
        }
        // Dividing the room left avoids the overflow that count * unit could run into: 100 bytes
        // left and a unit of 2 allow 50 elements. Loops over the elements rely on this bound.
        return o.body <= table_ && o.count <= (table_ - o.body) / unit;
    }

    // Gives the value in i or in d, and isInt tells which; the other one is left as it was.
    bool number(quint64 index, bool& isInt, qint64& i, double& d) const
    {
        Obj o;
        if (!object(index, o))
            return false;
        if (o.type == tInt) {
            isInt = true;
            if (o.info > 4 || !fits(o.body, 1ull << o.info))
                return false;
            // Integers of 1, 2 and 4 bytes are unsigned, so a single FF is 255; only the longer
            // forms can be negative.
            if (o.info < 3) {
                i = qint64(uintAt(o.body, 1 << o.info));
                return true;
            }
            if (o.info == 3) {
                i = qint64(uintAt(o.body, 8));
                return true;
            }
            // 16 bytes: taken when the value fits 64 signed bits.
            const quint64 hi = uintAt(o.body, 8), lo = uintAt(o.body + 8, 8);
            // The upper half must merely repeat the sign of the lower one: all zeros when its top
            // bit is clear, all ones when it is set.
            i = qint64(lo);
            return (hi == 0 && !(lo >> 63)) || (hi == ~0ull && (lo >> 63));
        }
        if (o.type == tReal) {
            isInt = false;
            // Four-byte reals are taken as well, although the writer above puts only eight-byte
            // ones.
            if (o.info == 2 && fits(o.body, 4)) {
                d = double(std::bit_cast<float>(quint32(uintAt(o.body, 4))));
                return true;
            }
            if (o.info == 3 && fits(o.body, 8)) {
                d = std::bit_cast<double>(uintAt(o.body, 8));
                return true;
            }
        }
        return false;
    }

    // A real field takes an integer too.
    bool real(quint64 index, double& v) const
    {
        bool isInt = false;
        qint64 i = 0;
        if (!number(index, isInt, i, v))
            return false;
        if (isInt)
            v = double(i);
        return true;
    }

    // An integer field takes a real with no fraction that fits.
    bool integer(quint64 index, qint64& v) const
    {
        bool isInt = false;
        double d = 0;
        if (!number(index, isInt, v, d))
            return false;
        if (isInt)
            return true;
        constexpr double kLimit = 9223372036854775808.0;  // 2^63
        // 3.0 passes as 3, while 3.5, infinity and NaN are refused. -2^63 is allowed but 2^63 is
        // not, as it lies just past the largest qint64 and casting it would be undefined.
        if (!std::isfinite(d) || std::trunc(d) != d || d < -kLimit || d >= kLimit)
            return false;
        v = qint64(d);
        return true;
    }

    bool boolean(quint64 index, bool& v) const
    {
        Obj o;
        // Other values share this type nibble, null for one, so the low nibble has to be exactly 8
        // or 9.
        if (!object(index, o) || o.type != tBool || (o.info != 0x8 && o.info != 0x9))
            return false;
        v = o.info == 0x9;
        return true;
    }

    // The decoded value of an object, decoded on its first use only.
    template <class T, class Decode>
    static bool memo(QHash<quint64, T>& seen, quint64 index, T& v, Decode&& decode)
    {
        if (const auto it = seen.constFind(index); it != seen.cend()) {
            v = *it;
            return true;
        }
        // Failures are not remembered, as any failed decoding ends the whole read.
        if (!decode(v))
            return false;
        seen.insert(index, v);
        return true;
    }

    bool string(quint64 index, QString& v)
    {
        return memo(strings_, index, v, [&](QString& out) {
            Obj o;
            if (!object(index, o))
                return false;
            if (o.type == tAscii) {
                for (quint64 i = 0; i < o.count; ++i)
                    if (p_[o.body + i] >= 0x80)
                        return false;
                out = QString::fromLatin1(reinterpret_cast<const char*>(p_ + o.body), qsizetype(o.count));
                return true;
            }
            if (o.type != tUtf16)
                return false;
            out.resize(qsizetype(o.count));
            for (quint64 i = 0; i < o.count; ++i)
                out[qsizetype(i)] = QChar(char16_t(uintAt(o.body + 2 * i, 2)));
            return true;
        });
    }

    bool data(quint64 index, QByteArray& v)
    {
        return memo(datas_, index, v, [&](QByteArray& out) {
            Obj o;
            if (!object(index, o) || o.type != tData)
                return false;
            out = QByteArray(reinterpret_cast<const char*>(p_ + o.body), qsizetype(o.count));
            return true;
        });
    }

    bool dataArray(quint64 index, QList<QByteArray>& v)
    {
        return memo(arrays_, index, v, [&](QList<QByteArray>& out) {
            Obj o;
            if (!object(index, o) || o.type != tArray)
                return false;
            out.clear();
            out.reserve(qsizetype(o.count));
            for (quint64 i = 0; i < o.count; ++i) {
                quint64 e = 0;
                QByteArray b;
                // Elements go through data and its memory, so arrays that name the same object
                // share one decoded copy of its bytes.
                if (!ref(o.body + i * quint64(refW_), e) || !data(e, b))
                    return false;
                out.append(b);
            }
            return true;
        });
    }

    // The field a key object names, -1 for a key we do not know; false when it is no string.
    bool field(quint64 index, int& f)
    {
        return memo(fields_, index, f, [&](int& out) {
            Obj o;
            if (!object(index, o) || (o.type != tAscii && o.type != tUtf16))
                return false;
            // An unknown key is a success with -1, not a failure, so a record with additional keys
            // can still be read.
            out = -1;
            // No key of ours is longer: a long text is unknown without being decoded.
            if (o.count > 16)
                return true;
            QString key;
            if (!string(index, key))
                return false;
            for (int k = 0; k < kFieldCount; ++k)
                if (key == QLatin1String(kKeys[k]))
                    out = k;
            return true;
        });
    }

    bool record(quint64 index, PCache& r)
    {
        return memo(records_, index, r, [&](PCache& out) {
            Obj o;
            if (!object(index, o) || o.type != tDict)
                return false;
            quint32 seen = 0;
            for (quint64 i = 0; i < o.count; ++i) {
                quint64 k = 0, v = 0;
                int f = -1;
                if (!ref(o.body + i * quint64(refW_), k) || !ref(o.body + (o.count + i) * quint64(refW_), v) ||
                    !field(k, f))
                    return false;
                // The value of an unknown key is not looked at, so its type does not matter; only
                // its reference had to be valid.
                if (f < 0)
                    continue;
                if (!value(f, v, out))
                    return false;
                // A key that occurs twice sets the same bit again, and the later value replaces
                // the earlier one.
                seen |= 1u << f;
            }
            // A record without one of the required fields fails, and the whole file with it; the
            // three optional ones may be absent.
            return (seen & kRequired) == kRequired;
        });
    }

    bool value(int f, quint64 v, PCache& r)
    {
        switch (f) {
        case fMod: return real(v, r.mod);
        case fSharp: return real(v, r.sharp);
        case fBright: return real(v, r.bright);
        case fTail: return real(v, r.tail);
        case fTextCov: return real(v, r.textCov);
        case fEyesOpen: return real(v, r.eyesOpen);
        case fFaceQ: return real(v, r.faceQ);
        case fTextLines: return integer(v, r.textLines);
        case fFaces: return integer(v, r.faces);
        case fQuality: return boolean(v, r.quality);
        case fFacesDone: return boolean(v, r.facesDone);
        // emplace makes the optional present and hands out its empty content to be filled, so a
        // field stored as empty data stays distinct from an absent one.
        case fPrint: return data(v, r.print.emplace());
        case fFramePrints: return dataArray(v, r.framePrints.emplace());
        case fFacePrints: return dataArray(v, r.facePrints.emplace());
        }
        return false;
    }

    const uchar* p_;
    quint64 size_;
    int offW_ = 0;
    int refW_ = 0;
    quint64 objects_ = 0;
    quint64 top_ = 0;
    quint64 table_ = 0;
    QHash<quint64, QString> strings_;
    QHash<quint64, QByteArray> datas_;
    QHash<quint64, QList<QByteArray>> arrays_;
    QHash<quint64, int> fields_;
    QHash<quint64, PCache> records_;
};

}  // namespace

QString cacheURL()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Fova");
    // Runs on each call, so asking for the path is not free of side effects.
    storedfile::privateFolder(dir);
    return dir + QStringLiteral("/FotograflarOnbellek.plist");
}

bool save(const QString& path, const PCacheMap& map, const std::function<bool()>& stop)
{
    const QString dir = QFileInfo(path).absolutePath();
    if (!QFileInfo::exists(dir))
        storedfile::privateFolder(dir);
    // Writes go to a temporary file that replaces the target only on commit, so a stopped or
    // failed save leaves the previous cache as it was.
    QSaveFile f(path);
    // Our own buffer is the only one.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    // It names the library's assets: no business of other local users.
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // The descriptor lets Sink send large blocks by writev; map has to stay alive until write
    // returns, as queued entries point into it.
    if (!write(f, f.handle(), map, stop)) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

QByteArray encode(const PCacheMap& map)
{
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    // Without a descriptor everything is copied into the buffer, and the empty function means that
    // nothing can stop the write.
    write(buf, -1, map, {});
    return out;
}

PCacheMap load(const QString& path)
{
    const storedfile::ReadResult r = storedfile::read(path, kMaxFileBytes);
    // A file that cannot be read and one that cannot be decoded both give an empty map, so the
    // caller cannot tell them from an empty cache.
    return r.ok() ? decode(r.bytes) : PCacheMap();
}

PCacheMap decode(QByteArrayView bytes)
{
    PCacheMap out;
    // Read into a local map first, so records gathered before a fault never reach the caller.
    if (!Reader(bytes).run(out))
        return {};
    return out;
}

}  // namespace cachefile
