#include "ui/kit/emptyview.h"
#include "ui/kit/plainlabel.h"
#include "ui/kit/plaintext.h"

#include <QLabel>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

const QString kName = QStringLiteral("<b>x</b>&y.jpg");

QImage render(QLabel& label)
{
    label.resize(label.sizeHint());
    return label.grab().toImage();
}

}  // namespace

TEST(PlainText, TipShowsTheNameAsItIs)
{
    // Escaping alone is not enough: Qt takes an escaped text for rich text only when "&lt;" comes
    // on its first line, so a tooltip would show "&amp;" or "&lt;" as they are.
    const QString ampersand = QStringLiteral("Tom & Jerry.jpg");
    const QString secondLine = QStringLiteral("2 Ara 2026\n") + kName;
    EXPECT_FALSE(Qt::mightBeRichText(ampersand.toHtmlEscaped()));
    EXPECT_FALSE(Qt::mightBeRichText(secondLine.toHtmlEscaped()));
    for (const QString& text : {kName, ampersand, secondLine}) {
        SCOPED_TRACE(text.toStdString());
        const QString tip = plainTip(text);
        EXPECT_TRUE(Qt::mightBeRichText(tip));
        QTextDocument shown;
        shown.setHtml(tip);
        EXPECT_EQ(shown.toPlainText(), text);
    }
    EXPECT_TRUE(plainTip(QString()).isEmpty());
}

TEST(PlainText, MenuTextKeepsTheAmpersand)
{
    EXPECT_EQ(menuText(QStringLiteral("Tom & Jerry")), QStringLiteral("Tom && Jerry"));
    EXPECT_EQ(menuText(QStringLiteral("&&")), QStringLiteral("&&&&"));
}

TEST(PlainText, DataLabelShowsMarkupLiterally)
{
    PlainLabel data(kName);
    QLabel plain;
    plain.setTextFormat(Qt::PlainText);
    plain.setText(kName);
    QLabel guessed(kName);  // what a plain QLabel does with it: a bold "x"
    EXPECT_EQ(render(data), render(plain));
    EXPECT_NE(render(data).size(), render(guessed).size());

    EmptyView empty(kName);
    EXPECT_EQ(empty.text(), kName);
    EXPECT_EQ(empty.findChild<PlainLabel*>(QStringLiteral("emptyView.text"))->textFormat(), Qt::PlainText);
}

TEST(PlainText, WrappedLabelWithAMaximumWidthGetsEveryLine)
{
    PlainLabel label(QStringLiteral("Seri çekimleri, aynı anın birkaç karesini ve yeniden kaydedilmiş fotoğrafları "
                                    "bulur. Her grupta en keskin, gözleri açık kare önerilir."));
    label.setWordWrap(true);
    label.setMaximumWidth(200);
    EXPECT_EQ(label.sizeHint().width(), 200);
    // Asked for a wider place, it measures the lines at its own maximum.
    EXPECT_EQ(label.heightForWidth(900), label.heightForWidth(200));
    EXPECT_GT(label.heightForWidth(200), 3 * label.fontMetrics().height());
}
