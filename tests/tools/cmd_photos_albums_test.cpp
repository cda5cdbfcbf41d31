#include "photolibrun.h"
#include "support/fovadev.h"
#include "support/tempenv.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

using fovatest::photolibTool;

// The JSON lines of a run after the scan's summary, busy lines left out.
QList<QJsonObject> linesAfterSummary(const QByteArray& out)
{
    QList<QJsonObject> lines;
    bool summary = false;
    for (const QByteArray& line : out.trimmed().split('\n')) {
        const QJsonObject o = QJsonDocument::fromJson(line).object();
        if (o.contains(QStringLiteral("busy")))
            continue;
        if (!summary) {
            summary = o.contains(QStringLiteral("items"));
            continue;
        }
        lines << o;
    }
    return lines;
}

const QStringList kExpected{
    QStringLiteral("Fova › Yerler › İstanbul: 2"),
    QStringLiteral("Fova › Yıllar › 2023 › 07 · Temmuz: 1"),
    QStringLiteral("Fova › Yıllar › 2024 › 03 · Mart: 2"),
};

const QStringList kApply{QStringLiteral("photos"), QStringLiteral("--scan"), QStringLiteral("--albums"),
                         QStringLiteral("--apply")};

}  // namespace

TEST(PhotosAlbumsE2E, PlanAppliedOnceThenNothingToAdd)
{
    fovatest::TempEnv env;
    fovatest::makeGrantedLibrary(env, QStringLiteral("albums.json"));
    const char* messages[] = {
        "“Fova” klasöründe 3 albüme 5 ekleme yapıldı. Öğeler yerinde, arşiv değişmedi.",
        "“Fova” klasöründe 3 albüme 0 ekleme yapıldı. Öğeler yerinde, arşiv değişmedi.",
    };
    for (const char* message : messages) {
        SCOPED_TRACE(message);
        const fovatest::DevRun run = fovatest::fovaDev(kApply);
        ASSERT_EQ(run.code, 0) << run.err.toStdString();
        const QList<QJsonObject> lines = linesAfterSummary(run.out);
        ASSERT_EQ(lines.size(), 4) << run.out.toStdString();
        EXPECT_EQ(lines.at(0), (QJsonObject{{QStringLiteral("path"), QJsonArray{QStringLiteral("Yerler")}},
                                            {QStringLiteral("album"), QStringLiteral("İstanbul")},
                                            {QStringLiteral("count"), 2}}));
        EXPECT_EQ(lines.at(2), (QJsonObject{{QStringLiteral("path"), QJsonArray{QStringLiteral("Yıllar"), QStringLiteral("2024")}},
                                            {QStringLiteral("album"), QStringLiteral("03 · Mart")},
                                            {QStringLiteral("count"), 2}}));
        EXPECT_EQ(lines.at(3).value(QStringLiteral("message")), QString::fromUtf8(message));
        EXPECT_EQ(fovatest::albumTree(), kExpected);
    }

    const fovatest::DevRun bad =
        fovatest::fovaDev({QStringLiteral("photos"), QStringLiteral("--albums"), QStringLiteral("--scan")});
    EXPECT_EQ(bad.code, 2);
}

// Two processes filing at once: the second waits for the first and finds what it made.
TEST(PhotosAlbumsE2E, TwoProcessesMakeOneTree)
{
    fovatest::TempEnv env;
    fovatest::makeGrantedLibrary(env, QStringLiteral("albums.json"));
    QProcess first, second;
    for (QProcess* p : {&first, &second}) {
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(fovatest::fovaDevPath(), kApply);
    }
    QStringList messages;
    for (QProcess* p : {&first, &second}) {
        ASSERT_TRUE(p->waitForFinished(60000));
        EXPECT_EQ(p->exitCode(), 0);
        messages << linesAfterSummary(p->readAllStandardOutput()).value(3).value(QStringLiteral("message")).toString();
    }
    messages.sort();
    EXPECT_EQ(messages, (QStringList{
                            QStringLiteral("“Fova” klasöründe 3 albüme 0 ekleme yapıldı. Öğeler yerinde, arşiv değişmedi."),
                            QStringLiteral("“Fova” klasöründe 3 albüme 5 ekleme yapıldı. Öğeler yerinde, arşiv değişmedi."),
                        }));
    EXPECT_EQ(fovatest::albumTree(), kExpected);
}
