/*
 * Builds the tooltip as a list joined once at the end, so a missing camera leaves no empty line.
 */
#include "ui/tiles/foldertooltip.h"

#include "platform/text.h"
#include "ui/kit/formatters.h"

#include <QFileInfo>
#include <QStringList>

QString folderTooltip(const MediaItem& item)
{
    QStringList lines;
    lines << QFileInfo(item.url).fileName();
    lines << formatters::dateTimeText(item.date, formatters::TimeStyle::standard) + QStringLiteral(" · ")
                 + datesource::title(item.dateSource);
    QString size = text::byteCount(item.size);
    // Width alone decides here: 4000 by 3000 appends " · 4000×3000", while a width of 0 leaves
    // only the byte text.
    if (item.width >= 1)
        size += QStringLiteral(" · %1\u00D7%2").arg(item.width).arg(item.height);
    lines << size;
    if (item.camera)
        lines << *item.camera;
    return lines.join(QLatin1Char('\n'));
}
