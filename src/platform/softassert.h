#pragma once

#include <QDebug>

// Logs a broken invariant and recovers with the given action: a hostile file costs a log line, not
// the scan.
#define FOVA_ASSERT(cond, action)                                                        \
    do {                                                                                 \
        if (!(cond)) {                                                                   \
            qWarning("FOVA_ASSERT failed: %s (%s:%d)", #cond, __FILE__, __LINE__);       \
            action;                                                                      \
        }                                                                                \
    } while (0)
