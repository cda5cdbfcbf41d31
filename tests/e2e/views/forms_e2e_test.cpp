// The organise form end to end: in the view lab on the "small" fixture (the choices, the picture,
// then the plan "Önizle…" asks for), and in the built program through its test mode on the files of
// the "dates" fixture (one per date source and a video; written without a GUI application).
#include "e2e/support/e2efixtures.h"
#include "e2e/support/fovaprocess.h"
#include "fova-viewlab/fixtures/datesfolder.h"
#include "fova-viewlab/fixtures/smallfolder.h"
#include "support/fovadev.h"
#include "support/tempenv.h"
#include "support/waits.h"

#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

using fovatest::e2e::idle;
using fovatest::e2e::texts;

namespace {

// A missing or unreadable file gives an empty object, whose lookups yield false, 0 and "". The
// expectations on the values then fail, not the reading itself.
QJsonObject readJson(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(f.readAll()).object() : QJsonObject();
}

// Not one flat colour: something was drawn.
bool drawn(const QImage& image)
{
    if (image.isNull())
        return false;
    // Compares every seventh pixel in both directions with the top left one: a 100 x 50 image
    // takes at most 15 x 8 = 120 looks instead of 5000.
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); y += 7)
        for (int x = 0; x < image.width(); x += 7)
            if (image.pixel(x, y) != first)
                return true;
    return false;
}

// Both lab runs get these clicks, so the plan of the second run rests on the same choices the
// first run checks.
const QStringList kChoices{QStringLiteral("--do"), QStringLiteral("click:organize.format.yearMonthDay"),
                           QStringLiteral("--do"), QStringLiteral("click:organize.videosApart")};

}  // namespace

// The suite is named for the ctest entries "views.forms.…".
TEST(forms, organiseInTheLab)
{
    fovatest::TempEnv env;
    const QString chosen = env.path(QStringLiteral("chosen.json"));
    const QString png = env.path(QStringLiteral("organize.png"));
    const QStringList view{QStringLiteral("--view"), QStringLiteral("organize"), QStringLiteral("--fixture"),
                           QStringLiteral("small")};
    // One run delivers both the picture and the widget state, so the two describe the same form.
    fovatest::DevRun run = fovatest::viewLab(view + kChoices + QStringList{QStringLiteral("--grab"), png,
                                                                           QStringLiteral("--state"), chosen},
                                             120000);
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    const QJsonObject widgets = readJson(chosen)[QStringLiteral("widgets")].toObject();
    EXPECT_TRUE(widgets[QStringLiteral("organize.format.yearMonthDay")].toObject()[QStringLiteral("checked")].toBool());
    // Choosing one format must clear the other. This line alone would also hold for an empty state
    // file; the true values around it rule that out.
    EXPECT_FALSE(widgets[QStringLiteral("organize.format.yearMonth")].toObject()[QStringLiteral("checked")].toBool());
    EXPECT_TRUE(widgets[QStringLiteral("organize.videosApart")].toObject()[QStringLiteral("checked")].toBool());
    // Accepts "2021/06-01/" and "Videolar/2021/06-01/", but not the month form "2021/06/". The
    // anchors also reject the empty text that a missing sample would give.
    static const QRegularExpression byDay(QStringLiteral("^(Videolar/)?\\d{4}/\\d{2}-\\d{2}/$"));
    for (int i = 0; i < 4; ++i) {
        const QString path =
            widgets[QStringLiteral("organize.sample%1.path").arg(i)].toObject()[QStringLiteral("text")].toString();
        EXPECT_TRUE(byDay.match(path).hasMatch()) << path.toStdString();
    }
    EXPECT_TRUE(drawn(QImage(png)));

    const QString planned = env.path(QStringLiteral("planned.json"));
    // The second run repeats the choices and then asks for the preview. wait-idle stands between
    // the click and the state file, so that the state is written with the plan finished.
    run = fovatest::viewLab(view + kChoices +
                                QStringList{QStringLiteral("--do"), QStringLiteral("click:organize.preview"),
                                            QStringLiteral("--do"), QStringLiteral("wait-idle"), QStringLiteral("--state"),
                                            planned},
                            120000);
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    const QJsonObject engine = readJson(planned)[QStringLiteral("engine")].toObject();
    const QJsonObject plan = engine[QStringLiteral("plan")].toObject();
    EXPECT_EQ(plan[QStringLiteral("title")].toString(), QStringLiteral("Tarihe göre klasörlere taşı"));
    // No file of the fixture is in a day folder yet: every one moves, but the byte copy in "Yedek/"
    // that would land beside its twin.
    EXPECT_EQ(engine[QStringLiteral("items")].toInt(), smallfolder::kFiles);
    // The two numbers belong together: each item is either a step or skipped, so one skipped copy
    // leaves kFiles - 1 steps.
    EXPECT_EQ(plan[QStringLiteral("skipped")].toInt(), 1);
    EXPECT_EQ(plan[QStringLiteral("steps")].toInt(), smallfolder::kFiles - 1);
}

