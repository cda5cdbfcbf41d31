/*
 * Pins down the helpers for paths, text, translation and sizes, mostly through tables of inputs
 * and expected results. The rows sit at the borders: dots at either end of a name, composed
 * against decomposed letters, numbers too long for an integer, sizes that round into the next
 * unit. The helpers are called directly and share no fixture, but one test switches the C locale
 * of the whole process and has to restore it before later tests run.
 */
#include "platform/l10n.h"
#include "platform/paths.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <clocale>

// Only the last dot counts, and neither a leading nor a trailing dot starts an extension. Whatever
// follows that dot qualifies, so the screenshot's "10" is an extension too.
TEST(Paths, ExtensionLastComponentAndStem)
{
    struct Case {
        const char* path;
        const char* ext;
        const char* stem;
    } cases[] = {
        {"IMG.JPG", "JPG", "IMG"},
        {"README", "", "README"},
        {"a.b.c", "c", "a.b"},
        {".hidden", "", ".hidden"},
        {"file.", "", "file."},
        {"x.tar.gz", "gz", "x.tar"},
        {"Screenshot 2023-01-05 at 14.22.10", "10", "Screenshot 2023-01-05 at 14.22"},
        {"/a/b/IMG_1.jpeg", "jpeg", "IMG_1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(paths::extension(QString::fromUtf8(c.path)), QString::fromUtf8(c.ext));
        EXPECT_EQ(paths::stem(QString::fromUtf8(c.path)), QString::fromUtf8(c.stem));
    }
    EXPECT_EQ(paths::lastComponent(QStringLiteral("/a/b/")), QStringLiteral("b"));
    EXPECT_EQ(paths::parent(QStringLiteral("/a/b.jpg")), QStringLiteral("/a"));
    EXPECT_EQ(paths::parent(QStringLiteral("/a")), QStringLiteral("/"));
    EXPECT_EQ(paths::appending(QStringLiteral("/"), QStringLiteral("b")), QStringLiteral("/b"));
    // The "." goes, ".." cancels "b", and the trailing slash is dropped.
    EXPECT_EQ(paths::standardized(QStringLiteral("/a/./b/../c/")), QStringLiteral("/a/c"));
    EXPECT_EQ(paths::deletingExtension(QStringLiteral("/a/x.tar.gz")), QStringLiteral("/a/x.tar"));
}

TEST(Paths, FileUrlTextRoundTrip)
{
    const QString p = QStringLiteral("/Volumes/Arşiv/2024/05/IMG 0001.JPG");
    const QString u = paths::toUrlText(p);
    // The letter ş is two bytes in UTF-8, C5 9F, and each is escaped on its own; the slashes stay
    // as separators.
    EXPECT_TRUE(u.startsWith(QStringLiteral("file:///Volumes/Ar%C5%9Fiv/2024/05/IMG%200001.JPG"))) << u.toStdString();
    EXPECT_EQ(paths::fromUrlText(u), p);
    EXPECT_TRUE(paths::toUrlText(QStringLiteral("/a/b"), true).endsWith(QLatin1Char('/')));
    // Another scheme gives an empty string, not the path part of the URL.
    EXPECT_TRUE(paths::fromUrlText(QStringLiteral("https://x/y")).isEmpty());
}

TEST(Text, FoldingIsCanonicalAndIgnoresTheLocale)
{
    const char* old = std::setlocale(LC_ALL, nullptr);
    // Copied at once, because a later setlocale call may overwrite the string behind the returned
    // pointer.
    const std::string saved = old ? old : "C";
    std::setlocale(LC_ALL, "tr_TR.UTF-8");
    EXPECT_EQ(text::folded(QStringLiteral("IMG_1.JPG")), QStringLiteral("img_1.jpg"));
    std::setlocale(LC_ALL, saved.c_str());
    const QString composed = QString::fromUtf8("g\u00f6r\u00fcnt\u00fcs\u00fc");
    const QString decomposed = QString::fromUtf8("go\u0308ru\u0308ntu\u0308su\u0308");
    EXPECT_NE(composed, decomposed);
    EXPECT_TRUE(text::equalCanonical(composed, decomposed));
    // Folding also composes: o followed by U+0308 comes out as the single letter ö.
    EXPECT_EQ(text::folded(decomposed), composed);
    EXPECT_TRUE(text::containsCanonical(QStringLiteral("ekran ") + decomposed, composed));
}

TEST(Text, TrimsBlanksTabsAndNulsButNotLineBreaks)
{
    // The no-break space counts as a blank here, while the blank between the letters stays.
    EXPECT_EQ(text::trimmedBlanks(QStringLiteral(" \t a b \u00a0")), QStringLiteral("a b"));
    EXPECT_EQ(text::trimmedBlanks(QStringLiteral("\na\n")), QStringLiteral("\na\n"));
    // The length of 7 takes in both NULs; without it the string would end after "Canon" and
    // nothing would be left to trim.
    EXPECT_EQ(text::trimmedBlanksAndNuls(QString::fromUtf8("Canon\0\0", 7)), QStringLiteral("Canon"));
}

// Digit runs compare as numbers and the rest by code unit: "1.10.0" comes after "1.9.0" because 10
// exceeds 9, though the character 1 sorts before 9.
TEST(Text, NumericCompareOrdersDigitRunsByValue)
{
    struct Case {
        const char* a;
        const char* b;
        int sign;
    } cases[] = {
        {"1.2.0", "1.2.0", 0},
        {"1.1.9", "1.2.0", -1},
        {"1.10.0", "1.9.0", 1},
        {"1.2-beta", "1.2", 1},       // a longer text is never older here
        {"1.2", "1.2.0", -1},
        {"01.2", "1.2", 0},           // leading zeros do not count
        {"2", "10", -1},
        {"99999999999999999999999.1", "99999999999999999999998.9", 1},  // beyond 64 bits
        {"1.a", "1.1", 1},            // 'a' after '1' by code unit
        {"v1.2", "1.2", 1},
        {"", "", 0},
        {"", "0", -1},
        {"ı", "i", 1},           // dotless i: no Turkish tailoring
        {"١", "٢", -1},     // other digits are plain characters
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        const QString a = QString::fromUtf8(c.a), b = QString::fromUtf8(c.b);
        // Reduces the result to -1, 0 or 1, so only its sign matters and not its size.
        EXPECT_EQ((text::numericCompare(a, b) > 0) - (text::numericCompare(a, b) < 0), c.sign);
        // Swapping the arguments must flip the sign, which a sort relies on for a consistent
        // order.
        EXPECT_EQ((text::numericCompare(b, a) > 0) - (text::numericCompare(b, a) < 0), -c.sign);
    }
}

TEST(L10n, FillsPlaceholdersWithoutPrintf)
{
    EXPECT_EQ(l10n::t("%lld dosya tamam, %lld dosyada sorun çıktı.", {8, 2}),
              QString::fromUtf8("8 dosya tamam, 2 dosyada sorun çıktı."));
    // Inserted text is not scanned again, so percent signs in a person's name come through
    // unchanged.
    EXPECT_EQ(l10n::t("%@ yakını", {QStringLiteral("100%s %n")}), QString::fromUtf8("100%s %n yakını"));
    EXPECT_EQ(l10n::t("Kişi %lld", {1234567890123LL}), QString::fromUtf8("Kişi 1234567890123"));
    // Only the placeholders it knows are filled; %d is left as plain text.
    EXPECT_EQ(l10n::t("%d stays"), QStringLiteral("%d stays"));
}

TEST(Text, ByteCountInDecimalUnits)
{
    const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    struct Case {
        qint64 bytes;
        const char* turkish;
        const char* english;
    } cases[] = {
        {0, "0 bayt", "0 bytes"},
        {532, "532 bayt", "532 bytes"},
        {999, "999 bayt", "999 bytes"},
        {1000, "1 KB", "1 KB"},
        {12'345, "12 KB", "12 KB"},
        {999'499, "999 KB", "999 KB"},
        {999'500, "1 MB", "1 MB"},  // rounds up into the next unit
        {1'234'567, "1,2 MB", "1.2 MB"},
        {2'000'000, "2 MB", "2 MB"},  // no trailing zero
        {1'230'000'000, "1,23 GB", "1.23 GB"},
        {1'200'000'000, "1,2 GB", "1.2 GB"},
        {5'000'000'000'000, "5 TB", "5 TB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        // The locale is an argument, so both languages can be checked in one run. Decimals grow
        // with the unit: 12,345 bytes show none in KB, 1,234,567 show one in MB, and GB can show
        // two.
        EXPECT_EQ(text::byteCount(c.bytes, tr), QString::fromUtf8(c.turkish));
        EXPECT_EQ(text::byteCount(c.bytes, en), QString::fromUtf8(c.english));
    }
}
