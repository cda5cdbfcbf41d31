/*
 * Has fova-dev write a sample cache of 2000 records and reads that one file in three ways:
 * converted to XML by plistutil, by the tool's own read command, and by a Python script given on
 * the command line. Their counts have to agree, which shows that other readers understand the file
 * too. The script also checks the type of every value. A table of bad calls closes the test.
 */
#include "support/fovadev.h"
#include "support/tempenv.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

// What Python's own reader makes of the file: the records, and whether every key has its type.
constexpr const char* kPlistlibCheck = R"(
import json, plistlib, sys
d = plistlib.load(open(sys.argv[1], 'rb'), fmt=plistlib.FMT_BINARY)
real = ['mod', 'sharp', 'bright', 'tail', 'textCov', 'eyesOpen', 'faceQ']
ok = True
frames = faces = 0
for r in d.values():
    ok &= all(type(r[k]) is float for k in real)
    ok &= all(type(r[k]) is int for k in ['textLines', 'faces'])
    ok &= all(type(r[k]) is bool for k in ['quality', 'facesDone'])
    ok &= type(r['print']) is bytes and len(r['print']) == 759 * 4
    for k in ['framePrints', 'facePrints']:
        if k in r:
            ok &= type(r[k]) is list and all(type(b) is bytes for b in r[k])
    frames += 'framePrints' in r and r['framePrints'] == []
    faces += 'facePrints' in r and [len(b) for b in r['facePrints']] == [2350 * 4] * 2
    ok &= set(r) <= set(real + ['textLines', 'faces', 'quality', 'facesDone', 'print', 'framePrints', 'facePrints'])
print(json.dumps({'records': len(d), 'typesOk': ok, 'emptyFramePrints': frames, 'twoFacePrints': faces}))
)";

// Takes the whole output as one JSON object. Anything else, such as two lines, fails to parse and
// gives an empty object, so the comparison that follows fails.
QJsonObject jsonLine(const QByteArray& out)
{
    return QJsonDocument::fromJson(out.trimmed()).object();
}

}  // namespace

TEST(PhotosCacheE2E, SampleReadByUsPlistutilAndPython)
{
    const QString plistutil = QStandardPaths::findExecutable(QStringLiteral("plistutil"));
    if (plistutil.isEmpty())
        GTEST_SKIP() << "plistutil (libplist-utils) is not installed: skipping";
    fovatest::TempEnv env;
    const QString file = env.path(QStringLiteral("F"));
    const fovatest::DevRun sample = fovatest::fovaDev({QStringLiteral("pcache"), QStringLiteral("sample"),
                                                       QStringLiteral("2000"), file});
    ASSERT_EQ(sample.code, 0) << sample.err.toStdString();
    EXPECT_EQ(jsonLine(sample.out).value(QLatin1String("records")).toInteger(), 2000);

    const fovatest::DevRun xml =
        fovatest::runProgram(plistutil, {QStringLiteral("-i"), file, QStringLiteral("-o"), file + QStringLiteral(".xml")});
    ASSERT_EQ(xml.code, 0) << xml.err.toStdString();
    QFile x(file + QStringLiteral(".xml"));
    ASSERT_TRUE(x.open(QIODevice::ReadOnly));
    // The closing tag is part of the search, so only keys with this ending are counted: one for
    // each record, without parsing the XML.
    EXPECT_EQ(x.readAll().count("/L0/001</key>"), 2000);

    const fovatest::DevRun read = fovatest::fovaDev({QStringLiteral("pcache"), QStringLiteral("read"), file});
    ASSERT_EQ(read.code, 0) << read.err.toStdString();
    // The 400 records with face prints are the same ones the Python check has to find again, each
    // with two prints of 2350 * 4 = 9400 bytes.
    EXPECT_EQ(jsonLine(read.out),
              (QJsonObject{{QStringLiteral("records"), 2000}, {QStringLiteral("withPrint"), 2000},
                           {QStringLiteral("withFacePrints"), 400}}));

    // With -c, Python hands the arguments after the script to it, so the file arrives as
    // sys.argv[1]. The script compares with "type(...) is" because isinstance would let a bool
    // pass as an int.
    const fovatest::DevRun py =
        fovatest::runProgram(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromLatin1(kPlistlibCheck), file});
    ASSERT_EQ(py.code, 0) << py.err.toStdString();
    // The 200 counts records where framePrints is present but empty, which the script keeps apart
    // from records without the key.
    EXPECT_EQ(jsonLine(py.out),
              (QJsonObject{{QStringLiteral("records"), 2000}, {QStringLiteral("typesOk"), true},
                           {QStringLiteral("emptyFramePrints"), 200}, {QStringLiteral("twoFacePrints"), 400}}));

    // Bad arguments end with 2; a well formed call whose file does not exist ends with 1.
    struct Case {
        const char* name;
        QStringList args;
        int code;
    } cases[] = {
        {"no count", {QStringLiteral("sample"), QStringLiteral("many"), file}, 2},
        {"a negative count", {QStringLiteral("sample"), QStringLiteral("-1"), file}, 2},
        {"no file to read", {QStringLiteral("read"), env.path(QStringLiteral("none"))}, 1},
        {"no mode", {}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fovatest::fovaDev(QStringList{QStringLiteral("pcache")} + c.args).code, c.code);
    }
}
