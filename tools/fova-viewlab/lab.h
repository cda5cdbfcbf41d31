#pragma once

#include "core/library/section.h"

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <QSize>
#include <QString>

#include <optional>

#include <memory>

class LabEngines;
class RefreshCoalescer;
class SheetHost;

// The view lab's window: one view at a time over the lab's engines, in a window of the given size.
// Like the main window it follows the library's section (the new section's registered view, or a
// placeholder with its header, swapped on the next event-loop turn with the old view freed by
// deleteLater) and presents the pending plans through SheetHost. UI thread.
class Lab : public QObject {
    Q_OBJECT
public:
    Lab(LabEngines& engines, QSize size);
    ~Lab() override;

    // Shows a view by name: a section's raw value with a registered view, else a lab page
    // ("markbar", "gate:similar"). False, with the reason, for an unknown name.
    bool show(const QString& name, QString* error);

    QWidget* window() const;
    QWidget* view() const { return view_; }
    QDialog* sheet() const;

    // The widget of that objectName in the window, the open sheet or another visible window (a menu);
    // a visible one before a hidden one. Null when there is none.
    QWidget* find(const QString& objectName) const;
    // The widgets whose state the lab reports: every named widget of those windows.
    QList<QWidget*> namedWidgets() const;

    // Lets queued work, zero timers and deferred deletions run.
    static void settle();
    // The open sheet, else another dialog window that is shown (a preview), else the window, as a PNG,
    // with the open menus painted in; false with the reason.
    bool grab(const QString& path, QString* error);

private:
    QList<QWidget*> windows() const;
    void setView(QWidget* view);
    void followSection();

    LabEngines& engines_;
    std::unique_ptr<QWidget> window_;
    QPointer<QWidget> view_;
    std::optional<Section> shownSection_;
    RefreshCoalescer* sectionSwap_;
    std::unique_ptr<SheetHost> sheets_;  // once the window is up
};
