/*
 * Runs the add-to-Photos bridge over a table of file batches and dialog answers, each against a
 * new, empty fixture library. A scripted prompt supplies the answer, the bridge reports through
 * the engine's flashed message, and the library is then read back to see what was really added.
 * The engine, the prompts and the source files are shared by the cases, so the message and the
 * recorded questions are cleared before each one.
 */
#include "core/photos/photosbridge.h"

#include "core/photos/assetfacts.h"
#include "platform/photolib/consent.h"
#include "platform/paths.h"
#include "platform/photolib/photolibrary.h"
#include "support/fileops_fixtures.h"
#include "support/libstate_fixtures.h"
#include "support/photolib_fixtures.h"
#include "support/scan_fixtures.h"
#include "support/thumbs_fixtures.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/stat.h>

using photolib::AccessLevel;
using photolib::MediaType;
using photolib::ResourceType;

namespace {

// The engine's next flashed message; none when none came within the time-out.
std::optional<QString> nextMessage(Library& lib)
{
    // The connection is made before the first look at the message, so one set while the loop runs
    // still ends the wait. A change that clears the message does not quit the loop. A message
    // already present is returned without entering it, which means a stale one must be cleared by
    // the caller first.
    QEventLoop wait;
    QObject::connect(&lib, &Library::messageChanged, &wait, [&] {
        if (lib.message())
            wait.quit();
    });
    QTimer::singleShot(20000, &wait, &QEventLoop::quit);
    if (!lib.message())
        wait.exec();
    return lib.message();
}

}  // namespace

