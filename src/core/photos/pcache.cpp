#include "core/photos/pcache.h"

#include <QtEndian>

#include <cstring>

namespace pcache {

QByteArray pack(const QVector<float>& v)
{
    QByteArray out(v.size() * qsizetype(sizeof(float)), Qt::Uninitialized);
    if (v.isEmpty())
        return out;  // no buffers to copy between
    qToLittleEndian<float>(v.constData(), v.size(), out.data());
    return out;
}

QVector<float> unpack(const QByteArray& bytes)
{
    QVector<float> out(bytes.size() / qsizetype(sizeof(float)));
    if (out.isEmpty())
        return out;  // no buffers to copy between
    qFromLittleEndian<float>(bytes.constData(), out.size(), out.data());
    return out;
}

}  // namespace pcache
