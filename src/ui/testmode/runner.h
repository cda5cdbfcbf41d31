#pragma once

#include "ui/engines.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>

namespace testmode {

class WindowTracker;

// A command text split into its word and its argument.
struct Split {
    QString word;
    QString argument;
    friend bool operator==(const Split&, const Split&) = default;
};

// Colons at the start are skipped; the word runs to the next ":", the argument is all after it
// (further colons included), empty without one. ":tara" → tara, ""; "hedef:/a:b" → hedef, "/a:b".
Split split(const QString& command);

// The test mode's command runner. Each text is split, its word looked up exactly (case included)
// and the command run with the argument on the UI thread; matched or not, the text schedules a
// snapshot of its own kSnapshotDelayMs later (never coalesced). Commands only start jobs; the
// engines write a snapshot when their jobs end. Nothing is reported to the sender: the state file
// shows the outcome.
//
// Adding a command is one registration, in the file of its group (see commands.h):
//     runner.add(QStringLiteral("tara"), [&runner](const QString&) { runner.engines().library.scan(); });
class Runner : public QObject {
    Q_OBJECT
public:
    using Command = std::function<void(const QString& argument)>;
    static constexpr int kSnapshotDelayMs = 300;

    // Every command of commands.h is registered. The engines and the tracker must outlive it;
    // snapshots go to `stateFile`.
    Runner(const Engines& engines, WindowTracker& windows, QString stateFile, QObject* parent = nullptr);

    // Registers (or replaces) the command for `word`.
    void add(const QString& word, Command command);

    void run(const QString& text);
    // Writes the snapshot now (errors ignored), then emits dumped().
    void dump();

    const Engines& engines() const { return engines_; }
    WindowTracker& windows() const { return windows_; }
    QString stateFile() const { return stateFile_; }

Q_SIGNALS:
    void dumped();

private:
    Engines engines_;
    WindowTracker& windows_;
    QString stateFile_;
    QHash<QString, Command> commands_;
};

}  // namespace testmode
