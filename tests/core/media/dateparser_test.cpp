/*
 * Checks how dates are read out of file names and EXIF texts, and which names count as
 * screenshots, by comparing the parser's results with tables of expected values. The fixture
 * freezes the clock at 2024-06-01 12:00 UTC and sets the zone to Istanbul, so that texts without a
 * zone and the upper date limit have fixed answers. Expected dates come from local(), which asks
 * for the zone at the moment of the call and so must run while the fixture's zone is set. The
 * tests that need another zone or none do without the fixture.
 */
#include "core/media/dateparser.h"
#include "platform/clock.h"
#include "support/tempenv.h"

#include <gtest/gtest.h>

#include <clocale>

namespace {

// Treats the fields as wall-clock time in the current zone and returns that instant in UTC: under
// Istanbul (UTC+3), 2023-01-05 14:22:10 becomes 11:22:10 UTC.
QDateTime local(int y, int mo, int d, int h, int mi, int s)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), sysclock::timeZone()).toUTC();
}

class DateParserTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A name without a time reads as local noon, 09:00 UTC here. So 2024-06-02 lies 21 hours
        // ahead of this instant and is accepted, while 2024-06-04 lies 69 hours ahead and is
        // refused.
        sysclock::setNow([] { return QDateTime(QDate(2024, 6, 1), QTime(12, 0), QTimeZone::utc()); });
    }
    // Replaces the fixed clock with an empty function, so that later tests in the same process
    // don't keep running on 2024-06-01.
    void TearDown() override { sysclock::setNow({}); }
    fovatest::ScopedTimeZone tz{"Europe/Istanbul"};
};

}  // namespace

TEST_F(DateParserTest, FileNameDates)
{
    // A missing or impossible time keeps the date and puts it at noon, as with 25.10; a time
    // without seconds gets second 0. An impossible date is passed over and the search goes on in
    // the same name. A date with separators wins over a compact one, even when the compact one
    // stands first.
    struct Case {
        const char* name;
        std::optional<QDateTime> expected;
    } cases[] = {
        {"Screenshot 2023-01-05 at 14.22.10.png", local(2023, 1, 5, 14, 22, 10)},
        {"Bildschirmfoto 2023-01-05 um 14.22.10.png", local(2023, 1, 5, 14, 22, 10)},
        {"2023_01_05.jpg", local(2023, 1, 5, 12, 0, 0)},
        {"IMG_20190517_142210.jpg", local(2019, 5, 17, 14, 22, 10)},
        {"VID-20200101-WA0001.mp4", local(2020, 1, 1, 12, 0, 0)},
        {"2019-05-17 25.10.jpg", local(2019, 5, 17, 12, 0, 0)},
        {"2019-05-17 9.05.jpg", local(2019, 5, 17, 9, 5, 0)},
        {"2019-13-01 x 2019-05-02.jpg", local(2019, 5, 2, 12, 0, 0)},  // month 13 skipped, next match
        {"2019-05-00 2019-05-32 2019-05-03.jpg", local(2019, 5, 3, 12, 0, 0)},
        {"1979-12-31.jpg", std::nullopt},
        {"2024-06-04.jpg", std::nullopt},                     // three days ahead
        {"2024-06-02.jpg", local(2024, 6, 2, 12, 0, 0)},      // one day ahead is fine
        {"20190517 copy of 2018-02-03.jpg", local(2018, 2, 3, 12, 0, 0)},
        {"2023-02-30.jpg", std::nullopt},                     // no such day
        {"IMG_0001.JPG", std::nullopt},
        {"снимок 2021.03.04 в 10.20.30.png", local(2021, 3, 4, 10, 20, 30)},
        {"Capture 2021-03-04 à 10.20.30.png", local(2021, 3, 4, 10, 20, 30)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DateParser::fromFilename(QString::fromUtf8(c.name)), c.expected);
    }
}

// Guards the non-ASCII letters in the patterns and words: if they were mangled on their way from
// source text to QString, the patterns could still be valid and yet miss Russian or French names.
TEST_F(DateParserTest, PatternTextsKeepTheirLetters)
{
    const auto& p = DateParser::patterns();
    // Has to stop the test on failure, because the lines below index both patterns.
    ASSERT_EQ(p.size(), 2);
    EXPECT_TRUE(p[0].pattern().contains(QString::fromUtf8("в ")));
    EXPECT_TRUE(p[0].pattern().contains(QString::fromUtf8("à ")));
    EXPECT_TRUE(p[0].isValid());
    EXPECT_TRUE(p[1].isValid());
    EXPECT_EQ(DateParser::shotWords().size(), 15);
    // The word is stored in lower case with the typographic apostrophe U+2019. The Names test
    // shows that a capital C and a straight apostrophe match as well.
    EXPECT_EQ(DateParser::shotWords().at(13), QString::fromUtf8("capture d\u2019écran"));
}

