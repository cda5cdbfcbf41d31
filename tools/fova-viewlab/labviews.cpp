/*
 * Holds the lab pages in a registry built on first use, so registrations run during static
 * initialisation find it ready in whatever order the .cpp files are initialised.
 */
#include "labviews.h"

namespace {

NamedRegistry<LabViews::Factory>& registry()
{
    static NamedRegistry<LabViews::Factory> r;
    return r;
}

}  // namespace

void LabViews::add(const QString& name, Factory factory)
{
    registry().add(name, std::move(factory));
}

std::optional<LabViews::Found> LabViews::find(const QString& name)
{
    return registry().find(name);
}

QStringList LabViews::names()
{
    return registry().names();
}
