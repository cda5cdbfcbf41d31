#include "ui/sectionviews.h"

#include <QHash>

namespace {

QHash<Section, SectionViews::Factory>& registry()
{
    static QHash<Section, SectionViews::Factory> r;
    return r;
}

}  // namespace

void SectionViews::set(Section section, Factory factory)
{
    registry().insert(section, std::move(factory));
}

SectionViews::Factory SectionViews::factory(Section section)
{
    return registry().value(section);
}

bool SectionViews::has(Section section)
{
    return bool(registry().value(section));
}
