/*
 * Checks that Analyzer::sha256 gives the same digest as Qt's one-shot hash over the same bytes,
 * for whole files and for prefixes, and that it gives no value for paths that aren't readable
 * regular files. The expected digests are computed from the bytes in memory, not read back from
 * disk, so a reading error can't hide in both sides.
 */
#include "core/media/analyzer.h"

#include "support/tempenv.h"
#include "support/thumbs_fixtures.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

QString reference(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// A fixed seed yields the same bytes on each run, so a failure can be reproduced. The buffer
// starts uninitialised and the loop fills every position.
QByteArray noise(qsizetype n, quint32 seed)
{
    QByteArray b(n, Qt::Uninitialized);
    QRandomGenerator g(seed);
    for (qsizetype i = 0; i < n; ++i)
        b[i] = char(g.generate() & 0xff);
    return b;
}

}  // namespace

TEST(FileHash, WholeAndLimitedHashes)
{
    fovatest::TempEnv env;
    const QByteArray ten("0123456789");
    const QByteArray big = noise(3 * 1048576 + 17, 7);  // several pieces, the last one short
    QByteArray a = noise(65536 + 100, 11);
    QByteArray b = a;
    // XOR with a nonzero value is certain to change the byte, whatever the noise put there.
    b[65536 + 50] = char(b[65536 + 50] ^ 0x5a);  // differ only after the first 65,536 bytes
    const QString empty = env.path(QStringLiteral("empty"));
    const QString tenPath = env.path(QStringLiteral("ten"));
    const QString bigPath = env.path(QStringLiteral("big"));
    const QString aPath = env.path(QStringLiteral("a"));
    const QString bPath = env.path(QStringLiteral("b"));
    for (auto [p, bytes] : {std::pair{empty, QByteArray()}, std::pair{tenPath, ten}, std::pair{bigPath, big},
                            std::pair{aPath, a}, std::pair{bPath, b}})
        ASSERT_TRUE(fovatest::writeFile(p, bytes));

    // No limit means the whole file, and a limit above the size means the same. Zero and negative
    // limits give the digest of no bytes, not an empty optional. "b limited" expects a's digest:
    // equal prefixes can't tell the two files apart, only the whole hash can.
    struct Case {
        const char* name;
        QString path;
        std::optional<qint64> limit;
        QString expected;
    } cases[] = {
        {"empty file", empty, std::nullopt,
         QStringLiteral("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855")},
        {"empty file, limited", empty, 65536, reference({})},
        {"short file, limit above its size", tenPath, 65536, reference(ten)},
        {"short file, whole", tenPath, std::nullopt, reference(ten)},
        {"short file, limit inside", tenPath, 4, reference(ten.left(4))},
        {"limit 0 hashes nothing", tenPath, 0, reference({})},
        {"negative limit hashes nothing", tenPath, -5, reference({})},
        {"several pieces", bigPath, std::nullopt, reference(big)},
        {"limit across a piece boundary", bigPath, 1048576 + 1, reference(big.left(1048576 + 1))},
        {"a limited", aPath, 65536, reference(a.left(65536))},
        {"b limited", bPath, 65536, reference(a.left(65536))},
        {"a whole", aPath, std::nullopt, reference(a)},
        {"b whole", bPath, std::nullopt, reference(b)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto h = Analyzer::sha256(c.path, c.limit);
        // Must stop here on failure, since the next lines dereference h.
        ASSERT_TRUE(h.has_value());
        EXPECT_EQ(*h, c.expected);
        EXPECT_EQ(h->size(), 64);
        EXPECT_EQ(*h, h->toLower());
    }
    // Confirms that the two inputs really differ; otherwise the "whole" rows for a and b would
    // prove nothing.
    EXPECT_NE(reference(a), reference(b));
}

TEST(FileHash, OnlyReadableRegularFiles)
{
    fovatest::TempEnv env;
    const QString fifo = env.path(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    // A FIFO without a writer would block a plain open forever.
    EXPECT_EQ(Analyzer::sha256(fifo), std::nullopt);
    // A directory can be opened for reading on Unix, so it has to be turned down by its type.
    EXPECT_EQ(Analyzer::sha256(env.root()), std::nullopt);
    EXPECT_EQ(Analyzer::sha256(env.root() + QStringLiteral("/missing")), std::nullopt);
    EXPECT_EQ(Analyzer::sha256(QString()), std::nullopt);
    // This device would readily deliver the 10 bytes asked for, so the refusal has to come from
    // the file type and not from a failed read.
    EXPECT_EQ(Analyzer::sha256(QStringLiteral("/dev/zero"), 10), std::nullopt);
}
