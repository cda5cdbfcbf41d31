/*
 * Checks how NuvMetin picks a language, looks up Turkish keys and fills placeholders, and then
 * checks the translation table itself. A forced language wins over the default locale; both are
 * process-wide, so the fixture resets them around each test. The integrity test needs neither and
 * reads the table directly.
 */
#include "nuvortak/nuvmetin.h"

#include "nuvortak/nuveylem.h"
#include "nuvortak/nuvmetin_tablo.h"
#include "nuvortak/nuvuygulama.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

// Every test starts from the C locale and no forced language, and leaves them so.
class NuvMetinTest : public ::testing::Test {
protected:
    // The default locale of the machine would otherwise decide the language.
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset()
    {
        NuvMetin::setZorlaDil(std::nullopt);
        QLocale::setDefault(QLocale::c());
    }
};

}  // namespace

// The language as the interface locale or a forced code gives it, and what lookups then return.
TEST_F(NuvMetinTest, LanguageAndLookup)
{
    // A locale is mapped to a supported language: C gives Turkish, every Chinese region listed
    // gives zh-Hans, and French or Portuguese fall back to English. A forced code is taken
    // literally instead. A key missing from the table comes back unchanged.
    struct Case {
        const char* locale;  // the default locale, or nullptr
        const char* zorla;   // the forced language, or nullptr
        const char* dil;
        const char* anahtar;
        const char* beklenen;
    } cases[] = {
        {"tr_TR", nullptr, "tr", "Kapat", "Kapat"},
        {"tr_TR", nullptr, "tr", "Halvo'da Aç", "Halvo'da Aç"},
        {"C", nullptr, "tr", "Kapat", "Kapat"},
        {"en_GB", nullptr, "en", "Kapat", "Close"},
        {"de_AT", nullptr, "de", "Kapat", "Schließen"},
        {"ru_RU", nullptr, "ru", "%@ güncellenmeli", "Нужно обновить %@"},
        {"ko_KR", nullptr, "ko", "%@ boş", "%@ 남음"},
        {"ja_JP", nullptr, "ja", "Birlikte Çalış", "連携"},
        {"zh_CN", nullptr, "zh-Hans", "Kapat", "关闭"},
        {"zh_TW", nullptr, "zh-Hans", "Dranol'da Göster", "在 Dranol 中显示"},
        {"zh_HK", nullptr, "zh-Hans", "Kapat", "关闭"},
        {"pt_BR", nullptr, "en", "Halvo'da Aç", "Open in Halvo"},
        {"fr_FR", nullptr, "en", "Kapat", "Close"},
        {"en_US", nullptr, "en", "Tabloda olmayan bir metin", "Tabloda olmayan bir metin"},
        {"ar_EG", nullptr, "ar", "Tabloda olmayan bir metin", "Tabloda olmayan bir metin"},
        {"de_DE", "fr", "fr", "Kapat", "Kapat"},
        {"de_DE", "en-US", "en-US", "Kapat", "Kapat"},
        {"de_DE", "ar", "ar", "Kapat", "إغلاق"},
        {"de_DE", "ar", "ar", "%@ kurulu değil", "%@ غير مثبّت"},
        {"ar_EG", "tr", "tr", "Kapat", "Kapat"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " / " + (c.zorla ? c.zorla : "-") + " / " + c.anahtar);
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        // Set in every turn, also to nullopt, so a forced code does not carry over. Forcing
        // "en-US" over de_DE shows the literal use: no column has that name, so "Kapat" comes back
        // in Turkish and not as "Close".
        NuvMetin::setZorlaDil(c.zorla ? std::optional<QString>(QString::fromLatin1(c.zorla)) : std::nullopt);
        EXPECT_EQ(NuvMetin::dil(), QString::fromLatin1(c.dil));
        EXPECT_EQ(NuvMetin::t(QString::fromUtf8(c.anahtar)), QString::fromUtf8(c.beklenen));
        // Wrapped in QByteArray to compare the characters; two char pointers would compare
        // addresses.
        EXPECT_EQ(NuvMetin::sagdanSola(), QByteArray(c.dil) == "ar");
    }
}

