/*
 * Exercises the static NuvBaglanti functions in the order a request takes: which application is
 * running, whether the target is ready, what URL is built, and where it is sent. The fixture
 * clears the process-wide state around each test and collects screens in ekranlar. The sending
 * tests install a RecordingDesktop, so launches and opened URLs are counted instead of carried
 * out, while Readiness writes entry files into a TempEnv. Own identity comes from the desktop file
 * name and version, so a test sets these before it builds or sends anything that depends on them.
 */
#include "nuvortak/nuvbaglanti.h"

#include "nuvortak/nuvistek.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/execline.h"
#include "support/desktop_fixtures.h"
#include "support/fileops_fixtures.h"
#include "support/tempenv.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <gtest/gtest.h>

using namespace fovatest;
using NuvBaglanti::Durum;

namespace {

// The link's process-wide state as a fresh host has it: no stored slug, no application id or
// version, no URL handler; screens are recorded instead of shown.
class NuvBaglantiTest : public ::testing::Test {
protected:
    // Clears state before the recorder goes in, so a test does not depend on what ran earlier in
    // the process.
    void SetUp() override
    {
        reset();
        NuvBaglanti::testing::setEkranGosterici([this](const NuvEkran& e) { ekranlar << e; });
    }
    void TearDown() override
    {
        reset();
        // The recorder captures this fixture, so it has to be dropped before the object is
        // destroyed.
        NuvBaglanti::testing::setEkranGosterici({});
        // Tests install a RecordingDesktop from their own stack frame, which has ended by now; the
        // pointer must not stay installed for the next test.
        desktop::install(nullptr);
    }
    static void reset()
    {
        NuvBaglanti::setBuUygulama(QString());
        NuvBaglanti::setAcilanAdresIsleyici({});
        // Clearing the stored slug is not enough, because buUygulama() then falls back to the
        // desktop file name.
        QGuiApplication::setDesktopFileName(QString());
        QCoreApplication::setApplicationVersion(QString());
    }
    // Runs as Fova at this version.
    static void calisanFova(const QString& surum)
    {
        // Both values are needed: the desktop file name makes Fova the running application, and
        // the version is what surum() reports for it.
        QGuiApplication::setDesktopFileName(NuvUygulama::fova().bundleID);
        QCoreApplication::setApplicationVersion(surum);
    }

    // Screens in the order they were requested; tests compare the whole list, so an extra or
    // swapped screen fails.
    QList<NuvEkran> ekranlar;
};

// A minimal entry to put into RecordingDesktop::entries under a bundle id. The version decides the
// route in calistir(): for halvoAc(), 1.2.0 leads to a launch and 1.0.0 to the outdated screen.
desktop::DesktopEntry kayit(const QString& surum = {})
{
    desktop::DesktopEntry e;
    e.type = QStringLiteral("Application");
    e.exec = QStringLiteral("halvo %u");
    e.surum = surum;
    return e;
}

// Compares addresses as fully encoded text, so the exact percent-encoding is checked too. A
// missing URL becomes "(none)" and can be compared the same way.
QString kodlu(const std::optional<QUrl>& url)
{
    return url ? url->toString(QUrl::FullyEncoded) : QStringLiteral("(none)");
}

}  // namespace

// A stored slug wins over the one derived from the desktop file name, and storing an empty string
// brings the derived one back. The derived slug is not remembered: changing the file name to
// Halvo's id shows at the next call.
TEST_F(NuvBaglantiTest, BuUygulama)
{
    EXPECT_EQ(NuvBaglanti::buUygulama(), QString());
    QGuiApplication::setDesktopFileName(NuvUygulama::fova().bundleID);
    EXPECT_EQ(NuvBaglanti::buUygulama(), QStringLiteral("fova"));
    // A stored slug is returned as it is, even though no catalogue entry is called "test".
    NuvBaglanti::setBuUygulama(QStringLiteral("test"));
    EXPECT_EQ(NuvBaglanti::buUygulama(), QStringLiteral("test"));
    NuvBaglanti::setBuUygulama(QString());
    EXPECT_EQ(NuvBaglanti::buUygulama(), QStringLiteral("fova"));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.nuv.Halvo"));
    EXPECT_EQ(NuvBaglanti::buUygulama(), QStringLiteral("halvo"));
}

