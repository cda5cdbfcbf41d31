/*
 * Feeds key files to the entry parser, writes entries out and reads them back, and looks entries
 * up by id. The parsing tests go from bytes to fields, the round-trip tests from fields through
 * text() and back, with an outside validator as a second judge. The lookup test places entries in
 * the home and system folders and checks which file answers. Parsing judges the form of a file,
 * while the lookup decides whether the entry can be used.
 */
#include "platform/desktop/desktopentry.h"

#include "platform/desktop/execline.h"
#include "support/desktop_fixtures.h"
#include "support/fileops_fixtures.h"
#include "support/tempenv.h"

#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

using desktop::DesktopEntry;

namespace {

// A full entry as a key file of its own.
QByteArray group(const char* body)
{
    return QByteArray("[Desktop Entry]\n") + body;
}

}  // namespace

TEST(DesktopEntry, ReadsTheKeyFileRules)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        std::function<void(const DesktopEntry&)> check;
    };
    const Case cases[] = {
        {"escapes", group("Name=a\\sb\\nc\\td\\re\\\\f\\xg\\\nExec=x\n"),
         [](const DesktopEntry& e) {
             // Read left to right, \s gives a blank, \n a line feed, \t a tab, \r a carriage
             // return and a doubled backslash a single one. An unknown escape such as \x keeps its
             // backslash, and so does a lone one at the end of the value.
             EXPECT_EQ(e.name, QStringLiteral("a b\nc\td\re\\f\\xg\\"));
         }},
        {"a list with \\;", group("MimeType=a\\;b;x-scheme-handler/halvo;;c\\sd\n"),
         [](const DesktopEntry& e) {
             // An escaped semicolon belongs to its item, the empty item between two semicolons is
             // dropped, and the last item counts without a closing semicolon.
             EXPECT_EQ(e.mimeType, QStringList({QStringLiteral("a;b"), QStringLiteral("x-scheme-handler/halvo"),
                                                QStringLiteral("c d")}));
         }},
        {"Name[de]", group("Name[de]=Deutsch\nName=Halvo\nIcon[tr]=yerel\n"),
         [](const DesktopEntry& e) {
             // A key with a language suffix is a different key: it does not fill the plain field,
             // whether a plain key follows it (Name) or there is none (Icon).
             EXPECT_EQ(e.name, QStringLiteral("Halvo"));
             EXPECT_EQ(e.icon, QString());
         }},
        {"two equal keys", group("Name=Birinci\nName=Ikinci\nHidden=false\nHidden=true\n"),
         [](const DesktopEntry& e) {
             EXPECT_EQ(e.name, QStringLiteral("Birinci"));
             EXPECT_FALSE(e.hidden);
         }},
        {"CRLF, comments, blanks around =",
         "# yorum\r\n\r\n[Desktop Entry]\r\n  # girintili yorum\r\nType = Application\r\nExec\t=  \"/a b/rec\" %u\r\n"
         "X-Nuv-Surum=1.2.0\r\nHidden=true\r\n   \r\n",
         [](const DesktopEntry& e) {
             EXPECT_EQ(e.type, QStringLiteral("Application"));
             // Blanks around the equals sign and the carriage return at the line end are gone, but
             // the quotes stay: the Exec value is kept as written and split later by ExecLine.
             EXPECT_EQ(e.exec, QStringLiteral("\"/a b/rec\" %u"));
             EXPECT_EQ(e.surum, QStringLiteral("1.2.0"));
             EXPECT_TRUE(e.hidden);
         }},
        {"keys outside the group", "Name=Once\n[Desktop Entry]\nExec=x\n[Desktop Action yeni]\nName=Sonra\n",
         [](const DesktopEntry& e) {
             EXPECT_EQ(e.name, QString());
             EXPECT_EQ(e.exec, QStringLiteral("x"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto e = DesktopEntry::parse(c.bytes, QStringLiteral("/x/y.desktop"));
        // Several of these entries lack Type, Name or Exec and still have to parse. Missing keys
        // leave their fields empty here; it is desktop::find() that turns down an entry without
        // Exec.
        ASSERT_TRUE(e);
        EXPECT_EQ(e->filePath, QStringLiteral("/x/y.desktop"));
        c.check(*e);
    }
}

TEST(DesktopEntry, RefusesWhatIsNoEntry)
{
    fovatest::TempEnv env;
    QByteArray big = group("Type=Application\nExec=x\n");
    // The padding is one long comment line after a usable entry, so size is the sole ground for
    // refusal.
    big += QByteArray(70 * 1024, '#') + '\n';
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"70 KiB", big},
        {"invalid UTF-8", group("Name=caf\xe9\nExec=x\n")},
        {"no group", "Type=Application\nExec=x\n"},
        {"another group only", "[Desktop Action x]\nExec=x\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(DesktopEntry::parse(c.bytes));
        const QString file = env.path(QStringLiteral("e.desktop"));
        ASSERT_TRUE(fovatest::putFile(file, c.bytes));
        EXPECT_FALSE(DesktopEntry::read(file));
    }
    EXPECT_FALSE(DesktopEntry::read(env.root()));  // a folder
    EXPECT_FALSE(DesktopEntry::read(env.path(QStringLiteral("missing.desktop"))));
}

// What the self-registration writes for an install folder the user may have named anything: the
// quoted program survives the key file and the Exec split, and the validator accepts the file.
TEST(DesktopEntry, RoundTripOfAnInstallRoot)
{
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    ASSERT_FALSE(validator.isEmpty()) << "desktop-file-validate is missing: scripts/setup installs it";
    fovatest::TempEnv env;
    const QString roots[] = {
        QStringLiteral("/opt/Fova Uygulama"),     QStringLiteral("/home/a/Fova $(touch X)"),
        QStringLiteral("/home/a/\"q\" Fova"),      QStringLiteral("/home/a/`id` Fova"),
        QStringLiteral("/home/a/back\\slash"),     QStringLiteral("/home/a/100%"),
        QStringLiteral("/home/a/%u %U %%"),        QString::fromUtf8("/home/şule/İndirilenler/Fova"),
        QStringLiteral("/home/a/semi;colon 'x'"),
    };
    for (const QString& root : roots) {
        SCOPED_TRACE(root.toStdString());
        DesktopEntry e;
        e.type = QStringLiteral("Application");
        e.name = QStringLiteral("Fova");
        // Two layers of escaping meet here. For back\slash the Exec quoting writes two backslashes
        // and the key file doubles them to four; reading the file leaves two and splitting the
        // Exec line leaves one. TryExec holds a bare path rather than a command line, so it gets
        // the second layer but no quoting.
        e.exec = desktop::quoteArgument(root + QStringLiteral("/bin/fova")) + QStringLiteral(" %U");
        e.tryExec = root + QStringLiteral("/bin/fova");
        e.icon = QStringLiteral("io.nuv.Fova");
        e.mimeType = {QStringLiteral("x-scheme-handler/fova"), QStringLiteral("inode/directory")};
        e.paket = root;
        e.surum = QStringLiteral("1.1.0");

        const QString file = env.path(QStringLiteral("applications/io.nuv.Fova.desktop"));
        ASSERT_TRUE(fovatest::putFile(file, e.text().toUtf8()));
        auto back = DesktopEntry::read(file);
        ASSERT_TRUE(back);
        // read() records where the entry came from, which the entry built by hand lacks. Without
        // this line the two could not be compared as whole objects.
        e.filePath = file;
        EXPECT_EQ(*back, e);
        const auto line = desktop::ExecLine::parse(back->exec);
        ASSERT_TRUE(line);
        const QUrl url(QStringLiteral("fova://benzer?dosya=/a"));
        EXPECT_EQ(line->expand(*back, url), QStringList({root + QStringLiteral("/bin/fova"), desktop::urlArgument(url)}));

        QProcess v;
        v.start(validator, {file});
        ASSERT_TRUE(v.waitForFinished(10000));
        // Text streamed into an expectation is evaluated when it fails, so the validator's output
        // appears just for a root it turns down.
        EXPECT_EQ(v.exitCode(), 0) << v.readAllStandardOutput().toStdString() << v.readAllStandardError().toStdString();
    }
}

TEST(DesktopEntry, TextEscapesEveryValue)
{
    DesktopEntry e;
    e.type = QStringLiteral("Application");
    // Blanks after the equals sign are skipped when reading, so leading ones survive only if
    // written as an escape. A raw line feed would end the value and start a bogus line.
    e.name = QStringLiteral("  baştaki boşluk\tsekme\nsatır\rCR\\ters;noktalı");
    e.exec = QStringLiteral("rec \"a\\\\b\" %u");
    e.path = QStringLiteral(" /çalışma ");
    e.hidden = true;
    e.mimeType = {QStringLiteral("a;b"), QStringLiteral(" c")};
    e.paket = QStringLiteral("\\\\sunucu\\paylaşım");
    const auto back = DesktopEntry::parse(e.text().toUtf8());
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, e);
    // One line for the group header and seven for the fields set above: type, name, exec, path,
    // hidden, mimeType and paket. Fields left empty, such as icon, write no line.
    EXPECT_EQ(e.text().count(QLatin1Char('\n')), 8);  // every value on one line
}

TEST(DesktopFind, TheFirstFileDecides)
{
    fovatest::TempEnv env;
    const QString id = QStringLiteral("io.nuv.Halvo");
    const QString system = env.systemDataDir() + QStringLiteral("/applications");
    struct Case {
        const char* name;
        QList<QPair<QString, QString>> home;  // keys of the entry at home
        bool homeEntry;
        bool systemEntry;
        const char* found;  // "home", "system" or nullptr
    };
    const QString onPath = QStringLiteral("sh");
    const Case cases[] = {
        {"at home", {}, true, false, "home"},
        {"only in a data dir", {}, false, true, "system"},
        {"home before the data dir", {}, true, true, "home"},
        {"Hidden=true at home over a good system entry", {{QStringLiteral("Hidden"), QStringLiteral("true")}}, true, true, nullptr},
        {"TryExec missing", {{QStringLiteral("TryExec"), QStringLiteral("/yok/halvo")}}, true, true, nullptr},
        {"TryExec not on PATH", {{QStringLiteral("TryExec"), QStringLiteral("halvo-yok-boyle-bir-program")}}, true, false, nullptr},
        {"TryExec on PATH", {{QStringLiteral("TryExec"), onPath}}, true, false, "home"},
        {"Type=Link", {{QStringLiteral("Type"), QStringLiteral("Link")}}, true, true, nullptr},
        {"no Exec", {{QStringLiteral("Exec"), QString()}}, true, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both places are emptied first; an entry left by the previous row could otherwise answer
        // for this one.
        QFile::remove(env.dataHome() + QStringLiteral("/applications/") + id + QStringLiteral(".desktop"));
        QFile::remove(system + QLatin1Char('/') + id + QStringLiteral(".desktop"));
        QString homeFile, systemFile;
        if (c.systemEntry)
            systemFile = fovatest::fakeSibling(env, id, {}, system).entryFile;
        if (c.homeEntry)
            homeFile = fovatest::fakeSibling(env, id, c.home).entryFile;
        const auto e = desktop::find(id);
        if (!c.found) {
            EXPECT_FALSE(e);
            continue;
        }
        ASSERT_TRUE(e);
        // Both copies carry the same name, so the file path is what tells which of them was taken.
        EXPECT_EQ(e->filePath, QString::fromLatin1(c.found) == QLatin1String("home") ? homeFile : systemFile);
        EXPECT_EQ(e->name, QStringLiteral("Halvo"));
    }
    // A broken file at home decides too, and an id cannot leave the applications folders.
    ASSERT_TRUE(fovatest::putFile(env.dataHome() + QStringLiteral("/applications/") + id + QStringLiteral(".desktop"),
                                  "[Desktop Entry]\nName=\xff\n"));
    // The system entry written for the last row is still in place and usable, so finding nothing
    // shows that the unreadable file at home ended the search.
    EXPECT_FALSE(desktop::find(id));
    fovatest::fakeSibling(env, QStringLiteral("gizli"), {}, env.root());
    EXPECT_FALSE(desktop::find(QStringLiteral("../../gizli")));
    EXPECT_FALSE(desktop::find(QString()));
}
