#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class Library;
namespace photolib {
class PhotoLibrary;
}

// Copies folder files into the photo library from folder mode: asks the user through the library's
// prompts, obtains add-only access, creates one asset per file in one change and reports the outcome
// through Library::flash. The files stay where they are; no engine state changes. Stateless.
namespace PhotosBridge {

// The files in their order; `album` has no effect (nothing is filed). Called on the UI thread; it
// returns once the question is answered and the import finishes later, its message posted to the
// library's thread. The library and the photo library must outlive the import (the shared ones do).
void add(const QStringList& paths, const std::optional<QString>& album = std::nullopt);
void add(const QStringList& paths, const std::optional<QString>& album, Library& library,
         const photolib::PhotoLibrary& photos);

}  // namespace PhotosBridge
