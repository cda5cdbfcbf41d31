/*
 * Checks the streaming SHA-256 against known digests, and the hash of a file's head against the
 * plain file hash on both sides of the size limit.
 */
#include "platform/hash.h"

#include "support/scan_fixtures.h"
#include "support/tempenv.h"

#include <gtest/gtest.h>

TEST(Sha256, PiecesGiveTheDigestOfTheWhole)
{
    const QByteArray abc = QByteArray::fromHex("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    hashing::Sha256 whole;
    whole.update("abc");
    EXPECT_EQ(whole.finish(), abc);
    EXPECT_EQ(whole.finish(), std::nullopt);  // the stream is over

    hashing::Sha256 pieces;
    pieces.update("a");
    pieces.update(QByteArrayView());
    pieces.update("bc");
    EXPECT_EQ(pieces.finish(), abc);

    hashing::Sha256 empty;
    EXPECT_EQ(empty.finish(), QByteArray::fromHex("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"));

    // The source was already finished, and the move carries that state along, so the new object
    // has no digest to give.
    hashing::Sha256 moved = std::move(pieces);
    EXPECT_EQ(moved.finish(), std::nullopt);
}

TEST(Sha256Head, TellsWhetherTheHeadWasTheWholeFile)
{
    fovatest::TempEnv env;
    const qint64 limit = 65536;
    struct Case {
        const char* name;
        qint64 size;
        bool whole;
    } cases[] = {
        {"empty", 0, true},
        {"short", 10, true},
        {"one byte short of the limit", limit - 1, true},
        {"exactly the limit", limit, true},
        {"one byte past the limit", limit + 1, false},
        {"several pieces past it", 3 * 1048576 + 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray bytes(c.size, Qt::Uninitialized);
        // With i * 7 alone the bytes would repeat every 256; the i / 251 term shifts them, so a
        // piece read twice or out of order changes the digest.
        for (qint64 i = 0; i < c.size; ++i)
            bytes[i] = char(i * 7 + i / 251);
        const QString path = env.path(QStringLiteral("f"));
        ASSERT_TRUE(fovatest::writeBytes(path, bytes));
        const auto head = hashing::sha256Head(path, limit);
        ASSERT_TRUE(head);
        EXPECT_EQ(head->wholeFile, c.whole);
        EXPECT_EQ(head->digest, hashing::sha256File(path, limit));
        // Past the limit the two digests cover different bytes, so the unlimited hash is compared
        // only when the head reached the end.
        if (c.whole) {
            EXPECT_EQ(head->digest, hashing::sha256File(path));
        }
    }
    EXPECT_FALSE(hashing::sha256Head(env.path(QStringLiteral("missing")), limit));
    EXPECT_FALSE(hashing::sha256Head(env.root(), limit));
}
