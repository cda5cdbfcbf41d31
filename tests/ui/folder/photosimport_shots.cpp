#include "core/library/library.h"
#include "core/photos/photosbridge.h"
#include "support/libstate_fixtures.h"
#include "support/photolib_fixtures.h"
#include "support/shots.h"
#include "ui/qtprompts.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

// Starts the import of twelve files; once its question is up it is saved as the picture and closed,
// which imports nothing.
void askAndSave(const QString& name)
{
    fovatest::libstate::Env env;
    QtPrompts prompts;
    Library lib(env.store, &prompts, &env.journal, env.io);
    fovatest::FixtureLibrary photos{QByteArray("{}")};
    QStringList files;
    for (int i = 1; i <= 12; ++i)
        files << env.env.path(QStringLiteral("kaynak/IMG_%1.jpg").arg(i));
    fovatest::shots::saveMessageBox([&] { PhotosBridge::add(files, std::nullopt, lib, photos.library()); }, name);
}

}  // namespace

TEST(PhotosImportShots, Question)
{
    FOVA_SHOTS_OR_SKIP();
    askAndSave(QStringLiteral("photos-import-light"));
    {
        fovatest::shots::ScopedPalette dark(fovatest::shots::darkPalette());
        askAndSave(QStringLiteral("photos-import-dark"));
    }
    QApplication::setLayoutDirection(Qt::RightToLeft);
    askAndSave(QStringLiteral("photos-import-rtl"));
    QApplication::setLayoutDirection(Qt::LeftToRight);
}
