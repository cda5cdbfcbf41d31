#pragma once

#include <functional>

// The test-mode state snapshot. Engines call dump() on the UI thread as the last act of a scan, an
// analysis job and an applied plan. It does nothing until the frame's test mode installs a writer,
// and it never throws towards its caller.
namespace TestHook {

void dump();
void install(std::function<void()> writer);  // an empty function uninstalls

}  // namespace TestHook
