#include "core/library/library.h"

#include "core/library/testhook.h"
#include "core/media/analyzer.h"
#include "platform/l10n.h"
#include "platform/parallel.h"
#include "platform/work.h"

#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <utility>

namespace {

constexpr int kThumbPixels = 768;
constexpr qint64 kProgressEvery = 8;
// The part of the bar a similar job's print pass fills; its face pass fills the rest.
constexpr double kPrintShare = 0.5;
constexpr qint64 kLoosestLevel = 2;

bool lacksResult(Library::Job job, const Analysis* a)
{
    if (!a)
        return true;
    switch (job) {
    case Library::Job::similar:
        return !a->print.has_value();
    case Library::Job::quality:
        return !a->didQuality;
    case Library::Job::faces:
        return !a->didFaces || std::any_of(a->faces.cbegin(), a->faces.cend(), [](const FaceInfo& f) {
                   return f.print && !f.hasCurrentPrint();
               });
    }
    return true;
}

// A similar-job entry without the passes its second phase adds: faces for the best-shot choice
// (a faces job's prints serve as well) and text lines for the document rule.
bool lacksSecondPhase(const Analysis& a)
{
    return (!a.didFacePass && !a.didFaces) || !a.didQuality;
}

// The second phase of a similar job on one photo: the passes `base` lacks, merged onto it.
Analysis withSecondPhase(const Analysis& base, const std::function<QImage()>& thumbnail, const Library::Io& io)
{
    Analysis out = base;
    try {
        const QImage thumb = thumbnail();
        if (thumb.isNull() || !io.analyze)
            return out;
        if (!base.didFacePass && !base.didFaces) {
            const Analyzer::ScopedFacePass pass(Analyzer::FacePass::only);
            const Analysis f = io.analyze(thumb, false, true, false, false);
            // Merged as a single pass would store them: these faces unless none were found.
            if (!f.faces.isEmpty())
                out.faces = f.faces;
            out.didFacePass = out.didFacePass || f.didFacePass;
        }
        if (!base.didQuality) {
            const Analyzer::ScopedFacePass pass(Analyzer::FacePass::skip);
            const Analysis q = io.analyze(thumb, false, false, true, false);
            if (q.didQuality) {
                out.textCoverage = q.textCoverage;
                out.textLines = q.textLines;
                out.didQuality = true;
            }
        }
    } catch (...) {
        // What this phase did not finish is asked for again by the next similar job.
    }
    return out;
}

QString busyText(Library::Job job)
{
    switch (job) {
    case Library::Job::similar:
        return l10n::t("Benzer fotoğraflar aranıyor…");
    case Library::Job::quality:
        return l10n::t("Fotoğrafların kalitesine bakılıyor…");
    case Library::Job::faces:
        return l10n::t("Yüzler bulunuyor…");
    }
    return {};
}

}  // namespace

Analysis Library::merged(Analysis fresh, const std::optional<Analysis>& old)
{
    if (!old)
        return fresh;
    if (!fresh.print)
        fresh.print = old->print;
    if (old->didQuality && !fresh.didQuality) {
        fresh.textCoverage = old->textCoverage;
        fresh.textLines = old->textLines;
        fresh.didQuality = true;
    }
    if (fresh.sharpness == 0) {
        fresh.sharpness = old->sharpness;
        fresh.brightness = old->brightness;
        fresh.darkTail = old->darkTail;
    }
    fresh.didFacePass = fresh.didFacePass || old->didFacePass;
    if (old->didFaces && !fresh.didFaces) {
        fresh.faces = old->faces;
        fresh.didFaces = true;
    } else if (fresh.faces.isEmpty()) {
        fresh.faces = old->faces;
    }
    return fresh;
}

