/*
 * Checks the tooltip of a folder tile, first from the function that builds its text and then
 * through the tile model. The text is made of lines that appear only when their data is known. The
 * model gives it in two forms: plain from tooltipText, and with markup characters escaped under
 * the tooltip role.
 */
#include "ui/tiles/foldertooltip.h"

#include "platform/text.h"
#include "ui/kit/formatters.h"
#include "ui/tiles/foldertilemodel.h"

#include "support/libstate_fixtures.h"
#include "tilefixture.h"

#include <QTimeZone>

#include <gtest/gtest.h>

TEST(FolderTooltip, LinesByWhatIsKnown)
{
    MediaItem m = fovatest::libstate::makeItem(1, QStringLiteral("/a/Tatil/IMG_1.jpg"), 2'400'000, MediaKind::photo,
                                               QDateTime(QDate(2024, 7, 14), QTime(9, 5, 3), QTimeZone::utc()),
                                               DateSource::exif);
    m.width = 4032;
    m.height = 3024;
    m.camera = QStringLiteral("FV-1");
    // The expected date is made with the formatters themselves, so the test checks which lines
    // appear and in what order, not how a date is written.
    const QString date = formatters::dateTimeText(m.date, formatters::TimeStyle::standard) + QStringLiteral(" · ")
                         + datesource::title(DateSource::exif);
    EXPECT_EQ(folderTooltip(m), QStringLiteral("IMG_1.jpg\n%1\n%2 · 4032\u00D73024\nFV-1").arg(date, text::byteCount(2'400'000)));

    // Without a camera its line goes, leaving name, date and size. A width of 0 then removes the
    // dimensions and their separator, even though the height is still set.
    m.camera.reset();
    EXPECT_EQ(folderTooltip(m).split(QLatin1Char('\n')).size(), 3);
    m.width = 0;
    EXPECT_EQ(folderTooltip(m).split(QLatin1Char('\n')).last(), text::byteCount(2'400'000));
}

// The tile shows the tooltip verbatim: a name (or a camera model) that looks like markup is not read
// as markup. A file name holds no "/", so the closing tag goes into the camera model.
TEST(FolderTooltip, TheTileShowsMarkupLiterally)
{
    tilestest::Env env(0);
    MediaItem m = fovatest::libstate::makeItem(7, QStringLiteral("/a/<b>x<b>.jpg"), 10);
    m.camera = QStringLiteral("<b>x</b>.jpg");
    fovatest::libstate::publishItems(env.library(), {m});
    FolderTileModel model(env.library(), env.cache);
    model.setIds({7});
    // Qt shows tooltip text that looks like rich text as HTML, so the role must give angle
    // brackets as entities, or the tags would vanish from the name.
    const QString tip = model.data(model.index(0), Qt::ToolTipRole).toString();
    EXPECT_TRUE(tip.contains(QStringLiteral("&lt;b&gt;x&lt;b&gt;.jpg"))) << tip.toStdString();
    EXPECT_TRUE(tip.contains(QStringLiteral("&lt;b&gt;x&lt;/b&gt;.jpg"))) << tip.toStdString();
    EXPECT_FALSE(tip.contains(QStringLiteral("<b>x")));
    EXPECT_TRUE(model.tooltipText(0).startsWith(QStringLiteral("<b>x<b>.jpg\n")));
    EXPECT_TRUE(model.tooltipText(0).endsWith(QStringLiteral("\n<b>x</b>.jpg")));
}
