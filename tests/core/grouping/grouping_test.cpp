/*
 * Checks the two ways of grouping by pairwise likeness: windowedSets(), which joins candidates at
 * most a window apart, and faceClusters(), which assigns prints to clusters by distance. Small
 * tables fix the edge cases by hand. For larger inputs, onePass() serves as a simple reference
 * whose result windowedSets() must equal, set for set and in the same order. The random input
 * comes from seeded generators, and one test also counts the calls of the pair test.
 */
#include "core/grouping/grouping.h"

#include "core/media/analyzer.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Sets = QList<QList<qsizetype>>;
using Pairs = std::set<std::pair<qsizetype, qsizetype>>;

// The plain single pass: every pair in the window in order, joined as it is found.
Sets onePass(qsizetype n, qsizetype window, const Grouping::PairTest& joins)
{
    // A negative n is taken as 0, since its conversion to size_t would ask for a huge vector.
    std::vector<qsizetype> parent(size_t(std::max<qsizetype>(n, 0)));
    for (qsizetype k = 0; k < n; ++k)
        parent[size_t(k)] = k;
    // Follows the parents up to the one that is its own parent, which stands for the whole set.
    auto root = [&](qsizetype x) {
        while (parent[size_t(x)] != x)
            x = parent[size_t(x)];
        return x;
    };
    for (qsizetype i = 0; i < n; ++i)
        for (qsizetype j = i + 1; j <= std::min(i + window, n - 1); ++j)
            if (joins(i, j))
                parent[size_t(root(i))] = root(j);
    // Members are added in rising order, so each list is sorted, but the map goes by root, which
    // need not be the smallest member. Joining 0-4, 1-7, 2-4 and 5-6 gives the roots 4, 7 and 6,
    // so {5, 6} comes before {1, 7} until the sort below.
    std::map<qsizetype, QList<qsizetype>> byRoot;
    for (qsizetype s = 0; s < n; ++s)
        byRoot[root(s)] << s;
    Sets sets;
    for (auto& [r, members] : byRoot)
        if (members.size() >= 2)
            sets << members;
    std::sort(sets.begin(), sets.end(), [](const auto& a, const auto& b) { return a.first() < b.first(); });
    return sets;
}