// Installed siblings as the desktop finds them (real entry files in a temporary XDG tree), their
// versions from each source, and the readiness of an action against its minimum.
TEST_F(NuvBaglantiTest, Readiness)
{
    // Where a case keeps its version; the switch below turns each value into files and entry keys.
    enum Kaynak { paket, programKoku, surumAnahtari, surumsuz, kurulmamis, bozukPaket, bozukPaketVeAnahtar, buyukPaket, sayiSurum };
    // Version parts compare as numbers: 1.10.0 meets a minimum of 1.9.0, although as text it would
    // sort below it. A version that cannot be read gives nullopt and counts as hazir, even against
    // 9.0.0, so only a version known to be too low yields eskiSurum.
    struct Case {
        const char* name;
        Kaynak kaynak;
        const char* kurulu;  // the version the source states
        const char* enAz;
        std::optional<QString> surum;
        Durum beklenen;
    } cases[] = {
        {"1.2.0 against 1.2.0", paket, "1.2.0", "1.2.0", QStringLiteral("1.2.0"), Durum::hazir},
        {"1.1.0 against 1.1.0", paket, "1.1.0", "1.1.0", QStringLiteral("1.1.0"), Durum::hazir},
        {"1.1.9 against 1.2.0", paket, "1.1.9", "1.2.0", QStringLiteral("1.1.9"), Durum::eskiSurum},
        {"1.10.0 against 1.9.0", programKoku, "1.10.0", "1.9.0", QStringLiteral("1.10.0"), Durum::hazir},
        {"manifest two folders above the program", programKoku, "1.0.0", "1.1.0", QStringLiteral("1.0.0"),
         Durum::eskiSurum},
        {"X-Nuv-Surum only", surumAnahtari, "1.0.9", "1.1.0", QStringLiteral("1.0.9"), Durum::eskiSurum},
        {"no version (Version= is the format's own)", surumsuz, "", "9.0.0", std::nullopt, Durum::hazir},
        {"not installed", kurulmamis, "", "1.0.0", std::nullopt, Durum::kuruluDegil},
        {"manifest not JSON", bozukPaket, "", "9.0.0", std::nullopt, Durum::hazir},
        {"manifest not JSON, X-Nuv-Surum beside it", bozukPaketVeAnahtar, "1.0.0", "1.1.0", QStringLiteral("1.0.0"),
         Durum::eskiSurum},
        {"manifest over 64 KiB", buyukPaket, "1.0.0", "1.1.0", std::nullopt, Durum::hazir},
        {"surum not a string", sayiSurum, "1", "1.1.0", std::nullopt, Durum::hazir},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new tree for each case. All cases use the same id and folder, so a shared tree would
        // let kurulmamis find an entry left by an earlier case.
        TempEnv env;
        const QString id = NuvUygulama::halvo().bundleID;
        const QString kok = env.path(QStringLiteral("Uygulamalar/Halvo"));
        const QByteArray manifest = "{\"kimlik\": \"io.nuv.Halvo\", \"surum\": \"" + QByteArray(c.kurulu) + "\"}";
        const QString paketDosyasi = kok + QStringLiteral("/paket.json");
        // Each entry written here carries Version=1.5. If that key were taken for the
        // application's version, the surumsuz case would report 1.5 instead of nullopt.
        QList<QPair<QString, QString>> keys{{QStringLiteral("Version"), QStringLiteral("1.5")}};
        switch (c.kaynak) {
        case paket:
            ASSERT_TRUE(putFile(paketDosyasi, manifest));
            keys.append({QStringLiteral("X-Nuv-Paket"), kok});
            break;
        case programKoku: {
            ASSERT_TRUE(putFile(paketDosyasi, manifest));
            // No X-Nuv-Paket key here, so the manifest has to be found from the Exec program:
            // dropping "halvo" and then "bin" from its path leads to the folder with paket.json.
            const Recorder program = writeRecorder(kok + QStringLiteral("/bin/halvo"));
            keys.append({QStringLiteral("Exec"), desktop::quoteArgument(program.program) + QStringLiteral(" %u")});
            break;
        }
        case surumAnahtari: keys.append({QStringLiteral("X-Nuv-Surum"), QString::fromLatin1(c.kurulu)}); break;
        case surumsuz: break;
        case kurulmamis: break;
        case bozukPaket:
        case bozukPaketVeAnahtar:
            // The text mentions 1.0.0 but is not JSON, so no version is taken from it. With
            // X-Nuv-Surum beside it the lookup goes on to that key; without it the version stays
            // unknown.
            ASSERT_TRUE(putFile(paketDosyasi, "surum = 1.0.0"));
            keys.append({QStringLiteral("X-Nuv-Paket"), kok});
            if (c.kaynak == bozukPaketVeAnahtar)
                keys.append({QStringLiteral("X-Nuv-Surum"), QString::fromLatin1(c.kurulu)});
            break;
        case buyukPaket:
            // Chopping the closing brace lets another member be appended before the object is
            // closed again. The manifest stays valid JSON with a proper surum, and the 71680
            // filler bytes alone push it past 65536, so size is the only reason its version is not
            // read.
            ASSERT_TRUE(putFile(paketDosyasi, manifest.chopped(1) + ", \"not\": \"" + QByteArray(70 * 1024, 'x') + "\"}"));
            keys.append({QStringLiteral("X-Nuv-Paket"), kok});
            break;
        case sayiSurum:
            // A JSON number is not converted: surum 1 leaves the version unknown instead of
            // becoming "1", which would be below 1.1.0.
            ASSERT_TRUE(putFile(paketDosyasi, "{\"surum\": 1}"));
            keys.append({QStringLiteral("X-Nuv-Paket"), kok});
            break;
        }
        // Only kurulmamis gets no entry. kurulu() goes by the entry, so an application with an
        // unreadable manifest still counts as installed.
        if (c.kaynak != kurulmamis)
            fakeSibling(env, id, keys);

        // A copy, so the minimum can be replaced for each case without touching the action other
        // code uses.
        NuvEylem eylem = NuvEylem::halvoAc();
        eylem.enAzSurum = QString::fromLatin1(c.enAz);
        EXPECT_EQ(NuvBaglanti::kurulu(NuvUygulama::halvo()), c.kaynak != kurulmamis);
        EXPECT_EQ(NuvBaglanti::surum(NuvUygulama::halvo()), c.surum);
        EXPECT_EQ(NuvBaglanti::durum(eylem), c.beklenen);
        // Without a minimum the version plays no part, so cases that were eskiSurum a moment ago
        // become hazir and only a missing application still fails.
        eylem.enAzSurum.reset();
        EXPECT_EQ(NuvBaglanti::durum(eylem), c.kaynak == kurulmamis ? Durum::kuruluDegil : Durum::hazir);
    }
}

