#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <functional>

class Lab;
class LabEngines;
class QWidget;

// The view lab's state file (--state, state:FILE), one JSON object:
//   "view", "fixture": as given;
//   "widgets": per objectName, {"class", "enabled", "visible"} and, where the widget has them,
//     "text", "checked" (checkable buttons), "rows" (item views, combo boxes, recycling lists),
//     "top" and "live" (recycling lists: the first visible row, the row widgets bound), "tint" (its property);
//   "engine": {"section", "sources", "items" (count), "marked" (ids, ascending), "busy", "message",
//     "plan": {"title", "steps", "skipped"} or null, "journal": ["title|steps|undone", …] newest
//     first, "counts": the lengths of the result lists};
//   "thumbs": {"requested", "decoded", "cancelled", "coalesced", "pending"};
//   "focus": the focused widget's objectName (its class when unnamed) or null;
//   "sheet": the open sheet's objectName (its class when unnamed) or null;
//   "prompts": every question asked (LabPrompts::asked());
//   "trash": the names in the home Trash (the run's own), sorted;
//   "opened": every URL handed to the desktop, in order.
namespace labstate {

// A view adds fields of its own to its widgets' entries (a grid its visible range, say) by a static
// labstate::Fields registration in a lab file: the function sees every named widget.
using FieldWriter = std::function<void(const QWidget& widget, QJsonObject& entry)>;
struct Fields {
    explicit Fields(FieldWriter writer);
};

struct Inputs {
    QString view;
    QString fixture;
    QJsonArray opened;
};

QJsonObject snapshot(const Lab& lab, LabEngines& engines, const Inputs& inputs);
// Writes the snapshot, indented, to the file; false with the reason.
bool write(const QString& path, const QJsonObject& state, QString* error);

}  // namespace labstate
