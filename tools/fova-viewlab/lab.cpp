/*
 * Puts one view at a time into a plain top-level window and lets callers find its widgets, drain
 * the event loop and take a picture. show() builds the view, waits for the window to be exposed
 * and only then creates the sheet host. Later section changes reach followSection() through the
 * coalescer, and both ways end in setView(). find() and namedWidgets() walk the same list from
 * windows(), so the widgets an action can reach are the ones the state can report.
 */
#include "lab.h"

#include "fova-viewlab/fixtures/labengines.h"
#include "labviews.h"
#include "ui/kit/refreshcoalescer.h"
#include "ui/kit/uidirection.h"
#include "ui/sectionviews.h"
#include "ui/sheethost.h"

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QTest>
#include <QVBoxLayout>

Lab::Lab(LabEngines& engines, QSize size)
    : engines_(engines), window_(std::make_unique<QWidget>()),
      sectionSwap_(new RefreshCoalescer([this] { followSection(); }, this))
{
    window_->setObjectName(QStringLiteral("lab.window"));
    window_->setWindowTitle(QStringLiteral("Fova"));
    window_->setLayoutDirection(uiDirection());
    window_->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(window_.get());
    layout->setContentsMargins(0, 0, 0, 0);
    window_->resize(size);
    Library& lib = engines_.library;
    // The signal only schedules the swap, so a view that changes the section from its own handler
    // is not replaced while that handler runs.
    connect(&lib, &Library::sectionChanged, sectionSwap_, &RefreshCoalescer::schedule);
}

Lab::~Lab()
{
    // The sheet host was given the raw window pointer, so it goes while the window still exists.
    // The destructor stands in this file because the unique_ptr needs the complete SheetHost type
    // to delete it.
    sheets_.reset();
}

QDialog* Lab::sheet() const
{
    return sheets_ ? sheets_->sheet() : nullptr;
}

QWidget* Lab::window() const
{
    return window_.get();
}

bool Lab::show(const QString& name, QString* error)
{
    const Engines e = engines_.engines();
    QWidget* view = nullptr;
    if (const auto s = section::fromRaw(name); s && SectionViews::has(*s)) {
        {
            // The view is built for this section; the swap that follows a section change is for later ones.
            const QSignalBlocker quiet(&engines_.library);
            engines_.library.setSection(*s);
        }
        // Recorded so that followSection() returns early for this section: after show("blurry"), a
        // swap request that still says blurry leaves the new view and its state alone.
        shownSection_ = s;
        view = SectionViews::factory(*s)(e, *s, nullptr);
    } else if (const auto page = LabViews::find(name)) {
        view = page->entry(e, page->argument, nullptr, error);
        if (!view)
            return false;
    } else {
        *error = QStringLiteral("unknown view \"%1\"; lab pages: %2; or a section with a registered view")
                     .arg(name, LabViews::names().join(QStringLiteral(", ")));
        return false;
    }
    setView(view);
    window_->show();
    if (!QTest::qWaitForWindowExposed(window_.get(), 5000)) {
        *error = QStringLiteral("the lab window was never shown");
        return false;
    }
    settle();
    // From now on, and for a plan the fixture left pending, sheets are presented as the main window
    // presents them.
    if (!sheets_)
        sheets_ = std::make_unique<SheetHost>(engines_.library, engines_.photos, [this] { return engines_.engines(); },
                                              window_.get());
    return true;
}

void Lab::setView(QWidget* view)
{
    if (view_) {
        // deleteLater() leaves the old view in the layout until the event loop deletes it. Hiding
        // it makes the layout skip it at once, so the two views never share the window's space.
        view_->hide();
        view_->deleteLater();
    }
    view_ = view;
    // Adding the view to the layout also makes it a child of the window, which then owns it; it
    // was built with a null parent.
    window_->layout()->addWidget(view);
}

void Lab::followSection()
{
    const Section s = engines_.library.section();
    // Also covers a section that changed and changed back before the swap ran.
    if (shownSection_ == s)
        return;
    shownSection_ = s;
    const auto factory = SectionViews::factory(s);
    setView(factory ? factory(engines_.engines(), s, nullptr) : SectionViews::placeholder(s));
}

QList<QWidget*> Lab::windows() const
{
    QList<QWidget*> out{window_.get()};
    // The sheet is listed even while hidden; the loop below takes other windows only when visible
    // and skips those already in the list.
    if (QDialog* open = sheet())
        out << open;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !out.contains(w))
            out << w;
    return out;
}

QWidget* Lab::find(const QString& objectName) const
{
    QWidget* hidden = nullptr;
    for (QWidget* top : windows()) {
        // findChildren() does not return the widget it is called on, so a window that bears the
        // name itself, such as an open menu, is put in front.
        QList<QWidget*> candidates = top->findChildren<QWidget*>(objectName);
        if (top->objectName() == objectName)
            candidates.prepend(top);
        for (QWidget* w : candidates) {
            if (w->isVisible())
                return w;
            // Only the first hidden match is kept, and it is returned only after every window has
            // been searched for a visible one.
            if (!hidden)
                hidden = w;
        }
    }
    return hidden;
}

QList<QWidget*> Lab::namedWidgets() const
{
    QList<QWidget*> out;
    for (QWidget* top : windows()) {
        if (!top->objectName().isEmpty())
            out << top;
        for (QWidget* w : top->findChildren<QWidget*>()) {
            // Qt names some of its own parts ("qt_scrollarea_viewport").
            if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
                out << w;
        }
    }
    return out;
}

void Lab::settle()
{
    // Handling one event can queue another, hence several rounds; a longer chain may still have
    // work left afterwards. Deferred deletions are sent explicitly because processEvents() does
    // not deliver them by itself here.
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

bool Lab::grab(const QString& path, QString* error)
{
    settle();
    QDialog* open = sheet();
    QWidget* target = open && open->isVisible() ? static_cast<QWidget*>(open) : nullptr;
    // A window of its own that a view opened (a preview) stands in front of the lab's.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!target && w != window_.get() && w->isVisible() && qobject_cast<QDialog*>(w))
            target = w;
    if (!target)
        target = window_.get();
    QPixmap picture = target->grab();
    // Open menus are windows of their own; they are painted in where they stand.
    {
        // The painter must end before the pixmap is saved, so it has a block of its own. Global
        // positions are subtracted to get the place in the picture: a menu at (340, 220) over a
        // target at (300, 100) is drawn at (40, 120).
        QPainter p(&picture);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* menu = qobject_cast<QMenu*>(w); menu && menu->isVisible())
                p.drawPixmap(menu->mapToGlobal(QPoint(0, 0)) - target->mapToGlobal(QPoint(0, 0)), menu->grab());
    }
    if (picture.isNull() || !picture.save(path, "PNG")) {
        *error = QStringLiteral("could not write %1").arg(path);
        return false;
    }
    return true;
}
