#include "core/library/library.h"

// Placeholder until applying lands.
void Library::apply(const Plan&) {}
void Library::undo(const Operation&) {}
void Library::absorb(const Operation&) {}
