/*
 * Swaps factories in the static registries for the length of a scope. Each setter saves the
 * registered factory before it installs the new one, and the destructor puts the saved ones back.
 * An empty factory is saved like any other, so an entry that had none ends up with none again.
 */
#pragma once

#include "ui/sectionviews.h"
#include "ui/sheethost.h"

#include <QWidget>

#include <vector>

namespace fovatest {

// Registers section views, the welcome view and sheet factories for one test and puts back what was
// registered before when it goes.
class ScopedViews {
public:
    ScopedViews() = default;
    ScopedViews(const ScopedViews&) = delete;
    ScopedViews& operator=(const ScopedViews&) = delete;
    ~ScopedViews()
    {
        // Newest first, so the oldest saved value wins: with A registered, setting B and then C
        // saves A and B, and undoing restores B, then A.
        for (auto it = sections_.rbegin(); it != sections_.rend(); ++it)
            SectionViews::set(it->first, it->second);
        if (welcomeSet_)
            SectionViews::setWelcome(welcome_);
        for (auto it = sheets_.rbegin(); it != sheets_.rend(); ++it)
            SheetHost::setFactory(it->first, it->second);
    }

    void set(Section s, SectionViews::Factory f)
    {
        sections_.emplace_back(s, SectionViews::factory(s));
        SectionViews::set(s, std::move(f));
    }
    // A plain page named objectName for the section.
    void page(Section s, const QString& objectName)
    {
        set(s, [objectName](const Engines&, Section, QWidget* parent) {
            auto* w = new QWidget(parent);
            w->setObjectName(objectName);
            return w;
        });
    }
    void setWelcome(SectionViews::Factory f)
    {
        // Only the first call saves; a second would overwrite the original with the test's own
        // view.
        if (!welcomeSet_)
            welcome_ = SectionViews::welcome();
        welcomeSet_ = true;
        SectionViews::setWelcome(std::move(f));
    }
    void sheet(SheetHost::Kind k, SheetHost::Factory f)
    {
        sheets_.emplace_back(k, SheetHost::factory(k));
        SheetHost::setFactory(k, std::move(f));
    }

private:
    std::vector<std::pair<Section, SectionViews::Factory>> sections_;
    std::vector<std::pair<SheetHost::Kind, SheetHost::Factory>> sheets_;
    SectionViews::Factory welcome_;
    bool welcomeSet_ = false;
};

}  // namespace fovatest