// The running application is installed without an entry and compares its own version.
TEST_F(NuvBaglantiTest, ReadinessOfTheRunningApplication)
{
    // The recorder holds no entries at all, so Fova can be reported as installed only because it
    // is the running application.
    desktop::RecordingDesktop rec;
    desktop::install(&rec);
    // "1.10" is ready while "1.1.0" is outdated, so the second part is compared as ten against
    // one, and a version of two parts is accepted. An empty version counts as unknown and
    // therefore as ready.
    struct Case {
        const char* surum;
        Durum beklenen;
    } cases[] = {{"1.2.0", Durum::hazir}, {"1.10", Durum::hazir}, {"1.1.0", Durum::eskiSurum}, {"", Durum::hazir}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.surum);
        calisanFova(QString::fromLatin1(c.surum));
        EXPECT_TRUE(NuvBaglanti::kurulu(NuvUygulama::fova()));
        // An empty application version is reported as nullopt, not as an empty string.
        EXPECT_EQ(NuvBaglanti::surum(NuvUygulama::fova()),
                  *c.surum ? std::optional<QString>(QString::fromLatin1(c.surum)) : std::nullopt);
        EXPECT_EQ(NuvBaglanti::durum(NuvEylem::fovaBenzer()), c.beklenen);
    }
    // Another application's id: Fova is then a sibling like any other.
    QGuiApplication::setDesktopFileName(NuvUygulama::halvo().bundleID);
    // There is still no entry for Fova, and it no longer gets the exception for the running
    // application.
    EXPECT_EQ(NuvBaglanti::durum(NuvEylem::fovaBenzer()), Durum::kuruluDegil);
    // The exception has moved to Halvo, which has no entry either.
    EXPECT_TRUE(NuvBaglanti::kurulu(NuvUygulama::halvo()));
}

