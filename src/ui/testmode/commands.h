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

// The organise and rename settings, the plans and undoing (plancommands.cpp): "kopyala", "bicim",
// "hedef", "video", "klasorle", "sablon", "adlandir", "uygula", "vazgec", "geri".
void addPlanCommands(Runner& runner);

// The analysis jobs and the blur threshold (jobcommands.cpp): "benzer", "kalite", "yuz", "esik".
void addJobCommands(Runner& runner);

// The marks and the trash plan made of them (markcommands.cpp): "kopya-isaretle",
// "benzer-isaretle", "isaretle", "cop".
void addMarkCommands(Runner& runner);

// The Photos engine, through the frame's port (photoscommands.cpp): "foto-izin", "foto-tara",
// "foto-benzer", "foto-video", "foto-kalite", "foto-yuz", "foto-albumplan", "foto-silplan",
// "foto-vazgec".
void addPhotosCommands(Runner& runner);

// True for an absolute path; "", "rel", "~/x" are not.
bool isAbsolute(const QString& path);

}  // namespace testmode
