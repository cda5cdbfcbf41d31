#pragma once

#include "core/media/mediaitem.h"

#include <QString>

// The hover text of a folder item's tile, plain text, lines joined by line feeds:
//   the file name;
//   the capture date (abbreviated date and standard time, formatters.h) · the date source's title;
//   the byte text, and " · W×H" (U+00D7) when the width is known;
//   the camera model, only when there is one.
// The caller shows it verbatim (plainTip). UI thread (the application's locale).
QString folderTooltip(const MediaItem& item);
