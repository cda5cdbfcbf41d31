// fova-bench-views: the views' performance measures, each timed against a yardstick in one process.
//   fova-bench-views MEASURE [--items N] [--rounds N]
// bench/views/run starts it on the offscreen platform.
#include "measure.h"

#include <QApplication>
#include <QFont>
#include <QHash>
#include <QStyleFactory>

#include <algorithm>
#include <cstdio>

namespace {

QHash<QString, Measure::Run>& table()
{
    static QHash<QString, Measure::Run> t;
    return t;
}

}  // namespace

void Measure::add(const QString& name, Run run)
{
    table().insert(name, std::move(run));
}

const Measure::Run* Measure::find(const QString& name)
{
    const auto it = table().constFind(name);
    return it == table().constEnd() ? nullptr : &*it;
}

QStringList Measure::names()
{
    QStringList n = table().keys();
    n.sort();
    return n;
}

namespace benchviews {

double median(QList<double>& samples)
{
    if (samples.isEmpty())
        return 0;
    std::sort(samples.begin(), samples.end());
    const qsizetype n = samples.size();
    return n % 2 ? samples.at(n / 2) : (samples.at(n / 2 - 1) + samples.at(n / 2)) / 2;
}

void report(const char* what, double value, const char* unit)
{
    std::printf("%s: %s %s\n", what, QString::number(value, 'f', 2).toUtf8().constData(), unit);
    std::fflush(stdout);
}

bool ratio(const char* what, double ours, double yardstick, double goal)
{
    const double r = yardstick > 0 ? ours / yardstick : 0;
    std::printf("ratio %s (goal <= %s): %s\n", what, QString::number(goal, 'f', 2).toUtf8().constData(),
                QString::number(r, 'f', 3).toUtf8().constData());
    std::fflush(stdout);
    return r <= goal;
}

}  // namespace benchviews

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty() || !Measure::find(args.first())) {
        std::fprintf(stderr, "usage: fova-bench-views MEASURE [--items N] [--rounds N]; measures: %s\n",
                     Measure::names().join(QStringLiteral(", ")).toUtf8().constData());
        return 2;
    }
    Measure::Options options;
    for (qsizetype i = 1; i + 1 < args.size(); i += 2) {
        bool ok = false;
        const int v = args.at(i + 1).toInt(&ok);
        if (!ok || v <= 0) {
            std::fprintf(stderr, "%s wants a positive number\n", args.at(i).toUtf8().constData());
            return 2;
        }
        if (args.at(i) == QLatin1String("--items"))
            options.items = v;
        else if (args.at(i) == QLatin1String("--rounds"))
            options.rounds = v;
        else {
            std::fprintf(stderr, "unknown option %s\n", args.at(i).toUtf8().constData());
            return 2;
        }
    }
    return (*Measure::find(args.first()))(options);
}
