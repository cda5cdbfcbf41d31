#include "platform/work.h"

#include <algorithm>

namespace work {

QThreadPool* newPool(int maxThreads)
{
    auto* tp = new QThreadPool;
    tp->setMaxThreadCount(std::max(1, maxThreads));
    tp->setExpiryTimeout(30000);
    return tp;
}

QThreadPool& pool()
{
    static QThreadPool* p = newPool(4);
    return *p;
}

}  // namespace work
