/*
 * Checks the two static registries of factories, SectionViews and SheetHost. Looking up a section
 * or sheet kind without a factory gives an empty function, and a factory set later is what the
 * next lookup returns. The first test takes the factory that kQuality registered, sets it for a
 * second section and builds a view through it.
 */
#include "core/media/thumbcache.h"
#include "support/libstate_fixtures.h"
#include "ui/engines.h"
#include "ui/photosport.h"
#include "ui/sectionviews.h"
#include "ui/sheethost.h"

#include <QDialog>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

// Registered the way a view registers itself: during static initialisation, from its own file.
const SectionViews::Registration kQuality(Section::dark, [](const Engines&, Section s, QWidget* parent) -> QWidget* {
    return new QLabel(section::rawValue(s), parent);
});

}  // namespace

TEST(SectionViews, RegisteredFromStaticInitialisation)
{
    ASSERT_TRUE(SectionViews::has(Section::dark));
    EXPECT_FALSE(SectionViews::has(Section::pAlbums));
    EXPECT_FALSE(bool(SectionViews::factory(Section::pAlbums)));

    // One factory serves several sections; it is told which one it builds.
    SectionViews::set(Section::blurry, SectionViews::factory(Section::dark));
    fovatest::libstate::Env env;
    ThumbCache thumbs;
    NullPhotosPort photos;
    const Engines engines{env.make(), env.journal, photos, env.store, thumbs};
    // The label has no parent, so the unique_ptr owns it. Its text is "blurry" only because the
    // factory uses its Section argument and not the section it was first registered for.
    std::unique_ptr<QWidget> view(SectionViews::factory(Section::blurry)(engines, Section::blurry, nullptr));
    EXPECT_EQ(static_cast<QLabel*>(view.get())->text(), QStringLiteral("blurry"));
}

TEST(SheetHost, FactoriesByKind)
{
    // Needs photosAlbum to be still unregistered when the test starts.
    EXPECT_FALSE(bool(SheetHost::factory(SheetHost::Kind::photosAlbum)));
    SheetHost::setFactory(SheetHost::Kind::photosAlbum,
                          [](const Engines&, QWidget* parent) { return new QDialog(parent); });
    EXPECT_TRUE(bool(SheetHost::factory(SheetHost::Kind::photosAlbum)));
    EXPECT_FALSE(bool(SheetHost::factory(SheetHost::Kind::photosDelete)));
}
