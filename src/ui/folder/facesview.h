#pragma once

#include "core/library/mediagroup.h"
#include "ui/kit/sheetdialog.h"

#include <QPointer>
#include <QWidget>

class Gate;
class GroupsGrid;
class Library;
class QLineEdit;
class QPushButton;
class ThumbCache;

// "Kişiye ad ver": the name field ("nameDialog.name", filled with the person's title), "Vazgeç" and
// "Kaydet" ("nameDialog.save", the default). Kaydet with a non-empty name (blanks are a name, as
// typed) renames the person in the library; with an empty one it only closes. Window-modal, opened
// with open(); it deletes itself when closed. objectName "nameDialog". UI thread.
class NameDialog : public SheetDialog {
    Q_OBJECT
public:
    NameDialog(const MediaGroup& person, Library& lib, QWidget* parent);

    QLineEdit* field() const { return name_; }

private:
    void save();

    MediaGroup person_;
    Library& lib_;
    QLineEdit* name_;
};

// The view of the faces section: a Gate ("Yüzleri Bul" runs the library's face job) until the faces
// have been looked for, then the persons' GroupsGrid, each with "Ad Ver…" opening the NameDialog.
// Follows the library's face flag and person groups through one coalesced refresh. Registered with
// SectionViews for Section::faces. The engines must outlive the view. UI thread.
class FacesView : public QWidget {
    Q_OBJECT
public:
    FacesView(Library& lib, ThumbCache& thumbs, QWidget* parent = nullptr);

    Gate* gate() const { return gate_; }
    // The grid; null until the faces have been looked for.
    GroupsGrid* grid() const { return grid_; }
    // The open name dialog, or null.
    NameDialog* nameDialog() const { return dialog_; }

    void rename(const MediaGroup& person);

private:
    void refresh();

    Library& lib_;
    ThumbCache& thumbs_;
    Gate* gate_;
    GroupsGrid* grid_ = nullptr;
    QPointer<NameDialog> dialog_;
};
