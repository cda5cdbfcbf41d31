#pragma once

#include <QUrl>

#include <functional>

// Opening a file or a page with the desktop's own handler (QDesktopServices::openUrl). Tests and the
// view lab install a hook in its place, which records instead of opening. UI thread.
namespace urlopener {

// True when the URL was handed over.
bool open(const QUrl& url);
// Replaces the desktop for what follows; an empty hook brings it back.
void setHook(std::function<bool(const QUrl&)> hook);

}  // namespace urlopener