TEST_F(DateParserTest, ExifTexts)
{
    const QDateTime utc1522(QDate(2023, 7, 14), QTime(15, 22, 5), QTimeZone::utc());
    EXPECT_EQ(DateParser::exif(QStringLiteral("2023:07:14 18:22:05"), QStringLiteral("+03:00")), utc1522);
    // "Z" is not taken as an offset, so the text counts as local time: 15:22:05 UTC, not 18:22:05.
    EXPECT_EQ(DateParser::exif(QStringLiteral("2023:07:14 18:22:05"), QStringLiteral("Z")), local(2023, 7, 14, 18, 22, 5));
    EXPECT_EQ(DateParser::exif(QStringLiteral("2023:07:14 18:22:05")), local(2023, 7, 14, 18, 22, 5));
    EXPECT_EQ(DateParser::exif(QStringLiteral("2023-07-14 18:22:05")), local(2023, 7, 14, 18, 22, 5));
    // The fraction and an offset inside the date text are both ignored; only the second argument
    // can shift the time. Honouring +02:00 would give 16:22:05 UTC instead of 15:22:05.
    EXPECT_EQ(DateParser::exif(QStringLiteral("2023:07:14 18:22:05.123+02:00")), local(2023, 7, 14, 18, 22, 5));
    EXPECT_EQ(DateParser::exif(QStringLiteral("0000:00:00 00:00:00")), std::nullopt);
    EXPECT_EQ(DateParser::exif(QStringLiteral("2023:02:30 10:00:00")), std::nullopt);
    // The very first instant of 1980 in UTC is already refused, so the lower limit is exclusive.
    EXPECT_EQ(DateParser::exif(QStringLiteral("1980:01:01 00:00:00"), QStringLiteral("+00:00")), std::nullopt);
    EXPECT_EQ(DateParser::exif(QStringLiteral("2099:01:01 10:00:00")), local(2099, 1, 1, 10, 0, 0));  // no upper bound
    EXPECT_EQ(DateParser::exif(QStringLiteral("garbage")), std::nullopt);
}

TEST(DateParserZones, DaylightSavingGapMovesForward)
{
    // Istanbul had no clock change in 2023, so this case needs a zone of its own. Both entry
    // points must resolve the gap alike, or a photo's EXIF date and its name would disagree by an
    // hour.
    fovatest::ScopedTimeZone tz("Europe/Berlin");
    // 2023-03-26 02:30 does not exist in Berlin; it reads as 03:30 CEST (01:30 UTC).
    const QDateTime expected(QDate(2023, 3, 26), QTime(1, 30), QTimeZone::utc());
    EXPECT_EQ(DateParser::exif(QStringLiteral("2023:03:26 02:30:00")), expected);
    EXPECT_EQ(DateParser::fromFilename(QStringLiteral("IMG_20230326_023000.jpg")), expected);
}

TEST(DateParserZones, TurkishLocaleChangesNothing)
{
    fovatest::ScopedTimeZone tz("UTC");
    const char* old = std::setlocale(LC_ALL, nullptr);
    // Copied because the next setlocale call may overwrite the text behind the returned pointer.
    const std::string saved = old ? old : "C";
    std::setlocale(LC_ALL, "tr_TR.UTF-8");
    EXPECT_EQ(DateParser::fromFilename(QStringLiteral("IMG_20190517_142210.JPG")),
              QDateTime(QDate(2019, 5, 17), QTime(14, 22, 10), QTimeZone::utc()));
    EXPECT_TRUE(DateParser::looksLikeScreenshot(QStringLiteral("SCREENSHOT_1.PNG")));
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(DateParserScreenshots, Names)
{
    // "SCR_" counts but "scrap" doesn't, so the short word needs more than a matching start. The
    // decomposed row spells ö and ü as a letter plus U+0308 and must match the composed word.
    struct Case {
        const char* name;
        bool expected;
    } cases[] = {
        {"SCR_0001.PNG", true},
        {"Ekran Resmi 2024-02-01 16.05.33.png", true},
        {"scrap_01.jpg", false},
        {"Screenshot_20240101.png", true},
        {"Ekran görüntüsü 1.png", true},
        {"Ekran go\u0308ru\u0308ntu\u0308su\u0308 1.png", true},  // decomposed
        {"Capture d\u2019écran 1.png", true},
        {"Capture d'écran 1.png", true},
        {"スクリーンショット 1.png", true},
        {"IMG_0001.JPG", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DateParser::looksLikeScreenshot(QString::fromUtf8(c.name)), c.expected);
    }
}
