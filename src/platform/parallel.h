#pragma once

#include <QThreadPool>

#include <functional>

namespace work {

// Runs `body` on `threads` threads of the pool at once and returns when every run has ended; the
// calling thread only waits. Each body usually takes work items from a shared atomic counter.
void runOn(QThreadPool& pool, int threads, const std::function<void()>& body);

}  // namespace work
