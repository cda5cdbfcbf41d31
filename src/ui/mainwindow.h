#pragma once

#include <QMainWindow>

#include <functional>

class BusyOverlay;
class DetailHost;
class DropFilter;
class Library;
class MessageCapsule;
class PBusyOverlay;
class PhotosPort;
class QAction;
class QSplitter;
class QToolBar;
class SheetHost;
struct Engines;
struct FrameHooks;

// The application's one main window: titled "Fova" (verbatim), objectName "ana", first shown at
// 1180 × 780, its content never smaller than 900 × 600. Its geometry is never saved. The frame
// attaches the menus; closing it goes through the quit guard.
//
// Its content is a split: the sidebar column (210 to 290 wide, 230 at first, never collapsed) and
// the detail column (DetailHost), which takes every extra width. Over the detail column only: the
// engines' message (MessageCapsule), and the progress overlay of the running job, BusyOverlay while
// the folder engine is busy, else PBusyOverlay while the Photos engine is; the sidebar stays usable.
// The toolbar (icons only, at the trailing end) adds folders and rescans them; the sheets of pending
// plans (SheetHost) open over the window; folders dropped anywhere on it become sources
// (DropFilter → Library::addSources). UI thread.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Over the engines; `engines` is asked only when a view or a sheet is built, so the journal
    // is not loaded for the first paint. hooks.updateBanner, when set, makes the update banner.
    MainWindow(Library& lib, PhotosPort& photos, std::function<Engines()> engines, const FrameHooks& hooks,
               QWidget* parent = nullptr);

    static constexpr QSize firstSize{1180, 780};
    static constexpr QSize minimumContent{900, 600};
    static constexpr int kSidebarMin = 210;
    static constexpr int kSidebarFirst = 230;
    static constexpr int kSidebarMax = 290;

    QSplitter& split() const { return *split_; }
    // The sidebar's column, holding the Sidebar.
    QWidget& sidebarColumn() const { return *sidebar_; }
    DetailHost& detail() const { return *detail_; }
    MessageCapsule& capsule() const { return *capsule_; }
    BusyOverlay& busyOverlay() const { return *busy_; }
    PBusyOverlay& photosBusyOverlay() const { return *photosBusy_; }
    SheetHost& sheets() const { return *sheets_; }
    DropFilter& drops() const { return *drops_; }
    QToolBar& toolBar() const { return *toolBar_; }
    QAction& addFolderAction() const { return *addFolder_; }
    QAction& rescanAction() const { return *rescan_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildToolBar();
    void paintToolBarIcons();
    void followBusy();

    Library& lib_;
    PhotosPort& photos_;
    QSplitter* split_;
    QWidget* sidebar_;
    DetailHost* detail_;
    MessageCapsule* capsule_;
    BusyOverlay* busy_;
    PBusyOverlay* photosBusy_;
    SheetHost* sheets_;
    DropFilter* drops_;
    QToolBar* toolBar_ = nullptr;
    QAction* addFolder_ = nullptr;
    QAction* rescan_ = nullptr;
};
