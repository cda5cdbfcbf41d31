#include "platform/hash.h"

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

    hashing::Sha256 moved = std::move(pieces);
    EXPECT_EQ(moved.finish(), std::nullopt);
}
