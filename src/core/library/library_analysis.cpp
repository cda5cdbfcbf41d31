#include "core/library/library.h"

#include "core/library/testhook.h"
#include "platform/l10n.h"
#include "platform/parallel.h"
#include "platform/work.h"

#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <utility>

namespace {

constexpr int kThumbPixels = 768;
constexpr qint64 kProgressEvery = 8;

// Analysis wants every core; a pool of its own keeps the engine pool (and the thumbnail cache's
// workers) free while a job runs.
QThreadPool& analysisPool()
{
    static QThreadPool* p = [] {
        auto* tp = new QThreadPool;
        tp->setMaxThreadCount(std::max(1, QThread::idealThreadCount()));
        tp->setExpiryTimeout(30000);
        return tp;
    }();
    return *p;
}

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
        return !a->didFaces;
    }
    return true;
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
    background([this, job, candidates, snapshot, io] {
        const qint64 total = candidates.size();
        std::mutex lock;
        QHash<qint64, Analysis> results;
        qint64 counter = 0;
        std::atomic<qint64> nextIndex{0};

        auto worker = [&](qint64 i) {
            if (cancelRequested())
                return;
            const MediaItem& m = candidates.at(i);
            const bool isVideo = m.kind == MediaKind::video;
            Analysis fresh;  // the fallback: no print, neutral measures, neither flag
            try {
                const QImage thumb = io.thumbnail ? io.thumbnail(m.url, m.kind, kThumbPixels) : QImage();
                if (!thumb.isNull() && io.analyze)
                    fresh = io.analyze(thumb, isVideo, job == Job::similar, job == Job::quality, job == Job::faces);
            } catch (...) {
                fresh = Analysis{};
            }
            const auto old = snapshot.constFind(m.id);
            fresh = merged(std::move(fresh), old == snapshot.constEnd() ? std::nullopt : std::optional<Analysis>(*old));
            qint64 n = 0;
            {
                std::lock_guard<std::mutex> g(lock);
                results.insert(m.id, std::move(fresh));
                n = ++counter;
            }
            if (n % kProgressEvery == 0) {
                const double p = double(n) / double(std::max<qint64>(total, 1));
                work::post(this, [this, p] { setProgress(p); });
            }
        };

        // A parallel loop over the candidates: every pool thread takes the next index until none is left.
        const int threads = int(std::min<qint64>(total, analysisPool().maxThreadCount()));
        work::runOn(analysisPool(), threads, [&] {
            for (qint64 i = nextIndex++; i < total; i = nextIndex++)
                worker(i);
        });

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
                break;
            }
            setBusy(std::nullopt);
            setProgress(0);
            TestHook::dump();
            Q_EMIT jobFinished();
        });
    });
}
