/*
 * Sorts files into photo, raw and video by extension, and converts the two enums to and from their
 * stored names. Decoding runs through the encoders: each fromText compares its input with text()
 * of the known cases, so every name is spelled in one place. The extension lists are local
 * statics, built on first use and only read afterwards.
 */
#include "core/media/mediaitem.h"

#include "platform/l10n.h"
#include "platform/paths.h"

namespace mediakind {

const QStringList& photoExts()
{
    // Entries must be lower case and without a dot: fromExt lower-cases its input and then looks
    // for an exact match, so an entry such as "JPG" would never be found.
    static const QStringList s{QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("heic"),
                               QStringLiteral("heif"), QStringLiteral("png"), QStringLiteral("gif"),
                               QStringLiteral("tif"), QStringLiteral("tiff"), QStringLiteral("webp"),
                               QStringLiteral("bmp"), QStringLiteral("avif")};
    return s;
}

const QStringList& rawExts()
{
    static const QStringList s{QStringLiteral("dng"), QStringLiteral("cr2"), QStringLiteral("cr3"),
                               QStringLiteral("crw"), QStringLiteral("nef"), QStringLiteral("nrw"),
                               QStringLiteral("arw"), QStringLiteral("srf"), QStringLiteral("sr2"),
                               QStringLiteral("raf"), QStringLiteral("orf"), QStringLiteral("rw2"),
                               QStringLiteral("pef"), QStringLiteral("srw"), QStringLiteral("x3f"),
                               QStringLiteral("3fr"), QStringLiteral("iiq"), QStringLiteral("erf"),
                               QStringLiteral("raw")};
    return s;
}

const QStringList& videoExts()
{
    static const QStringList s{QStringLiteral("mov"), QStringLiteral("mp4"), QStringLiteral("m4v"),
                               QStringLiteral("3gp"), QStringLiteral("3g2"), QStringLiteral("avi"),
                               QStringLiteral("mkv"), QStringLiteral("mts"), QStringLiteral("m2ts"),
                               QStringLiteral("webm"), QStringLiteral("mpg"), QStringLiteral("mpeg"),
                               QStringLiteral("wmv")};
    return s;
}

// The first list that holds the extension decides. The three lists share no entry now, so the
// order matters only if one is added twice.
std::optional<MediaKind> fromExt(const QString& ext)
{
    if (ext.isEmpty())
        return std::nullopt;
    const QString e = ext.toLower();
    if (photoExts().contains(e))
        return MediaKind::photo;
    if (rawExts().contains(e))
        return MediaKind::raw;
    if (videoExts().contains(e))
        return MediaKind::video;
    return std::nullopt;
}

std::optional<MediaKind> ofPath(const QString& path)
{
    return fromExt(paths::extension(path));
}

QString text(MediaKind k)
{
    switch (k) {
    case MediaKind::photo: return QStringLiteral("photo");
    case MediaKind::raw: return QStringLiteral("raw");
    case MediaKind::video: return QStringLiteral("video");
    }
    // Reached only by a value outside the enum; gives a null string.
    return {};
}

std::optional<MediaKind> fromText(const QString& t)
{
    // A new kind must be added to this list as well, or its stored text would decode to none.
    for (MediaKind k : {MediaKind::photo, MediaKind::raw, MediaKind::video})
        if (text(k) == t)
            return k;
    return std::nullopt;
}

}  // namespace mediakind

namespace datesource {

QString text(DateSource s)
{
    switch (s) {
    case DateSource::exif: return QStringLiteral("exif");
    case DateSource::video: return QStringLiteral("video");
    case DateSource::filename: return QStringLiteral("filename");
    case DateSource::file: return QStringLiteral("file");
    }
    return {};
}

// The comparison is case-sensitive: "exif" decodes, "EXIF" gives none.
std::optional<DateSource> fromText(const QString& t)
{
    // `all` is the array in the header; a source left out of it could be written by text() but not
    // read back.
    for (DateSource s : all)
        if (text(s) == t)
            return s;
    return std::nullopt;
}

// For display only: fromText does not accept these texts, so they must not be stored in place of
// text().
QString title(DateSource s)
{
    switch (s) {
    case DateSource::exif: return l10n::t("EXIF çekim tarihi");
    case DateSource::video: return l10n::t("Video kayıt tarihi");
    case DateSource::filename: return l10n::t("Dosya adındaki tarih");
    case DateSource::file: return l10n::t("Dosya tarihi");
    }
    return {};
}

}  // namespace datesource
