#pragma once

#include "fova-viewlab/fixtures/namedregistry.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;
struct Engines;

// The view lab's own pages, which are no section view: "markbar", "gate:SECTION", and whatever a
// later view needs shown alone. A page registers from its own .cpp in tools/fova-viewlab with a static
// LabViews::Registration; a name ending in ':' takes an argument. A factory gives nullptr, with the
// reason, for an argument it does not know. Section views are found through SectionViews instead.
class LabViews {
public:
    using Factory = std::function<QWidget*(const Engines& engines, const QString& argument, QWidget* parent,
                                           QString* error)>;
    using Found = NamedRegistry<Factory>::Found;

    static void add(const QString& name, Factory factory);
    static std::optional<Found> find(const QString& name);
    static QStringList names();

    struct Registration {
        Registration(const QString& name, Factory factory) { add(name, std::move(factory)); }
    };
};
