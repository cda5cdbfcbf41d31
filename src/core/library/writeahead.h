#pragma once

#include "core/library/plan.h"

#include <QSet>
#include <QString>
#include <QUuid>

// The journal record of one apply while it runs, so that a run killed at any point leaves every
// file it moved, copied or trashed in the history. Before the first step the intent
// "<ID>.niyet" (every planned step with the identity of its source, and the target folders missing
// then) and the record "<ID>.json" in its finished form without steps are written; the record is
// rewritten with the steps done so far at least every second and every 500 steps, and once at the
// end, when the intent goes. All writes go through storedfile. While the run lives its intent is
// locked (flock), so that a settle in this or another process leaves it alone.
//
// Used on the thread that runs the executor; touches no Journal object.
class WriteAhead {
public:
    explicit WriteAhead(QString journalFolder);
    ~WriteAhead();
    WriteAhead(const WriteAhead&) = delete;
    WriteAhead& operator=(const WriteAhead&) = delete;

    // Writes the intent and the empty record. 0 when both are on disk, else the errno value: then
    // no step may run.
    int begin(const Operation& op, const QList<Step>& planned);
    // After each step with the operation so far and the number of planned steps handled: the record
    // is rewritten when 500 steps or a second have passed since it last was. A failed rewrite is
    // remembered; the run goes on (the intent still covers the steps).
    void stepped(const Operation& op, qsizetype handled);
    // The finished operation: the record in its final form, then the intent goes. 0 or the errno
    // value; on failure the intent stays, so the next settle rebuilds the record from the disk.
    int finish(const Operation& op);

    bool started() const { return started_; }
    // The error of begin() or finish(); 0 when the run is (being) recorded.
    int error() const { return error_; }

    static constexpr qsizetype kEverySteps = 500;
    static constexpr qint64 kEveryMs = 1000;

private:
    int writeRecord(const Operation& op);

    QString folder_;
    QString intent_;
    int lock_ = -1;
    bool started_ = false;
    int error_ = 0;
    qsizetype lastHandled_ = 0;
    qint64 lastWriteMs_ = 0;
};

namespace writeahead {

// Settles every intent in `folder` whose run ended without finishing (killed, crashed, power
// lost): each planned step the record does not hold is looked for on the disk. A move or rename
// counts as done when its source is gone and its target (or a numbered variant of it) holds the
// source's file, a copy when its target holds a file of the source's size and time, a trash when
// the file lies in the Trash under a record of its old place; a cross-volume move cut off between
// its copy and the removal of its source counts as the copy it made. Folders missing at the start
// that exist now become created folders. The record is then written in its finished form and the
// intent removed. An intent or record that cannot be read is moved aside. Intents of runs still
// going are left alone; their ids are returned, so that their records are not listed yet.
// Blocking; any thread.
QSet<QUuid> settle(const QString& folder);

// The file name of an operation's intent in the journal folder.
QString intentName(const QUuid& id);

}  // namespace writeahead
