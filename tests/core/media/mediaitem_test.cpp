/*
 * Pins down the small value types of the media code: how extensions and stored texts map to a
 * kind, the order and wording of the date sources, and what makes two items equal. The checks work
 * on values and path texts alone and touch no files.
 */
#include "core/media/mediaitem.h"

#include <gtest/gtest.h>

TEST(MediaKind, FromExtension)
{
    struct Case {
        const char* ext;
        std::optional<MediaKind> kind;
    } cases[] = {
        {"HEIC", MediaKind::photo}, {"Heic", MediaKind::photo}, {"heic", MediaKind::photo},
        {"DNG", MediaKind::raw},    {"M2TS", MediaKind::video}, {"", std::nullopt},
        {"txt", std::nullopt},      {"3fr", MediaKind::raw},    {"avif", MediaKind::photo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ext);
        EXPECT_EQ(mediakind::fromExt(QString::fromUtf8(c.ext)), c.kind);
    }
    // Only the last suffix decides, so a video whose name also contains ".jpg" stays a video.
    EXPECT_EQ(mediakind::ofPath(QStringLiteral("/x/a.jpg.mov")), MediaKind::video);
    EXPECT_EQ(mediakind::ofPath(QStringLiteral("/x/a.JPG")), MediaKind::photo);
    EXPECT_EQ(mediakind::ofPath(QStringLiteral("/x/README")), std::nullopt);
    // The counts make any added or removed extension show up here.
    EXPECT_EQ(mediakind::photoExts().size(), 11);
    EXPECT_EQ(mediakind::rawExts().size(), 19);
    EXPECT_EQ(mediakind::videoExts().size(), 13);
}

TEST(MediaKind, TextCoding)
{
    EXPECT_EQ(mediakind::fromText(QStringLiteral("photo")), MediaKind::photo);
    // Stored texts must match exactly, unlike extensions, where case doesn't matter.
    EXPECT_EQ(mediakind::fromText(QStringLiteral("Photo")), std::nullopt);
    EXPECT_EQ(mediakind::text(MediaKind::raw), QStringLiteral("raw"));
}

TEST(DateSource, OrderTextsAndTitles)
{
    // Collected in the order of datesource::all, so the comparison checks both the order and the
    // texts.
    QStringList texts;
    for (DateSource s : datesource::all)
        texts << datesource::text(s);
    EXPECT_EQ(texts, (QStringList{QStringLiteral("exif"), QStringLiteral("video"), QStringLiteral("filename"),
                                  QStringLiteral("file")}));
    EXPECT_EQ(datesource::title(DateSource::exif), QString::fromUtf8("EXIF çekim tarihi"));
    EXPECT_EQ(datesource::title(DateSource::video), QString::fromUtf8("Video kayıt tarihi"));
    EXPECT_EQ(datesource::title(DateSource::filename), QString::fromUtf8("Dosya adındaki tarih"));
    EXPECT_EQ(datesource::title(DateSource::file), QString::fromUtf8("Dosya tarihi"));
}

// Items with one id and url are equal even when their dates differ. The hash uses the id alone: a
// and c collide although they are unequal, which is allowed, while equal items still share a hash
// as QHash and QSet require.
TEST(MediaItem, EqualityIsIdAndUrlHashIsId)
{
    MediaItem a;
    a.id = 4;
    a.url = QStringLiteral("/a.jpg");
    a.date = QDateTime::fromSecsSinceEpoch(1000);
    MediaItem b = a;
    b.date = QDateTime::fromSecsSinceEpoch(2000);
    EXPECT_EQ(a, b);
    MediaItem c = a;
    c.url = QStringLiteral("/b.jpg");
    EXPECT_NE(a, c);
    EXPECT_EQ(qHash(a), qHash(c));
}
