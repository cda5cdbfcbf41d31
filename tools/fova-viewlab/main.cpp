// fova-viewlab: shows one view on one fixture engine state, drives it as a user would and writes what
// it shows (a PNG) and holds (a JSON state), so views can be tried, tested and photographed without
// the whole program.
//
//   fova-viewlab --view NAME [--fixture F] [--size 950x720] [--rtl] [--dark] [--answer-folder DIR]
//                [--do ACTION]… [--grab PNG] [--state JSON] [--keep]
//
// Exit status: 0 done; 2 for a bad argument (an unknown option, view, fixture, action or object);
// 1 when something failed (a fixture that could not be built, wait-idle timing out, a file not written).
// The run keeps everything in a temporary folder of its own (settings, journal, fixture files, the
// Trash, the cache), removed at the end unless --keep is given (its path is then printed on
// stderr); prompts are scripted and the desktop only records what it was asked to open.
#include "fova-viewlab/fixtures/labengines.h"
#include "fova-viewlab/fixtures/labfixtures.h"
#include "lab.h"
#include "labactions.h"
#include "labstate.h"
#include "platform/desktop/desktop.h"
#include "support/palettes.h"
#include "ui/kit/urlopener.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QJsonObject>
#include <QLocale>
#include <QStyleFactory>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int kBadArgument = 2;
constexpr int kFailed = 1;

struct Options {
    QString view;
    QString fixture = QStringLiteral("empty");
    QSize size{950, 720};
    bool rtl = false;
    bool dark = false;
    bool keep = false;
    QString answerFolder;
    QStringList actions;
    QString grab;
    QString state;
};

void say(const QString& text)
{
    std::fprintf(stderr, "fova-viewlab: %s\n", qPrintable(text));
}

int usage(const QString& why)
{
    say(why);
    std::fprintf(stderr, "usage: fova-viewlab --view NAME [--fixture F] [--size 950x720] [--rtl] [--dark]\n"
                         "                    [--answer-folder DIR] [--do ACTION]... [--grab PNG] [--state JSON] [--keep]\n");
    return kBadArgument;
}

// Parses argv by hand: the environment must be set before the application object exists.
std::optional<Options> parse(int argc, char** argv, QString* error)
{
    Options o;
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        auto value = [&]() -> std::optional<QString> {
            if (i + 1 >= argc)
                return std::nullopt;
            return QString::fromLocal8Bit(argv[++i]);
        };
        std::optional<QString> v;
        if (a == QLatin1String("--rtl")) {
            o.rtl = true;
            continue;
        }
        if (a == QLatin1String("--dark")) {
            o.dark = true;
            continue;
        }
        if (a == QLatin1String("--keep")) {
            o.keep = true;
            continue;
        }
        if (!a.startsWith(QLatin1String("--")) || !(v = value())) {
            *error = QStringLiteral("unexpected argument \"%1\"").arg(a);
            return std::nullopt;
        }
        if (a == QLatin1String("--view")) {
            o.view = *v;
        } else if (a == QLatin1String("--fixture")) {
            o.fixture = *v;
        } else if (a == QLatin1String("--size")) {
            const QStringList wh = v->split(QLatin1Char('x'));
            bool okW = false, okH = false;
            const int w = wh.value(0).toInt(&okW), h = wh.value(1).toInt(&okH);
            if (wh.size() != 2 || !okW || !okH || w < 100 || h < 100 || w > 8000 || h > 8000) {
                *error = QStringLiteral("--size wants WIDTHxHEIGHT, not \"%1\"").arg(*v);
                return std::nullopt;
            }
            o.size = {w, h};
        } else if (a == QLatin1String("--answer-folder")) {
            o.answerFolder = QDir(*v).absolutePath();
        } else if (a == QLatin1String("--do")) {
            o.actions << *v;
        } else if (a == QLatin1String("--grab")) {
            o.grab = QDir(*v).absolutePath();
        } else if (a == QLatin1String("--state")) {
            o.state = QDir(*v).absolutePath();
        } else {
            *error = QStringLiteral("unknown option \"%1\"").arg(a);
            return std::nullopt;
        }
    }
    if (o.view.isEmpty()) {
        *error = QStringLiteral("--view is missing");
        return std::nullopt;
    }
    return o;
}

