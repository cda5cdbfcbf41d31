#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Showing files selected in the desktop's file manager. The freedesktop FileManager1 interface on
// the session bus gets ShowItems with the files' URIs (percent-encoded, "file:///a/b%20c.jpg") and an
// empty startup id; when nothing answers there (no bus, no such service, an error or no reply within
// the limit, 5 s unless given), the folder of the first file (a folder itself when it is one) is
// opened through desktop::current() (xdg-open with the folder as its one argument). Returns at
// once; UI thread.
namespace filemanager {

enum class Way {
    itemsShown,    // FileManager1 took the request
    folderOpened,  // the folder went to the desktop's opener
    failed,        // neither worked (or there was nothing to show)
};

// `done`, when given, is told which way was taken, later on the UI thread.
void showItems(const QStringList& paths, std::function<void(Way)> done = {}, int replyTimeoutMs = 5000);

// The name, object and interface asked.
inline constexpr const char* kService = "org.freedesktop.FileManager1";
inline constexpr const char* kPath = "/org/freedesktop/FileManager1";
inline constexpr const char* kInterface = "org.freedesktop.FileManager1";

}  // namespace filemanager
