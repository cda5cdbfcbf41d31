#include "ui/kit/formatters.h"

#include <gtest/gtest.h>

TEST(Formatters, fileSizes)
{
    const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(formatters::fileSizeText(1500, tr), QStringLiteral("1,5 kB"));
    EXPECT_EQ(formatters::fileSizeText(1500, en), QStringLiteral("1.5 kB"));
    EXPECT_EQ(formatters::fileSizeText(1'234'567'890, tr), QStringLiteral("1,2 GB"));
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
        EXPECT_EQ(formatters::longDateText(date, c.locale), QString::fromUtf8(c.text));
    }
}

TEST(Formatters, theApplicationLocaleByDefault)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    EXPECT_EQ(formatters::fileSizeText(1500), QStringLiteral("1,5 kB"));
    EXPECT_EQ(formatters::longDateText(QDate(2026, 12, 2)), QStringLiteral("2 Aralık 2026"));
    QLocale::setDefault(saved);
}
