/*
 * Checks how the application picks its language, stores the choice and loads the catalogues for
 * it. The first entry of the stored AppleLanguages list is asked first, then the system's
 * languages, and Turkish remains when neither names a shipped one; language::install then makes
 * the choice count for texts, layout direction and preferredLocalisation. The start is tested in a
 * child process, this same program filtered to one test, which reports on standard output. Tests
 * that install a language in the parent process use the LanguageTest fixture, because the
 * installed language belongs to the whole process.
 */
#include "platform/language.h"

#include "platform/l10n.h"
#include "platform/settings.h"
#include "support/languagereset.h"
#include "support/tempenv.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// Leaves the application as it found it.
class LanguageTest : public ::testing::Test {
    fovatest::LanguageReset reset_;
};

// Set only in the child's environment. Without it ChildReportsItsStart skips, so an ordinary run
// of all tests does not install a language outside the fixture.
const char* kChildVariable = "FOVA_LANGUAGE_CHILD";

// A failed ASSERT leaves only this function, and the caller carries on. The file is closed on
// return, so its bytes are written before a Store or a child reads it.
void writeSettings(const QString& path, const QByteArray& json)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(json);
}

}  // namespace

// What a process starts in: the stored choice, then the system's languages (LANG), read as the start
// reads them, in a process of its own (the system locale is read once per process).
TEST(LanguageStart, StoredChoiceThenTheSystemThenTurkish)
{
    struct Case {
        const char* name;
        const char* settings;  // the settings file, or nullptr for none
        const char* lang;      // LANG
        const char* choice;
        const char* genel;  // l10n::t("Genel") once the choice is installed
    } cases[] = {
        {"stored en", R"({"AppleLanguages": ["en"]})", "de_DE.UTF-8", "en", "General"},
        {"stored fr, en: only the first counts", R"({"AppleLanguages": ["fr", "en"]})", "de_DE.UTF-8", "de",
         "Allgemein"},
        {"nothing stored", nullptr, "de_DE.UTF-8", "de", "Allgemein"},
        {"an empty list", R"({"AppleLanguages": []})", "ru_RU.UTF-8", "ru", "Общие"},
        {"the C locale", nullptr, "C", "tr", "Genel"},
        {"a language not shipped", nullptr, "fr_FR.UTF-8", "tr", "Genel"},
        {"stored zh-Hans", R"({"AppleLanguages": ["zh-Hans"]})", "C", "zh-Hans", "通用"},
        {"a Chinese system", nullptr, "zh_TW.UTF-8", "zh-Hans", "通用"},
        {"stored ar", R"({"AppleLanguages": ["ar"]})", "tr_TR.UTF-8", "ar", "عام"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fovatest::TempEnv env;
        if (c.settings)
            writeSettings(env.settingsFile(), QByteArray(c.settings));
        // Copied after env is made, so that variables set by env reach the child, whose default
        // settings path has to be the file written above.
        QProcessEnvironment pe = QProcessEnvironment::systemEnvironment();
        // These would outrank LANG: an inherited LC_ALL=tr_TR.UTF-8 would turn the rows that
        // expect de Turkish.
        for (const char* v : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_CTYPE"})
            pe.remove(QString::fromLatin1(v));
        pe.insert(QStringLiteral("LANG"), QString::fromLatin1(c.lang));
        pe.insert(QString::fromLatin1(kChildVariable), QStringLiteral("1"));
        QProcess child;
        child.setProcessEnvironment(pe);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=LanguageStart.ChildReportsItsStart")});
        ASSERT_TRUE(child.waitForFinished(20000));
        const QString out = QString::fromUtf8(child.readAllStandardOutput());
        // Googletest prints lines of its own around the report, so ^ and $ have to match at line
        // breaks.
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^start: (.*)$"),
                                                             QRegularExpression::MultilineOption)
                                              .match(out);
        ASSERT_TRUE(m.hasMatch()) << out.toStdString();
        const QStringList got = m.captured(1).split(QLatin1Char('|'));
        ASSERT_EQ(got.size(), 3) << out.toStdString();
        EXPECT_EQ(got[0], QString::fromLatin1(c.choice));
        // The module and the layout direction see the language the start picked.
        EXPECT_EQ(got[1], QString::fromLatin1(c.choice));
        EXPECT_EQ(got[2], QString::fromUtf8(c.genel));
    }
}

// The child of the test above: the start as the application makes it.
TEST(LanguageStart, ChildReportsItsStart)
{
    if (qEnvironmentVariableIsEmpty(kChildVariable))
        GTEST_SKIP() << "run by LanguageStart.StoredChoiceThenTheSystemThenTurkish";
    const settings::Store store(settings::Store::defaultPath());
    const QString choice = language::startChoice(store);
    EXPECT_TRUE(language::install(choice));
    // Printed after install, as the last two fields answer for the installed language. The text
    // goes out as UTF-8 because the parent decodes it that way, also in the row with the C locale.
    std::printf("start: %s|%s|%s\n", qPrintable(choice), qPrintable(language::preferredLocalisation()),
                l10n::t("Genel").toUtf8().constData());
    std::fflush(stdout);
}

// The names a preference may carry, mapped as the maker module maps them.
TEST(Language, ChooseMatchesLanguageSubtags)
{
    struct Case {
        const char* stored;
        // Searched in order until a shipped language turns up: with nothing stored, fr-FR is
        // passed over and ko-KR gives ko. Region and script do not count, so zh-Hant-TW ends at
        // zh-Hans, the one Chinese shipped.
        QStringList system;
        const char* choice;
    } cases[] = {
        {"en-GB", {}, "en"},
        {"de_AT", {}, "de"},
        {"zh-Hant-TW", {}, "zh-Hans"},
        {"ja-JP", {QStringLiteral("de")}, "ja"},
        {"", {QStringLiteral("fr-FR"), QStringLiteral("ko-KR")}, "ko"},
        {"fr", {QStringLiteral("pt-BR"), QStringLiteral("ar-EG")}, "ar"},
        // "arn" is another language than "ar"; "Base" and the C locale name no language.
        {"arn", {QStringLiteral("Base"), QStringLiteral("C"), QStringLiteral("POSIX")}, "tr"},
        {"", {}, "tr"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(language::choose(QString::fromLatin1(c.stored), c.system), QString::fromLatin1(c.choice));
    }
}

// Before the start has installed a language the default locale decides; after it, the installed one.
TEST_F(LanguageTest, PreferredLocalisationFollowsTheDefaultLocale)
{
    // These rows have to run before the install loop below, since an installed language would win
    // over the default locale.
    struct Case {
        const char* locale;
        const char* expected;  // the start of the result
    } cases[] = {
        {"tr_TR", "tr"}, {"zh_TW", "zh-Hans"}, {"de_AT", "de"}, {"fr_FR", "fr"}, {"C", "tr"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        const QString got = language::preferredLocalisation();
        EXPECT_TRUE(got.startsWith(QString::fromLatin1(c.expected))) << got.toStdString();
        // French is not shipped, yet it is not replaced by Turkish here as it is in choose. Only
        // the start of the result is fixed, so no exact match is asked.
        if (QByteArray(c.locale) != "fr_FR") {
            EXPECT_EQ(got, QString::fromLatin1(c.expected));
        }
        // The texts stay Turkish until a catalogue is installed, whatever the locale.
        EXPECT_EQ(language::installed(), QStringLiteral("tr"));
    }
    for (const QString& code : language::shipped()) {
        SCOPED_TRACE(code.toStdString());
        ASSERT_TRUE(language::install(code));
        EXPECT_EQ(language::preferredLocalisation(), code);
        EXPECT_EQ(language::installed(), code);
    }
    // A code with no catalogue of ours: the texts go back to Turkish, whatever was installed before.
    SCOPED_TRACE("fr, not shipped");
    // The tables above also use fr as a language without a catalogue. Once it is shipped this
    // stops the test, and those rows need another language.
    ASSERT_FALSE(language::shipped().contains(QStringLiteral("fr")));
    EXPECT_FALSE(language::install(QStringLiteral("fr")));
    EXPECT_EQ(language::installed(), QStringLiteral("tr"));
}

TEST_F(LanguageTest, DirectionIsRightToLeftOnlyForArabic)
{
    for (const QString& code : language::shipped()) {
        SCOPED_TRACE(code.toStdString());
        ASSERT_TRUE(language::install(code));
        // No reset happens between rounds, so a language installed after Arabic also has to turn
        // the direction back.
        EXPECT_EQ(UIDirection::current(), code == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight);
    }
}

TEST(AppLanguage, StoredChoiceIsTheFirstTextOfTheList)
{
    fovatest::TempEnv env;
    struct Case {
        const char* json;
        // The first entry counts only if it is text: [1, "en"] does not go on to en, and a bare
        // "en" outside a list is not taken.
        const char* current;
    } cases[] = {
        {"{}", ""},
        {R"({"AppleLanguages": ["en"]})", "en"},
        {R"({"AppleLanguages": ["fr", "en"]})", "fr"},
        {R"({"AppleLanguages": []})", ""},
        {R"({"AppleLanguages": "en"})", ""},
        {R"({"AppleLanguages": [1, "en"]})", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        writeSettings(env.settingsFile(), QByteArray(c.json));
        const settings::Store store(env.settingsFile());
        EXPECT_EQ(AppLanguage::current(store), QString::fromLatin1(c.current));
    }

    // Starts from the last row's file, [1, "en"], which set has to replace. The checks below open
    // a new Store each time, so they see the file and not what this one holds in memory.
    settings::Store store(env.settingsFile());
    AppLanguage::set(store, QStringLiteral("ko"));
    // Written at once: a restart right after sees it.
    EXPECT_EQ(settings::Store(env.settingsFile()).textArray(QStringLiteral("AppleLanguages")),
              QStringList{QStringLiteral("ko")});
    // A null text removes the key itself, so no empty list stays behind.
    AppLanguage::set(store, QString());
    EXPECT_FALSE(settings::Store(env.settingsFile()).contains(QStringLiteral("AppleLanguages")));

    QStringList codes;
    for (const AppLanguage::Language& l : AppLanguage::all())
        codes << l.code;
    // The order is part of the check, and the indexes below rely on it: 4 is ar and 7 is zh-Hans.
    EXPECT_EQ(codes, QStringList({QStringLiteral("tr"), QStringLiteral("en"), QStringLiteral("ru"),
                                  QStringLiteral("de"), QStringLiteral("ar"), QStringLiteral("ko"),
                                  QStringLiteral("ja"), QStringLiteral("zh-Hans")}));
    EXPECT_EQ(AppLanguage::all().at(4).name, QStringLiteral("العربية"));
    EXPECT_EQ(AppLanguage::all().at(7).name, QStringLiteral("简体中文"));
}

// The catalogues as committed: every message translated, keeping its placeholders; and as built:
// every catalogue, ours and Qt's, loads from the resources.
TEST_F(LanguageTest, CataloguesAreCompleteAndLoad)
{
    // The test run has to set FOVA_SOURCE_DIR to the source tree. If it is unset, dir becomes
    // /translations and the first open below fails, naming the file.
    const QString dir = qEnvironmentVariable("FOVA_SOURCE_DIR") + QStringLiteral("/translations");
    for (const QString& code : language::shipped()) {
        // The source texts are Turkish themselves, so no .ts file is looked for.
        if (code == QLatin1String("tr"))
            continue;
        const QString file = QString(code).replace(QLatin1Char('-'), QLatin1Char('_'));
        SCOPED_TRACE(file.toStdString());
        QFile ts(dir + QStringLiteral("/fova_") + file + QStringLiteral(".ts"));
        ASSERT_TRUE(ts.open(QIODevice::ReadOnly)) << ts.fileName().toStdString();
        QXmlStreamReader xml(&ts);
        QString source;
        qsizetype messages = 0;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("name")) {
                EXPECT_EQ(xml.readElementText(), QStringLiteral("l10n"));
            } else if (xml.name() == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                SCOPED_TRACE(source.toStdString());
                // Read before readElementText, which moves the reader past the start tag and its
                // attributes. Qt's tools mark a message here as unfinished, vanished or obsolete;
                // a finished one has no type.
                const QString type = xml.attributes().value(QLatin1String("type")).toString();
                const QString text = xml.readElementText();
                ++messages;
                EXPECT_TRUE(type.isEmpty()) << type.toStdString();
                EXPECT_FALSE(text.trimmed().isEmpty());
                // Compares counts, not positions: a translation may order its words differently,
                // but one %lld in the source needs exactly one in the text.
                for (const QLatin1String ph : {QLatin1String("%lld"), QLatin1String("%@")})
                    EXPECT_EQ(text.count(ph), source.count(ph)) << ph.data();
            }
        }
        // Malformed XML ends the loop as well, so without this check a broken file could pass on
        // the messages before the error.
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        EXPECT_GT(messages, 100);

        QTranslator ours;
        ASSERT_TRUE(ours.load(QStringLiteral(":/i18n/fova_") + file + QStringLiteral(".qm")));
        EXPECT_FALSE(ours.isEmpty());
    }
    for (const QString& code : language::shipped()) {
        SCOPED_TRACE(code.toStdString());
        const QString file = QString(code).replace(QLatin1Char('-'), QLatin1Char('_'));
        QTranslator qt;
        // This loop includes tr, since Qt's own texts are English and need a catalogue for Turkish
        // too.
        EXPECT_TRUE(qt.load(QStringLiteral(":/i18n/qtbase_") + file + QStringLiteral(".qm")));
        EXPECT_TRUE(language::install(code));
        // Only Turkish gives the key back unchanged. For de the left side is false, as the text is
        // Allgemein, and so is the right.
        EXPECT_EQ(l10n::t("Genel") == QLatin1String("Genel"), code == QLatin1String("tr"));
    }
}
