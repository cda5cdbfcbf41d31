/*
 * Tests the two kinds of message box that QtPrompts shows. Alerts don't block: the library call
 * that raises them returns with one box up and the others queued, and answering a box brings up
 * the next. Questions do block until they are answered, so the tests act on them from a timer that
 * runs inside the waiting call. Both kinds must show their text plainly, even when a folder name
 * looks like markup.
 */
#include "ui/qtprompts.h"

#include "support/libstate_fixtures.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>

TEST(FrameAlerts, RefusedFoldersQueueWindowModalPlainTextBoxes)
{
    fovatest::libstate::Env env;
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Fova"));
    window.show();
    QtPrompts prompts;
    prompts.setWindow(&window);
    // Built directly, not through env.make(), so that its alerts go to the real prompts. Being
    // declared last, it is destroyed before the prompts and the window it depends on.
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
    // Goes through all the labels in the box, those Qt creates itself included, since one left on
    // automatic format could render a name as markup. Empty labels have nothing to show and are
    // skipped.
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
    // The answered box is deleted later, from the event loop, so this has to wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return firstBox.isNull(); }));
    next->button(QMessageBox::Ok)->click();
    EXPECT_EQ(prompts.shownAlert(), nullptr);
}

namespace {

// Asks the question over the window and, once the box is up, does `act` to it.
int askAndAct(QWidget* window, const prompts::Question& q, const std::function<void(QMessageBox*)>& act)
{
    // ask() doesn't return until the box is answered, so the action must come from within its
    // event loop. The timer looks every 5 ms for an active modal message box and has to be started
    // before ask is called.
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            // Stopped before acting, so that events handled during the action can't trigger it a
            // second time.
            poll.stop();
            act(box);
        }
    });
    poll.start();
    QtPrompts prompts;
    prompts.setWindow(window);
    return prompts.ask(q);
}

// Matches the exact text and skips hidden buttons, so a button found here is one the user could
// press. Returns null when there is none.
QAbstractButton* buttonNamed(QMessageBox* box, const QString& text)
{
    for (QAbstractButton* b : box->buttons())
        if (b->text() == text && b->isVisible())
            return b;
    return nullptr;
}

}  // namespace

TEST(FrameQuestions, AnswersTheButtonPressedAndMinusOneWhenClosed)
{
    const prompts::Question q{QStringLiteral("Fova, Fotoğraflar arşivine erişmek istiyor."),
                              QStringLiteral("Arşiv: /tmp/<b>kalın</b>.photoslibrary"),
                              {QStringLiteral("Tam Erişime İzin Ver"), QStringLiteral("İzin Verme")}};
    struct Case {
        const char* name;
        std::function<void(QMessageBox*)> act;
        // The answer is the button's index in the question's list, 0 or 1; leaving the box by
        // Escape or by closing it gives -1.
        int expected;
    } cases[] = {
        {"first button", [](QMessageBox* b) { buttonNamed(b, QStringLiteral("Tam Erişime İzin Ver"))->click(); }, 0},
        {"second button", [](QMessageBox* b) { buttonNamed(b, QStringLiteral("İzin Verme"))->click(); }, 1},
        {"Escape", [](QMessageBox* b) { QTest::keyClick(b, Qt::Key_Escape); }, -1},
        {"closed", [](QMessageBox* b) { b->close(); }, -1},
    };
    QMainWindow window;
    window.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString text, informative, title;
        QWidget* parent = nullptr;
        int visibleButtons = 0;
        // Starts with a value the check below rejects, so the test fails if the informative label
        // isn't found.
        Qt::TextFormat informativeFormat = Qt::AutoText;
        // The box is read before it is answered, and the values are copied out so they can be
        // compared after ask has returned.
        const int answer = askAndAct(&window, q, [&](QMessageBox* box) {
            text = box->text();
            title = box->windowTitle();
            parent = box->parentWidget();
            informative = box->informativeText();
            for (QAbstractButton* b : box->buttons())
                visibleButtons += b->isVisible();
            // This is the object name Qt itself gives to the label of the informative text.
            if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
                informativeFormat = label->textFormat();
            c.act(box);
        });
        EXPECT_EQ(answer, c.expected);
        EXPECT_EQ(text, q.message);
        EXPECT_EQ(title, q.message);
        EXPECT_EQ(parent, &window);
        EXPECT_EQ(informative, q.informative);
        EXPECT_EQ(visibleButtons, 2);
        EXPECT_EQ(informativeFormat, Qt::PlainText);
    }
}
