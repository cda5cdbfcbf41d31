#include "platform/language.h"

#include <QLocale>

#include <gtest/gtest.h>

// The first of the default locale's interface languages; a locale without a language is Turkish.
TEST(Language, PreferredLocalisationFollowsTheDefaultLocale)
{
    struct Case {
        const char* locale;
        const char* prefix;
    } cases[] = {
        {"tr_TR", "tr-"},
        {"zh_TW", "zh-Hant"},
        {"de_AT", "de-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        const QString got = language::preferredLocalisation();
        EXPECT_TRUE(got.startsWith(QString::fromLatin1(c.prefix))) << got.toStdString();
    }
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(language::preferredLocalisation(), QStringLiteral("tr"));
    QLocale::setDefault(QLocale::system());
}
