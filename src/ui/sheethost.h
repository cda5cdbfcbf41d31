#pragma once

#include "ui/photosport.h"

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QSize>

#include <functional>
#include <optional>

class Library;
class QWidget;
struct Engines;

// The sheets presented over a window while an engine holds something to confirm: the folder plan
// (Library::plan), the Photos deletion and album plans (the port's deletePlanSize(), albumPlan()).
// A sheet registers its factory from its own .cpp with a static SheetHost::Registration (the same
// linking rule as SectionViews).
//
// An instance presents them over its window (the main window, the view lab): while a value is
// pending it builds one window-modal QDialog from the kind's factory, laid out in uiDirection(),
// and opens it with open(), never exec(); one sheet at a time, in the order plan, delete, album (a
// kind with neither a factory nor a placeholder is passed over). Rejecting it (Escape, the close
// box, "Vazgeç") clears that value; the value cleared elsewhere hides the dialog and frees it with
// deleteLater(), so a handler of the dialog that caused it still runs on a live object; a new value
// while one is shown rebuilds the dialog. The dialog reads the pending value when it is built; it
// never clears it on its own. Until the plan sheet registers, the plan has a placeholder: the
// title, the step count, "Vazgeç" (Escape) and "Uygula" (Return), which calls Library::apply.
// UI thread.
class SheetHost : public QObject {
    Q_OBJECT
public:
    enum class Kind { plan, photosDelete, photosAlbum };
    using Factory = std::function<QDialog*(const Engines& engines, QWidget* parent)>;

    static void setFactory(Kind kind, Factory factory);
    // The kind's factory; empty when none is registered.
    static Factory factory(Kind kind);

    struct Registration {
        Registration(Kind kind, Factory factory) { setFactory(kind, std::move(factory)); }
    };

    // Presents the sheets of lib and photos over window. `engines` gives the engines a factory is
    // called with; it is asked only when a sheet is built. Looks at the pending values at once.
    SheetHost(Library& lib, PhotosPort& photos, std::function<Engines()> engines, QWidget* window,
              QObject* parent = nullptr);
    // Hides and frees the open sheet.
    ~SheetHost() override;

    // The open sheet and its kind; null and nothing while none is open.
    QDialog* sheet() const { return sheet_.data(); }
    std::optional<Kind> shownKind() const { return sheet_ ? shown_ : std::nullopt; }

    // The plan placeholder's fixed size.
    static constexpr QSize kPlaceholderSize{440, 190};

private:
    void handlePlanChanged();
    void handlePhotosChanged();
    // Shows the first pending kind's sheet; `rebuild` is the kind whose value was replaced.
    void present(std::optional<Kind> rebuild);
    bool pending(Kind kind) const;
    void clear(Kind kind);
    void closeSheet();
    QDialog* build(Kind kind);
    QDialog* planPlaceholder();

    Library& lib_;
    PhotosPort& photos_;
    std::function<Engines()> engines_;
    QPointer<QWidget> window_;
    QPointer<QDialog> sheet_;
    std::optional<Kind> shown_;
    // The Photos values the open sheet was built for: the port tells no more than that it changed.
    std::optional<qint64> shownDelete_;
    std::optional<QList<PhotosPort::AlbumLine>> shownAlbum_;
};
