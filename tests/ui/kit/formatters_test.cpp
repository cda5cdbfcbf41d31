/*
 * Compares sizes, dates and times with their exact text in several languages. Most calls pass the
 * locale in, so the machine's own settings cannot change the result; one test leaves it out to
 * check that the default locale is used. The default locale and the time zone are shared by the
 * whole process, so the tests that set them put them back at the end.
 */
#include "platform/clock.h"
#include "ui/kit/formatters.h"

#include <QTimeZone>

#include <gtest/gtest.h>

TEST(Formatters, fileSizes)
{
    const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    // The program's one byte text (its table is in the platform tests).
    EXPECT_EQ(formatters::fileSizeText(1'234'567, tr), QStringLiteral("1,2 MB"));
    EXPECT_EQ(formatters::fileSizeText(1'234'567, en), QStringLiteral("1.2 MB"));
    // Units are powers of 1000, not 1024: 1,234,567 bytes are 1.23 MB, shown with one decimal,
    // while gigabytes get two.
    EXPECT_EQ(formatters::fileSizeText(1'234'567'890, tr), QStringLiteral("1,23 GB"));
    EXPECT_EQ(formatters::fileSizeText(999, tr), QStringLiteral("999 bayt"));
}

TEST(Formatters, longDatesWithoutTheWeekday)
{
    const QDate date(2026, 12, 2);
    struct Case {
        QLocale locale;
        const char* text;
    } cases[] = {
        {QLocale(QLocale::Turkish, QLocale::Turkey), "2 Aralık 2026"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "December 2, 2026"},
        {QLocale(QLocale::German, QLocale::Germany), "2. Dezember 2026"},
        {QLocale(QLocale::Spanish, QLocale::Spain), "2 de diciembre de 2026"},
        {QLocale(QLocale::Chinese, QLocale::China), "2026年12月2日"},
        {QLocale(QLocale::Arabic, QLocale::SaudiArabia), "٢ ديسمبر ٢٠٢٦"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        // The Arabic row also covers digits: day and year must come out in the locale's own
        // numerals.
        EXPECT_EQ(formatters::longDateText(date, c.locale), QString::fromUtf8(c.text));
    }
}

TEST(Formatters, theApplicationLocaleByDefault)
{
    // A default-constructed QLocale is a copy of the current default, so it has to be taken before
    // the change below.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    EXPECT_EQ(formatters::fileSizeText(1'234'567), QStringLiteral("1,2 MB"));
    EXPECT_EQ(formatters::longDateText(QDate(2026, 12, 2)), QStringLiteral("2 Aralık 2026"));
    QLocale::setDefault(saved);
}

TEST(Formatters, dateTimesInTheUserTimeZone)
{
    // Istanbul is three hours ahead of UTC, so 06:41:05 below reads 09:41:05, and 22:30 becomes
    // 01:30 on the following day.
    sysclock::setTimeZone(QTimeZone("Europe/Istanbul"));
    const QDateTime moment(QDate(2026, 12, 2), QTime(6, 41, 5), QTimeZone::utc());
    const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(formatters::abbreviatedDateText(QDate(2026, 12, 2), tr), QStringLiteral("2 Ara 2026"));
    EXPECT_EQ(formatters::abbreviatedDateText(QDate(2026, 12, 2), en), QStringLiteral("Dec 2, 2026"));
    EXPECT_EQ(formatters::dateTimeText(moment, formatters::TimeStyle::shortened, tr), QStringLiteral("2 Ara 2026 09:41"));
    EXPECT_EQ(formatters::dateTimeText(moment, formatters::TimeStyle::standard, tr), QStringLiteral("2 Ara 2026 09:41:05"));
    EXPECT_EQ(formatters::dateTimeText(moment, formatters::TimeStyle::standard, en),
              QStringLiteral("Dec 2, 2026 9:41:05 AM"));
    // Late in the evening in UTC is the next day here.
    EXPECT_EQ(formatters::dateTimeText(QDateTime(QDate(2026, 12, 2), QTime(22, 30), QTimeZone::utc()),
                                       formatters::TimeStyle::shortened, tr),
              QStringLiteral("3 Ara 2026 01:30"));
    // An invalid moment gives an empty text, not a made-up date.
    EXPECT_TRUE(formatters::dateTimeText(QDateTime()).isEmpty());
    // Drops the zone set at the top, which would otherwise stay in force for later tests.
    sysclock::setTimeZone(std::nullopt);
}
