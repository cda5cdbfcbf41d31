/*
 * Starts two filing runs of fova-dev as separate processes on one photo library and checks that
 * together they leave what a single run would. Each child's output is cut down to the JSON lines
 * after the scan summary: the planned albums, then a closing message. Either process may get to
 * file first, so the messages are compared as a sorted pair. The album tree is read once, after
 * both have ended.
 */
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
        // Lines before the summary are dropped, and so is the summary itself: it sets the flag and
        // is then skipped by the same continue.
        if (!summary) {
            summary = o.contains(QStringLiteral("items"));
            continue;
        }
        lines << o;
    }
    return lines;
}

// The counts add up to 2 + 1 + 2 = 5, the number of additions in the message below. The two month
// albums hold 3 items, and 2 are filed a second time under their place.
const QStringList kExpected{
    QStringLiteral("Fova › Yerler › İstanbul: 2"),
    QStringLiteral("Fova › Yıllar › 2023 › 07 · Temmuz: 1"),
    QStringLiteral("Fova › Yıllar › 2024 › 03 · Mart: 2"),
};

const QStringList kApply{QStringLiteral("photos"), QStringLiteral("--scan"), QStringLiteral("--albums"),
                         QStringLiteral("--apply")};

}  // namespace

// Two filing runs at once, one of them under a German locale: the second waits for the first and
// finds what it made, so one adds every asset and the other nothing, both print the same plan with
// Turkish names, and one tree stands.
TEST(PhotosAlbumsE2E, TwoRunsAtOnceFileOnceIntoOneTree)
{
    fovatest::TempEnv env;
    fovatest::makeGrantedLibrary(env, QStringLiteral("albums.json"));
    QProcess first, second;
    QProcessEnvironment german = QProcessEnvironment::systemEnvironment();
    // LC_ALL and LC_MESSAGES take precedence over LANG, so a value inherited from the caller would
    // hide the German locale.
    german.remove(QStringLiteral("LC_ALL"));
    german.remove(QStringLiteral("LC_MESSAGES"));
    german.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    second.setProcessEnvironment(german);
    // Both are started before either is waited for, or the runs would not overlap. Errors go
    // straight to the test's own output, which leaves only the JSON lines on stdout.
    for (QProcess* p : {&first, &second}) {
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(fovatest::fovaDevPath(), kApply);
    }
    QStringList messages;
    for (QProcess* p : {&first, &second}) {
        ASSERT_TRUE(p->waitForFinished(60000));
        EXPECT_EQ(p->exitCode(), 0);
        const QByteArray out = p->readAllStandardOutput();
        const QList<QJsonObject> lines = linesAfterSummary(out);
        // Three album lines and the message make four; the assertion also guards the fixed indexes
        // below.
        ASSERT_EQ(lines.size(), 4) << out.toStdString();
        EXPECT_EQ(lines.at(0), (QJsonObject{{QStringLiteral("path"), QJsonArray{QStringLiteral("Yerler")}},
                                            {QStringLiteral("album"), QStringLiteral("İstanbul")},
                                            {QStringLiteral("count"), 2}}));
        EXPECT_EQ(lines.at(2), (QJsonObject{{QStringLiteral("path"), QJsonArray{QStringLiteral("Yıllar"), QStringLiteral("2024")}},
                                            {QStringLiteral("album"), QStringLiteral("03 · Mart")},
                                            {QStringLiteral("count"), 2}}));
        messages << lines.at(3).value(QStringLiteral("message")).toString();
    }
    // The two messages first differ in the number of additions, so sorting puts the one with 0
    // before the one with 5.
    messages.sort();
    EXPECT_EQ(messages, (QStringList{
                            QStringLiteral("“Fova” klasöründe 3 albüme 0 ekleme yapıldı. Öğeler yerinde, arşiv değişmedi."),
                            QStringLiteral("“Fova” klasöründe 3 albüme 5 ekleme yapıldı. Öğeler yerinde, arşiv değişmedi."),
                        }));
    EXPECT_EQ(fovatest::albumTree(), kExpected);

    const fovatest::DevRun bad =
        fovatest::fovaDev({QStringLiteral("photos"), QStringLiteral("--albums"), QStringLiteral("--scan")});
    EXPECT_EQ(bad.code, 2);
}
