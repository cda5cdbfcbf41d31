#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// One measure of fova-bench-views: ours and its yardstick timed in the same process, each result a
// line on stdout, the ratio (ours / yardstick) and its goal the last line. A measure registers from
// its own .cpp with a static Measure::Registration; it returns 0 when the goal is met, 1 when not.
struct Measure {
    struct Options {
        int items = 100000;  // synthetic items in the engine
        int rounds = 0;      // 0: the measure's own default
    };
    using Run = std::function<int(const Options&)>;

    static void add(const QString& name, Run run);
    static const Run* find(const QString& name);
    static QStringList names();

    struct Registration {
        Registration(const QString& name, Run run) { add(name, std::move(run)); }
    };
};

namespace benchviews {

// The median of the samples (which it sorts).
double median(QList<double>& samples);
// Prints "<what>: <value> <unit>".
void report(const char* what, double value, const char* unit);
// Prints the ratio line: "ratio <what> (goal <= <goal>): <value>"; true when it is met.
bool ratio(const char* what, double ours, double yardstick, double goal);

}  // namespace benchviews
