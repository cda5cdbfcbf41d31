/*
 * Checks how program arguments are sorted into setting overrides and URLs, and how startup tokens
 * are taken from the environment. The parser is given the arguments, the working directory and the
 * environment explicitly, so nothing depends on how the test itself was started.
 */
#include "ui/commandline.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace {

// toString() decodes what it can for reading, which is why the table expects "b c" where the
// argument had "b%20c".
QStringList texts(const QList<QUrl>& urls)
{
    QStringList out;
    for (const QUrl& u : urls)
        out << u.toString();
    return out;
}

}  // namespace

TEST(CommandLine, ArgumentsBecomeOverridesAndUrls)
{
    // Paths are resolved against /T and tidied: "../x/./y" becomes /T/../x/./y and then /x/y. An
    // option with one dash takes the next argument as its value even if that looks like a path, so
    // "-kaynak /T/a" yields no URL; as the last argument it has no value and is dropped.
    const struct {
        const char* name;
        QStringList args;
        QStringList overrides;
        QStringList urls;  // QUrl::toString()
    } cases[] = {
        {"override and path", {"-testModu", "true", "/T/a"}, {"-testModu", "true"}, {"file:///T/a"}},
        {"path before override", {"/T/a", "-bulanikEsik", "40"}, {"-bulanikEsik", "40"}, {"file:///T/a"}},
        {"relative path", {"a/b"}, {}, {"file:///T/a/b"}},
        {"relative path upwards", {"../x/./y"}, {}, {"file:///x/y"}},
        {"encoded file URL", {"file:///T/b%20c"}, {}, {"file:///T/b c"}},
        {"localhost file URL", {"file://localhost/T/d"}, {}, {"file:///T/d"}},
        {"file URL of another host stays one", {"file://host/x"}, {}, {"file://host/x"}},
        {"link request kept as is", {"fova://benzer?dosya=/x"}, {}, {"fova://benzer?dosya=/x"}},
        {"other scheme kept", {"http://x/home"}, {}, {"http://x/home"}},
        {"several in order", {"/T/1", "fova://duzenle?dosya=/y", "b"}, {}, {"file:///T/1", "fova://duzenle?dosya=/y", "file:///T/b"}},
        {"option without value and empty text ignored", {"", "/T/a", "-testModu"}, {}, {"file:///T/a"}},
        {"double dash is no override", {"--x", "/T/a"}, {}, {"file:///T/a"}},
        {"a value that looks like a path", {"-kaynak", "/T/a"}, {"-kaynak", "/T/a"}, {}},
        {"double slash is this machine", {"//T/a"}, {}, {"file:///T/a"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CommandLine line = CommandLine::parse(c.args, QStringLiteral("/T"), QProcessEnvironment());
        EXPECT_EQ(line.overrides, c.overrides);
        EXPECT_EQ(texts(line.urls), c.urls);
    }
}

TEST(CommandLine, ALocalFileUrlGivesItsPath)
{
    const CommandLine line = CommandLine::parse({"file:///T/b%20c"}, QStringLiteral("/T"), QProcessEnvironment());
    ASSERT_EQ(line.urls.size(), 1);
    // Decoded exactly once, so the path holds a real space.
    EXPECT_EQ(line.urls.first().toLocalFile(), "/T/b c");
    // Sent on to a running copy fully encoded, and read back the same.
    EXPECT_EQ(line.uris(), QStringList{"file:///T/b%20c"});
}

// A name with a colon that exists where the program starts is a path, not a URL of its own scheme.
TEST(CommandLine, AnExistingNameWithAColonIsAPath)
{
    // A real directory is needed because the outcome depends on what exists on disk.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Tatil: 2023")));
    const CommandLine line = CommandLine::parse({"Tatil: 2023", "Yok: 2024"}, dir.path(), QProcessEnvironment());
    ASSERT_EQ(line.urls.size(), 2);
    EXPECT_EQ(line.urls.at(0).toLocalFile(), dir.path() + QStringLiteral("/Tatil: 2023"));
    // Nothing of this name exists, so the text before the colon is read as a scheme, which QUrl
    // turns to lower case.
    EXPECT_EQ(line.urls.at(1).scheme(), "yok");
}

TEST(CommandLine, PlatformDataCarriesTheStartupTokens)
{
    // A default-constructed environment is empty and does not take over the variables of the test
    // process.
    QProcessEnvironment env;
    EXPECT_TRUE(CommandLine::parse({}, QStringLiteral("/"), env).platformData.isEmpty());
    env.insert(QStringLiteral("XDG_ACTIVATION_TOKEN"), QStringLiteral("tok-1"));
    env.insert(QStringLiteral("DESKTOP_STARTUP_ID"), QStringLiteral("id_TIME42"));
    const QVariantMap both = CommandLine::parse({}, QStringLiteral("/"), env).platformData;
    EXPECT_EQ(both, (QVariantMap{{"activation-token", "tok-1"}, {"desktop-startup-id", "id_TIME42"}}));
    // The variable is now present but empty, and must be left out just as if it were not set; the
    // other token is unaffected.
    env.insert(QStringLiteral("XDG_ACTIVATION_TOKEN"), QString());
    EXPECT_EQ(CommandLine::parse({}, QStringLiteral("/"), env).platformData,
              (QVariantMap{{"desktop-startup-id", "id_TIME42"}}));
}
