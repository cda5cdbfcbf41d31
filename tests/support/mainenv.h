#pragma once

namespace fovatest {

// What every test main sets before its application object: the offscreen platform unless the caller
// chose one, the real cache folder (remembered before tests move HOME and XDG_CACHE_HOME), and the
// source and build folders (FOVA_SOURCE_DIR, FOVA_BINARY_DIR) unless already set.
void prepareMainEnvironment(const char* sourceDir, const char* binaryDir);

}  // namespace fovatest
