/*
 * Splits Exec lines into arguments, fills in their field codes and compares the resulting lists.
 * parse() handles quotes and blanks and may refuse the line; expand() then puts in the URL and the
 * entry's own values and may refuse too. The other direction, quoting a path for an Exec line, is
 * checked at the end.
 */
#include "platform/desktop/execline.h"

#include <gtest/gtest.h>

using desktop::ExecLine;

TEST(ExecLine, SplitsAndFillsInFieldCodes)
{
    desktop::DesktopEntry withIcon;
    withIcon.name = QStringLiteral("Halvo Görüntüleyici");
    withIcon.icon = QStringLiteral("io.nuv.Halvo");
    withIcon.filePath = QStringLiteral("/x/applications/io.nuv.Halvo.desktop");
    const desktop::DesktopEntry noIcon;
    const QUrl url(QStringLiteral("halvo://ac?kaynak=fova&dosya=/a/b%20c.jpg"));
    const QString u = desktop::urlArgument(url);
    using L = QStringList;

    struct Case {
        const char* name;
        QString exec;
        // A reference, so the two entries above have to outlive the table. They differ in having
        // an icon, a name and a file path for %i, %c and %k to use.
        const desktop::DesktopEntry& entry;
        bool withUrl;
        std::optional<QStringList> want;
    };
    // A word that consists of a code with nothing to insert disappears, while -x%f shrinks to -x
    // and a quoted empty string stays as an empty argument. In "rec 100%% %%u" the doubled signs
    // become single ones, giving 100% and a literal %u, which therefore offers no place for a URL.
    const Case cases[] = {
        {"quoted program", QStringLiteral("\"/a b/rec\" --x %u"), noIcon, true, L{"/a b/rec", "--x", u}},
        {"%u without a URL", QStringLiteral("\"/a b/rec\" --x %u"), noIcon, false, L{"/a b/rec", "--x"}},
        {"%U", QStringLiteral("rec %U"), noIcon, true, L{"rec", u}},
        {"%u inside a word", QStringLiteral("rec --url=%u"), noIcon, true, L{"rec", "--url=" + u}},
        {"%%", QStringLiteral("rec 100%% %%u"), noIcon, false, L{"rec", "100%", "%u"}},
        {"%i with an Icon", QStringLiteral("rec %i %u"), withIcon, true, L{"rec", "--icon", "io.nuv.Halvo", u}},
        {"%i without an Icon", QStringLiteral("rec %i"), noIcon, false, L{"rec"}},
        {"%c", QStringLiteral("rec %c --ad=%c"), withIcon, false,
         L{"rec", withIcon.name, "--ad=" + withIcon.name}},
        {"%k", QStringLiteral("rec %k"), withIcon, false, L{"rec", withIcon.filePath}},
        {"dropped codes", QStringLiteral("rec %f %F %d %D %n %N %v %m %z -x%f"), noIcon, false, L{"rec", "-x"}},
        {"escapes in quotes", QStringLiteral(R"(rec "a\"b\$c\`d\\e" "f\xg")"), noIcon, false,
         L{"rec", R"(a"b$c`d\e)", R"(f\xg)"}},
        {"blanks and an empty argument", QStringLiteral("  rec\t \"\"  a\"b c\"d  "), noIcon, false, L{"rec", "", "ab cd"}},
        {"unterminated quote", QStringLiteral("rec \"a b"), noIcon, false, std::nullopt},
        {"a URL for an Exec without %u", QStringLiteral("rec --x"), noIcon, true, std::nullopt},
        {"a URL for a literal %%u", QStringLiteral("rec %%u"), noIcon, true, std::nullopt},
        {"empty program", QStringLiteral("\"\" %u"), noIcon, false, std::nullopt},
        {"only blanks", QStringLiteral("   "), noIcon, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto line = ExecLine::parse(c.exec);
        // A line that does not parse and one that cannot be expanded both end as nullopt, so the
        // table does not tell them apart.
        const auto got = line ? line->expand(c.entry, c.withUrl ? std::optional<QUrl>(url) : std::nullopt)
                              : std::nullopt;
        EXPECT_EQ(got, c.want);
    }
}

// A URL goes over as one argument, whatever it holds, and fully encoded.
TEST(ExecLine, TheUrlIsOneEncodedArgument)
{
    QUrl url(QStringLiteral("halvo://ac"));
    url.setQuery(QStringLiteral("dosya=/a/b $(touch X);\nc \"d\" `e` %f"));
    const auto got = ExecLine::parse(QStringLiteral("rec %u"))->expand({}, url);
    ASSERT_TRUE(got);
    ASSERT_EQ(got->size(), 2);
    const QString arg = got->at(1);
    EXPECT_FALSE(arg.contains(QLatin1Char('\n')) || arg.contains(QLatin1Char(' ')));
    // Strict parsing takes no repairs, so the argument must be properly encoded as it stands.
    // Equality also covers the %f in the query, which looks like a field code.
    EXPECT_EQ(QUrl(arg, QUrl::StrictMode), url);
    EXPECT_TRUE(QUrl(arg).query(QUrl::FullyDecoded).contains(QStringLiteral("$(touch X);\nc")));
}

TEST(ExecLine, QuoteArgument)
{
    EXPECT_EQ(desktop::quoteArgument(QStringLiteral("/opt/Fova/bin/fova")), QStringLiteral("\"/opt/Fova/bin/fova\""));
    // Quote, backtick, dollar and backslash get a backslash in front; the percent sign is doubled
    // instead, since it matters to field codes and not to quoting.
    EXPECT_EQ(desktop::quoteArgument(QStringLiteral(R"(/a "b" `c` $d \e 100%)")),
              QStringLiteral(R"("/a \"b\" \`c\` \$d \\e 100%%")"));
}
