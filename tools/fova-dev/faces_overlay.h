#pragma once

#include <QString>
#include <QTextStream>

namespace devtool {

// `fova-dev analyze --faces IMG OUT.png`: draws the face boxes and eye points found in IMG onto a
// copy written to OUT.png, for a person to look at. Returns the exit code.
int drawFaces(const QString& image, const QString& out, QTextStream& log);

}  // namespace devtool