void Library::run(Job job)
{
    if (busy_ || items_.isEmpty())
        return;
    QList<MediaItem> candidates;
    for (const MediaItem& m : std::as_const(items_)) {
        if (m.kind == MediaKind::video)
            continue;
        const auto it = analysis_.constFind(m.id);
        if (lacksResult(job, it == analysis_.constEnd() ? nullptr : &*it))
            candidates << m;
    }
    setBusy(busyText(job));
    setProgress(0);
    setCancelled(false);

    const QHash<qint64, Analysis> snapshot = analysis_;
    const Io io = io_;
    const QList<MediaItem> items = items_;
    const QList<MediaGroup> exactGroups = exactGroups_;
    background([this, job, candidates, snapshot, io, items, exactGroups] {
        const qint64 total = candidates.size();
        std::mutex lock;
        QHash<qint64, Analysis> results;

        // A parallel loop over `count` indices: every pool thread takes the next until none is left.
        // Progress goes from `from` to `to` of the bar, posted under the lock so it never steps back.
        auto loop = [&](qint64 count, double from, double to, const std::function<Analysis(qint64, qint64&)>& body) {
            qint64 counter = 0;
            std::atomic<qint64> nextIndex{0};
            auto worker = [&](qint64 i) {
                if (cancelRequested())
                    return;
                qint64 id = 0;
                Analysis a = body(i, id);
                std::lock_guard<std::mutex> g(lock);
                results.insert(id, std::move(a));
                const qint64 n = ++counter;
                if (n % kProgressEvery == 0) {
                    const double p = from + (to - from) * double(n) / double(std::max<qint64>(count, 1));
                    work::post(this, [this, p] { setProgress(p); });
                }
            };
            const int threads = int(std::min<qint64>(count, work::analysisPool().maxThreadCount()));
            work::runOn(work::analysisPool(), threads, [&] {
                for (qint64 i = nextIndex++; i < count; i = nextIndex++)
                    worker(i);
            });
        };
        auto thumbnailOf = [&](const MediaItem& m) {
            return io.thumbnail ? io.thumbnail(m.url, m.kind, kThumbPixels) : QImage();
        };
        auto oldOf = [&](qint64 id) {
            const auto old = snapshot.constFind(id);
            return old == snapshot.constEnd() ? std::nullopt : std::optional<Analysis>(*old);
        };

        // The similar job's faces only serve the best-shot choice and its text only the document
        // rule, so both wait until the groups are known: phase 1 takes prints and measures of every
        // candidate, phase 2 faces and text of the photos that landed in a group.
        const bool twoPhases = job == Job::similar;
        const double firstShare = twoPhases ? kPrintShare : 1.0;
        loop(total, 0, firstShare, [&](qint64 i, qint64& id) {
            const MediaItem& m = candidates.at(i);
            id = m.id;
            Analysis fresh;  // the fallback: no print, neutral measures, neither flag
            try {
                const QImage thumb = thumbnailOf(m);
                if (!thumb.isNull() && io.analyze) {
                    const Analyzer::ScopedFacePass pass(twoPhases ? Analyzer::FacePass::skip
                                                                  : Analyzer::FacePass::standard);
                    fresh = io.analyze(thumb, m.kind == MediaKind::video, job == Job::similar, job == Job::quality,
                                       job == Job::faces);
                }
            } catch (...) {
                fresh = Analysis{};
            }
            return merged(std::move(fresh), oldOf(m.id));
        });

        if (twoPhases && !cancelRequested()) {
            // Every photo in a group at the loosest level (its sets contain those of every level,
            // so a later change of the level finds what it needs) that lacks the face or the text
            // pass: this job's candidates, and photos whose earlier job was cancelled in phase 2.
            QHash<qint64, Analysis> after = snapshot;
            for (auto it = results.constBegin(); it != results.constEnd(); ++it)
                after.insert(it.key(), it.value());
            QSet<qsizetype> grouped;
            for (const QList<qsizetype>& set : similarSets(items, after, exactGroups, kLoosestLevel))
                for (qsizetype k : set)
                    grouped.insert(k);
            QList<MediaItem> second;
            for (qsizetype k = 0; k < items.size(); ++k)
                if (grouped.contains(k) && lacksSecondPhase(after.value(items.at(k).id)))
                    second << items.at(k);
            if (!second.isEmpty())
                work::post(this, [this, p = firstShare] { setProgress(p); });
            loop(second.size(), firstShare, 1.0, [&](qint64 i, qint64& id) {
                const MediaItem& m = second.at(i);
                id = m.id;
                Analysis base;
                {
                    std::lock_guard<std::mutex> g(lock);
                    const auto r = results.constFind(m.id);
                    base = r != results.constEnd() ? *r : snapshot.value(m.id);
                }
                return withSecondPhase(base, [&] { return thumbnailOf(m); }, io);
            });
        }

        work::post(this, [this, job, results = std::move(results)] {
            QHash<qint64, Analysis> next = analysis_;
            for (auto it = results.constBegin(); it != results.constEnd(); ++it)
                next.insert(it.key(), it.value());
            setAnalysis(next);
            switch (job) {
            case Job::similar:
                buildSimilar();
                break;
            case Job::quality:
                buildQuality();
                break;
            case Job::faces:
                buildFaces();
                if (io_.facePrintsAvailable && !io_.facePrintsAvailable())
                    flash(l10n::t("Yüz modeli eksik olduğu için kişiler gruplanamıyor."));
                break;
            }
            setBusy(std::nullopt);
            setProgress(0);
            TestHook::dump();
            Q_EMIT jobFinished();
        });
    });
}
