#include "platform/power.h"

#include "platform/storedfile.h"

#include <QDir>

namespace power {

namespace {

// One attribute of a supply, trimmed; empty when it is missing, not a regular file, unreadable or
// longer than a page (sysfs gives every attribute the nominal size of one, and never more).
QString attribute(const QString& supply, const char* name)
{
    return QString::fromLatin1(storedfile::read(supply + u'/' + QLatin1String(name), 4096).bytes).trimmed();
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
        const bool mains = type == QLatin1String("Mains") || type == QLatin1String("USB");
        const bool battery = type == QLatin1String("Battery") || type == QLatin1String("UPS");
        // A peripheral's own supply (a mouse's battery, a headset's charging port) neither powers
        // the system nor drains it.
        if ((!mains && !battery) || attribute(supply, "scope") == QLatin1String("Device"))
            continue;
        if (mains && attribute(supply, "online") == QLatin1String("1"))
            return true;
        if (battery && attribute(supply, "status") == QLatin1String("Discharging"))
            discharging = true;
    }
    return !discharging;
}

}  // namespace power
