#pragma once

#include <functional>

class QDialog;
class QWidget;
struct Engines;

// The sheets presented over the window while an engine holds something to confirm: the folder plan
// (Library::plan), later the Photos deletion and album plans. A sheet registers its factory from
// its own .cpp with a static SheetHost::Registration (the same linking rule as SectionViews).
//
// What a host does with a factory (the main window, and the view lab alike): while the pending
// value is set it builds one window-modal QDialog from the factory and opens it with open(), never
// exec(); one sheet at a time, in the order plan, delete, album. Rejecting it (Escape, the close
// box, "Vazgeç") clears that value; the value cleared elsewhere closes the dialog and frees it with
// deleteLater(); a new value while one is open rebuilds the dialog. The dialog reads the pending
// value when it is built; it never clears it on its own. UI thread.
class SheetHost {
public:
    enum class Kind { plan, photosDelete, photosAlbum };
    using Factory = std::function<QDialog*(const Engines& engines, QWidget* parent)>;

    static void setFactory(Kind kind, Factory factory);
    // The kind's factory; empty when none is registered.
    static Factory factory(Kind kind);

    struct Registration {
        Registration(Kind kind, Factory factory) { setFactory(kind, std::move(factory)); }
    };
};
