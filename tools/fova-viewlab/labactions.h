#pragma once

#include <QString>

#include <functional>

class Lab;
class LabEngines;

// The --do actions of the view lab, carried out one after the other as a user would:
//   click:OBJ        a left click in the middle of the widget (a disabled one ignores it)
//   type:OBJ:TEXT    the text typed key by key into the widget
//   set:OBJ:TEXT     select all, then the text typed key by key (an empty text erases)
//   key:OBJ:KEY      one key with its modifiers ("Return", "Escape", "Ctrl+A")
//   menu:OBJ:ENTRY   triggers the entry of the widget's menu (its button menu or its actions;
//                    submenus searched too; "&" mnemonics ignored)
//   mark:ID,…        replaces the library's marks ("mark:" clears them)
//   scroll:OBJ:ROW   scrolls an item view or a RecyclingList until the row is at the top
//   click-row:OBJ:ROW  a left click in the middle of the row's item in an item view
//   menu-row:OBJ:ROW   the context menu of the row's item, asked for at its middle
//   section:RAW      sets the library's section (the lab then shows that section's view)
//   state:FILE       writes the lab state at this point
//   wait-idle        waits until the engines are idle, no thumbnail is pending and the background
//                    pool is idle (30 s at most)
// OBJ is an objectName in the window, the open sheet or another visible window.
namespace labactions {

enum class Result { done, badArgument, failed };

Result run(const QString& action, Lab& lab, LabEngines& engines,
           const std::function<bool(const QString& file, QString* error)>& writeState, QString* error);

}  // namespace labactions
