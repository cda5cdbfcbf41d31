/*
 * Imports files into the photo library in three steps: a question to the user, a request for
 * add-only access, then one change that holds every file. The first step blocks the caller; the
 * other two continue in callbacks, whose messages go back through post().
 */
#include "core/photos/photosbridge.h"

#include "core/library/library.h"
#include "core/media/mediaitem.h"
#include "platform/l10n.h"
#include "platform/photolib/photolibrary.h"
#include "platform/prompts.h"
#include "platform/work.h"


namespace PhotosBridge {

namespace {

// Video for the video extensions; a photo for photo and raw ones and for any other: the library
// decides from the content whether it is one.
photolib::ResourceType resourceType(const QString& path)
{
    // Judged from the path alone; the file is not opened here.
    return mediakind::ofPath(path) == MediaKind::video ? photolib::ResourceType::video
                                                       : photolib::ResourceType::photo;
}

// Shown by a task on the library's thread (the outcome comes on a thread of the photo library's).
void post(Library& library, const QString& text)
{
    // The text is captured by value, because the task runs after the caller's string may be gone.
    work::post(&library, [lib = &library, text] { lib->flash(text); });
}

}  // namespace

void add(const QStringList& paths, const std::optional<QString>& album)
{
    add(paths, album, Library::shared(), photolib::PhotoLibrary::shared());
}

void add(const QStringList& paths, const std::optional<QString>& album, Library& library,
         const photolib::PhotoLibrary& photos)
{
    Q_UNUSED(album)
    if (paths.isEmpty())
        return;
    const qint64 count = paths.size();
    const prompts::Question question{
        l10n::t("%lld dosya Fotoğraflar'a eklensin mi?", {count}),
        l10n::t("Dosyalar Fotoğraflar arşivine kopyalanır; bu klasördeki özgünler yerinde kalır. Fova ilk seferde "
                "arşive ekleme izni isteyecek."),
        {l10n::t("Ekle"), l10n::t("Vazgeç")},
    };
    // The answer is the position of the button: 0 is the first one, which adds. Any other answer
    // ends here, before access is requested.
    if (library.prompts().ask(question) != 0)
        return;
    // Runs after add() may have returned, hence the copies of paths and count; the library and
    // photos are held by reference.
    const auto import = [&photos, &library, paths, count](photolib::AuthorizationStatus s) {
        if (!photolib::grantsAccess(s)) {
            post(library,
                 l10n::t("Fotoğraflar izni verilmedi. Fova Ayarları › Fotoğraflar Arşivi'nden açabilirsin."));
            return;
        }
        photos.performChanges(
            [paths](photolib::ChangeBlock& block) {
                photolib::ResourceCreationOptions copy;
                // Keeps the promise made in the question that the originals stay in their folder.
                copy.shouldMoveFile = false;
                for (const QString& path : paths)
                    block.creationRequestForAsset()->addResource(resourceType(path), path, copy);
            },
            [&library, count](bool success, const std::optional<photolib::Error>& error) {
                // One change gives one outcome for the whole batch, so success reports the full
                // count. A failure without an error object shows an empty reason.
                post(library, success ? l10n::t("%lld dosya Fotoğraflar'a eklendi.", {count})
                                      : l10n::t("Fotoğraflar'a eklenemedi: %@",
                                                {error ? error->description : QString()}));
            });
    };
    photos.requestAuthorization(photolib::AccessLevel::addOnly, import);
}

}  // namespace PhotosBridge