// The path stands in the host position, kaynak comes first and carries the running application's
// slug, then one dosya item follows per file in the given order. Slashes stay readable, a space
// becomes %20 and a plus %2B, so a reader that takes plus for a space cannot change the name.
TEST_F(NuvBaglantiTest, Adres)
{
    NuvBaglanti::setBuUygulama(QStringLiteral("fova"));
    EXPECT_EQ(kodlu(NuvBaglanti::adres(NuvUygulama::halvo(), QStringLiteral("ac"), {QStringLiteral("/Users/a/b c.jpg")})),
              QStringLiteral("halvo://ac?kaynak=fova&dosya=/Users/a/b%20c.jpg"));
    EXPECT_EQ(kodlu(NuvBaglanti::adres(NuvUygulama::gorvan(), QStringLiteral("birlestir"),
                                       {QStringLiteral("/x/1.pdf"), QStringLiteral("/x/2.pdf")})),
              QStringLiteral("gorvan://birlestir?kaynak=fova&dosya=/x/1.pdf&dosya=/x/2.pdf"));
    EXPECT_EQ(kodlu(NuvBaglanti::adres(NuvUygulama::halvo(), QStringLiteral("ac"), {})),
              QStringLiteral("halvo://ac?kaynak=fova"));
    // A space is not allowed in a host, so there is no URL at all rather than an altered one.
    EXPECT_EQ(kodlu(NuvBaglanti::adres(NuvUygulama::halvo(), QStringLiteral("a b"), {})), QStringLiteral("(none)"));

    // With no known sender the kaynak item is left out, not written empty. The query itself
    // remains, which is why the address without files ends in a question mark.
    NuvBaglanti::setBuUygulama(QString());
    EXPECT_EQ(kodlu(NuvBaglanti::adres(NuvUygulama::halvo(), QStringLiteral("ac"), {})), QStringLiteral("halvo://ac?"));
    EXPECT_EQ(kodlu(NuvBaglanti::adres(NuvUygulama::halvo(), QStringLiteral("ac"), {QStringLiteral("/a+b")})),
              QStringLiteral("halvo://ac?dosya=/a%2Bb"));
}

// What the sender writes, the receiver reads back exactly, also after the URL travelled as text.
TEST_F(NuvBaglantiTest, AdresRoundTripsThroughOku)
{
    // The files must really exist, because oku() drops paths that do not.
    TempEnv env;
    QStringList dosyalar;
    // Names that break when encoding is skipped or done twice: & and = would split the query, #
    // would start a fragment, and %41 would turn into A if it were decoded once too often.
    for (const char* ad : {"iki kelime.jpg", "& = + # % ?.jpg", "$(touch X).jpg", "ş ve İ.jpg", "satır\nsonu.jpg",
                           "%41%2F;'\"`\\*.jpg", "a+b%20c.jpg"}) {
        dosyalar << env.path(QStringLiteral("klasör/") + QString::fromUtf8(ad));
        ASSERT_TRUE(putFile(dosyalar.last(), "x"));
    }
    // The folder itself goes along as the last item, since a request may name folders as well as
    // files.
    dosyalar << env.path(QStringLiteral("klasör"));
    // adres() takes kaynak from the running application, and the checks below expect "fova" there.
    calisanFova(QStringLiteral("1.2.0"));
    const auto url = NuvBaglanti::adres(NuvUygulama::fova(), QStringLiteral("benzer"), dosyalar);
    ASSERT_TRUE(url);
    const QString metin = url->toString(QUrl::FullyEncoded);
    EXPECT_FALSE(metin.contains(QLatin1Char(' ')) || metin.contains(QLatin1Char('\n')) ||
                 metin.contains(QLatin1Char('+')) || metin.contains(QLatin1Char('$')));
    // Three ways the URL can arrive: as the object itself, parsed strictly from its encoded text,
    // and parsed from the argument form used for a launch. Each must give the same request.
    for (const QUrl& u : {*url, QUrl(metin, QUrl::StrictMode), QUrl(desktop::urlArgument(*url))}) {
        const auto istek = NuvIstek::oku(u, QStringLiteral("fova"));
        ASSERT_TRUE(istek);
        EXPECT_EQ(istek->yol, QStringLiteral("benzer"));
        EXPECT_EQ(istek->kaynak, QStringLiteral("fova"));
        EXPECT_EQ(istek->kaynakAdi(), QStringLiteral("Fova"));
        EXPECT_EQ(istek->dosyalar, dosyalar);
    }
}

