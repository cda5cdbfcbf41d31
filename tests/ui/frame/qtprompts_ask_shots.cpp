/*
 * Saves pictures of the consent questions: the read-write one in light, dark and right-to-left
 * looks, the add-only one in light. Each question is asked through QtPrompts as in use, and the
 * helper saves the box while ask is still waiting for an answer.
 */
#include "support/shots.h"
#include "ui/qtprompts.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

// Asks the question; once the box is up it is saved as the picture and closed.
void askAndSave(const prompts::Question& q, const QString& name)
{
    QtPrompts prompts;
    fovatest::shots::saveMessageBox([&] { prompts.ask(q); }, name);
}

}  // namespace

// The access question, as the consent request asks it.
TEST(FrameQuestionShots, AccessQuestion)
{
    FOVA_SHOTS_OR_SKIP();
    const prompts::Question readWrite{
        QStringLiteral("Fova, Fotoğraflar arşivine erişmek istiyor."),
        QStringLiteral("Arşiv: /home/ayse/Resimler/Fotograflar.photoslibrary\nSilme ve albüm oluşturma için okuma-yazma "
                       "izni gerekir; Fova sen onaylamadan hiçbir şeyi değiştirmez."),
        {QStringLiteral("Tam Erişime İzin Ver"), QStringLiteral("İzin Verme")}};
    // The empty second field leaves out the informative text, so this picture shows a box with the
    // message alone.
    const prompts::Question addOnly{QStringLiteral("Fova, Fotoğraflar arşivine öğe eklemek istiyor."),
                                    {},
                                    {QStringLiteral("Eklemeye İzin Ver"), QStringLiteral("İzin Verme")}};
    askAndSave(readWrite, QStringLiteral("ask-access-light"));
    askAndSave(addOnly, QStringLiteral("ask-add-light"));
    {
        fovatest::shots::ScopedPalette dark(fovatest::shots::darkPalette());
        askAndSave(readWrite, QStringLiteral("ask-access-dark"));
    }
    // The direction applies to the whole application, so it is set back after the picture. The
    // dark palette has already ended with its block.
    QApplication::setLayoutDirection(Qt::RightToLeft);
    askAndSave(readWrite, QStringLiteral("ask-access-rtl"));
    QApplication::setLayoutDirection(Qt::LeftToRight);
}
