#pragma once

#include <Qt>

// The direction windows, sheets and views are laid out in. Until the interface language decides it
// from the chosen language, it is the application's own layout direction. UI thread.
Qt::LayoutDirection uiDirection();
