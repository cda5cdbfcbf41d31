#pragma once

#include "core/library/testhook.h"
#include "ui/engines.h"

#include <QString>

class QObject;

// The test mode: an outside script drives the running program over the session bus and reads its
// state back from a JSON file. Armed once, at launch, only when the setting "testModu" reads true
// (a "-testModu true" on the command line counts; the program never writes it), and only when
// every session bus address is a local one. Once armed, each signal komut of the interface name()
// from any sender and path runs its argument 0 (a string, else "") through testmode::Runner, and
// every snapshot (after arming, after each command, at the end of the engines' jobs) rewrites
// stateFile(). UI thread only.
//
// Drive it by hand (the program started with -testModu true):
//     dbus-send --session --type=signal / io.nuv.Fova.deneme.komut string:kaynak:/home/me/Pictures
//     cat "${TMPDIR:-/tmp}"/fova-durum-<pid>.json
//
// The engines' side (dump(), install()) is core/library/testhook.h.
namespace TestHook {

// Reads "testModu" from the engines' settings; when true, subscribes to the commands, installs the
// snapshot writer behind dump(), says so in one stderr line and writes the first snapshot. A bus
// that is missing or not local refuses the arming with one stderr line. The armed mode belongs to
// `owner` (the application object); when it goes, dump() writes nothing more. Arming a second time
// does nothing. Returns enabled().
bool installIfEnabled(const Engines& engines, QObject* owner);
// Runs one command text as a received signal would (nothing while not armed).
void run(const QString& command);
// True from arming to the end of the process.
bool enabled();
// The command signal's interface: the application id and ".deneme" ("io.nuv.Fova.deneme").
QString name();
// The command signal's member: "komut".
QString member();
// The state file: the temporary folder (QDir::tempPath()) and "fova-durum-<pid>.json"; fixed on
// first use.
QString stateFile();

}  // namespace TestHook
