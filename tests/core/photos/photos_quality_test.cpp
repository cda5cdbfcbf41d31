/*
 * Checks what PhotosStore builds from records that are already in its cache: buildQuality() sorts
 * photos into the blurry, dark, screenshot and document lists, and buildFaces() gathers face
 * prints into persons. No image is analysed; the records are written by hand. Table rows get an
 * engine of their own, so a stored threshold can't reach the next row, and settings are stored
 * before the build that reads them.
 */
#include "engine_fixture.h"

#include "core/library/library.h"
#include "core/library/section.h"
#include "platform/settings.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Engine = fovatest::PhotosEngine;

PItem item(const QString& id, bool isVideo = false, bool isScreenshot = false)
{
    PItem p;
    p.id = id;
    p.isVideo = isVideo;
    p.isScreenshot = isScreenshot;
    return p;
}

// A measured record: bright, unblurred and without text unless the change says otherwise.
PCache measured(const std::function<void(PCache&)>& change = {})
{
    // A sharpness of 100 keeps the photo out of the blurry list, so a row lands in a list only
    // through the field it changes.
    PCache r;
    r.quality = true;
    r.sharp = 100;
    // Calling an empty std::function throws, and the default argument is an empty one.
    if (change)
        change(r);
    return r;
}

// Prints differ only in their first number, so the distance between two faces is the difference of
// their x: face(0) and face(0.7f) are 0.7 apart.
QByteArray face(float x)
{
    return pcache::pack({x, 0});
}

}  // namespace

TEST(PhotosQuality, Lists)
{
    // A photo goes into one list at most, and the rows fix which one wins: screenshot before
    // document, document before dark. Text counts from 12 lines or above a tenth of the area.
    // Brightness 0.12 is dark with a tail of 0.31 but not with 0.40. A screenshot needs no
    // measurement; other photos need the quality flag, and videos are left out.
    const struct {
        const char* name;
        PItem item;
        PCache record;  // none when quality is unset and the item is no screenshot
        std::optional<double> blur;  // "bulanikEsik"
        const char* list;  // "" for none
    } table[] = {
        {"a screenshot that reads as a document", item("a", false, true), measured([](PCache& r) { r.textLines = 40; }),
         {}, "screenshots"},
        {"a screenshot without a record", item("a", false, true), PCache{}, {}, "screenshots"},
        {"a video", item("a", true), measured([](PCache& r) { r.sharp = 10; }), {}, ""},
        {"not measured by the quality job", item("a"), [] { PCache r; r.sharp = 10; return r; }(), {}, ""},
        {"11 text lines", item("a"), measured([](PCache& r) { r.textLines = 11; }), {}, ""},
        {"12 text lines", item("a"), measured([](PCache& r) { r.textLines = 12; }), {}, "documents"},
        {"text over a tenth", item("a"), measured([](PCache& r) { r.textCov = 0.11; }), {}, "documents"},
        {"a dark document", item("a"), measured([](PCache& r) { r.textCov = 0.2; r.bright = 0.05; r.tail = 0.1; }), {},
         "documents"},
        {"dark", item("a"), measured([](PCache& r) { r.bright = 0.12; r.tail = 0.31; }), {}, "dark"},
        {"dim with a bright tail", item("a"), measured([](PCache& r) { r.bright = 0.12; r.tail = 0.40; }), {}, ""},
        {"sharpness 10", item("a"), measured([](PCache& r) { r.sharp = 10; }), {}, "blurry"},
        {"sharpness 0 was never measured", item("a"), measured([](PCache& r) { r.sharp = 0; }), {}, ""},
        {"sharpness 30 at the default", item("a"), measured([](PCache& r) { r.sharp = 30; }), {}, ""},
        {"the user's threshold", item("a"), measured([](PCache& r) { r.sharp = 30; }), 50, "blurry"},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.name);
        Engine e;
        // Sharpness 30 is in no list at the default threshold and becomes blurry once 50 is
        // stored.
        if (c.blur)
            e.env.store.setDouble(QStringLiteral("bulanikEsik"), *c.blur);
        e.publish({c.item}, {{c.item.id, c.record}});
        e.s().buildQuality();
        EXPECT_TRUE(e.s().didQuality());
        const QHash<QString, Section> lists{{"blurry", Section::pBlurry},
                                            {"dark", Section::pDark},
                                            {"screenshots", Section::pScreenshots},
                                            {"documents", Section::pDocuments}};
        // Goes through all four lists for every row, so a photo that also shows up in a second
        // list fails the test.
        for (auto it = lists.constBegin(); it != lists.constEnd(); ++it)
            EXPECT_EQ(e.s().ids(it.value()), it.key() == QLatin1String(c.list) ? QStringList{"a"} : QStringList{})
                << qPrintable(it.key());
    }
}

