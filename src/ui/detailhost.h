#pragma once

#include "core/library/section.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class Library;
class QVBoxLayout;
class RefreshCoalescer;
struct Engines;

// The detail column's views: the update banner's slot (14 left and right, 8 on top; empty without a
// banner), then the view of the chosen destination, filling the rest. The destination is the welcome
// view while there is no source folder and the section is a folder section other than history,
// otherwise the section's registered view (SectionViews), or its placeholder. The view is built
// anew only when the destination changes, at most once per event-loop turn, and the old one is
// hidden and freed with deleteLater(): a view may set the section from its own click handler and go
// on touching itself. The first view comes on the turn after construction, or, when the host is
// shown by then, after its first paint: building a view asks for the engines, whose journal loads
// only once the window is up. Layers over the column (the message, the overlays) are the host's
// other children, kept above the view. UI thread.
class DetailHost : public QWidget {
    Q_OBJECT
public:
    // `engines` is asked only when a view is built. `banner` makes the update banner under its parent,
    // or is empty.
    DetailHost(Library& lib, std::function<Engines()> engines,
               std::function<QWidget*(QWidget* parent)> banner = {}, QWidget* parent = nullptr);

    // What the column shows: the welcome view, or a section's view.
    struct Destination {
        bool welcome = false;
        Section section = Section::overview;
        friend bool operator==(const Destination&, const Destination&) = default;
    };
    static Destination destinationOf(const Library& lib);

    // The view shown now (null before the first turn), and what it was built for.
    QWidget* view() const { return view_.data(); }
    std::optional<Destination> shown() const { return shown_; }

Q_SIGNALS:
    // A new view is in place.
    void viewChanged();

protected:
    bool event(QEvent* event) override;

private:
    void follow();
    QWidget* build(const Destination& d);

    Library& lib_;
    std::function<Engines()> engines_;
    QVBoxLayout* views_;
    QWidget* viewArea_;
    RefreshCoalescer* swap_;
    QPointer<QWidget> view_;
    std::optional<Destination> shown_;
    bool painted_ = false;
    bool waitingForPaint_ = false;
};
