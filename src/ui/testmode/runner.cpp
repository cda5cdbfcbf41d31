/*
 * Command texts are split into word and argument and dispatched through a hash that the
 * constructor fills. A handler runs before the delayed snapshot is scheduled. Dumping reads the
 * engines and window numbers at that moment and signals only after the write attempt.
 */
#include "ui/testmode/runner.h"

#include "ui/testmode/commands.h"
#include "ui/testmode/snapshot.h"
#include "ui/testmode/windowtracker.h"

#include <QTimer>

namespace testmode {

Split split(const QString& command)
{
    qsizetype start = 0;
    while (start < command.size() && command.at(start) == QLatin1Char(':'))
        ++start;
    const qsizetype colon = command.indexOf(QLatin1Char(':'), start);
    if (colon < 0)
        return {command.mid(start), QString()};
    return {command.mid(start, colon - start), command.mid(colon + 1)};
}

Runner::Runner(const Engines& engines, WindowTracker& windows, QString stateFile, QObject* parent)
    : QObject(parent), engines_(engines), windows_(windows), stateFile_(std::move(stateFile))
{
    addCommands(*this);
}

void Runner::add(const QString& word, Command command)
{
    commands_.insert(word, std::move(command));
}

void Runner::run(const QString& text)
{
    const Split s = split(text);
    if (const auto it = commands_.constFind(s.word); it != commands_.constEnd())
        (*it)(s.argument);
    // Bound to this runner: destroyed within the delay, it gets no late dump.
    QTimer::singleShot(kSnapshotDelayMs, this, &Runner::dump);
}

void Runner::dump()
{
    write(stateFile_, snapshot(engines_, windows_.ids()));
    Q_EMIT dumped();
}

}  // namespace testmode
