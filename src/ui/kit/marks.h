#pragma once

#include <QtGlobal>

class Library;

// The mark switch of the folder tiles: removes id from the engine's marks when it is there, else
// adds it. One assignment, so one markedChanged. UI thread.
void toggleMark(Library& lib, qint64 id);
