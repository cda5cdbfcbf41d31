#include "core/library/testhook.h"

namespace TestHook {

namespace {
std::function<void()>& writer()
{
    static std::function<void()> w;
    return w;
}
}  // namespace

void dump()
{
    if (!writer())
        return;
    try {
        writer()();
    } catch (...) {
        // A snapshot that cannot be written is no reason to disturb the engine.
    }
}

void install(std::function<void()> w)
{
    writer() = std::move(w);
}

}  // namespace TestHook
