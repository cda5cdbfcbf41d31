/*
 * Checks signature verification and strict base64 decoding with tables of accepted and rejected
 * inputs. The signature table begins with two valid sets of key, message and signature; each later
 * row changes one part of the second set, so a wrong acceptance points to one cause. Both loops
 * name the running row in a trace.
 */
#include "platform/signature.h"

#include <QString>

#include <gtest/gtest.h>

// Test vectors 1 and 2 of the Ed25519 definition (RFC 8032, section 7.1).
TEST(Signature, VerifiesTheReferenceVectorsAndNothingElse)
{
    const QByteArray key1 = QByteArray::fromHex("d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a");
    const QByteArray sig1 = QByteArray::fromHex(
        "e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e065224901555fb8821590a33bacc61e39701cf9b46bd25bf5f0595bbe24655141438e7a100b");
    const QByteArray key2 = QByteArray::fromHex("3d4017c3e843895a92b70aa74d1b7ebc9c982ccf2ec4968cc0cd55f12af4660c");
    const QByteArray msg2 = QByteArray::fromHex("72");
    const QByteArray sig2 = QByteArray::fromHex(
        "92a009a9f0d4cab8720e820b5f642540a2b27b5416503f8fb3762223ebdb69da085ac1e43e15996e458f3613d0f11d8c387b2eaeb4302aeeb00d291612bb0c00");
    QByteArray flipped = sig2;
    // The write detaches this copy, so sig2 keeps its bytes. Byte 10 goes from 0x82 to 0x83 and
    // the length stays 64, so a length check alone cannot reject it.
    flipped[10] = char(flipped[10] ^ 1);

    struct Case {
        const char* name;
        QByteArray key, message, sig;
        bool valid;
    } cases[] = {
        {"vector 1, empty message", key1, {}, sig1, true},
        {"vector 2", key2, msg2, sig2, true},
        {"vector 2 under the key of 1", key1, msg2, sig2, false},
        {"another message", key2, QByteArray("s"), sig2, false},
        {"a flipped bit", key2, msg2, flipped, false},
        {"a 63-byte signature", key2, msg2, sig2.left(63), false},
        {"a 65-byte signature", key2, msg2, sig2 + '\0', false},
        {"a 31-byte key", key2.left(31), msg2, sig2, false},
        {"no key", {}, msg2, sig2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(signature::verifyEd25519(c.key, c.message, c.sig), c.valid);
    }
}

TEST(Signature, Base64IsStrict)
{
    struct Case {
        const char* text;
        // A decoded empty text and a refusal are different results: "" must give an empty array,
        // not nullopt.
        std::optional<QByteArray> bytes;
    } cases[] = {
        {"", QByteArray()},
        {"YQ==", QByteArray("a")},
        {"YWI=", QByteArray("ab")},
        {"YWJj", QByteArray("abc")},
        {"+/8=", QByteArray::fromHex("fbff")},
        {"YQ", std::nullopt},
        {"YQ=", std::nullopt},
        {"Y===", std::nullopt},
        {"YQ==\n", std::nullopt},
        {"Y Q=", std::nullopt},
        {"-_8=", std::nullopt},
        {"YQ=a", std::nullopt},
        {"=YQ=", std::nullopt},
        {"YWJ\u00e7", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The text is decoded as UTF-8 first, so the row ending in U+00E7 has four characters and
        // must fail for its alphabet, not its length.
        EXPECT_EQ(signature::fromBase64Strict(QString::fromUtf8(c.text)), c.bytes);
    }
}
