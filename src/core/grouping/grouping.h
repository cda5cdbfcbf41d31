#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVector>

#include <functional>

// The groupings the folder and the Photos engine share: sets of near shots over a sliding window,
// and persons clustered from face prints. Both work on indices into the caller's own candidates,
// so they know nothing of either engine's records.
namespace Grouping {

// A group's title from a date: the abbreviated date with a short time, in the user's locale and
// time zone.
QString dateTitle(const QDateTime& date);

// Up to this many candidates every pair is compared; above it only pairs within the window.
inline constexpr qsizetype kFullCompareLimit = 3000;

// The windows of the similar groups: the folder engine's and the Photos engine's.
inline constexpr qsizetype kFolderSimilarWindow = 200;
inline constexpr qsizetype kPhotosSimilarWindow = 300;

// The window of n candidates: n itself up to kFullCompareLimit, else `window`.
inline qsizetype windowFor(qsizetype n, qsizetype window)
{
    return n > kFullCompareLimit ? window : n;
}

// Whether candidates i < j join. Called from several threads at once: it must only read.
using PairTest = std::function<bool(qsizetype i, qsizetype j)>;

// The sets that joining every pair (i, j) with i < j <= i + window of the candidates 0..n-1 for
// which `joins` holds makes (a set holds whatever a chain of joins links, so the test need not be
// transitive). Each pair is tested once; large inputs are tested on all cores, and the result is
// the one a single pass gives. Only sets of two and more, each ascending, ordered by their first
// member. Blocks the caller; must not be called from inside `joins`.
QList<QList<qsizetype>> windowedSets(qsizetype n, qsizetype window, const PairTest& joins);

// Each face print is compared with this many leading members of a cluster, so the cost per face
// grows with the number of persons, not with the number of faces.
inline constexpr qsizetype kComparedMembers = 8;

// Greedy clustering of face prints in their order: a print joins the cluster that holds the
// nearest of every cluster's first kComparedMembers members when that distance is below
// `threshold` (equal distances go to the earlier cluster), else it starts a cluster of its own.
// Prints of differing or no length never match. The clusters are indices into `prints`, in the
// order their first prints come, each ascending.
QList<QList<qsizetype>> faceClusters(const QList<QVector<float>>& prints, float threshold);

}  // namespace Grouping
