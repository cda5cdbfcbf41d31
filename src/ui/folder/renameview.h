#pragma once

#include "ui/folder/formpage.h"

#include <QList>
#include <QStringList>

class Library;
class ProminentButton;
class QLineEdit;
class RefreshCoalescer;
class SampleRow;

// The rename screen (section rename): the engine's name template in a monospaced field (every
// keystroke sets renameTemplate; an engine change sets the field only when its text differs, so
// the cursor stays where it was), five presets that replace the whole template, the token help,
// the new names of the first six files as Library::renamed gives them (the numbering of clashes is
// the plan's and is not shown), and "Önizle…", which asks the engine for the rename plan. Named
// parts: rename.{template,preview}, rename.preset0…4, rename.row0…5 (.name, .new). The engine must
// outlive the view. UI thread.
class RenameView : public FormPage {
    Q_OBJECT
public:
    explicit RenameView(Library& lib, QWidget* parent = nullptr);

    static constexpr int kRows = 6;
    // The five preset templates, in button order.
    static const QStringList& presets();

private:
    void refresh();
    void refreshRows();

    Library& lib_;
    QLineEdit* template_;
    QList<SampleRow*> rows_;
    ProminentButton* preview_;
    RefreshCoalescer* coalescer_;
};
