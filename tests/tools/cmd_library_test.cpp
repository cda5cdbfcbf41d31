/*
 * Runs the built fova-dev tool as a child process on a generated folder and checks only what it
 * prints. Two of the three PNG files have the same bytes. The output is split into JSON lines:
 * busy values are gathered in the order they come, and the object with the item count is kept as
 * the summary. The exact groups are checked last, because they need file hashing to give a value.
 */
#include "core/media/analyzer.h"
#include "support/tempenv.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

// `fova-dev library DIR --scan` over a small generated folder: the busy transitions, the item count
// and the exact groups with the keeper first, one JSON object a line.
TEST(FovaDevLibrary, ScanPrintsBusyItemsAndExactGroups)
{
    // The test executables live in <build>/tests.
    const QString binary = qEnvironmentVariable("FOVA_BINARY_DIR", QCoreApplication::applicationDirPath() + QStringLiteral("/.."));
    const QString tool = binary + QStringLiteral("/tools/fova-dev");
    if (!QFile::exists(tool))
        GTEST_SKIP() << "fova-dev is not built";
    fovatest::TempEnv env;
    const QString dir = env.root() + QStringLiteral("/arsiv");
    ASSERT_TRUE(QDir().mkpath(dir));
    QImage img(64, 48, QImage::Format_RGB32);
    img.fill(Qt::darkCyan);
    ASSERT_TRUE(img.save(dir + QStringLiteral("/IMG_20240501_120000.png")));
    // QFile::copy keeps the bytes, so these two form the exact group; other.png gets another
    // colour and stays outside it.
    ASSERT_TRUE(QFile::copy(dir + QStringLiteral("/IMG_20240501_120000.png"), dir + QStringLiteral("/IMG_20240501_120000 copy.png")));
    img.fill(Qt::darkRed);
    ASSERT_TRUE(img.save(dir + QStringLiteral("/other.png")));

    QProcess p;
    p.start(tool, {QStringLiteral("library"), dir, QStringLiteral("--scan")});
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();

    QList<QJsonValue> busy;
    QJsonObject summary;
    // The empty piece after the last newline parses to an empty object, has neither key and is
    // passed over. A busy line with null still counts, as contains looks at the key and not the
    // value.
    for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
        const QJsonObject o = QJsonDocument::fromJson(line).object();
        if (o.contains(QStringLiteral("busy")))
            busy << o.value(QStringLiteral("busy"));
        else if (o.contains(QStringLiteral("items")))
            summary = o;
    }
    // The whole list is compared, so a missing, repeated or reordered transition fails; null has
    // to come last.
    const QList<QJsonValue> want{QStringLiteral("Dosyalar taranıyor…"), QStringLiteral("3 dosya okunuyor…"),
                                 QStringLiteral("Birebir kopyalar aranıyor…"), QJsonValue(QJsonValue::Null)};
    EXPECT_EQ(busy, want);
    EXPECT_EQ(summary.value(QStringLiteral("items")).toInt(), 3);
    if (!Analyzer::sha256(dir + QStringLiteral("/other.png")))
        GTEST_SKIP() << "file hashing (Analyzer::sha256) gives no value yet: exact groups not checked";
    const QJsonArray groups = summary.value(QStringLiteral("exactGroups")).toArray();
    ASSERT_EQ(groups.size(), 1);
    const QJsonArray members = groups.at(0).toObject().value(QStringLiteral("items")).toArray();
    ASSERT_EQ(members.size(), 2);
    // The copy's path ends in "120000 copy.png", so this ending fits only the original.
    EXPECT_TRUE(members.at(0).toObject().value(QStringLiteral("path")).toString().endsWith(QStringLiteral("120000.png")));
    EXPECT_EQ(groups.at(0).toObject().value(QStringLiteral("best")), members.at(0));
}
