#pragma once

#include "core/library/plan.h"

#include <QWidget>

class EmptyView;
class HistoryModel;
class Journal;
class Library;
class QStackedWidget;
class RecyclingList;

// The view of the history section: its header ("Her işlem günlüğe yazılır; buradan geri
// alabilirsin"), then "Henüz bir işlem yapılmadı." while the journal is empty, else the journal's
// operations newest first ("history.list", a RecyclingList of HistoryRow). A row undoes its
// operation through the library (while no job runs), shows its report, or forgets it in the
// journal. Follows the journal's operations and the library's busy text through one coalesced
// refresh. Registered with SectionViews for Section::history. Both engines must outlive the view.
// UI thread.
class HistoryView : public QWidget {
    Q_OBJECT
public:
    HistoryView(Journal& journal, Library& lib, QWidget* parent = nullptr);

    // The symbol of an operation by its first step: "folder" (move, or no steps), "doc.on.doc"
    // (copy), "trash", "character.cursor.ibeam" (rename).
    static QString icon(const Operation& op);

    // Writes the operation's report (OperationReport) and opens it with the desktop's handler
    // (urlopener); the library flashes "Rapor yazılamadı." when it could not be written, and opens
    // nothing.
    void showDetails(const Operation& op);

    RecyclingList* list() const { return list_; }

private:
    void refresh();

    Journal& journal_;
    Library& lib_;
    HistoryModel* model_;
    QStackedWidget* pages_;
    EmptyView* empty_;
    RecyclingList* list_;
};
