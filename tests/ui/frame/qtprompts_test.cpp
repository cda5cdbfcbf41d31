#include "ui/qtprompts.h"

#include "support/libstate_fixtures.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QTest>

TEST(FrameAlerts, RefusedFoldersQueueWindowModalPlainTextBoxes)
{
    fovatest::libstate::Env env;
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Fova"));
    window.show();
    QtPrompts prompts;
    prompts.setWindow(&window);
    Library lib(env.store, &prompts, &env.journal, env.io);

    // Names that could be markup must show as they are.
    const QString first = env.dir(QStringLiteral("<b>Arşiv</b>.photoslibrary/originals"));
    const QString second = env.dir(QStringLiteral("İkinci.photoslibrary"));
    lib.addSources({first, second});

    // The call has returned with the first box up and the second waiting.
    QMessageBox* box = prompts.shownAlert();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(prompts.waitingAlerts(), 1);
    EXPECT_TRUE(lib.sources().isEmpty());
    EXPECT_EQ(box->parentWidget(), &window);
    EXPECT_EQ(box->windowModality(), Qt::WindowModal);
    EXPECT_EQ(box->windowTitle(), "Fotoğraflar arşivine doğrudan dokunulmaz");
    EXPECT_EQ(box->text(), "Fotoğraflar arşivine doğrudan dokunulmaz");
    EXPECT_EQ(box->informativeText(),
              "Bu klasör bir Fotoğraflar arşivinin içinde. Fova onun içindeki dosyaları taşımaz ya da silmez; "
              "arşivi bozabilir. Fotoğrafları önce arşivin dışında bir klasöre kopyala, sonra o klasörü seç.");
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    const auto labels = box->findChildren<QLabel*>();
    for (const QLabel* label : labels) {
        if (!label->text().isEmpty()) {
            EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
        }
    }

    // The second box comes only once the first is answered.
    QPointer<QMessageBox> firstBox = box;
    box->button(QMessageBox::Ok)->click();
    QMessageBox* next = prompts.shownAlert();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, firstBox.data());
    EXPECT_TRUE(next->isVisible());
    EXPECT_EQ(prompts.waitingAlerts(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return firstBox.isNull(); }));
    next->button(QMessageBox::Ok)->click();
    EXPECT_EQ(prompts.shownAlert(), nullptr);
}
