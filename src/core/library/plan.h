#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QUuid>

#include <optional>

// One file action of a plan or an operation.
struct Step {
    enum class Action { move, copy, trash, rename };

    QUuid id = QUuid::createUuid();
    Action action = Action::move;
    QString from;                 // absolute path of the file before the step
    std::optional<QString> to;    // target path; for trash: the file's place in the Trash once done
    std::optional<QString> note;  // the planner's remark, carried unchanged

    friend bool operator==(const Step&, const Step&) = default;

    static QString actionText(Action a);                        // "move", "copy", "trash", "rename"
    static std::optional<Action> actionFromText(const QString& t);  // exact texts only
};

size_t qHash(const Step& s, size_t seed = 0);
inline size_t qHash(Step::Action a, size_t seed = 0) { return qHash(Step::actionText(a), seed); }

// What a step's file was when the plan was made. A step whose file differs when it runs is skipped
// ("dosya plandan sonra değişti").
struct FileCheck {
    qint64 size = 0;
    QDateTime modified;           // UTC, as the scan read it
    std::optional<QString> twin;  // trash of an exact copy: the file must still have this file's SHA-256
};

// A prepared, not yet executed list of steps awaiting review. No equality; never stored.
struct Plan {
    struct Skip {
        QString name;    // file name
        QString reason;  // localised reason
    };

    QUuid id = QUuid::createUuid();
    QString title;
    QList<Step> steps;
    QList<Skip> skipped;
    std::optional<QString> destination;  // folder path
    qint64 totalBytes = 0;
    QStringList root;                    // folders the sheet shortens paths against
    QHash<QUuid, FileCheck> checks;      // by step id; steps without one are not checked
};

// An applied plan as the journal keeps it.
struct Operation {
    QUuid id = QUuid::createUuid();
    QDateTime date;               // UTC, whole seconds when read back from the journal
    QString title;
    QList<Step> steps;            // the steps that succeeded, `to` as actually used
    qint64 skipped = 0;
    QStringList failed;           // "name: reason"
    bool undone = false;
    QStringList createdDirs;      // folder paths, longest first

    friend bool operator==(const Operation&, const Operation&) = default;
};

size_t qHash(const Operation& o, size_t seed = 0);
