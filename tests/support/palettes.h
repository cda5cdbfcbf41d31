#pragma once

#include <QPalette>

namespace fovatest {

// The palette a dark platform theme gives the Fusion style: what the dark screenshots are taken in.
QPalette darkPalette();

}  // namespace fovatest
