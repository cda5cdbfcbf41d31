// Lab pages of the kit: the mark bar alone ("markbar") and an analysis gate ("gate:SECTION").
#include "labviews.h"

#include "core/library/library.h"
#include "platform/l10n.h"
#include "ui/engines.h"
#include "ui/kit/gate.h"
#include "ui/kit/header.h"
#include "ui/kit/markbar.h"

#include <QVBoxLayout>

namespace {

// The mark bar at the bottom of an empty page, as a result view shows it.
const LabViews::Registration markBarPage(QStringLiteral("markbar"),
                                         [](const Engines& e, const QString&, QWidget* parent, QString*) -> QWidget* {
                                             // Parentless widgets are not a concern here: the page
                                             // belongs to the given parent, and the layout hands
                                             // the bar to the page.
                                             auto* page = new QWidget(parent);
                                             auto* column = new QVBoxLayout(page);
                                             column->setContentsMargins(0, 0, 0, 0);
                                             column->setSpacing(0);
                                             // The stretch goes in before the bar and takes all
                                             // spare height, which presses the bar to the bottom
                                             // edge.
                                             column->addStretch(1);
                                             column->addWidget(new MarkBar(e.library, nullptr,
                                                                           l10n::t("İşaretlileri Çöp Kutusu'na taşı")));
                                             return page;
                                         });

// The gates of the analysis tasks, with their start titles and explanations; done follows the job's
// flag, and the content is the section's header.
struct GateTexts {
    Library::Job job;
    // Both texts stay untranslated literals here. gatePage passes them through l10n::t when it
    // builds the gate.
    const char* start;
    const char* explain;
};

// Blurry, dark, screenshots and documents share the quality job, so once didQuality() is true the
// gate of each of the four counts as done.
std::optional<GateTexts> gateTexts(Section s)
{
    switch (s) {
    case Section::similar:
        return GateTexts{Library::Job::similar, "Benzerleri Bul",
                         "Seri çekimleri, aynı anın birkaç karesini ve yeniden kaydedilmiş fotoğrafları bulur. Her "
                         "grupta en keskin, gözleri açık kare önerilir."};
    case Section::blurry:
    case Section::dark:
    case Section::screenshots:
    case Section::documents:
        return GateTexts{Library::Job::quality, "Fotoğrafları Çözümle",
                         "Bulanık, çok karanlık, ekran görüntüsü ve belge fotoğraflarını ayrı gruplara ayırır. Hiçbir "
                         "şey kendiliğinden silinmez."};
    case Section::faces:
        return GateTexts{Library::Job::faces, "Yüzleri Bul",
                         "Fotoğraflardaki yüzleri bulur ve aynı kişiye benzeyenleri bir araya toplar. Gruplara ad "
                         "verip klasöre kopyalayabilirsin."};
    default:
        // A section without a gate is no fault at this point; gatePage turns the empty result into
        // its error text.
        return std::nullopt;
    }
}

// Reads the flag afresh on each call, so the signal handler below gets the current state and needs
// no value from the signal.
bool jobDone(const Library& lib, Library::Job job)
{
    switch (job) {
    case Library::Job::similar: return lib.didSimilar();
    case Library::Job::quality: return lib.didQuality();
    case Library::Job::faces: return lib.didFaces();
    }
    return false;
}

const LabViews::Registration gatePage(
    QStringLiteral("gate:"), [](const Engines& e, const QString& raw, QWidget* parent, QString* error) -> QWidget* {
        const auto section = section::fromRaw(raw);
        // An unknown name and a known section without a gate both end as empty texts, so the one
        // test below covers both.
        const auto texts = section ? gateTexts(*section) : std::nullopt;
        if (!texts) {
            *error = QStringLiteral("gate: takes similar, blurry, dark, screenshots, documents or faces, not \"%1\"").arg(raw);
            return nullptr;
        }
        Library& lib = e.library;
        const Library::Job job = texts->job;
        const Section s = *section;
        // The callbacks run after this function has returned, so the job and the section are
        // captured by value. The reference to the library stays good because it names the engines'
        // own object, not a local.
        auto* gate = new Gate(
            s, jobDone(lib, job), [&lib, job] { lib.run(job); }, l10n::t(texts->start), l10n::t(texts->explain),
            [s] {
                auto* content = new QWidget;
                auto* column = new QVBoxLayout(content);
                column->setContentsMargins(22, 18, 22, 8);
                column->addWidget(new Header(s));
                column->addStretch(1);
                return content;
            },
            parent);
        // All three signals are connected, whichever job the gate has, because the handler asks
        // only for its own job's flag. For "gate:dark", didFacesChanged merely repeats
        // setDone(didQuality()). The gate is the context object, so the connections end with it.
        for (auto signal : {&Library::didSimilarChanged, &Library::didQualityChanged, &Library::didFacesChanged})
            QObject::connect(&lib, signal, gate, [gate, &lib, job] { gate->setDone(jobDone(lib, job)); });
        return gate;
    });

}  // namespace
