/*
 * Puts the empty-state view into a stacked host with a short and a long text at two widths, and
 * checks that the label inside is never cut off.
 */
#include "ui/kit/emptyview.h"

#include "ui/kit/plainlabel.h"

#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

// A short text stays on one line, and a long one gets the height of all its lines, at any width.
TEST(EmptyView, TextIsShownWhole)
{
    for (const char* text : {"Henüz bir işlem yapılmadı.",
                             "Bu klasörde birebir kopya bulunamadı. Başka bir kaynak eklersen ya da yeniden "
                             "tararsan liste burada görünür."}) {
        for (const int width : {950, 320}) {
            SCOPED_TRACE(testing::Message() << text << " at " << width);
            QStackedWidget host;
            auto* empty = new EmptyView(QString::fromUtf8(text));
            host.addWidget(empty);
            host.resize(width, 500);
            host.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
            const auto* label = empty->findChild<PlainLabel*>(QStringLiteral("emptyView.text"));
            ASSERT_NE(label, nullptr);
            // heightForWidth at the label's real width is the height all wrapped lines need;
            // anything less would hide the last ones.
            EXPECT_GE(label->height(), label->heightForWidth(label->width()));
            const int oneLine = label->fontMetrics().horizontalAdvance(label->text());
            // Applies when the unwrapped text is narrower than the host less 44, so below 906 at
            // 950 and below 276 at 320. Then the label must be wide enough for one line, unless
            // its own maximum width stops it.
            if (oneLine < width - 44) {
                EXPECT_GE(label->width(), std::min(oneLine, label->maximumWidth()));
            }
        }
    }
}
