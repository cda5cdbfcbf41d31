/*
 * Starts the built fova-dev through a local helper and checks its thumb and hash commands by exit
 * code, stdout and the PNG written. One test prepares a rotated JPEG and a ten-byte text file,
 * uses them for the successful runs, then reuses them in a table of failing calls.
 */
#include "support/tempenv.h"
#include "support/thumbs_fixtures.h"

#include <QCoreApplication>
#include <QImage>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

struct ToolRun {
    // Stays -1 when the tool does not start, crashes or runs past 30 seconds, so such a run
    // matches none of the expected codes 0, 1 and 2.
    int code = -1;
    QString out;
};

ToolRun fovaDev(const QStringList& args)
{
    QProcess p;
    // The test programs sit in <build>/tests, the tool in <build>/tools.
    QString bin = qEnvironmentVariable("FOVA_BINARY_DIR");
    if (bin.isEmpty())
        bin = QCoreApplication::applicationDirPath() + QStringLiteral("/..");
    p.start(bin + QStringLiteral("/tools/fova-dev"), args);
    ToolRun r;
    if (p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit)
        r.code = p.exitCode();
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    return r;
}

}  // namespace

TEST(FovaDevThumb, WritesThePngAndHashes)
{
    fovatest::TempEnv env;
    const QString jpeg = env.path(QStringLiteral("p.jpg"));
    // Orientation 6 means the picture is shown turned by a quarter: the stored 400x300 becomes
    // 300x400, and fitting that into 200 gives 150x200.
    ASSERT_TRUE(fovatest::writeFile(jpeg, fovatest::jpegWithOrientation(fovatest::markedImage(400, 300), 6)));
    const QString png = env.path(QStringLiteral("out.png"));

    const ToolRun thumb = fovaDev({QStringLiteral("thumb"), jpeg, QStringLiteral("200"), png});
    EXPECT_EQ(thumb.code, 0);
    EXPECT_EQ(thumb.out, QStringLiteral("photo\t150x200\n"));
    EXPECT_EQ(QImage(png).size(), QSize(150, 200));

    const QString ten = env.path(QStringLiteral("ten"));
    ASSERT_TRUE(fovatest::writeFile(ten, "0123456789"));
    EXPECT_EQ(fovaDev({QStringLiteral("hash"), ten, QStringLiteral("4")}).out,
              QStringLiteral("1be2e452b46d7a0d9656bbb1f768e8248eba1b75baed65f5d99eafa948899a6a  ") + ten +
                  QStringLiteral("\n"));

    // Code 2 stands for arguments that cannot be used, including a size of zero and a negative
    // limit; code 1 for a well-formed call that fails on its file, such as a text file to
    // thumbnail or a folder to hash.
    struct Case {
        const char* name;
        QStringList args;
        int code;
    } cases[] = {
        {"size not a number", {QStringLiteral("thumb"), jpeg, QStringLiteral("big"), png}, 2},
        {"size zero", {QStringLiteral("thumb"), jpeg, QStringLiteral("0"), png}, 2},
        {"no thumbnail", {QStringLiteral("thumb"), ten, QStringLiteral("100"), png}, 1},
        {"missing arguments", {QStringLiteral("thumb"), jpeg}, 2},
        {"limit not a number", {QStringLiteral("hash"), ten, QStringLiteral("-1")}, 2},
        {"unreadable", {QStringLiteral("hash"), env.root()}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fovaDev(c.args).code, c.code);
    }
}
