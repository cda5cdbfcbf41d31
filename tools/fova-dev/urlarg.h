#pragma once

#include <QString>
#include <QTextStream>
#include <QUrl>

#include <optional>

namespace devtool {

// An absolute URL given on the command line, taken as it stands (strict parsing); none, with a
// message on err, when it is not one.
std::optional<QUrl> parseUrl(const QString& text, QTextStream& err);

}  // namespace devtool
