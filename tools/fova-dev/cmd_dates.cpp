/*
 * Prints one tab-separated line per argument: the name, the date DateParser finds in it, and the
 * word "screenshot" or nothing.
 */
#include "command.h"

#include "core/media/dateparser.h"

FOVA_DEV_COMMAND("dates", "dates NAME…   the capture date each file name carries (ISO 8601 UTC)",
                 [](const QStringList& args, QTextStream& out, QTextStream&) {
                     for (const QString& name : args) {
                         const auto d = DateParser::fromFilename(name);
                         // A name without a date gets "-", so this column is not left blank.
                         out << name << "\t" << (d ? d->toString(Qt::ISODate) : QStringLiteral("-")) << "\t"
                             << (DateParser::looksLikeScreenshot(name) ? "screenshot" : "") << "\n";
                     }
                     return 0;
                 });
