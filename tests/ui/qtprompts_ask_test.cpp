/*
 * Puts a real message box on screen through QtPrompts::ask, acts on it as a user would and checks
 * the number returned. As ask() returns only once the box is closed, a timer set up beforehand
 * finds the box, and the test's callback reads its texts and then closes it.
 */
#include "ui/qtprompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>
#include <gtest/gtest.h>

namespace {

// Asks the question and, once the box is up, does `act` to it.
int askAndAct(const prompts::Question& q, const std::function<void(QMessageBox*)>& act)
{
    // Must be running before ask() is called: its ticks are delivered by the event loop that runs
    // while the box is open.
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            // Stopped before act, so that a further tick cannot act on the box a second time.
            poll.stop();
            act(box);
        }
    });
    poll.start();
    QtPrompts prompts;
    return prompts.ask(q);
}

QAbstractButton* buttonNamed(QMessageBox* box, const QString& text)
{
    for (QAbstractButton* b : box->buttons())
        if (b->text() == text && b->isVisible())
            return b;
    return nullptr;
}

}  // namespace

TEST(QtPromptsAsk, AnswersTheButtonPressedAndMinusOneWhenClosed)
{
    // The markup in the path shows whether the informative text is kept and displayed literally.
    const prompts::Question q{QStringLiteral("Fova, Fotoğraflar arşivine erişmek istiyor."),
                              QStringLiteral("Arşiv: /tmp/<b>kalın</b>.photoslibrary"),
                              {QStringLiteral("Tam Erişime İzin Ver"), QStringLiteral("İzin Verme")}};
    struct Case {
        const char* name;
        std::function<void(QMessageBox*)> act;
        // The index of the pressed button in the question's list, or -1 when the box was closed
        // without one.
        int expected;
    } cases[] = {
        {"first button", [](QMessageBox* b) { buttonNamed(b, QStringLiteral("Tam Erişime İzin Ver"))->click(); }, 0},
        {"second button", [](QMessageBox* b) { buttonNamed(b, QStringLiteral("İzin Verme"))->click(); }, 1},
        {"Escape", [](QMessageBox* b) { QTest::keyClick(b, Qt::Key_Escape); }, -1},
        {"closed", [](QMessageBox* b) { b->close(); }, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString text, informative;
        int visibleButtons = 0;
        Qt::TextFormat informativeFormat = Qt::AutoText;
        const int answer = askAndAct(q, [&](QMessageBox* box) {
            text = box->text();
            informative = box->informativeText();
            for (QAbstractButton* b : box->buttons())
                visibleButtons += b->isVisible();
            // Looked up by the name Qt gives the label. If it is not found, the format stays
            // AutoText and the check below fails.
            if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
                informativeFormat = label->textFormat();
            // Comes last, since it closes the box and everything read from it must be copied by
            // then.
            c.act(box);
        });
        EXPECT_EQ(answer, c.expected);
        EXPECT_EQ(text, q.message);
        EXPECT_EQ(informative, q.informative);
        EXPECT_EQ(visibleButtons, 2);
        EXPECT_EQ(informativeFormat, Qt::PlainText);
    }
}
