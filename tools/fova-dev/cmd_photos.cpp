// fova-dev photos: the Photos engine of the configured photo library, headless. --state prints its
// access right, album rule settings and observer registration as one JSON line.
#include "command.h"

#include "core/photos/photosstore.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

QJsonObject state(const PhotosStore& s)
{
    return QJsonObject{
        {QStringLiteral("status"), static_cast<int>(s.status())},
        {QStringLiteral("ruleDate"), s.ruleDate()},
        {QStringLiteral("ruleSource"), s.ruleSource()},
        {QStringLiteral("rulePlace"), s.rulePlace()},
        {QStringLiteral("rulePeople"), s.rulePeople()},
        {QStringLiteral("ruleTypes"), s.ruleTypes()},
        {QStringLiteral("rules"), albumrule::toJson(s.rules())},
        {QStringLiteral("autoMode"), s.autoMode()},
        {QStringLiteral("autoOnBattery"), s.autoOnBattery()},
        {QStringLiteral("registered"), s.registered()},
    };
}

}  // namespace

FOVA_DEV_COMMAND("photos", "photos --state", [](const QStringList& args, QTextStream& out, QTextStream& err) {
    PhotosStore& store = PhotosStore::shared();
    if (args != QStringList{QStringLiteral("--state")}) {
        err << "usage: fova-dev photos --state\n";
        return 2;
    }
    out << QString::fromUtf8(QJsonDocument(state(store)).toJson(QJsonDocument::Compact)) << "\n";
    return 0;
});
