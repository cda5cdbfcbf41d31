#include "ui/kit/prominentbutton.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// The white ink of the button's text when drawn at `width`.
int inkAt(ProminentButton& button, int width)
{
    button.resize(width, button.sizeHint().height());
    const QImage img = button.grab().toImage().convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += qGray(img.pixel(x, y)) > 200;
    return n;
}

}  // namespace

// At its size hint the text shows whole: as much ink as with room to spare.
TEST(ProminentButton, TextWholeAtItsSizeHint)
{
    for (const char* text : {"Uygula (40)", "Uygula (2500)", "İşaretlileri Çöp Kutusu'na taşı", "Sil"}) {
        for (const auto size : {ProminentButton::Size::regular, ProminentButton::Size::large}) {
            SCOPED_TRACE(text);
            ProminentButton button(QString::fromUtf8(text), PaletteColor::blue, size);
            EXPECT_EQ(inkAt(button, button.sizeHint().width()), inkAt(button, button.sizeHint().width() + 40));
        }
    }
}