// Points the user folders into root, so nothing of the run reaches the user's own settings, data or
// Trash. The real cache is remembered first: the unpacked sample images are found through it.
void isolate(const QString& root)
{
    if (qEnvironmentVariableIsEmpty("FOVA_REAL_CACHE")) {
        const QString xdg = qEnvironmentVariable("XDG_CACHE_HOME");
        qputenv("FOVA_REAL_CACHE", (xdg.isEmpty() ? QDir::homePath() + QStringLiteral("/.cache") : xdg).toUtf8());
    }
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
        const QString dir = root + QLatin1Char('/') + QString::fromLatin1(name).toLower();
        QDir().mkpath(dir);
        qputenv(name, dir.toUtf8());
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QString error;
    const auto options = parse(argc, argv, &error);
    if (!options)
        return usage(error);

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir root(QDir::tempPath() + QStringLiteral("/fova-viewlab-XXXXXX"));
    if (!root.isValid()) {
        say(QStringLiteral("no temporary folder"));
        return kFailed;
    }
    isolate(root.path());
    if (options->keep) {
        root.setAutoRemove(false);
        say(QStringLiteral("kept %1").arg(root.path()));
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Fova"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // The fixed font of the widget tests, so pictures of one machine match another's.
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    if (options->rtl)
        QApplication::setLayoutDirection(Qt::RightToLeft);
    if (options->dark)
        QApplication::setPalette(fovatest::darkPalette());

    LabEngines engines(root.path());
    engines.prompts.answerFolder = options->answerFolder;
    desktop::RecordingDesktop desktop;
    QJsonArray opened;
    // The scripted prompts and the recorders stand in for the real ones for the whole run.
    struct StandIns {
        StandIns(LabEngines& e, desktop::RecordingDesktop& d, QJsonArray& opened)
        {
            prompts::install(&e.prompts);
            desktop::install(&d);
            urlopener::setHook([&opened](const QUrl& url) {
                opened << url.toString();
                return true;
            });
        }
        ~StandIns()
        {
            urlopener::setHook({});
            desktop::install(nullptr);
            prompts::install(nullptr);
        }
    } standIns(engines, desktop, opened);
    auto openedSoFar = [&] {
        QJsonArray all = opened;
        for (const QUrl& u : desktop.openedUrls)
            all << u.toString();
        for (const auto& l : desktop.launches)
            all << (l.entry.name + QLatin1Char(' ') + (l.url ? l.url->toString() : QString()));
        return all;
    };

    int status = 0;
    {
        const LabFixtures::Outcome built = LabFixtures::build(options->fixture, engines, &error);
        if (built != LabFixtures::Outcome::built) {
            say(error);
            return built == LabFixtures::Outcome::badArgument ? kBadArgument : kFailed;
        }
        Lab lab(engines, options->size);
        if (!lab.show(options->view, &error)) {
            say(error);
            return kBadArgument;
        }
        auto writeState = [&](const QString& file, QString* why) {
            const labstate::Inputs in{options->view, options->fixture, openedSoFar()};
            return labstate::write(QDir(file).absolutePath(), labstate::snapshot(lab, engines, in), why);
        };
        for (const QString& action : options->actions) {
            const auto result = labactions::run(action, lab, engines, writeState, &error);
            if (result != labactions::Result::done) {
                say(error);
                status = result == labactions::Result::badArgument ? kBadArgument : kFailed;
                break;
            }
        }
        if (status == 0 && !options->grab.isEmpty() && !lab.grab(options->grab, &error)) {
            say(error);
            status = kFailed;
        }
        if (!options->state.isEmpty() && !writeState(options->state, &error)) {
            say(error);
            status = status ? status : kFailed;
        }
    }
    return status;
}
