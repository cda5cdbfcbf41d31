#pragma once

#include "ui/folder/formpage.h"

#include <QList>

class ElidedLabel;
class Header;
class Library;
class ProminentButton;
class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QPushButton;
class RefreshCoalescer;
class SampleRow;

// The organise-by-date screen (section organize): move or copy, the date-folder layout, videos in a
// tree of their own and the destination, each a setting of the engine (orgCopy, orgFormat,
// orgVideosApart, orgDest) that the view sets on a user's choice and follows on the engine's
// change; then where the first four files would go (folderPath), and "Önizle…", which asks the
// engine for the organise plan (the main window shows it in the plan sheet). "Başka Klasör…" asks
// the engine's prompts for the destination, after the click's turn, and touches the view no more:
// a destination inside a Photos library, as written or with its links resolved, is refused with the
// flashed "Fotoğraflar arşivi hedef olamaz.". Named parts: organize.{move,copy,videosApart,dest,
// inPlace,other,preview}, organize.format.<raw value>, organize.sample0…3 (.name, .path, .note).
// The engine must outlive the view. UI thread.
class OrganizeView : public FormPage {
    Q_OBJECT
public:
    explicit OrganizeView(Library& lib, QWidget* parent = nullptr);

    static constexpr int kSamples = 4;

    // The destination question as "Başka Klasör…" asks it, on its own: what the view runs queued.
    static void chooseDestination(Library& lib);

private:
    void refresh();

    Library& lib_;
    Header* header_;
    QButtonGroup* operation_;
    QButtonGroup* format_;
    QCheckBox* videosApart_;
    ElidedLabel* dest_;
    QPushButton* inPlace_;
    QList<SampleRow*> samples_;
    ProminentButton* preview_;
    RefreshCoalescer* coalescer_;
};
