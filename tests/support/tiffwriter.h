#pragma once

#include <QByteArray>

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace fovatest {

// Little-endian TIFF writer, just enough for the IFDs of the generated raw files and EXIF blocks.
class Tiff {
public:
    struct Field {
        quint16 tag;
        quint16 type;  // 1 BYTE, 2 ASCII, 3 SHORT, 4 LONG, 10 SRATIONAL
        quint32 count;
        QByteArray data;  // little-endian values, padded by the writer
    };

    static QByteArray u16(quint16 v)
    {
        const char b[2] = {char(v & 0xff), char(v >> 8)};
        return QByteArray(b, 2);
    }
    static QByteArray u32(quint32 v)
    {
        const char b[4] = {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff), char(v >> 24)};
        return QByteArray(b, 4);
    }
    static Field shorts(quint16 tag, std::initializer_list<quint16> v)
    {
        QByteArray d;
        for (quint16 x : v)
            d += u16(x);
        return {tag, 3, quint32(v.size()), d};
    }
    static Field longs(quint16 tag, std::initializer_list<quint32> v)
    {
        QByteArray d;
        for (quint32 x : v)
            d += u32(x);
        return {tag, 4, quint32(v.size()), d};
    }
    static Field bytes(quint16 tag, const QByteArray& v) { return {tag, 1, quint32(v.size()), v}; }
    static Field ascii(quint16 tag, const QByteArray& v) { return {tag, 2, quint32(v.size() + 1), v + '\0'}; }

    // A whole little-endian TIFF block holding one IFD (an EXIF block, a CR3 metadata box).
    static QByteArray withIfd(std::vector<Field> fields)
    {
        QByteArray out = QByteArray("II*\0", 4) + u32(8);
        appendIfd(out, std::move(fields));
        return out;
    }

    // Appends an IFD at the current end and returns its offset; `patch` offsets inside `out` are
    // filled with the IFD's offset afterwards by the caller.
    static quint32 appendIfd(QByteArray& out, std::vector<Field> fields)
    {
        std::sort(fields.begin(), fields.end(), [](const Field& a, const Field& b) { return a.tag < b.tag; });
        if (out.size() % 2)
            out += '\0';
        const quint32 at = quint32(out.size());
        const quint32 extraAt = at + 2 + quint32(fields.size()) * 12 + 4;
        QByteArray dir = u16(quint16(fields.size()));
        QByteArray extra;
        for (const Field& f : fields) {
            dir += u16(f.tag) + u16(f.type) + u32(f.count);
            if (f.data.size() <= 4) {
                QByteArray v = f.data;
                v.resize(4, '\0');
                dir += v;
            } else {
                dir += u32(extraAt + quint32(extra.size()));
                extra += f.data;
                if (extra.size() % 2)
                    extra += '\0';
            }
        }
        dir += u32(0);
        out += dir + extra;
        return at;
    }
};

}  // namespace fovatest
