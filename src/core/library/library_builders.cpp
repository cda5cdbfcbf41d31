#include "core/library/library.h"

// Placeholder until the builders land.
const QSet<QString>& Library::screenSizes()
{
    static const QSet<QString> none;
    return none;
}

void Library::buildQuality() {}
bool Library::isScreenshot(const MediaItem& item) const { return item.screenshotHint; }
double Library::blurThreshold() const { return 30; }
void Library::buildFaces() {}
void Library::renameFace(const MediaGroup&, const QString&) {}
void Library::buildPlaces() {}
QList<qint64> Library::ids(Section) const { return {}; }
