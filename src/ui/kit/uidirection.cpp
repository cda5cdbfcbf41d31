/*
 * Asks the application at each call, so later changes are seen.
 */
#include "ui/kit/uidirection.h"

#include <QGuiApplication>

Qt::LayoutDirection uiDirection()
{
    return QGuiApplication::layoutDirection();
}
