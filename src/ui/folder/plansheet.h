#pragma once

#include "core/library/plan.h"
#include "ui/kit/sheetdialog.h"

#include <QSize>

class Library;
class PlanStepsModel;
class QAbstractItemView;
class QToolButton;

// The review of a pending folder plan (Library::plan), registered with SheetHost as the plan's
// sheet: the plan's title and counts, its first 2000 steps (PlanStepsModel), what it skips and why
// (a disclosure, collapsed at first, listing the first 300), the safety note, "Vazgeç" (Escape,
// rejects) and "Uygula (N)" (Return), which hands the plan to Library::apply. The engine clears the
// plan before it starts, and the host then closes and frees the sheet; the sheet itself changes
// nothing on disk and never clears the plan.
//
// One sheet shows one plan, copied when built: the host builds a new sheet for a new plan. Its parts
// are named "planSheet" and "planSheet.{title,subtitle,steps,more,skipped,skippedList,cancel,apply}";
// "apply" carries the dynamic property "tint" ("red" when the first step goes to the Trash, else
// "blue"). UI thread.
class PlanSheet : public SheetDialog {
    Q_OBJECT
public:
    static constexpr QSize kSize{780, 560};
    static constexpr int kMaxSkippedLines = 300;

    PlanSheet(Library& lib, const Plan& plan, QWidget* parent = nullptr);

    // The counts joined by " · ", and the skipped count: "2 taşınacak · 1 Çöp Kutusu'na gidecek · 3 atlanacak".
    static QString subtitle(const Plan& plan);

    const PlanStepsModel* stepsModel() const { return model_; }

private:
    QWidget* makeHeader();
    QWidget* makeSkipped();
    QWidget* makeSafetyNote();
    void setSkippedShown(bool shown);

    Library& lib_;
    Plan plan_;
    PlanStepsModel* model_ = nullptr;
    QToolButton* skippedToggle_ = nullptr;
    QAbstractItemView* skippedList_ = nullptr;
};
