#pragma once

#include <QString>

// Mains or battery power, read from the kernel's power-supply class (no D-Bus, no daemon). Any
// thread; reads a few small files.
namespace power {

// True unless a battery or UPS that powers the system (its scope is not "Device", as a mouse's or a
// headset's is) is discharging while no mains or USB supply of the system is online. A folder that is missing,
// unreadable or empty counts as mains power, as does a supply whose files cannot be read.
bool onMains(const QString& root = QStringLiteral("/sys/class/power_supply"));

}  // namespace power
