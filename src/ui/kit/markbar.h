#pragma once

#include "ui/kit/markbarbase.h"

class Library;

// The folder-mode mark bar over Library::marked. Status: "Silmek istediklerine tıkla" with nothing
// marked, else the count and the byte text of the summed sizes of the marked items the engine still
// knows ("2 dosya işaretli · 4 KB"; an id whose item left the list counts but adds no size). The
// trash button asks Library::makeTrashPlan with the marked ids in ascending order (a set has no
// order of its own) and the given title; the main window then shows the plan sheet. Follows the
// marks, the items and byID. The engine must outlive the bar.
class MarkBar : public MarkBarBase {
    Q_OBJECT
public:
    MarkBar(Library& lib, QWidget* extra, const QString& trashTitle, QWidget* parent = nullptr);

    // The marked ids in the order the plan gets them.
    static QList<qint64> sortedMarks(const Library& lib);

protected:
    qint64 markedCount() const override;
    QString statusText() const override;
    void clearMarks() override;
    void trashMarked() override;

private:
    Library& lib_;
    QString trashTitle_;
};
