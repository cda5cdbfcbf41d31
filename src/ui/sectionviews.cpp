/*
 * Keeps one factory per section, plus one for the welcome view, in function-local statics that
 * registrations fill and hosts read back as copies.
 */
#include "ui/sectionviews.h"

#include "ui/kit/header.h"

#include <QHash>
#include <QVBoxLayout>
#include <QWidget>

namespace {

QHash<Section, SectionViews::Factory>& registry()
{
    // Built on first use: registrations in other source files run during static initialisation in
    // no fixed order, so a namespace-scope map could be written to before its constructor ran.
    static QHash<Section, SectionViews::Factory> r;
    return r;
}

SectionViews::Factory& welcomeFactory()
{
    static SectionViews::Factory f;
    return f;
}

}  // namespace

void SectionViews::set(Section section, Factory factory)
{
    registry().insert(section, std::move(factory));
}

SectionViews::Factory SectionViews::factory(Section section)
{
    // An unknown section gives an empty function and adds no entry.
    return registry().value(section);
}

bool SectionViews::has(Section section)
{
    return bool(registry().value(section));
}

void SectionViews::setWelcome(Factory factory)
{
    welcomeFactory() = std::move(factory);
}

SectionViews::Factory SectionViews::welcome()
{
    return welcomeFactory();
}

QWidget* SectionViews::placeholder(Section section, QWidget* parent)
{
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("placeholder"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(22, 18, 22, 8);
    column->addWidget(new Header(section));
    column->addStretch(1);
    return page;
}