TEST(PhotosBridge, ImportTable)
{
    fovatest::libstate::Env env;
    Library& lib = env.make();
    // A long delay keeps a flashed message in place until the test has read it.
    lib.setFlashDelay(60000);
    auto at = [&](const char* name) { return env.env.path(QStringLiteral("kaynak/") + QString::fromUtf8(name)); };
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(fovatest::writeVideo(at("klip.mov")));
    ASSERT_TRUE(fovatest::writeFile(at("ham.DNG"), fovatest::dngWithPreview(picture, 32, 24)));
    ASSERT_TRUE(fovatest::writeJpeg(at("foto.jpg"), QSize(160, 120)));
    // The same JPEG bytes under an extension that says nothing, so only the content can tell that
    // it is a photo.
    ASSERT_TRUE(QFile::copy(at("foto.jpg"), at("p.xyz")));
    ASSERT_TRUE(fovatest::putFile(at("n.xyz"), "yalnızca metin\n"));
    // Opening a FIFO for reading normally blocks until a writer comes, so a bridge that simply
    // opened it would hang here.
    ASSERT_EQ(::mkfifo(QFile::encodeName(at("boru.jpg")).constData(), 0600), 0);
    // Taken once all the sources exist; every case compares the folder with this state.
    const auto sources = fovatest::treeDigests(env.env.path(QStringLiteral("kaynak")));
    const QString failed = QStringLiteral("Fotoğraflar'a eklenemedi: ");

    struct Case {
        const char* name;
        QStringList files;
        // The index of the pressed button: 0 is Ekle, 1 is Vazgeç, and -1 stands for a dialog
        // closed without a choice.
        std::optional<int> answer;       // none: nothing is asked
        std::optional<QString> message;  // none: nothing is said
        // Empty when the batch is refused. One bad file refuses the whole batch: foto.jpg with
        // n.xyz adds nothing, not one photo.
        QList<std::pair<MediaType, ResourceType>> added;  // in the order given
        // 3 grants and 2 denies, as the access denied case shows.
        int addOnlyDecision = 3;         // the stored add-only decision
    } cases[] = {
        {"an empty list", {}, std::nullopt, std::nullopt, {}},
        {"Vazgeç", {at("foto.jpg")}, 1, std::nullopt, {}},
        {"the dialog closed", {at("foto.jpg")}, -1, std::nullopt, {}},
        {"a video and a raw photo",
         {at("klip.mov"), at("ham.DNG")},
         0,
         QStringLiteral("2 dosya Fotoğraflar'a eklendi."),
         {{MediaType::video, ResourceType::video}, {MediaType::image, ResourceType::photo}}},
        {"a JPEG of an unknown extension is a photo", {at("p.xyz")}, 0, QStringLiteral("1 dosya Fotoğraflar'a eklendi."),
         {{MediaType::image, ResourceType::photo}}},
        {"text named .xyz", {at("foto.jpg"), at("n.xyz")}, 0,
         failed + QStringLiteral("“n.xyz” bir fotoğraf ya da video değil."), {}},
        {"a FIFO in the batch", {at("foto.jpg"), at("boru.jpg"), at("klip.mov")}, 0,
         failed + QStringLiteral("“boru.jpg” bir fotoğraf ya da video değil."), {}},
        {"access denied", {at("foto.jpg")}, 0,
         QStringLiteral("Fotoğraflar izni verilmedi. Fova Ayarları › Fotoğraflar Arşivi'nden açabilirsin."), {}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fovatest::FixtureLibrary f{QByteArray("{}")};
        ASSERT_TRUE(f.ok()) << f.error().toStdString();
        photolib::PhotoLibrary::Config config = f.config();
        AssetFacts::configure(config);
        config.prompts = &env.prompts;
        config.consentFile = env.env.path(QStringLiteral("izin/fotoarsivi.json"));
        // Add-only access alone: asking for more would put a second question.
        ASSERT_FALSE(photolib::Consent(config.consentFile).decide(f.folder(), {AccessLevel::addOnly}, c.addOnlyDecision));
        // Built after the decision is on file, so the access question is already answered when the
        // bridge needs it.
        photolib::PhotoLibrary photos(config);
        env.prompts.questions.clear();
        env.prompts.askAnswers.clear();
        if (c.answer)
            env.prompts.askAnswers = {*c.answer};
        // Without this, nextMessage would return the previous case's text at once.
        lib.setMessage(std::nullopt);

        PhotosBridge::add(c.files, QStringLiteral("yok sayılır"), lib, photos);
        // Checked before any event loop runs, so the question has to be asked within the call
        // itself.
        if (c.answer) {
            ASSERT_EQ(env.prompts.questions.size(), 1);
            const prompts::Question& q = env.prompts.questions.first();
            EXPECT_EQ(q.message, QStringLiteral("%1 dosya Fotoğraflar'a eklensin mi?").arg(c.files.size()));
            EXPECT_EQ(q.informative, QStringLiteral("Dosyalar Fotoğraflar arşivine kopyalanır; bu klasördeki özgünler "
                                                    "yerinde kalır. Fova ilk seferde arşive ekleme izni isteyecek."));
            EXPECT_EQ(q.buttons, (QStringList{QStringLiteral("Ekle"), QStringLiteral("Vazgeç")}));
        } else {
            EXPECT_TRUE(env.prompts.questions.isEmpty());
        }
        if (c.message) {
            EXPECT_EQ(nextMessage(lib), c.message);
        } else {
            // Gives already queued work a chance to flash a message before its absence is checked.
            QCoreApplication::processEvents();
            EXPECT_EQ(lib.message(), std::nullopt);
        }
        EXPECT_EQ(env.prompts.questions.size(), c.answer ? 1 : 0);  // the layer asked nothing more

        const photolib::FetchResult<photolib::Asset> assets = f.library().fetchAssets();  // the owner's view
        // Fatal, because the loop below indexes added and files by the same position. That pairing
        // holds since a batch goes in whole or not at all.
        ASSERT_EQ(assets.count(), c.added.size());
        // The change keeps the given order: the creation order of the fetch.
        for (qsizetype i = 0; i < assets.count(); ++i) {
            const photolib::Asset a = assets.objectAt(i);
            EXPECT_EQ(a.mediaType, c.added.at(i).first);
            ASSERT_EQ(a.resources.size(), 1);
            EXPECT_EQ(a.resources.first().type, c.added.at(i).second);
            EXPECT_EQ(a.resources.first().originalFilename, paths::lastComponent(c.files.at(i)));
        }
        EXPECT_EQ(fovatest::treeDigests(env.env.path(QStringLiteral("kaynak"))), sources);  // the sources stay
    }
}
