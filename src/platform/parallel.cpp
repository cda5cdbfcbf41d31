#include "platform/parallel.h"

#include <latch>
#include <memory>

namespace work {

void runOn(QThreadPool& pool, int threads, const std::function<void()>& body)
{
    if (threads <= 0)
        return;
    // Shared, so a run that counts down last never touches a latch the caller has already left.
    auto done = std::make_shared<std::latch>(threads);
    for (int t = 0; t < threads; ++t) {
        pool.start([done, &body] {
            body();
            done->count_down();
        });
    }
    done->wait();
}

}  // namespace work
