/*
 * Passes a URL to the installed hook if there is one, otherwise to the desktop.
 */
#include "ui/kit/urlopener.h"

#include <QDesktopServices>

namespace urlopener {

namespace {
std::function<bool(const QUrl&)>& hook()
{
    // Starts empty, so the desktop is the default.
    static std::function<bool(const QUrl&)> h;
    return h;
}
}  // namespace

bool open(const QUrl& url)
{
    if (const auto& h = hook())
        return h(url);
    return QDesktopServices::openUrl(url);
}

void setHook(std::function<bool(const QUrl&)> h)
{
    hook() = std::move(h);
}

}  // namespace urlopener
