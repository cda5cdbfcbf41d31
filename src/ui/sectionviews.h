#pragma once

#include "core/library/section.h"

#include <functional>

class QWidget;
struct Engines;

// Which view the detail area shows for a section. A view registers itself from its own .cpp with a
// static SectionViews::Registration, so adding a view edits no host; a host (the main window, the
// view lab) asks factory() whenever it shows a section and owns what the factory returns. Sections
// without a registration get the host's placeholder. Registration runs during static
// initialisation; lookups on the UI thread.
//
// The linker keeps a static library's object file only when something refers to it, and nothing
// refers to a view's registration: an executable that hosts views links fova_ui whole
// (fova_link_ui_whole in cmake/fova.cmake).
//
// Rules every registered view keeps:
// - engines by reference (from Engines), never through shared(); the engine signals it follows
//   feed one RefreshCoalescer, so a burst of changes is one refresh;
// - a user action calls the engine's setter; an engine change (its NOTIFY) updates the widget under
//   a QSignalBlocker, so it does not echo back;
// - data (file, person, group and plan names, messages) is plain text: PlainLabel or FitLabel,
//   plainTip() for tooltips, menuText() for menu entries (plaintext.h);
// - a handler that opens a dialog runs queued, with the engine as the context object
//   (QMetaObject::invokeMethod(&lib, …, Qt::QueuedConnection)), and touches no member of the view
//   afterwards: a nested dialog loop can delete the view;
// - interactive widgets carry the objectName "view.part" (tests and the view lab find them by it);
// - windows and sheets take their layout direction from uiDirection().
class SectionViews {
public:
    // Builds the view of `section` (one factory may serve several sections) under parent.
    using Factory = std::function<QWidget*(const Engines& engines, Section section, QWidget* parent)>;

    // Registers (or replaces) the section's view.
    static void set(Section section, Factory factory);
    // The section's factory; empty when none is registered.
    static Factory factory(Section section);
    static bool has(Section section);

    // The welcome view, shown for every folder section but history while there is no source
    // folder; the factory is told the current section. Empty until one is registered.
    static void setWelcome(Factory factory);
    static Factory welcome();

    // What a host shows for a section without a registered view: the section's Header on an
    // otherwise empty page (objectName "placeholder").
    static QWidget* placeholder(Section section, QWidget* parent = nullptr);

    // `static const SectionViews::Registration r(Section::exact, […](…) { return new ExactView(…); });`
    struct Registration {
        Registration(Section section, Factory factory) { set(section, std::move(factory)); }
    };
    struct WelcomeRegistration {
        explicit WelcomeRegistration(Factory factory) { setWelcome(std::move(factory)); }
    };
};
