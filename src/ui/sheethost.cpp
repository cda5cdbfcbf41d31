#include "ui/sheethost.h"

#include <QHash>

namespace {

QHash<int, SheetHost::Factory>& registry()
{
    static QHash<int, SheetHost::Factory> r;
    return r;
}

}  // namespace

void SheetHost::setFactory(Kind kind, Factory factory)
{
    registry().insert(int(kind), std::move(factory));
}

SheetHost::Factory SheetHost::factory(Kind kind)
{
    return registry().value(int(kind));
}
