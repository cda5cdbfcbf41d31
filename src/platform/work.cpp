#include "platform/work.h"

namespace work {

QThreadPool& pool()
{
    static QThreadPool* p = [] {
        auto* tp = new QThreadPool;
        tp->setMaxThreadCount(4);
        tp->setExpiryTimeout(30000);
        return tp;
    }();
    return *p;
}

}  // namespace work