TEST_F(NuvMetinTest, FormatFillsTheTranslationWithoutPrintf)
{
    // The key is also the Turkish text, so under the C locale it is filled in directly.
    const QString anahtar = QString::fromUtf8("%@ güncellenmeli");
    EXPECT_EQ(NuvMetin::f(anahtar, {QStringLiteral("Halvo")}), QString::fromUtf8("Halvo güncellenmeli"));
    NuvMetin::setZorlaDil(QStringLiteral("ru"));
    EXPECT_EQ(NuvMetin::f(anahtar, {QStringLiteral("Halvo")}), QString::fromUtf8("Нужно обновить Halvo"));
    // An argument that looks like a format stays as it is.
    EXPECT_EQ(NuvMetin::f(anahtar, {QStringLiteral("%s %@ %n")}), QString::fromUtf8("Нужно обновить %s %@ %n"));
    // The placeholder may move: it opens the Turkish key but closes the Chinese text.
    NuvMetin::setZorlaDil(QStringLiteral("zh-Hans"));
    EXPECT_EQ(NuvMetin::f(QString::fromUtf8("%@ kurulu değil"), {QStringLiteral("Pemsa")}),
              QString::fromUtf8("未安装 Pemsa"));
}

// The table as it is written: what a translator's slip would break.
TEST(NuvMetinTablo, Integrity)
{
    const auto& satirlar = NuvMetin::tablo::satirlar();
    // Adding or removing a row means changing this number too.
    EXPECT_EQ(satirlar.size(), 36);
    // The order matters as well: a row stores its translations by position, and position i belongs
    // to language i of this list.
    EXPECT_EQ(NuvMetin::tablo::diller(),
              QStringList({QStringLiteral("en"), QStringLiteral("ru"), QStringLiteral("de"), QStringLiteral("ar"),
                           QStringLiteral("ko"), QStringLiteral("ja"), QStringLiteral("zh-Hans")}));
    const QString yer = QStringLiteral("%@");
    for (auto it = satirlar.cbegin(); it != satirlar.cend(); ++it) {
        const QString& anahtar = it.key();
        SCOPED_TRACE(anahtar.toStdString());
        // Lookup compares code points, so a key typed with decomposed accents would look right and
        // never be found.
        EXPECT_EQ(anahtar, anahtar.normalized(QString::NormalizationForm_C));
        // One placeholder at most, so word order in a translation cannot swap arguments.
        EXPECT_LE(anahtar.count(yer), 1);
        EXPECT_FALSE(anahtar.contains(QLatin1String("MacBook")));
        for (size_t i = 0; i < it->size(); ++i) {
            const QString& metin = it->at(i);
            SCOPED_TRACE(NuvMetin::tablo::diller().value(qsizetype(i)).toStdString());
            EXPECT_FALSE(metin.trimmed().isEmpty());
            EXPECT_EQ(metin, metin.normalized(QString::NormalizationForm_C));
            // A translation that lost its placeholder would drop the argument, and one with an
            // extra would show a bare %@.
            EXPECT_EQ(metin.count(yer), anahtar.count(yer));
            EXPECT_FALSE(metin.contains(QLatin1String("%lld")));
            // Application names are not translated: a key that mentions one needs it unchanged in
            // every language.
            for (const NuvUygulama& u : NuvUygulama::hepsi()) {
                if (anahtar.contains(u.ad)) {
                    EXPECT_TRUE(metin.contains(u.ad)) << u.ad.toStdString();
                }
            }
        }
    }
    // A title key missing here would go unnoticed at run time, because lookup returns the key and
    // the title appears in Turkish everywhere.
    for (const NuvEylem& e : NuvEylem::hepsi())
        EXPECT_TRUE(satirlar.contains(e.baslikAnahtari)) << e.baslikAnahtari.toStdString();
    // One description per application, "<Ad>: …".
    for (const NuvUygulama& u : NuvUygulama::hepsi()) {
        // Counts keys such as "Halvo: …"; zero means a missing description, two an ambiguous one.
        qsizetype n = 0;
        for (auto it = satirlar.cbegin(); it != satirlar.cend(); ++it)
            n += it.key().startsWith(u.ad + QStringLiteral(": ")) ? 1 : 0;
        EXPECT_EQ(n, 1) << u.ad.toStdString();
    }
    // The wording that is true on this desktop.
    EXPECT_TRUE(satirlar.contains(QString::fromUtf8("Nifta: ekranın üst kenarını canlı bir panele çevirir.")));
    EXPECT_TRUE(satirlar.contains(
        QString::fromUtf8("Ücretsizdir; kurup bir kez açtıktan sonra bu bağlantı kendiliğinden çalışır.")));
}