// Sends the organise choices as commands and checks every line of the resulting plan against the
// capture dates the scan reported. The expected folders are thus worked out from the program's own
// measurements, not from a list kept here.
TEST(forms, organiseThroughTheTestMode)
{
    fovatest::FovaProcess::Options options;
    // Fixes the program's time zone, so that a capture time near midnight cannot fall into another
    // day folder on a machine in another zone.
    options.environment.insert(QStringLiteral("TZ"), QStringLiteral("UTC"));
    fovatest::FovaProcess fova(options);
    const QString photos = fova.path(QStringLiteral("foto"));
    QString why;
    ASSERT_TRUE(datesfolder::write(photos, &why)) << why.toStdString();
    const QString png = fova.path(QStringLiteral("organize.png"));
    ASSERT_TRUE(fova.start());
    ASSERT_TRUE(fova.waitArmed());

    fova.send(QStringLiteral("kaynak:") + photos);
    const auto scanned = fova.waitState(
        [](const QJsonObject& s) { return idle(s) && s["dosya"].toInt() == datesfolder::kFiles; }, 60000);
    ASSERT_TRUE(scanned);
    // The capture dates by name, from the measurement lines (name|source|date|…).
    QHash<QString, QDateTime> dates;
    for (const QString& line : texts((*scanned)["olcum"])) {
        const QStringList parts = line.split(QLatin1Char('|'));
        // A line without a third field is left out. Its file then has no valid date and fails in
        // the loop over the plan.
        if (parts.size() > 2)
            dates.insert(parts.at(0), QDateTime::fromString(parts.at(2), Qt::ISODate));
    }

    fova.send(QStringLiteral("bolum:organize"));
    fova.send(QStringLiteral("bicim:yearMonthDay"));
    fova.send(QStringLiteral("video:1"));
    // The window shows the form once the section has changed (a later turn of its event loop).
    ASSERT_TRUE(fova.waitState([](const QJsonObject& s) { return s["bolum"].toString() == QStringLiteral("organize"); }));
    // Sent only after the section has been seen in a snapshot; sent together with the choices, it
    // could draw the section shown before.
    fova.send(QStringLiteral("cek:") + png);
    ASSERT_TRUE(fovatest::spinUntil([&] { return QFile::exists(png); }, 15000)) << fova.stderrText().toStdString();
    EXPECT_TRUE(drawn(QImage(png)));
    fova.send(QStringLiteral("klasorle"));
    // The program is idle before the command as well, so the presence of "plan" is what shows that
    // the job has run.
    const auto planned = fova.waitState([](const QJsonObject& s) { return idle(s) && s.contains("plan"); }, 60000);
    ASSERT_TRUE(planned);
    const QJsonObject plan = (*planned)["plan"].toObject();
    EXPECT_EQ(plan["baslik"].toString(), QStringLiteral("Tarihe göre klasörlere taşı"));
    const QStringList lines = texts(plan["ornek"]);
    // Every scanned file must have its line. Without this check an empty list would pass the loop
    // below unseen.
    ASSERT_EQ(lines.size(), datesfolder::kFiles);
    int videos = 0;
    for (const QString& line : lines) {
        SCOPED_TRACE(line.toStdString());
        const QStringList sides = line.split(QStringLiteral(" -> "));
        // An assertion rather than an expectation, because both sides are read by index below.
        ASSERT_EQ(sides.size(), 2);
        const QString& name = sides.at(0);
        const QDateTime date = dates.value(name);
        // Also catches a name in the plan that the scan did not report: value() gives an invalid
        // date for it.
        ASSERT_TRUE(date.isValid());
        const bool video = name.endsWith(QStringLiteral(".mp4"));
        videos += video;
        // For 1 June 2021 a photo "x.jpg" gives "/2021/06-01/x.jpg" and a video "x.mp4" gives
        // "/Videolar/2021/06-01/x.mp4". The name itself must stay unchanged.
        const QString tail = (video ? QStringLiteral("/Videolar") : QString()) +
                             date.toString(QStringLiteral("/yyyy/MM-dd/")) + name;
        EXPECT_TRUE(sides.at(1).endsWith(tail)) << tail.toStdString();
        // The target stays inside the source folder; the added slash keeps a neighbour such as
        // "foto2" from matching.
        EXPECT_TRUE(sides.at(1).startsWith(photos + QLatin1Char('/')));
    }
    // Shows that the branch for videos was really taken, and for one file only.
    EXPECT_EQ(videos, 1);
    fova.stop();
}