TEST(GroupingWindowedSets, Cases)
{
    struct Case {
        const char* name;
        qsizetype n;
        qsizetype window;
        // The pairs for which the test says yes, smaller index first; any other pair is refused.
        Pairs joined;
        Sets expected;
    };
    const Case cases[] = {
        {"empty", 0, 200, {}, {}},
        {"one candidate", 1, 200, {}, {}},
        {"no window", 3, 0, {{0, 1}, {1, 2}}, {}},
        {"last pair in the window", 10, 3, {{0, 3}, {6, 9}}, {{0, 3}, {6, 9}}},
        {"first pair past the window", 10, 3, {{0, 4}, {5, 9}}, {}},
        {"window wider than the candidates", 4, 100, {{0, 3}}, {{0, 3}}},
        {"a chain joins what the test does not", 5, 4, {{0, 1}, {1, 2}}, {{0, 1, 2}}},
        {"chains reach past the window", 8, 2, {{0, 2}, {2, 4}, {4, 6}}, {{0, 2, 4, 6}}},
        {"sets by their first member", 8, 7, {{5, 6}, {1, 7}, {2, 4}, {0, 4}}, {{0, 2, 4}, {1, 7}, {5, 6}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto joins = [&](qsizetype i, qsizetype j) { return c.joined.count({i, j}) > 0; };
        EXPECT_EQ(Grouping::windowedSets(c.n, c.window, joins), c.expected);
    }
}

TEST(GroupingWindowedSets, WindowForTheCandidateCount)
{
    // Up to 3000 candidates the window spans them all; from 3001 on it is the one asked for.
    EXPECT_EQ(Grouping::windowFor(3000, 200), 3000);
    EXPECT_EQ(Grouping::windowFor(3001, 200), 200);
    EXPECT_EQ(Grouping::windowFor(3001, 300), 300);
}

TEST(GroupingWindowedSets, EveryPairOfTheWindowIsTestedOnceOnAnyThread)
{
    // Enough candidates for the pairs to be spread over the cores.
    constexpr qsizetype n = 1000, w = 37;
    // One counter per pair, w + 1 = 38 to each i, with the distance as offset: the pair 2, 5 is at
    // 2 × 38 + 3 = 79. They are atomic because several threads may call the test at once.
    std::vector<std::atomic<int>> calls(size_t(n * (w + 1)));
    std::atomic<int> outside{0};
    const auto joins = [&](qsizetype i, qsizetype j) {
        // Pairs out of order, too far apart or past the end are counted apart, as their slot could
        // lie outside the vector or belong to another pair.
        if (i < 0 || j <= i || j - i > w || j >= n)
            ++outside;
        else
            ++calls[size_t(i * (w + 1) + (j - i))];
        return (i + j) % 97 == 0;
    };
    const Sets sets = Grouping::windowedSets(n, w, joins);
    EXPECT_EQ(outside.load(), 0);
    qsizetype wrong = 0;
    // Pairs that would end past the last candidate must have no call: from 990, distance 9 reaches
    // 999 and expects one, distance 10 expects none. Mismatches are summed, so a failure is
    // reported once and not for thousands of pairs.
    for (qsizetype i = 0; i < n; ++i)
        for (qsizetype d = 1; d <= w; ++d)
            wrong += calls[size_t(i * (w + 1) + d)].load() != (i + d < n ? 1 : 0);
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(sets, onePass(n, w, [](qsizetype i, qsizetype j) { return (i + j) % 97 == 0; }));
}

// Prints of a shot sequence: scenes of a few shots drifting from shot to shot, so that neighbours
// join while a scene's ends may not (the test is not transitive), and scenes sometimes come back.
QList<QVector<float>> randomPrints(std::mt19937& rng, qsizetype n, int dim)
{
    std::normal_distribution<float> gauss(0.f, 1.f);
    std::uniform_real_distribution<float> unit(0.f, 1.f);
    QList<QVector<float>> scenes;
    QVector<float> at(dim);
    QList<QVector<float>> prints;
    for (qsizetype k = 0; k < n; ++k) {
        const float u = unit(rng);
        // The first shot must open a scene, or there would be none to come back to. After it,
        // about 25 % open a new one, 5 % return to an earlier one and the rest drift on.
        if (k == 0 || u < 0.25f) {
            for (float& v : at)
                v = 3 * gauss(rng);
            scenes << at;
        } else if (u < 0.3f) {
            at = scenes[std::uniform_int_distribution<qsizetype>(0, scenes.size() - 1)(rng)];
        }
        // The drift changes only the current position; the scenes keep their starting points, so a
        // return begins near the first shot.
        for (float& v : at)
            v += 0.12f * gauss(rng);
        prints << at;
    }
    return prints;
}

TEST(GroupingWindowedSets, ParallelGivesTheOnePassPartition)
{
    struct Case {
        unsigned seed;
        qsizetype n;
        qsizetype window;
    };
    // Two windows far smaller than the sequence, and one that lets every pair of the 2500 be
    // tested.
    const Case cases[] = {{1, 5000, 300}, {2, 5000, 200}, {3, 2500, 2500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        std::mt19937 rng(c.seed);
        const QList<QVector<float>> prints = randomPrints(rng, c.n, 6);
        const auto joins = [&](qsizetype i, qsizetype j) { return Analyzer::distance(prints[i], prints[j]) < 0.5f; };
        const Sets sets = Grouping::windowedSets(c.n, c.window, joins);
        EXPECT_EQ(sets, onePass(c.n, c.window, joins));
        // A partition worth comparing: many sets, some of them chains of several shots.
        EXPECT_GT(sets.size(), c.n / 20);
        EXPECT_TRUE(std::any_of(sets.begin(), sets.end(), [](const auto& s) { return s.size() >= 4; }));
    }
}

TEST(GroupingFaceClusters, Cases)
{
    struct Case {
        const char* name;
        QList<QVector<float>> prints;
        float threshold;
        // Unlike windowedSets(), a print that matches nothing is expected as a cluster of its own.
        Sets expected;
    };
    const QVector<float> z{0.f};
    // In the last case the print at 1 is 0.5 from the ninth member but 1 from the first eight, so
    // it stays alone. In the tie, the print at 0.5 is equally far from both clusters and goes to
    // the first.
    const Case cases[] = {
        {"no faces", {}, 0.62f, {}},
        {"one face", {z}, 0.62f, {{0}}},
        {"nearer than the threshold", {z, {0.5f}, {2.f}, {2.3f}}, 0.62f, {{0, 1}, {2, 3}}},
        {"the threshold itself is too far", {z, {0.6f}}, 0.6f, {{0}, {1}}},
        {"equal distances go to the earlier cluster", {z, {1.f}, {0.5f}}, 0.6f, {{0, 2}, {1}}},
        {"the nearest cluster wins", {z, {1.f}, {0.7f}}, 0.6f, {{0}, {1, 2}}},
        {"differing lengths never match", {z, {0.f, 0.f}, z}, 0.62f, {{0, 2}, {1}}},
        {"empty prints never match", {{}, {}}, 0.62f, {{0}, {1}}},
        {"only the first eight members count", {z, z, z, z, z, z, z, z, {0.5f}, {1.f}}, 0.6f,
         {{0, 1, 2, 3, 4, 5, 6, 7, 8}, {9}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Grouping::faceClusters(c.prints, c.threshold), c.expected);
    }
}

}  // namespace
