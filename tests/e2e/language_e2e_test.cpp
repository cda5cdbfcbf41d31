#include "e2e/support/fovaprocess.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QTest>

#include <gtest/gtest.h>

using fovatest::FovaProcess;

namespace {

// The mean column of the menu bar's text: where the menus sit.
double menuTextColumn(const QImage& picture)
{
    const QRgb ground = picture.pixel(picture.width() / 2, 10);
    double sum = 0;
    qint64 n = 0;
    for (int y = 2; y < 18; ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAbs(qGray(picture.pixel(x, y)) - qGray(ground)) > 80) {
                sum += x;
                ++n;
            }
    return n ? sum / double(n) : -1;
}

}  // namespace

// Started with a stored language, the program arms its test mode, answers "cek" with a picture of
// its window, and lays the window out in the language's direction: the menus at the right in
// Arabic, at the left in English.
TEST(LanguageE2E, StoredLanguageStartsArmedAndAnswersCek)
{
    for (const char* code : {"ar", "en"}) {
        SCOPED_TRACE(code);
        FovaProcess::Options options;
        options.settings.insert(QStringLiteral("AppleLanguages"), QJsonArray{QString::fromLatin1(code)});
        FovaProcess fova(options);
        ASSERT_TRUE(fova.start());
        ASSERT_TRUE(fova.waitArmed());
        const QString file = fova.path(QStringLiteral("cek/ana.png"));
        ASSERT_TRUE(fova.send(QStringLiteral("cek:") + file));
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(file); }, 15000)) << fova.stderrText().toStdString();
        const QImage picture(file);
        ASSERT_GE(picture.width(), 900);
        ASSERT_GE(picture.height(), 600);
        const double column = menuTextColumn(picture);
        ASSERT_GE(column, 0) << "no menu text in the picture";
        if (QByteArray(code) == "ar")
            EXPECT_GT(column, picture.width() * 0.75) << column;
        else
            EXPECT_LT(column, picture.width() * 0.25) << column;
        EXPECT_EQ(fova.stop(), 0);
    }
}
