#pragma once

#include <QString>

// The test mode's commands, by group; each group registers its words on the runner in a file of
// its own (<group>commands.cpp). A new group is declared here and called from addCommands().
// Paths in arguments must be absolute ("~" is not expanded): a relative one does nothing.
namespace testmode {

class Runner;

// Every group below.
void addCommands(Runner& runner);

// "kaynak", "kaynak-ekle", "tara", "bolum", "ayarlar", "cek" (sourcecommands.cpp).
void addSourceCommands(Runner& runner);

// True for an absolute path; "", "rel", "~/x" are not.
bool isAbsolute(const QString& path);

}  // namespace testmode