// One recorder serves all steps, so the counts carry over from step to step and their order
// matters: both lists end at two.
TEST_F(NuvBaglantiTest, Sending)
{
    desktop::RecordingDesktop rec;
    desktop::install(&rec);
    const QStringList dosyalar{QStringLiteral("/a b.jpg"), QStringLiteral("/c.jpg")};
    const QString halvo = NuvUygulama::halvo().bundleID;
    calisanFova(QStringLiteral("1.0.0"));

    // Ready: one launch of exactly that entry with the request URL, nothing else.
    rec.entries.insert(halvo, kayit(QStringLiteral("1.2.0")));
    NuvBaglanti::calistir(NuvEylem::halvoAc(), dosyalar);
    ASSERT_EQ(rec.launches.size(), 1);
    EXPECT_EQ(rec.launches[0].entry, kayit(QStringLiteral("1.2.0")));
    EXPECT_EQ(rec.launches[0].url, NuvBaglanti::adres(NuvUygulama::halvo(), QStringLiteral("ac"), dosyalar));
    EXPECT_TRUE(rec.openedUrls.isEmpty());
    EXPECT_TRUE(ekranlar.isEmpty());

    // Outdated, then missing: the matching screen, no request.
    rec.entries.insert(halvo, kayit(QStringLiteral("1.0.0")));
    // 1.0.0 is below the minimum of halvoAc(), so calistir() stops at the outdated screen; after
    // the entries are cleared, the same call stops at the missing one.
    NuvBaglanti::calistir(NuvEylem::halvoAc(), dosyalar);
    rec.entries.clear();
    NuvBaglanti::calistir(NuvEylem::halvoAc(), dosyalar);
    EXPECT_EQ(ekranlar, QList<NuvEkran>({NuvEkran::eskiSurum(NuvUygulama::halvo()),
                                         NuvEkran::kuruluDegil(NuvUygulama::halvo())}));
    EXPECT_EQ(rec.launches.size(), 1);
    EXPECT_TRUE(rec.openedUrls.isEmpty());

    // Without an entry gonder hands the URL to the scheme's owner and gives its answer.
    EXPECT_TRUE(NuvBaglanti::gonder(NuvUygulama::halvo(), QStringLiteral("ac"), dosyalar));
    EXPECT_EQ(rec.openedUrls.size(), 1);
    // The flag makes opening a URL fail too. The attempt is still recorded, which is why
    // openedUrls ends at two.
    rec.launchesFail = true;
    EXPECT_FALSE(NuvBaglanti::gonder(NuvUygulama::halvo(), QStringLiteral("ac"), dosyalar));
    // A launch that fails is reported as such.
    rec.entries.insert(halvo, kayit(QStringLiteral("1.2.0")));
    EXPECT_FALSE(NuvBaglanti::gonder(NuvUygulama::halvo(), QStringLiteral("ac"), dosyalar));
    rec.launchesFail = false;
    // The failed launch was recorded as the second one. It is not retried through the scheme's
    // owner: openedUrls holds only the two calls made without an entry.
    EXPECT_EQ(rec.launches.size(), 2);
    // No URL, nothing sent.
    EXPECT_FALSE(NuvBaglanti::gonder(NuvUygulama::halvo(), QStringLiteral("a b"), dosyalar));
    EXPECT_EQ(rec.launches.size(), 2);
    EXPECT_EQ(rec.openedUrls.size(), 2);
}

