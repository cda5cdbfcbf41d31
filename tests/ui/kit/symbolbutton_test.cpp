#include "ui/kit/symbolbutton.h"

#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The columns holding the button text colour (pure red here), first and last.
std::pair<int, int> inkColumns(const QImage& image)
{
    int first = image.width(), last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 90 && c.blue() < 90) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    return {first, last};
}

QImage render(Qt::LayoutDirection direction)
{
    SymbolButton button(QStringLiteral("arrow.uturn.backward"), QStringLiteral("Geri Al"));
    QPalette palette = button.palette();
    palette.setColor(QPalette::ButtonText, QColor(255, 0, 0));
    button.setPalette(palette);
    button.setLayoutDirection(direction);
    button.resize(button.sizeHint().width() + 30, button.sizeHint().height());
    return button.grab().toImage();
}

}  // namespace

// Symbol and text sit as one centred block in both directions; right to left the symbol leads at
// the right, mirrored, and the text does not run into the frame.
TEST(SymbolButton, BlockIsCentredAndLeadsWithTheSymbol)
{
    const QImage ltr = render(Qt::LeftToRight);
    const QImage rtl = render(Qt::RightToLeft);
    for (const QImage* image : {&ltr, &rtl}) {
        const auto [first, last] = inkColumns(*image);
        ASSERT_LT(first, last);
        EXPECT_NEAR(first, image->width() - 1 - last, 3) << first << " " << last << " of " << image->width();
    }
    const auto [ltrFirst, ltrLast] = inkColumns(ltr);
    const auto [rtlFirst, rtlLast] = inkColumns(rtl);
    const int symbol = 14;
    const QImage ltrSymbol = ltr.copy(ltrFirst, 0, symbol, ltr.height());
    const QImage rtlSymbol = rtl.copy(rtlLast - symbol + 1, 0, symbol, rtl.height());
    EXPECT_EQ(ltrSymbol.mirrored(true, false), rtlSymbol);
    Q_UNUSED(ltrLast);
    Q_UNUSED(rtlFirst);
}
