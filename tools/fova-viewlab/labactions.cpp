/*
 * Carries out one textual action on the lab and lets the event loop settle afterwards. run() has
 * split() take the text apart; a kind that names an object gets its widget from Lab::find() and
 * goes to onWidget(), the others are handled in run() itself. Clicks and keys are sent as
 * synthetic events, so the widgets' own handlers do the work. A mistake in the action or its
 * target gives badArgument, while a state file that cannot be written or a wait that times out
 * gives failed.
 */
#include "labactions.h"

#include "fova-viewlab/fixtures/labengines.h"
#include "lab.h"
#include "ui/kit/recyclinglist.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace labactions {

namespace {

constexpr int kIdleTimeoutMs = 30000;

// "&Aç" → "Aç", "A && B" → "A & B".
QString withoutMnemonics(const QString& text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size()) {
            // Steps past the "&" to the character it marks. In "A && B" that is the second "&",
            // which falls through to the append below and gives a single "&". A lone "&" at the
            // very end has nothing to mark and is kept.
            ++i;
            if (text.at(i) != QLatin1Char('&')) {
                out += text.at(i);
                continue;
            }
        }
        out += text.at(i);
    }
    return out;
}

// Searches depth first and returns the first match, so an entry inside a submenu wins over a later
// entry of the outer menu with the same text. A submenu's own title is compared before its
// content. Separators are skipped because they can carry text too.
QAction* findEntry(const QList<QAction*>& actions, const QString& entry)
{
    for (QAction* a : actions) {
        if (a->isSeparator())
            continue;
        if (withoutMnemonics(a->text()) == entry)
            return a;
        if (a->menu())
            if (QAction* inner = findEntry(a->menu()->actions(), entry))
                return inner;
    }
    return nullptr;
}

// A menu answers with its own actions and a button with those of its attached menu. Everything
// else, including a button without a menu, falls back to the actions added to the widget.
QList<QAction*> menuOf(QWidget* w)
{
    if (auto* menu = qobject_cast<QMenu*>(w))
        return menu->actions();
    if (auto* push = qobject_cast<QPushButton*>(w); push && push->menu())
        return push->menu()->actions();
    if (auto* tool = qobject_cast<QToolButton*>(w); tool && tool->menu())
        return tool->menu()->actions();
    return w->actions();
}

struct Parsed {
    QString kind;
    // Tells "click:" with its name left out, which is an error about the widget, from a kind that
    // takes no object at all.
    bool hasObject = false;
    QString object;
    QString rest;
};

// "kind:object:rest", the rest keeping its colons; kinds without an object keep it all as rest.
Parsed split(const QString& action)
{
    Parsed p;
    p.kind = action.section(QLatin1Char(':'), 0, 0);
    // For "type:search:a:b" the tail is "search:a:b", from which the object "search" and the rest
    // "a:b" are taken below. Without a colon, as in "wait-idle", the tail is empty.
    const QString tail = action.contains(QLatin1Char(':')) ? action.section(QLatin1Char(':'), 1) : QString();
    static const QStringList withObject{QStringLiteral("click"),     QStringLiteral("type"),
                                        QStringLiteral("set"),       QStringLiteral("key"),
                                        QStringLiteral("menu"),      QStringLiteral("scroll"),
                                        QStringLiteral("click-row"), QStringLiteral("menu-row")};
    // This list decides whether run() calls onWidget(). A kind handled there but absent here would
    // end as an unknown action.
    p.hasObject = withObject.contains(p.kind);
    if (p.hasObject) {
        p.object = tail.section(QLatin1Char(':'), 0, 0);
        p.rest = tail.contains(QLatin1Char(':')) ? tail.section(QLatin1Char(':'), 1) : QString();
    } else {
        p.rest = tail;
    }
    return p;
}

Result bad(QString* error, const QString& why)
{
    *error = why;
    return Result::badArgument;
}