TEST(PhotosQuality, ListsKeepItemsOrderAndOtherSectionsAreEmpty)
{
    Engine e;
    const PCache blurred = measured([](PCache& r) { r.sharp = 5; });
    // Published as c, a, b, so a list sorted by id would be noticed.
    e.publish({item("c"), item("a"), item("b")}, {{"a", blurred}, {"b", blurred}, {"c", blurred}});
    e.s().buildQuality();
    EXPECT_EQ(e.s().blurry(), QStringList({"c", "a", "b"}));
    // Section::blurry and Section::dark are other values than pBlurry and pDark. They give nothing
    // here, although three blurred photos were just listed.
    for (Section s : {Section::pExact, Section::blurry, Section::pAlbums, Section::dark})
        EXPECT_TRUE(e.s().ids(s).isEmpty());
}

TEST(PhotosFaces, Persons)
{
    auto faces = [](QList<QByteArray> prints) {
        PCache r;
        r.facePrints = prints;
        return r;
    };
    // A person needs faces on three different photos; the number of faces doesn't matter, so five
    // faces on two photos give none. Faces join in a chain: at 0.8, x = 0, 0.7 and 1.4 form one
    // person although the ends are 1.4 apart, because the middle face is near both.
    const struct {
        const char* name;
        QList<PItem> items;
        PhotosStore::Cache cache;
        std::function<void(settings::Store&)> setting;
        QList<QStringList> groups;  // in title order: Kişi 1, Kişi 2, …
    } table[] = {
        {"five faces on two photos make no person", {item("a"), item("b")},
         {{"a", faces({face(0), face(0.1f), face(0.2f)})}, {"b", faces({face(0), face(0.1f)})}}, {}, {}},
        {"three photos make one", {item("a"), item("b"), item("c")},
         {{"a", faces({face(0)})}, {"b", faces({face(0.1f)})}, {"c", faces({face(0.2f)})}}, {}, {{"a", "b", "c"}}},
        {"videos are skipped", {item("a"), item("b"), item("v", true)},
         {{"a", faces({face(0)})}, {"b", faces({face(0.1f)})}, {"v", faces({face(0.2f)})}}, {}, {}},
        {"the largest is number 1",
         {item("a"), item("b"), item("c"), item("d"), item("e"), item("f"), item("g")},
         {{"a", faces({face(0)})}, {"b", faces({face(0)})}, {"c", faces({face(0)})},
          {"d", faces({face(5)})}, {"e", faces({face(5)})}, {"f", faces({face(5)})}, {"g", faces({face(5)})}},
         {}, {{"d", "e", "f", "g"}, {"a", "b", "c"}}},
        {"equal size keeps the order", {item("a"), item("b"), item("c")},
         {{"a", faces({face(5), face(0)})}, {"b", faces({face(5), face(0)})}, {"c", faces({face(5), face(0)})}}, {},
         {{"a", "b", "c"}, {"a", "b", "c"}}},
        // 0.7 apart: below 0.62 only with a stored wider threshold.
        {"the stored threshold", {item("a"), item("b"), item("c")},
         {{"a", faces({face(0)})}, {"b", faces({face(0.7f)})}, {"c", faces({face(1.4f)})}},
         [](settings::Store& s) { s.setDouble(QStringLiteral("yuzEsik"), 0.8); }, {{"a", "b", "c"}}},
        // Faces 0.6 apart join at 0.62, faces 0.7 apart only at 0.8.
        {"a threshold stored as text counts as 0.62", {item("a"), item("b"), item("c"), item("d"), item("e"), item("f")},
         {{"a", faces({face(0)})}, {"b", faces({face(0.6f)})}, {"c", faces({face(1.2f)})},
          {"d", faces({face(10)})}, {"e", faces({face(10.7f)})}, {"f", faces({face(11.4f)})}},
         [](settings::Store& s) { s.setText(QStringLiteral("yuzEsik"), QStringLiteral("0.8")); }, {{"a", "b", "c"}}},
        {"the default parts faces 0.7 apart", {item("a"), item("b"), item("c")},
         {{"a", faces({face(0)})}, {"b", faces({face(0.7f)})}, {"c", faces({face(1.4f)})}}, {}, {}},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.name);
        Engine e;
        // Has to run before buildFaces(). A number stored under "yuzEsik" replaces the 0.62, a
        // text does not: with "0.8" as text, steps of 0.6 still join and steps of 0.7 still don't.
        if (c.setting)
            c.setting(e.env.store);
        e.publish(c.items, c.cache);
        e.s().buildFaces();
        const QList<PGroup>& groups = e.s().faceGroups();
        // Stops on a different count, since the loop indexes both lists by the same g.
        ASSERT_EQ(groups.size(), c.groups.size());
        for (qsizetype g = 0; g < groups.size(); ++g) {
            EXPECT_EQ(groups[g].items, c.groups[g]);
            // For persons the best photo is simply the first of the group in items order.
            EXPECT_EQ(groups[g].best, c.groups[g].first());
            // Numbers follow the sorted groups, largest first and starting at 1, so the four
            // photos d to g become "Kişi 1" although a, b and c were published earlier.
            EXPECT_EQ(groups[g].title, QStringLiteral("Kişi %1").arg(g + 1));
            EXPECT_FALSE(groups[g].detail);
        }
    }
}
