#include "platform/power.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace power {

namespace {

// One attribute of a supply, trimmed; empty when it is missing, not a regular file or unreadable.
// Sysfs gives every attribute a nominal size of a page, so the cap is on what is read.
QString attribute(const QString& supply, const char* name)
{
    const QString path = supply + u'/' + QLatin1String(name);
    if (!QFileInfo(path).isFile())
        return {};
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(f.read(256)).trimmed();
}

}  // namespace

bool onMains(const QString& root)
{
    const QDir dir(root);
    // Supplies are links into the device tree: followed, as folders.
    const QStringList supplies = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Readable, QDir::Name);
    bool discharging = false;
    for (const QString& name : supplies) {
        const QString supply = dir.filePath(name);
        const QString type = attribute(supply, "type");
        if (type == QLatin1String("Mains") || type == QLatin1String("USB")) {
            if (attribute(supply, "online") == QLatin1String("1"))
                return true;
        } else if (type == QLatin1String("Battery") || type == QLatin1String("UPS")) {
            if (attribute(supply, "status") == QLatin1String("Discharging") &&
                attribute(supply, "scope") != QLatin1String("Device"))
                discharging = true;
        }
    }
    return !discharging;
}

}  // namespace power