// Expects a widget that is not null and a kind from the list in split(); run() sees to both.
Result onWidget(const Parsed& p, QWidget* w, QString* error)
{
    if (p.kind == QLatin1String("click")) {
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    } else if (p.kind == QLatin1String("type") || p.kind == QLatin1String("set")) {
        w->setFocus(Qt::OtherFocusReason);
        if (p.kind == QLatin1String("set")) {
            // Ctrl+A selects the old text, so the first typed key replaces it. An empty new text
            // has no such key, and Backspace erases the selection instead.
            QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
            if (p.rest.isEmpty())
                QTest::keyClick(w, Qt::Key_Backspace);
        }
        QTest::keyClicks(w, p.rest);
    } else if (p.kind == QLatin1String("key")) {
        const QKeySequence seq = QKeySequence::fromString(p.rest, QKeySequence::PortableText);
        // The count is tested first, since an empty sequence has no element 0 to read. "Ctrl+K,
        // Ctrl+C" is refused too, as it holds two keys.
        if (seq.count() != 1 || seq[0].key() == Qt::Key_unknown)
            return bad(error, QStringLiteral("\"%1\" is not one key").arg(p.rest));
        w->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(w, seq[0].key(), seq[0].keyboardModifiers());
    } else if (p.kind == QLatin1String("menu")) {
        // These are the entries the menu holds right now. It is not popped up, so aboutToShow is
        // not emitted and nothing is filled in on demand.
        const QList<QAction*> actions = menuOf(w);
        if (actions.isEmpty())
            return bad(error, QStringLiteral("%1 has no menu").arg(p.object));
        QAction* entry = findEntry(actions, p.rest);
        if (!entry)
            return bad(error, QStringLiteral("the menu of %1 has no entry \"%2\"").arg(p.object, p.rest));
        entry->trigger();
    } else if (p.kind == QLatin1String("scroll") || p.kind == QLatin1String("click-row")
               || p.kind == QLatin1String("menu-row")) {
        bool ok = false;
        // toInt() gives 0 for text that is no number, so without the test of ok below "abc" would
        // pass as row 0. Rows count from 0: a list of five takes 0 to 4.
        const int row = p.rest.toInt(&ok);
        if (auto* list = qobject_cast<RecyclingList*>(w); list && p.kind == QLatin1String("scroll")) {
            if (!ok || row < 0 || row >= list->rowCount())
                return bad(error, QStringLiteral("%1 has no row \"%2\"").arg(p.object, p.rest));
            list->scrollToRow(row);
            return Result::done;
        }
        auto* view = qobject_cast<QAbstractItemView*>(w);
        if (!view || !view->model())
            return bad(error, QStringLiteral("%1 is no list").arg(p.object));
        // Rows are counted under the view's root index, the level it displays, which need not be
        // the top of the model.
        if (!ok || row < 0 || row >= view->model()->rowCount(view->rootIndex()))
            return bad(error, QStringLiteral("%1 has no row \"%2\"").arg(p.object, p.rest));
        const QModelIndex index = view->model()->index(row, 0, view->rootIndex());
        if (p.kind == QLatin1String("scroll")) {
            view->scrollTo(index, QAbstractItemView::PositionAtTop);
            return Result::done;
        }
        // The row must be scrolled into view before its rectangle is taken, or the middle could
        // lie outside the visible area. visualRect() is in viewport coordinates, which is why the
        // events go to the viewport and not to the view.
        view->scrollTo(index);
        const QPoint middle = view->visualRect(index).center();
        if (p.kind == QLatin1String("click-row")) {
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, middle);
        } else {
            // The event carries the point twice: relative to the viewport, to find the item, and
            // on the screen, where a handler would place its menu.
            QContextMenuEvent event(QContextMenuEvent::Mouse, middle, view->viewport()->mapToGlobal(middle));
            QCoreApplication::sendEvent(view->viewport(), &event);
        }
    }
    return Result::done;
}

}  // namespace

Result run(const QString& action, Lab& lab, LabEngines& engines,
           const std::function<bool(const QString& file, QString* error)>& writeState, QString* error)
{
    const Parsed p = split(action);
    Library& lib = engines.library;
    Result result = Result::done;
    if (p.hasObject) {
        // An empty name is refused without a search, because unnamed widgets have an empty
        // objectName and could match it.
        QWidget* w = p.object.isEmpty() ? nullptr : lab.find(p.object);
        if (!w)
            return bad(error, QStringLiteral("no widget named \"%1\"").arg(p.object));
        result = onWidget(p, w, error);
    } else if (p.kind == QLatin1String("mark")) {
        // All ids are parsed before the library is touched, so one bad id leaves the marks as they
        // were. "mark:3, 5,3" gives the set {3, 5}.
        QSet<qint64> ids;
        for (const QString& part : p.rest.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            bool ok = false;
            const qint64 id = part.trimmed().toLongLong(&ok);
            if (!ok)
                return bad(error, QStringLiteral("mark: wants item ids, not \"%1\"").arg(part));
            ids.insert(id);
        }
        lib.setMarked(ids);
    } else if (p.kind == QLatin1String("section")) {
        const auto s = section::fromRaw(p.rest);
        if (!s)
            return bad(error, QStringLiteral("unknown section \"%1\"").arg(p.rest));
        lib.setSection(*s);
    } else if (p.kind == QLatin1String("state")) {
        if (p.rest.isEmpty())
            return bad(error, QStringLiteral("state: wants a file"));
        // Work queued by earlier events is finished first, so that the written state shows its
        // outcome.
        Lab::settle();
        if (!writeState(p.rest, error))
            return Result::failed;
    } else if (action == QLatin1String("wait-idle")) {
        // This branch compares the whole action and not just the kind, so "wait-idle:5" is
        // unknown.
        if (!engines.waitIdle(kIdleTimeoutMs)) {
            *error = QStringLiteral("wait-idle: still busy after %1 s").arg(kIdleTimeoutMs / 1000);
            return Result::failed;
        }
    } else {
        return bad(error, QStringLiteral("unknown action \"%1\"").arg(action));
    }
    // The swap that a section change schedules happens here, so the next action already finds the
    // new view's widgets.
    Lab::settle();
    return result;
}

}  // namespace labactions
