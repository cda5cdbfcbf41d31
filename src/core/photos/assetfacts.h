#pragma once

#include "platform/photolib/photolibrary.h"

#include <QString>

// The facts of a file on its way into the photo library, as the folder reader sees them: capture
// date, upright pixel size, position and screenshot hint. The photo library layer knows no metadata
// of its own; the application hands it this reader through its configuration. Stateless; any
// thread; blocking.
namespace AssetFacts {

photolib::AssetFacts read(const QString& path, photolib::MediaType type);

// Sets the configuration's fact reader and camera raw extensions.
void configure(photolib::PhotoLibrary::Config& config);

}  // namespace AssetFacts