// Only Dranol gets an entry, so every call for it succeeds silently, while the calls for Pemsa and
// Ludra each end in a screen.
TEST_F(NuvBaglantiTest, AcAndGerekirseYonlendir)
{
    desktop::RecordingDesktop rec;
    desktop::install(&rec);
    rec.entries.insert(NuvUygulama::dranol().bundleID, kayit());

    NuvBaglanti::ac(NuvUygulama::dranol());
    ASSERT_EQ(rec.launches.size(), 1);
    // ac() starts the application without a request, so the launch carries no URL.
    EXPECT_EQ(rec.launches[0].url, std::nullopt);
    // For an installed application this answers true and does nothing more: the launch count is
    // still one at the end.
    EXPECT_TRUE(NuvBaglanti::gerekirseYonlendir(NuvUygulama::dranol(), QStringLiteral("klasor")));
    EXPECT_TRUE(ekranlar.isEmpty());

    NuvBaglanti::ac(NuvUygulama::pemsa());
    // For a missing one the answer is false, and the screen has already been shown when the call
    // returns.
    EXPECT_FALSE(NuvBaglanti::gerekirseYonlendir(NuvUygulama::ludra(), QStringLiteral("kayit")));
    EXPECT_EQ(ekranlar, QList<NuvEkran>({NuvEkran::kuruluDegil(NuvUygulama::pemsa()),
                                         NuvEkran::kuruluDegil(NuvUygulama::ludra())}));
    EXPECT_EQ(rec.launches.size(), 1);
    EXPECT_TRUE(rec.openedUrls.isEmpty());
}

// A request to the running application goes to the host's handler once it has one.
TEST_F(NuvBaglantiTest, OwnApplicationGoesToTheHandler)
{
    desktop::RecordingDesktop rec;
    desktop::install(&rec);
    // Fova has an entry here, so the test can tell a launch through it from a call to the handler.
    rec.entries.insert(NuvUygulama::fova().bundleID, kayit());
    calisanFova(QStringLiteral("1.2.0"));
    const QStringList dosyalar{QStringLiteral("/a.jpg")};

    // Until the handler is set, the ordinary route.
    EXPECT_TRUE(NuvBaglanti::gonder(NuvUygulama::fova(), QStringLiteral("benzer"), dosyalar));
    EXPECT_EQ(rec.launches.size(), 1);

    QList<QUrl> alinan;
    // The handler refers to a local list, so it must not outlive the test; reset() in TearDown
    // removes it.
    NuvBaglanti::setAcilanAdresIsleyici([&alinan](const QUrl& u) { alinan << u; });
    NuvBaglanti::calistir(NuvEylem::fovaBenzer(), dosyalar);
    // The handler receives the very URL a launch would have carried, and the launch count below
    // stays at one because it replaces the launch.
    EXPECT_EQ(alinan, QList<QUrl>({*NuvBaglanti::adres(NuvUygulama::fova(), QStringLiteral("benzer"), dosyalar)}));
    EXPECT_EQ(rec.launches.size(), 1);
    EXPECT_TRUE(rec.openedUrls.isEmpty());
    // A sibling is not the running application.
    rec.entries.insert(NuvUygulama::halvo().bundleID, kayit(QStringLiteral("1.2.0")));
    // The handler stays set, yet a request to Halvo goes through its entry and does not reach the
    // list.
    EXPECT_TRUE(NuvBaglanti::gonder(NuvUygulama::halvo(), QStringLiteral("ac"), dosyalar));
    EXPECT_EQ(rec.launches.size(), 2);
    EXPECT_EQ(alinan.size(), 1);
}
