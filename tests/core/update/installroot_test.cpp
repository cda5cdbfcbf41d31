/*
 * Checks InstallRoot::detect and InstallRoot::manifest against real trees on disk. The detection
 * test is a table: a row names a tree to build, a change to make to it, the program path to ask
 * about and the root expected back. The loop builds the tree with updatetest::makeTree, applies
 * the change, calls detect and compares the answer. Rows without a tree of their own use system
 * paths, a relative path or the folders and links made before the loop, so that setup has to come
 * first. The second test calls manifest directly, without detect's demands on id and flag.
 */
#include "core/update/installroot.h"

#include "support/fileops_fixtures.h"
#include "support/tempenv.h"
#include "update_fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

using fovatest::putFile;

namespace {

// Resolves symbolic links. Qt returns an empty string for a path that does not exist, so the tree
// has to be there before this is called.
QString real(const QString& path)
{
    return QFileInfo(path).canonicalFilePath();
}

QString makeFolder(const fovatest::TempEnv& env, const QString& rel)
{
    const QString path = env.root() + QLatin1Char('/') + rel;
    QDir().mkpath(path);
    return path;
}

}  // namespace

// Which trees are self-updating installs, and which root each program reports.
TEST(InstallRoot, Detect)
{
    fovatest::TempEnv env;
    const QString apps = makeFolder(env, QStringLiteral("Uygulamalar"));
    const QString hostile = QStringLiteral("Fova $(x) \"q\" 100%");

    struct Case {
        const char* name;
        QString tree;                        // made with makeTree, then changed
        // Runs after makeTree, so it starts from a valid tree and spoils one thing; not called
        // when tree is empty.
        std::function<void(const QString&)> change;
        QString exe;                         // detect's argument
        QString root;                        // the expected root; empty: none
    };
    // Makes a change that replaces paket.json. The bytes are captured by value, because the
    // argument is a temporary that is gone when the loop runs the change.
    const auto manifest = [](const QByteArray& bytes) {
        return [bytes](const QString& tree) { ASSERT_TRUE(putFile(tree + "/paket.json", bytes)); };
    };
    const auto none = [](const QString&) {};
    const QString home = QDir::homePath();

    // Reached through a link: Uygulamalar/Bag → gercek/Fova.
    const QString linkedReal = env.root() + QStringLiteral("/gercek/Fova");
    ASSERT_TRUE(updatetest::makeTree(linkedReal));
    ASSERT_TRUE(QFile::link(linkedReal, apps + "/Bag"));
    // A link to the home folder, whose bin/fova and paket.json would pass.
    ASSERT_TRUE(updatetest::makeTree(home));
    ASSERT_TRUE(QFile::link(home, apps + "/Ev"));
    // A program outside bin/, in a tree whose paket.json would pass.
    ASSERT_TRUE(updatetest::makeTree(apps + "/Disarida"));
    ASSERT_TRUE(putFile(apps + "/Disarida/lib/fova", "#!/bin/sh\n"));

    // The 70 KiB row appends 70 * 1024 = 71680 blanks to a valid manifest. JSON allows blanks
    // after the value, so only the size can be the reason for the refusal.
    const Case cases[] = {
        {"a valid root", apps + "/Fova", none, apps + "/Fova/bin/fova", apps + "/Fova"},
        {"a renamed root", apps + "/" + hostile, none, apps + "/" + hostile + "/bin/fova", apps + "/" + hostile},
        {"paket.json missing", apps + "/Eksik", [](const QString& t) { ASSERT_TRUE(QFile::remove(t + "/paket.json")); },
         apps + "/Eksik/bin/fova", {}},
        {"paket.json not JSON", apps + "/Bozuk", manifest("kimlik = io.nuv.Fova\n"), apps + "/Bozuk/bin/fova", {}},
        {"paket.json a JSON list", apps + "/Liste", manifest("[\"io.nuv.Fova\"]"), apps + "/Liste/bin/fova", {}},
        {"paket.json of 70 KiB", apps + "/Buyuk",
         manifest(updatetest::manifestJson("io.nuv.Fova", "1.1.0", true) + QByteArray(70 * 1024, ' ')),
         apps + "/Buyuk/bin/fova", {}},
        {"another kimlik", apps + "/Halvo", manifest(updatetest::manifestJson("io.nuv.Halvo", "1.1.0", true)),
         apps + "/Halvo/bin/fova", {}},
        {"guncellenebilir false", apps + "/Paketli", manifest(updatetest::manifestJson("io.nuv.Fova", "1.1.0", false)),
         apps + "/Paketli/bin/fova", {}},
        {"guncellenebilir \"true\"", apps + "/Metin",
         manifest(R"({"kimlik": "io.nuv.Fova", "surum": "1.1.0", "program": "bin/fova", "guncellenebilir": "true"})"),
         apps + "/Metin/bin/fova", {}},
        {"surum a number", apps + "/Sayi",
         manifest(R"({"kimlik": "io.nuv.Fova", "surum": 1.1, "program": "bin/fova", "guncellenebilir": true})"),
         apps + "/Sayi/bin/fova", {}},
        {"program missing", apps + "/Programsiz",
         manifest(R"({"kimlik": "io.nuv.Fova", "surum": "1.1.0", "guncellenebilir": true})"),
         apps + "/Programsiz/bin/fova", {}},
        {"the exe not under bin/", {}, none, apps + "/Disarida/lib/fova", {}},
        {"the exe missing", apps + "/Programi", [](const QString& t) { ASSERT_TRUE(QFile::remove(t + "/bin/fova")); },
         apps + "/Programi/bin/fova", {}},
        {"a relative exe path", {}, none, QStringLiteral("Fova/bin/fova"), {}},
        {"/", {}, none, QStringLiteral("/bin/sh"), {}},
        {"/usr", {}, none, QStringLiteral("/usr/bin/env"), {}},
        {"the home folder", {}, none, home + "/bin/fova", {}},
        {"the home folder through a link", {}, none, apps + "/Ev/bin/fova", {}},
        {"a root reached through a link", {}, none, apps + "/Bag/bin/fova", real(linkedReal)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.tree.isEmpty()) {
            ASSERT_TRUE(updatetest::makeTree(c.tree));
            // A failed ASSERT inside a change returns from the lambda only: the test is marked as
            // failed, but this row still goes on to detect.
            c.change(c.tree);
        }
        const auto found = InstallRoot::detect(c.exe);
        if (c.root.isEmpty()) {
            // The message is evaluated only when the expectation fails, which is when found holds
            // a value, so the dereference is valid.
            EXPECT_FALSE(found) << found->root.toStdString();
            continue;
        }
        ASSERT_TRUE(found);
        // The expected root is canonical: for Uygulamalar/Bag/bin/fova the answer is the tree
        // under gercek/Fova, not the link.
        EXPECT_EQ(found->root, real(c.root));
        EXPECT_EQ(found->program, real(c.root) + "/bin/fova");
        EXPECT_EQ(found->info, (InstallRoot::Manifest{"io.nuv.Fova", "1.1.0", "bin/fova", true}));
        EXPECT_EQ(found->icon(), real(c.root) + "/share/icons/io.nuv.Fova.svg");
    }
}

// manifest() reads any tree, whatever its id and flag; only the types are checked.
TEST(InstallRoot, ManifestReadsTheFourKeys)
{
    fovatest::TempEnv env;
    const QString tree = env.root() + QStringLiteral("/Halvo");
    ASSERT_TRUE(updatetest::makeTree(tree, "io.nuv.Halvo", "2.0", false));
    // detect would refuse this tree for its id and again for its false flag; manifest hands both
    // back as they stand.
    EXPECT_EQ(InstallRoot::manifest(tree), (InstallRoot::Manifest{"io.nuv.Halvo", "2.0", "bin/fova", false}));
    EXPECT_FALSE(InstallRoot::manifest(env.path(QStringLiteral("yok"))));
    // A FIFO in its place is never opened for reading, so it cannot stall a start.
    ASSERT_TRUE(QFile::remove(tree + "/paket.json"));
    // mkfifo fails on an existing name, hence the removal first. Nothing ever opens the other end,
    // so a blocking open for reading would hang the test here.
    ASSERT_EQ(::mkfifo(QFile::encodeName(tree + "/paket.json").constData(), 0600), 0);
    EXPECT_FALSE(InstallRoot::manifest(tree));
}
