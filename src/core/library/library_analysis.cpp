#include "core/library/library.h"

// Placeholder until the analysis jobs land.
void Library::run(Job) {}

Analysis Library::merged(Analysis fresh, const std::optional<Analysis>&)
{
    return fresh;
}
